#include "i2c_gyakorlas/export/bus_kind_words.h"

#include "i2c/export/timing_words.h"

#include <QCoreApplication>

namespace i2c::gyakorlas {

namespace {

class BusKindWords {
    Q_DECLARE_TR_FUNCTIONS(BusKindWords)

public:
    static QString hex(long long value) { return ui::hexText(value, 2); }
    static QString bytes(const std::vector<int>& values) {
        QStringList out;
        for (int v : values) {
            out << hex(v);
        }
        return out.join(QStringLiteral(", "));
    }
    static QString afterByte(long long byte) {
        return byte == 0 ? tr("a címbájt") : tr("a(z) %1. adatbájt").arg(byte);
    }

    static QStringList nackCause(const NackCauseTask& t, TaskMedium medium) {
        const QString what = t.rw == Direction::Write
                                 ? tr("A Master a %1 címre ír (W), ezeket a bájtokat küldené: %2.")
                                       .arg(hex(t.address), bytes(t.data))
                                 : tr("A Master a %1 címről olvas (R): %2 bájtot kér.")
                                       .arg(hex(t.address))
                                       .arg(t.data.size());
        return {
            tr("A buszon: egy EEPROM a %1 címen (írási ciklusa tWR = %2), és egy Slave a %3 "
               "címen, amely a(z) %4. neki írt bájtot már NACK-kal utasítja el.")
                .arg(hex(t.eepromAddress), ui::timeText(t.writeCycleMs * 1e6), hex(t.slaveAddress))
                .arg(t.slaveTakes + 1),
            tr("Az EEPROM-ba írt legutóbbi bájtot záró STOP %1 ezzel a START előtt volt.")
                .arg(ui::timeText(t.sinceWriteUs * 1000)),
            what,
            medium == TaskMedium::Paper
                ? tr("A diagram a keretet mutatja, amely NACK-kal végződik. Miért? Karikázza "
                     "be az okát.")
                : tr("A diagram a keretet mutatja, amely NACK-kal végződik. Miért? Válassza "
                     "ki az okát.")};
    }
    static QStringList clockStretch(const ClockStretchTask& t, TaskMedium medium) {
        return {tr("A Master %1 sebességgel a %2 címre ír: %3.")
                    .arg(ui::rateText(t.rate), hex(t.address), bytes(t.data)),
                medium == TaskMedium::Paper
                    ? tr("A Slave egy nyugtázás után alacsonyan tartja az SCL-t (órajel-nyújtás). "
                         "Mérje meg a diagramon, mennyi ideig alacsony ott az SCL (az esésétől "
                         "az emelkedéséig), és írja fel, melyik bájt után nyújt.")
                    : tr("A Slave egy nyugtázás után alacsonyan tartja az SCL-t (órajel-nyújtás). "
                         "Mérje meg a diagramon, mennyi ideig alacsony ott az SCL (az esésétől "
                         "az emelkedéséig), és adja meg, melyik bájt után nyújt."),
                tr("Tűrés: ± %1.").arg(ui::timeText(stretchToleranceUs(t) * 1000))};
    }
    static QString why(const Feedback& f) {
        const auto n = [&f](std::size_t i) { return i < f.numbers.size() ? f.numbers[i] : 0; };
        switch (static_cast<NackCause>(n(0))) {
        case NackCause::NoDevice:
            return tr("A %1 címen nincs eszköz: az EEPROM a %2, a Slave a %3 címen van, és "
                      "egyikük címbájtja sem %1.")
                .arg(hex(n(1)), hex(n(2)), hex(n(3)));
        case NackCause::EightBitAddress:
            return tr("%1 a %2 című eszköz 8 bites alakja (a cím balra léptetve, R/W-vel): "
                      "7 bites címként megadva egy üres címre megy. A helyes cím %2.")
                .arg(hex(n(1)), hex(n(2)));
        case NackCause::Busy:
            return tr("Az EEPROM az írást záró STOP után tWR = %2 ideig a belső írási ciklusában "
                      "van, és ezalatt a címét sem nyugtázza; a START csak %1 múlva jött. "
                      "Ezt a várakozást nyugtázás-lekérdezéssel (ACK polling) lehet kivárni.")
                .arg(ui::timeText(static_cast<double>(n(1))),
                     ui::timeText(static_cast<double>(n(2))));
        case NackCause::DataRefused:
            return tr("A Slave a címet nyugtázta, de a(z) %1. adatbájtot NACK-kal elutasította: "
                      "több bájtot nem fogad.")
                .arg(n(1));
        case NackCause::MasterLast:
            return tr("Olvasáskor a Master az utolsó (%1.) bájt után NACK-kal jelzi a Slave-nek, "
                      "hogy nem kér többet: ez az olvasás szabályos vége, nem hiba.")
                .arg(n(1));
        }
        return {};
    }
};

} // namespace

bool isBusKind(TaskKind kind) {
    return kind == TaskKind::NackCause || kind == TaskKind::ClockStretch;
}

QString nackCauseName(NackCause cause) {
    switch (cause) {
    case NackCause::NoDevice:
        return BusKindWords::tr("nincs eszköz ezen a címen");
    case NackCause::EightBitAddress:
        return BusKindWords::tr("8 bites cím 7 bitesként megadva");
    case NackCause::Busy:
        return BusKindWords::tr("a vevő foglalt (EEPROM írási ciklusa)");
    case NackCause::DataRefused:
        return BusKindWords::tr("a Slave elutasított egy adatbájtot");
    case NackCause::MasterLast:
        return BusKindWords::tr("a Master NACK-ja az utolsó olvasott bájt után");
    }
    return {};
}

QString busKindName(TaskKind kind) {
    return kind == TaskKind::NackCause ? BusKindWords::tr("Miért NACK?")
                                       : BusKindWords::tr("Mérje meg az órajel-nyújtást");
}

QStringList busKindQuestion(const Task& task, TaskMedium medium) {
    if (const auto* t = std::get_if<NackCauseTask>(&task.given)) {
        return BusKindWords::nackCause(*t, medium);
    }
    if (const auto* t = std::get_if<ClockStretchTask>(&task.given)) {
        return BusKindWords::clockStretch(*t, medium);
    }
    return {};
}

QString busKindHint(const Task& task) {
    return task.kind == TaskKind::NackCause
               ? BusKindWords::tr("Melyik bit NACK: a címé vagy egy adatbájté? Olvassa le a "
                                  "címet, és vesse össze a buszon lévő eszközökével (és a "
                                  "kétszeresükkel); olvasásnál ki küldi a NACK-ot?")
               : BusKindWords::tr("Keresse meg azt az SCL alacsony szakaszt, amely sokkal "
                                  "hosszabb a többinél; két kurzorral mérje az esésétől az "
                                  "emelkedéséig.");
}

QStringList busKindWorking(const Task& task) {
    if (const auto* t = std::get_if<NackCauseTask>(&task.given)) {
        return {BusKindWords::why(gradeNackCause(*t, {t->cause}, false).feedback.back())};
    }
    if (const auto* t = std::get_if<ClockStretchTask>(&task.given)) {
        return {BusKindWords::tr("Az SCL %1 és %2 között alacsony: %3; a Master saját alacsony "
                                 "ideje %4, a nyújtás tehát %5-tal hosszabb; a diagramon jelölve.")
                    .arg(ui::timeText(t->fromUs * 1000), ui::timeText(t->toUs * 1000),
                         ui::timeText(t->heldUs() * 1000), ui::timeText(t->masterLowUs * 1000),
                         ui::timeText((t->heldUs() - t->masterLowUs) * 1000))};
    }
    return {};
}

QString busKindAnswer(const Task& task) {
    if (const auto* t = std::get_if<NackCauseTask>(&task.given)) {
        return BusKindWords::tr("Az ok: %1.").arg(nackCauseName(t->cause));
    }
    if (const auto* t = std::get_if<ClockStretchTask>(&task.given)) {
        return BusKindWords::tr("Az SCL %1 ideig alacsony, %2 nyugtázása után.")
            .arg(ui::timeText(t->heldUs() * 1000), BusKindWords::afterByte(t->afterByte));
    }
    return {};
}

std::optional<QString> busKindFeedback(const Feedback& f) {
    const auto n = [&f](std::size_t i) { return i < f.numbers.size() ? f.numbers[i] : 0; };
    switch (f.say) {
    case FeedbackSay::WrongCause:
        return BusKindWords::tr("Az ok: %1.").arg(nackCauseName(static_cast<NackCause>(n(0))));
    case FeedbackSay::WhyNack:
        return BusKindWords::why(f);
    case FeedbackSay::WrongStretch:
        return BusKindWords::tr("Az SCL %1 ideig alacsony (± %2).")
            .arg(ui::timeText(static_cast<double>(n(0))), ui::timeText(static_cast<double>(n(1))));
    case FeedbackSay::WrongStretchByte:
        return BusKindWords::tr("A nyújtás %1 nyugtázása után jön.")
            .arg(BusKindWords::afterByte(n(0)));
    case FeedbackSay::WhyStretch:
        return BusKindWords::tr("Az SCL %1-tól %2-ig alacsony; a Master magától csak %3 ideig "
                                "tartaná alacsonyan, a többi a Slave nyújtása.")
            .arg(ui::timeText(static_cast<double>(n(0))), ui::timeText(static_cast<double>(n(1))),
                 ui::timeText(static_cast<double>(n(2))));
    default:
        return std::nullopt;
    }
}

std::optional<QString> busKindGivenAnswer(const Answer& answer) {
    if (const auto* a = std::get_if<NackCauseAnswer>(&answer)) {
        return a->cause ? nackCauseName(*a->cause) : QStringLiteral("–");
    }
    if (const auto* a = std::get_if<ClockStretchAnswer>(&answer)) {
        return BusKindWords::tr("%1, %2 után")
            .arg(a->heldUs ? ui::timeText(*a->heldUs * 1000) : QStringLiteral("–"),
                 a->afterByte ? BusKindWords::afterByte(*a->afterByte) : QStringLiteral("–"));
    }
    return std::nullopt;
}

std::optional<QString> busKindPartName(TaskPart part) {
    switch (part) {
    case TaskPart::Cause:
        return BusKindWords::tr("ok");
    case TaskPart::StretchLength:
        return BusKindWords::tr("a nyújtás hossza");
    case TaskPart::StretchByte:
        return BusKindWords::tr("a bájt");
    default:
        return std::nullopt;
    }
}

} // namespace i2c::gyakorlas
