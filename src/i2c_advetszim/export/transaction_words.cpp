#include "i2c_advetszim/export/transaction_words.h"

#include "i2c/export/device_words.h"

#include <QCoreApplication>

namespace i2c::advetszim {

namespace {

class TransactionWords {
    Q_DECLARE_TR_FUNCTIONS(TransactionWords)

public:
    static QString text(const TransactionLine& l) {
        const auto number = [&l](std::size_t i) { return i < l.numbers.size() ? l.numbers[i] : 0; };
        using S = TransactionSay;
        switch (l.say) {
        case S::Break:
            return QStringLiteral(" ");
        case S::WriteAddressAcked:
            return tr("Cím (W) nyugtázás megfelelő, Slave egység válaszolt.");
        case S::WriteAddressRefused:
            return tr("HIBA! Cím (W) nyugtázás nem megfelelő, Slave egység nem válaszolt.");
        case S::TenBitFirstByteAcked:
            return tr("Cím (W) 1. bájt nyugtázás megfelelő, Slave egység válaszolt. (De még nem teljes a cím.)");
        case S::TenBitFirstByteRefused:
            return tr("HIBA! Cím (W) 1. bájt nyugtázás nem megfelelő, Slave egység nem válaszolt.");
        case S::ReadAddressAcked:
            return tr("Cím (R) nyugtázás megfelelő, Slave egység válaszolt.");
        case S::ReadAddressRefused:
            return tr("HIBA! Cím (R) nyugtázás nem megfelelő, Slave egység nem válaszolt.");
        case S::SlaveReceived:
            return tr("A Slave egység által vett bájtok száma: %1").arg(number(0));
        case S::MasterReceived:
            return tr("A Master egység által vett bájtok száma: %1").arg(number(0));
        case S::SlaveCutTheWrite:
            return tr("A Master egység nem tudta az előre beállított adatmennyiséget elküldeni, mivel a Slave egység "
                      "NACK jelet küldött, ezáltal befejezve a kommunikációt. Viszont nem volt adatvesztés, így az "
                      "adatkommunikáció sikeresnek tekinthető (Ezt a Master egység kezelni tudja.).");
        case S::MasterSentLess:
            return tr("A Master egység kevesebb adatot küldött, mint amennyit a Slave egység venni szeretet volna. "
                      "Viszont nem volt adatvesztés, így az adatkommunikáció sikeresnek tekinthető (Ezt a Master "
                      "egység kezelni tudja.).");
        case S::MasterCutTheRead:
            return tr("HIBA! A Slave egység nem tudta az előre beállított adatmennyiséget elküldeni, mivel a Master "
                      "egység NACK jelet küldött, ezáltal befejezve a kommunikációt. Így a kommunikáció során "
                      "adatvesztés történt, tehát az adatkommunikáció sikertelen volt.");
        case S::MasterReadMore:
            return tr("HIBA! A Master egység több adatot vett, mint a Slave egység küldött. Így a busz tétlen jelet "
                      "vette a Master egység. Az adatkommunikáció során így olyan adatot vett a Master egység, "
                      "melyet nem is küldött a Slave egység, tehát a kommunikáció sikertelen volt.");
        case S::PartOperation:
            return l.operation ? ui::operationText(*l.operation) : QString();
        case S::Quantities:
            return tr("Az adatmennyiségek (valós/cél): %1/%2").arg(number(0)).arg(number(1));
        }
        return {};
    }
};

} // namespace

QString transactionLineText(const TransactionLine& line) { return TransactionWords::text(line); }

// Gives one entry per memo line, so the list is as long as the memo, and an empty memo gives an
// empty list.
QStringList transactionMemo(const std::vector<TransactionLine>& memo) {
    QStringList out;
    for (const TransactionLine& line : memo) {
        out << transactionLineText(line);
    }
    return out;
}

} // namespace i2c::advetszim
