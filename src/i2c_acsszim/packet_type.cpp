#include "i2c_acsszim/packet_type.h"

namespace i2c {

namespace {

struct PacketTypeNames {
    std::string_view caption;
    std::string_view tabPrefix;
};

// In the order of PacketType.
constexpr std::array<PacketTypeNames, allPacketTypes.size()> names = {{
    {"Master adó (cím 7 bit)", "lab_i2c_acssz_masv7_"},
    {"Master vevő (cím 7 bit)", "lab_i2c_acssz_mvsa7_"},
    {"Master adó/vevő (cím 7 bit)", "lab_i2c_acssz_mav7_"},
    {"Master adó (cím 10 bit)", "lab_i2c_acssz_masv10_"},
    {"Master vevő (cím 10 bit)", "lab_i2c_acssz_mvsa10_"},
    {"Master adó/vevő (cím 10 bit)", "lab_i2c_acssz_mav10_"},
}};

const PacketTypeNames& namesOf(PacketType type) { return names[static_cast<std::size_t>(type)]; }

} // namespace

std::string_view packetTypeCaption(PacketType type) { return namesOf(type).caption; }

std::string_view simplifiedTabPrefix(PacketType type) { return namesOf(type).tabPrefix; }

} // namespace i2c
