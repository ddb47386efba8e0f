/*
 * Feeds bytes in top bit first; bits shifted past bit 7 never affect the test and are masked off
 * at the end.
 */
#include "i2c/bus/smbus_pec.h"

namespace i2c::bus {

std::uint8_t smbusPec(const std::vector<int>& bytes) {
    unsigned crc = 0;
    for (int byte : bytes) {
        crc ^= static_cast<unsigned>(byte) & 0xFFU;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80U) != 0 ? ((crc << 1) ^ 0x07U) : (crc << 1);
        }
    }
    return static_cast<std::uint8_t>(crc & 0xFFU);
}

} // namespace i2c::bus
