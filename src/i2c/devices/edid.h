// A display's EDID base block (VESA EDID 1.3/1.4): who made it, what it is, its size and the
// resolutions of its detailed timing descriptors, and whether its checksum holds.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace i2c::devices {

inline constexpr int edidBlockSize = 128;

struct EdidBlock {
    bool headerRight = false; // 00 FF FF FF FF FF FF 00
    std::string manufacturer; // three letters
    int productCode = 0;
    long long serialNumber = 0;
    int week = 0;
    int year = 0;
    std::string version; // "1.3"
    int widthCm = 0, heightCm = 0;
    std::vector<std::pair<int, int>> resolutions; // width × height of each detailed timing
    int checksumExpected = 0, checksumStored = 0;
};

// The block from its 128 bytes; none where fewer are given.
std::optional<EdidBlock> parseEdid(const std::vector<int>& bytes);

} // namespace i2c::devices
