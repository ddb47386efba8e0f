// Any bytes as a binary export of two channels: the first two bytes (little-endian) tell how long
// the first channel's file is, and each file gets the export's identifier ahead of its bytes (a fuzzer would
// seldom find it). The reader refuses them with a message or reads them, and the decoder and
// the timing checker take whatever it read. Shared by the fuzz target and the normal suite.
#pragma once

#include "i2c/bus/decoder.h"
#include "i2c/bus/timing_checker.h"
#include "i2c/capture/binary_export.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzzcheck {

// Writes the two channels' files into `folder` (which exists) and reads it: the recording's
// transfers, or -1 where it was refused with a message.
inline long binaryExportTransfers(const std::uint8_t* data, std::size_t size, const std::string& folder) {
    if (size < 2) {
        return -1;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t split = std::min<std::size_t>(rest.size(), data[0] | (data[1] << 8));
    const auto put = [&folder](const char* name, std::string_view bytes) {
        std::ofstream(folder + "/" + name, std::ios::binary | std::ios::trunc)
            << i2c::capture::binaryExportMagic << bytes;
    };
    put("digital_0.bin", rest.substr(0, split));
    put("digital_1.bin", rest.substr(split));
    try {
        i2c::capture::ReadOptions options;
        options.edgeLimit = 100'000;
        const i2c::capture::Recording r = i2c::capture::readBinaryExport(folder, {}, options);
        long transfers = 0;
        for (const i2c::bus::BusEvent& e : i2c::bus::decode(r.capture)) {
            transfers += e.kind == i2c::bus::EventKind::Start ? 1 : 0;
        }
        i2c::bus::checkTiming(r.capture, i2c::bus::SpeedMode::Fm, {true, 1000});
        return transfers;
    } catch (const i2c::capture::CaptureError&) {
        return -1;
    }
}

} // namespace fuzzcheck
