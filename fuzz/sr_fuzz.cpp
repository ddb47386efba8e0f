// Any bytes as a sigrok session: libzip and the session reader refuse them with a message or
// read them, and the decoder and the timing checker take whatever was read.
#include "i2c/bus/decoder.h"
#include "i2c/bus/timing_checker.h"
#include "i2c/capture/sr_reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const i2c::capture::Recording r = i2c::capture::readSr(data, size, "fuzz.sr", {});
        i2c::bus::decode(r.capture);
        i2c::bus::checkTiming(r.capture, i2c::bus::SpeedMode::Fm, {true, 1000});
    } catch (const i2c::capture::CaptureError&) {
    }
    return 0;
}
