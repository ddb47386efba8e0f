#include "i2c_acsszim/packet_type.h"

namespace i2c {

namespace {

// The name stems of each type's simplified tab, in the order of PacketType.
constexpr std::array<std::string_view, allPacketTypes.size()> tabPrefixes = {
    "lab_i2c_acssz_masv7_", "lab_i2c_acssz_mvsa7_", "lab_i2c_acssz_mav7_",
    "lab_i2c_acssz_masv10_", "lab_i2c_acssz_mvsa10_", "lab_i2c_acssz_mav10_",
};

} // namespace

std::string_view simplifiedTabPrefix(PacketType type) { return tabPrefixes[static_cast<std::size_t>(type)]; }

} // namespace i2c
