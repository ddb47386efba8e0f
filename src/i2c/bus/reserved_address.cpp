#include "i2c/bus/reserved_address.h"

#include <array>

namespace i2c::bus {

std::optional<ReservedAddress> reservedAddressOf(int firstByte) {
    const int address = (firstByte >> 1) & 0x7F;
    if (isTenBitHeader(firstByte)) {
        return ReservedAddress::TenBitHeader;
    }
    if ((address & 0x7C) == 0x7C) {
        return ReservedAddress::DeviceId;
    }
    if (isMasterCode(firstByte)) {
        return ReservedAddress::MasterCode;
    }
    switch (address) {
    case 0:
        return isStartByte(firstByte) ? ReservedAddress::StartByte : ReservedAddress::GeneralCall;
    case 1:
        return ReservedAddress::Cbus;
    case 2:
        return ReservedAddress::OtherBusFormat;
    case 3:
        return ReservedAddress::Future;
    default:
        return std::nullopt;
    }
}

std::string_view reservedKey(ReservedAddress r) {
    static constexpr std::array<std::string_view, 8> keys = {
        "general-call", "start-byte", "cbus", "other-bus-format", "future", "master-code", "device-id", "ten-bit-header"};
    return keys[static_cast<std::size_t>(r)];
}

} // namespace i2c::bus
