#include "i2c_gyakorlas/export/assignment_words.h"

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

} // namespace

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
