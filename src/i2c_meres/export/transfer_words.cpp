#include "i2c_meres/export/transfer_words.h"

#include "i2c/export/timing_words.h"

#include <QCoreApplication>

namespace i2c::meres {

namespace {

class TransferWords {
    Q_DECLARE_TR_FUNCTIONS(TransferWords)
};

} // namespace

QString transferText(const Transfer& t, bool eightBit) {
    const int byte = (t.address << 1) | (t.rw == Direction::Read ? 1 : 0);
    const QString address =
        t.addressed && eightBit && !t.tenBit
            ? QStringLiteral("%1 (%2)").arg(ui::hexText(byte),
                                             t.rw == Direction::Read ? QStringLiteral("R") : QStringLiteral("W"))
        : t.addressed ? QStringLiteral("%1 %2")
                          .arg(ui::hexText(t.address, t.tenBit ? 3 : 2),
                               t.rw == Direction::Read ? QStringLiteral("R") : QStringLiteral("W"))
                    : TransferWords::tr("(nincs cím)");
    QString out = TransferWords::tr("%1 µs: %2, %n bájt", nullptr, ui::pluralCount(static_cast<long long>(t.bytes.size())))
                      .arg(ui::numberText(bus::toUs(t.start), 3), address);
    if (!t.acks.empty()) {
        out += QLatin1Char(',');
        for (bool ack : t.acks) {
            out += ack ? QStringLiteral(" ACK") : QStringLiteral(" NACK");
        }
    }
    return out;
}

} // namespace i2c::meres
