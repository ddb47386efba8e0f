// The six frame types of the packet simulation, in the order of their tabs and selector items.
#pragma once

#include <array>
#include <string_view>

namespace i2c {

enum class PacketType { MasterTx7, MasterRx7, MasterTxRx7, MasterTx10, MasterRx10, MasterTxRx10 };

inline constexpr std::array allPacketTypes = {PacketType::MasterTx7,  PacketType::MasterRx7,
                                              PacketType::MasterTxRx7, PacketType::MasterTx10,
                                              PacketType::MasterRx10, PacketType::MasterTxRx10};

// What the names of a frame tab's controls begin with ("lab_i2c_acssz_masv7_").
std::string_view simplifiedTabPrefix(PacketType type);

} // namespace i2c
