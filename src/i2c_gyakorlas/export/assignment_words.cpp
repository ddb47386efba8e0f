#include "i2c_gyakorlas/export/assignment_words.h"

#include "i2c/export/device_words.h"
#include "i2c/export/hungarian_article.h"
#include "i2c/export/timing_words.h"

#include <QCoreApplication>

namespace i2c::gyakorlas {

namespace {

class AssignmentWords {
    Q_DECLARE_TR_FUNCTIONS(AssignmentWords)
};

QString byteCountReason(Differ say, long long n) {
    if (say == Differ::MissingBytes) {
        return n == 1 ? AssignmentWords::tr("az utolsó bájt hiányzik")
                      : AssignmentWords::tr("az utolsó %n bájt hiányzik", nullptr, ui::pluralCount(n));
    }
    return AssignmentWords::tr("%n bájttal több", nullptr, ui::pluralCount(n));
}

QString hexByte(int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); }

// "10 48 ??", or how many bytes; empty where nothing is said of them.
QString bytesWords(const ByteExpectation& e) {
    if (e.bytes) {
        QStringList out;
        for (const std::optional<int>& b : *e.bytes) {
            out << (b ? hexByte(*b) : QStringLiteral("??"));
        }
        return out.join(QLatin1Char(' '));
    }
    return e.count ? AssignmentWords::tr("%n bájt", nullptr, ui::pluralCount(*e.count)) : QString();
}

QString transferWords(const TransferStep& t) {
    const QString address = (t.address > 0x7F ? QStringLiteral("%1").arg(t.address, 3, 16, QLatin1Char('0')).toUpper()
                                               : hexByte(t.address)) +
                            QLatin1Char('h');
    if (!t.acknowledged) {
        return AssignmentWords::tr("a(z) %1 cím megszólítása, amelyre NACK a válasz").arg(address);
    }
    const QString bytes = bytesWords(t.data);
    QString out = t.rw == Direction::Read
                      ? (bytes.isEmpty() ? AssignmentWords::tr("olvasás a(z) %1 címről").arg(address)
                                         : AssignmentWords::tr("olvasás a(z) %1 címről: %2").arg(address, bytes))
                      : (bytes.isEmpty() ? AssignmentWords::tr("írás a(z) %1 címre").arg(address)
                                         : AssignmentWords::tr("írás a(z) %1 címre: %2").arg(address, bytes));
    if (t.lastRefused) {
        out = AssignmentWords::tr("%1, az utolsó bájtra NACK").arg(out);
    }
    if (t.then == Ending::RepeatedStart) {
        out = AssignmentWords::tr("%1, majd ismételt START").arg(out);
    } else if (t.then == Ending::Stop) {
        out = AssignmentWords::tr("%1, majd STOP").arg(out);
    }
    return out;
}

} // namespace

QString stepWords(const Step& s, const Assignment&) {
    if (const auto* t = std::get_if<TransferStep>(&s.what)) {
        return transferWords(*t);
    }
    const auto& o = std::get<OperationStep>(s.what);
    QString out = AssignmentWords::tr("%1 (%2)").arg(ui::operationKindText(o.kind), QString::fromStdString(o.device));
    if (o.wordAddress) {
        out = AssignmentWords::tr("%1 a(z) %2h szócímen").arg(out, hexByte(*o.wordAddress));
    }
    const QString bytes = bytesWords(o.data);
    return bytes.isEmpty() ? out : AssignmentWords::tr("%1: %2").arg(out, bytes);
}

QString settingWords(const Assignment& a) {
    QStringList out;
    if (a.mode) {
        out << ui::modeName(*a.mode);
    }
    if (a.rate) {
        out << AssignmentWords::tr("%1 ± %2 %").arg(ui::rateText(a.rate->bps), ui::numberText(a.rate->tolerance * 100, 0));
    }
    out << (a.order == Order::Strict ? AssignmentWords::tr("pontosan ebben a sorrendben")
                                     : AssignmentWords::tr("közben más átvitel is lehet"));
    if (a.polling) {
        out << AssignmentWords::tr("nyugtázás-lekérdezés (polling) bárhol lehet");
    }
    return out.join(QStringLiteral(", "));
}

QString criterionName(const Criterion& c) {
    switch (c.kind) {
    case CriterionKind::Sequence: return AssignmentWords::tr("Sorrend");
    case CriterionKind::Step: return AssignmentWords::tr("%1. lépés").arg(c.step + 1);
    case CriterionKind::Timing: return AssignmentWords::tr("Időzítés");
    case CriterionKind::Rate: return AssignmentWords::tr("Bitsebesség");
    }
    return {};
}

static QString differenceReasonComposed(const Difference& d, const Recorded& r) {
    switch (d.say) {
    case Differ::MissingTransfer: return AssignmentWords::tr("a felvétel előbb véget ér");
    case Differ::WrongAddress: return AssignmentWords::tr("más a cím");
    case Differ::WrongDirection: return AssignmentWords::tr("más az irány (W/R)");
    case Differ::AddressNacked: return AssignmentWords::tr("NACK a címre, ahol ACK várt");
    case Differ::AddressAcked: return AssignmentWords::tr("ACK a címre, ahol NACK várt");
    case Differ::ByteNacked: return AssignmentWords::tr("a(z) %1. bájtra NACK jött").arg(d.value);
    case Differ::ByteAcked: return AssignmentWords::tr("a(z) %1. bájtra ACK jött, ahol NACK várt").arg(d.value);
    case Differ::MissingBytes:
    case Differ::ExtraBytes: return byteCountReason(d.say, d.value);
    case Differ::WrongByte: return AssignmentWords::tr("a(z) %1. bájt más").arg(d.value);
    case Differ::StopInsteadOfRepeatedStart: return AssignmentWords::tr("STOP jött ismételt START helyett");
    case Differ::RepeatedStartInsteadOfStop: return AssignmentWords::tr("ismételt START jött STOP helyett");
    case Differ::ExtraTransfer: return AssignmentWords::tr("a feladatban nem szereplő átvitel");
    case Differ::ExtraPolling: return AssignmentWords::tr("nyugtázás-lekérdezés (polling), amit a feladat nem enged");
    case Differ::WrongOperation: return AssignmentWords::tr("a részegység más műveletet végzett");
    case Differ::NoOperation: return AssignmentWords::tr("a részegység egyik művelete sem illik rá");
    case Differ::WrongWordAddress: return AssignmentWords::tr("más a szócím");
    case Differ::TimingViolation:
        return d.violation && *d.violation < r.timing.violations.size()
                   ? ui::violationText(r.timing.violations[*d.violation])
                   : QString();
    case Differ::WrongRate:
        return r.bitRate ? AssignmentWords::tr("a bitsebesség %1").arg(ui::rateText(*r.bitRate))
                         : AssignmentWords::tr("a bitsebesség nem mérhető");
    }
    return {};
}

QString differenceReason(const Difference& d, const Recorded& r) {
    return ui::withArticles(differenceReasonComposed(d, r));
}

QString differenceText(const Difference& d, const Recorded& r) {
    const QString reason = differenceReason(d, r);
    const QString at = ui::timeText(bus::toUs(d.t) * 1000.0);
    if (d.say == Differ::TimingViolation || d.say == Differ::WrongRate) {
        return reason;
    }
    if (!d.transfer) {
        const QString step = d.step ? QString::number(*d.step + 1) : QString();
        return d.expected.empty()
                   ? AssignmentWords::tr("%1, %2").arg(reason, at)
                   : AssignmentWords::tr("%1. lépés: %2 várt — %3, %4")
                         .arg(step, QString::fromStdString(d.expected), reason, at);
    }
    const QString place = QString::number(*d.transfer + 1);
    if (d.expected.empty()) {
        return AssignmentWords::tr("%1. átvitel: %2 látott — %3, %4")
            .arg(place, QString::fromStdString(d.seen), reason, at);
    }
    return AssignmentWords::tr("%1. átvitel: %2 várt, %3 látott — %4, %5")
        .arg(place, QString::fromStdString(d.expected), QString::fromStdString(d.seen), reason, at);
}

} // namespace i2c::gyakorlas
