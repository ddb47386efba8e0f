#include "i2c/devices/edid.h"

namespace i2c::devices {

std::optional<EdidBlock> parseEdid(const std::vector<int>& bytes) {
    if (bytes.size() < static_cast<std::size_t>(edidBlockSize)) {
        return std::nullopt;
    }
    const auto b = [&bytes](int i) { return bytes[static_cast<std::size_t>(i)] & 0xFF; };
    EdidBlock e;
    e.headerRight = b(0) == 0 && b(7) == 0;
    for (int i = 1; i < 7; ++i) {
        e.headerRight = e.headerRight && b(i) == 0xFF;
    }
    // Three letters of five bits each, 1 for A, most significant first.
    const int id = (b(8) << 8) | b(9);
    for (int shift = 10; shift >= 0; shift -= 5) {
        e.manufacturer += static_cast<char>('A' - 1 + ((id >> shift) & 0x1F));
    }
    e.productCode = b(10) | (b(11) << 8);
    e.serialNumber = static_cast<long long>(b(12)) | (static_cast<long long>(b(13)) << 8) | (static_cast<long long>(b(14)) << 16) |
                     (static_cast<long long>(b(15)) << 24);
    e.week = b(16);
    e.year = 1990 + b(17);
    e.version = std::to_string(b(18)) + "." + std::to_string(b(19));
    e.widthCm = b(21);
    e.heightCm = b(22);
    for (int d = 54; d < 126; d += 18) {
        if ((b(d) | b(d + 1)) == 0) {
            continue; // a display descriptor, not a timing
        }
        e.resolutions.emplace_back(b(d + 2) | ((b(d + 4) & 0xF0) << 4), b(d + 5) | ((b(d + 7) & 0xF0) << 4));
    }
    int sum = 0;
    for (int i = 0; i < edidBlockSize - 1; ++i) {
        sum += b(i);
    }
    e.checksumExpected = (256 - sum % 256) % 256;
    e.checksumStored = b(edidBlockSize - 1);
    return e;
}

} // namespace i2c::devices
