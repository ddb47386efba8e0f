#include "i2c_advetszim/export/label_words.h"

#include "i2c/export/timing_words.h"

#include <QCoreApplication>

#include <algorithm>

namespace i2c {

namespace {

// Gives the free functions below a tr(); the class name is the translation context, so renaming it
// would detach existing translations.
class TransactionLabelWords {
    Q_DECLARE_TR_FUNCTIONS(TransactionLabelWords)

public:
    static QString mode(TransactionMode mode, bool readFirst) {
        switch (mode) {
        case TransactionMode::Send:
            return tr("adás");
        case TransactionMode::Receive:
            return tr("vétel");
        case TransactionMode::Both:
            return readFirst ? tr("vétel, adás") : tr("adás, vétel");
        }
        return {};
    }
};

QString addressText(bool tenBit, int address) {
    return ui::hexText(address, tenBit ? 3 : 2);
}

} // namespace

ExportLabel transactionLabel(const TransactionSettings& s) {
    const int masterAddress = s.masterTenBit ? s.masterAddress10 : s.masterAddress7;
    const int slaveAddress = s.slaveTenBit ? s.slaveAddress10 : s.slaveAddress7;
    QString settings = TransactionLabelWords::tr("Master cím: %1, %2")
                           .arg(addressText(s.masterTenBit, masterAddress), TransactionLabelWords::mode(s.mode, s.readFirst));
    if (s.mode != TransactionMode::Receive) {
        // The clamp keeps the range within the first four bytes: a length of 7 lists four, a
        // negative one none.
        const std::vector<int> sent(s.masterData.begin(), s.masterData.begin() + std::clamp(s.masterLength, 0, 4));
        settings += TransactionLabelWords::tr(", küldött: %1").arg(QString::fromStdString(hexBytesText(sent)));
    }
    settings += TransactionLabelWords::tr(", %1; Slave cím: %2")
                    .arg(ui::rateText(s.bitRate), addressText(s.slaveTenBit, slaveAddress));
    return {TransactionLabelWords::tr("Adatátvitel szimuláció: Master / Slave").toStdString(), settings.toStdString(),
            "adasvetel-" + rateStem(s.bitRate)};
}

} // namespace i2c
