// Any bytes as a CSV export of either kind, told apart as the program tells them (levels or
// voltages): the reader refuses them with a message or reads them, and the decoder and the timing
// checker take whatever it read.
#include "i2c/bus/decoder.h"
#include "i2c/bus/timing_checker.h"
#include "i2c/capture/voltage_csv_reader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const i2c::capture::Recording r = i2c::capture::readCsvExport(in, "fuzz.csv", {});
        i2c::bus::decode(r.capture);
        i2c::bus::checkTiming(r.capture, i2c::bus::SpeedMode::Fm, {true, 1000});
    } catch (const i2c::capture::CaptureError&) {
    }
    return 0;
}
