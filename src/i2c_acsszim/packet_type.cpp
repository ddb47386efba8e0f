#include "i2c_acsszim/packet_type.h"

namespace i2c {

std::string_view packetTypeCaption(PacketType type) {
    switch (type) {
    case PacketType::MasterTx7:
        return "Master adó (cím 7 bit)";
    case PacketType::MasterRx7:
        return "Master vevő (cím 7 bit)";
    case PacketType::MasterTxRx7:
        return "Master adó/vevő (cím 7 bit)";
    case PacketType::MasterTx10:
        return "Master adó (cím 10 bit)";
    case PacketType::MasterRx10:
        return "Master vevő (cím 10 bit)";
    case PacketType::MasterTxRx10:
        return "Master adó/vevő (cím 10 bit)";
    }
    return "";
}

} // namespace i2c
