// The addresses the I2C-bus standard reserves (UM10204 Rev. 6, Table 3), told by a transfer's
// first byte: its seven address bits and its R/W bit.
#pragma once

#include <optional>
#include <string_view>

namespace i2c::bus {

enum class ReservedAddress {
    GeneralCall,    // 0000 000 W
    StartByte,      // 0000 000 R: 0000 0001, which wakes slow receivers
    Cbus,           // 0000 001 X
    OtherBusFormat, // 0000 010 X
    Future,         // 0000 011 X
    MasterCode,     // 0000 1XX X: High-speed mode follows
    DeviceId,       // 1111 1XX X
    TenBitHeader,   // 1111 0XX X: the first byte of a 10-bit address
};

std::optional<ReservedAddress> reservedAddressOf(int firstByte);
// "general-call", "start-byte", "cbus", "other-bus-format", "future", "master-code",
// "device-id", "ten-bit-header" (command line JSON and CSV).
std::string_view reservedKey(ReservedAddress r);

constexpr bool isMasterCode(int firstByte) { return (firstByte & 0xF8) == 0x08; }
constexpr bool isStartByte(int firstByte) { return firstByte == 0x01; }
constexpr bool isTenBitHeader(int firstByte) { return (firstByte & 0xF8) == 0xF0; }

} // namespace i2c::bus
