/*
 * Builds the title, settings line and proposed file name of packet charts for export, with the
 * wording translated through Qt. Titles and settings are put together as QString and converted to
 * UTF-8 std::string at the end. The file name stem bypasses translation.
 */
#include "i2c_acsszim/export/label_words.h"

#include "i2c_acsszim/packet_type.h"

#include <QCoreApplication>

namespace i2c {

namespace {

// Gives its name as the translation context of all strings here, so renaming it would detach the
// existing translations. The lookup happens at each call and follows the translator installed at
// that moment.
class PacketLabelWords {
    Q_DECLARE_TR_FUNCTIONS(PacketLabelWords)

public:
    static QString typeName(PacketType type) {
        switch (type) {
        case PacketType::MasterTx7:
            return tr("Master adó (cím 7 bit)");
        case PacketType::MasterRx7:
            return tr("Master vevő (cím 7 bit)");
        case PacketType::MasterTxRx7:
            return tr("Master adó/vevő (cím 7 bit)");
        case PacketType::MasterTx10:
            return tr("Master adó (cím 10 bit)");
        case PacketType::MasterRx10:
            return tr("Master vevő (cím 10 bit)");
        case PacketType::MasterTxRx10:
            return tr("Master adó/vevő (cím 10 bit)");
        }
        // Reached only by a value outside the enumeration; the name is then empty.
        return {};
    }
};

bool tenBit(PacketType type) {
    return type == PacketType::MasterTx10 || type == PacketType::MasterRx10 || type == PacketType::MasterTxRx10;
}

bool both(PacketType type) { return type == PacketType::MasterTxRx7 || type == PacketType::MasterTxRx10; }

// Plain ASCII without accents, fit for a file name: MasterTxRx10 gives "ado-vevo-10bit".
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

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

QString packetTypeName(PacketType type) { return PacketLabelWords::typeName(type); }

ExportLabel simplifiedLabel(PacketType type, const SimplifiedInputs& inputs) {
    // Both values go into one arg call, so a percent sign in the first cannot be taken for the
    // second placeholder.
    QString settings = PacketLabelWords::tr("cím: %1, adat: %2").arg(q(inputs.addressBin), q(inputs.firstDataBin));
    // Only the combined types carry a second data byte in the simplified frame.
    if (both(type)) {
        settings += QStringLiteral(", ") + q(inputs.secondDataBin);
    }
    return {PacketLabelWords::tr("Egyszerűsített keret: %1").arg(PacketLabelWords::typeName(type)).toStdString(),
            settings.toStdString(), "keret-" + typeStem(type)};
}

ExportLabel packetLabel(const PacketSettings& s) {
    const bool ten = tenBit(s.type);
    QString settings = PacketLabelWords::tr("cím: %1").arg(q(ten ? s.address10Bin : s.address7Bin));
    // Defined by exclusion, so the combined types count as both sending and receiving and list
    // both pairs of bytes.
    const bool sends = s.type != PacketType::MasterRx7 && s.type != PacketType::MasterRx10;
    const bool receives = s.type != PacketType::MasterTx7 && s.type != PacketType::MasterTx10;
    if (sends) {
        settings += PacketLabelWords::tr(", küldött: %1").arg(q(hexBytesText({s.send[0], s.send[1]})));
    }
    if (receives) {
        settings += PacketLabelWords::tr(", fogadott: %1").arg(q(hexBytesText({s.receive[0], s.receive[1]})));
    }
    return {PacketLabelWords::tr("Adatcsomag szimuláció: %1").arg(PacketLabelWords::typeName(s.type)).toStdString(),
            settings.toStdString(), "adatcsomag-" + typeStem(s.type)};
}

} // namespace i2c
