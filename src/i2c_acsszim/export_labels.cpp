/*
 * Builds the same kind of export labels as label_words.cpp, but with fixed Hungarian wording and
 * std::string only. The two files define simplifiedLabel and packetLabel with the same parameters,
 * so a program can link only one of them.
 */
#include "i2c_acsszim/export_labels.h"

#include "i2c_acsszim/packet_type.h"

namespace i2c {

namespace {

bool tenBit(PacketType type) {
    return type == PacketType::MasterTx10 || type == PacketType::MasterRx10 || type == PacketType::MasterTxRx10;
}

bool both(PacketType type) { return type == PacketType::MasterTxRx7 || type == PacketType::MasterTxRx10; }

// These stems match those of the translated labels; a change here alone would make the proposed
// file names differ.
std::string typeStem(PacketType type) {
    const std::string bits = tenBit(type) ? "10bit" : "7bit";
    switch (type) {
    case PacketType::MasterTx7:
    case PacketType::MasterTx10:
        return "ado-" + bits;
    case PacketType::MasterRx7:
    case PacketType::MasterRx10:
        return "vevo-" + bits;
    case PacketType::MasterTxRx7:
    case PacketType::MasterTxRx10:
        return "ado-vevo-" + bits;
    }
    return bits;
}

} // namespace

ExportLabel simplifiedLabel(PacketType type, const SimplifiedInputs& inputs) {
    std::string settings = "cím: " + inputs.addressBin + ", adat: " + inputs.firstDataBin;
    if (both(type)) {
        settings += ", " + inputs.secondDataBin;
    }
    // The caption is turned into a std::string so that it can be joined to the literal.
    return {"Egyszerűsített keret: " + std::string(packetTypeCaption(type)), settings, "keret-" + typeStem(type)};
}

ExportLabel packetLabel(const PacketSettings& s) {
    const bool ten = tenBit(s.type);
    // The parentheses make the choice of address come before the joining.
    std::string settings = "cím: " + (ten ? s.address10Bin : s.address7Bin);
    const bool sends = s.type != PacketType::MasterRx7 && s.type != PacketType::MasterRx10;
    const bool receives = s.type != PacketType::MasterTx7 && s.type != PacketType::MasterTx10;
    // Sent bytes come before received ones, and a combined type lists both.
    if (sends) {
        settings += ", küldött: " + hexBytesText({s.send[0], s.send[1]});
    }
    if (receives) {
        settings += ", fogadott: " + hexBytesText({s.receive[0], s.receive[1]});
    }
    return {"Adatcsomag szimuláció: " + std::string(packetTypeCaption(s.type)), settings,
            "adatcsomag-" + typeStem(s.type)};
}

} // namespace i2c
