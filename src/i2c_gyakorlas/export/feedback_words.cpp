// What the grader says, in the user's language: each thing said with its numbers.
#include "i2c_gyakorlas/export/exercise_words.h"

#include "i2c_gyakorlas/export/exercise_texts.h"

#include "i2c/export/hungarian_article.h"

namespace i2c::gyakorlas {

// One case for each thing the grader says, read top to bottom as a table: split, its texts
// would be scattered.
static QString feedbackTextComposed(const Feedback& f) {
    using T = ExerciseWords;
    const auto n = [&f](std::size_t i) { return i < f.numbers.size() ? f.numbers[i] : 0; };
    const auto list = [&f] {
        std::vector<int> v(f.numbers.begin(), f.numbers.end());
        return T::bytes(v);
    };
    switch (f.say) {
    case FeedbackSay::AllRight:
        return ExerciseWords::tr("Helyes.");
    case FeedbackSay::WrongBits: {
        const long long byte = (n(1) - 1) / 9 + 1;
        const long long place = (n(1) - 1) % 9 + 1;
        return (place == 9 ? ExerciseWords::tr("%n bit hibás; az első a(z) %1. bit, a(z) %2. "
                                               "bájt nyugtázó bitje.",
                                               "", ui::pluralCount(n(0)))
                                 .arg(n(1))
                                 .arg(byte)
                           : ExerciseWords::tr("%n bit hibás; az első a(z) %1. bit, a(z) %2. "
                                               "bájt %3. bitje (balról).",
                                               "", ui::pluralCount(n(0)))
                                 .arg(n(1))
                                 .arg(byte)
                                 .arg(place));
    }
    case FeedbackSay::PartlyRight:
        return ExerciseWords::tr("%1 / %2 rész helyes: a pontnak ennyi része jár.")
            .arg(n(0))
            .arg(n(1));
    case FeedbackSay::WrongRiseTime:
        return ExerciseWords::tr("tr = %1.").arg(ui::timeText(static_cast<double>(n(0)) / 1000));
    case FeedbackSay::WrongHolds:
        return (n(0) != 0 ? ExerciseWords::tr("Belefér a mód tr(max) = %1 értékébe.")
                          : ExerciseWords::tr("Nem fér bele a mód tr(max) = %1 értékébe."))
            .arg(ui::timeText(static_cast<double>(n(1)) / 1000));
    case FeedbackSay::WrongPointer:
    case FeedbackSay::WrongFrame:
    case FeedbackSay::WrongLanding:
    case FeedbackSay::WhyPageWrap:
    case FeedbackSay::WrongValue:
    case FeedbackSay::WrongDateTime:
    case FeedbackSay::YourFrameIs:
        return partFeedbackText(f).value_or(QString());
    case FeedbackSay::NotUnderstood:
        return ExerciseWords::tr("Nem értelmezhető: „%1” – ezért nem jár rá pont.")
            .arg(QString::fromStdString(f.text));
    case FeedbackSay::AddressWithRw:
        return ExerciseWords::tr("A cím %1, nem %2: %2 a címbájt az R/W bittel együtt (%1 · 2 + "
                                 "%3). A 7 bites cím a bájt felső hét bitje.")
            .arg(T::hex(static_cast<int>(n(1))), T::hex(static_cast<int>(n(0))))
            .arg(n(2));
    case FeedbackSay::AddressNotShifted:
        return ExerciseWords::tr("A címbájt első 8 bitjébe a %1 cím balra léptetés nélkül került: "
                                 "a 7 címbit után jön az R/W bit, a címbájt %2.")
            .arg(T::hex(static_cast<int>(n(0))), T::hex(static_cast<int>(n(1))));
    case FeedbackSay::WrongAckOf:
        return ExerciseWords::tr("A(z) %1. bájt nyugtázása: %2.")
            .arg(n(0))
            .arg(n(1) != 0 ? QStringLiteral("ACK") : QStringLiteral("NACK"));
    case FeedbackSay::BitCount:
        return ExerciseWords::tr(
                   "%1 bitet adott meg; a buszon %2 bit van (bájtonként 8 és a nyugtázó bit).")
            .arg(n(0))
            .arg(n(1));
    case FeedbackSay::ByteOnBus:
        return ExerciseWords::tr("%1. bájt a buszon: %2, %3.")
            .arg(n(0))
            .arg(T::hex(static_cast<int>(n(1))),
                 n(2) != 0 ? QStringLiteral("ACK") : QStringLiteral("NACK"));
    case FeedbackSay::WrongAddress:
        return ExerciseWords::tr("A cím: %1.")
            .arg(n(0) > 0x7F ? T::hex3(static_cast<int>(n(0))) : T::hex(static_cast<int>(n(0))));
    case FeedbackSay::WrongDirection:
        return ExerciseWords::tr("Az irány: %1.")
            .arg(T::direction(n(0) != 0 ? Direction::Read : Direction::Write));
    case FeedbackSay::WrongData:
        return ExerciseWords::tr("Az adatbájtok: %1.").arg(list());
    case FeedbackSay::WrongAcks: {
        std::vector<bool> acks;
        for (long long a : f.numbers) {
            acks.push_back(a != 0);
        }
        return ExerciseWords::tr("A nyugtázások: %1.").arg(T::acks(acks));
    }
    case FeedbackSay::WrongVerdict:
        return n(0) != 0 ? ExerciseWords::tr("Az adatkommunikáció sikeres.")
                         : ExerciseWords::tr("Az adatkommunikáció sikertelen.");
    case FeedbackSay::WrongCount:
        return n(0) == 0
                   ? ExerciseWords::tr("A Slave %n bájtot fogad.", "", ui::pluralCount(n(1)))
                   : ExerciseWords::tr("A Master %n bájtot fogad.", "", ui::pluralCount(n(1)));
    case FeedbackSay::WhyTransaction: {
        TransactionLine line{static_cast<TransactionSay>(n(0)), {}};
        for (std::size_t i = 1; i < f.numbers.size(); ++i) {
            line.numbers.push_back(static_cast<int>(f.numbers[i]));
        }
        return ExerciseWords::tr("A szimuláció: %1.").arg(ExerciseWords::reason(line));
    }
    case FeedbackSay::RpMinOff:
        return ExerciseWords::tr("Rp(min) = %1.").arg(ui::ohmsText(static_cast<double>(n(0)) / 10));
    case FeedbackSay::RpMaxOff:
        return ExerciseWords::tr("Rp(max) = %1.").arg(ui::ohmsText(static_cast<double>(n(0)) / 10));
    case FeedbackSay::WrongE12: {
        QStringList values;
        for (long long v : f.numbers) {
            values << ui::ohmsText(static_cast<double>(v));
        }
        return ExerciseWords::tr("Az E12 értékek a tartományban: %1.")
            .arg(values.join(QStringLiteral(", ")));
    }
    case FeedbackSay::NoneFits:
        return ExerciseWords::tr("Nincs megfelelő ellenállás: Rp(min) nagyobb, mint Rp(max).");
    case FeedbackSay::WrongWinner:
        return n(0) == 0 ? ExerciseWords::tr("Senki sem veszít: a két üzenet azonos.")
                         : ExerciseWords::tr("M%1 nyer.").arg(n(0));
    case FeedbackSay::WrongClock:
        return ExerciseWords::tr("A vesztes a(z) %1. órajelnél esik ki.").arg(n(0));
    case FeedbackSay::WhyArbitration:
        return ExerciseWords::tr(
                   "A(z) %1. órajelnél M%2 1-et küldött, a vonalon azonban 0 volt (huzalozott ÉS): "
                   "visszaolvasva észreveszi, és elengedi az SDA-t.")
            .arg(n(0))
            .arg(n(1));
    case FeedbackSay::WrongPec:
        return ExerciseWords::tr("A PEC: %1.").arg(T::hex(static_cast<int>(n(0))));
    case FeedbackSay::WhyPec:
        return ExerciseWords::tr("A CRC ezekre a bájtokra fut: %1.").arg(list());
    case FeedbackSay::WrongParameter:
        return ExerciseWords::tr("A sérült paraméter: %1.")
            .arg(QString::fromLatin1(bus::parameterName(static_cast<bus::Parameter>(n(0))).data()));
    case FeedbackSay::WrongPlace:
        return ExerciseWords::tr("A hiba helye: %1 és %2 között.")
            .arg(ui::timeText(static_cast<double>(n(0))), ui::timeText(static_cast<double>(n(1))));
    case FeedbackSay::WhyTiming: {
        const auto p = static_cast<bus::Parameter>(n(0));
        return ExerciseWords::tr("Ott %1 = %2, de legalább %3 kell: %4")
            .arg(QString::fromLatin1(bus::parameterName(p).data()),
                 ui::timeText(static_cast<double>(n(1))), ui::timeText(static_cast<double>(n(2))),
                 ui::explanationText(p, bus::Bound::Min));
    }
    case FeedbackSay::NotAnswered:
        return ExerciseWords::tr("Nincs válasz.");
    case FeedbackSay::HintUsed:
        return ExerciseWords::tr("Segítséggel: a pontszám fele jár.");
    case FeedbackSay::WrongCause:
    case FeedbackSay::WhyNack:
    case FeedbackSay::WrongStretch:
    case FeedbackSay::WrongStretchByte:
    case FeedbackSay::WhyStretch:
        return busKindFeedback(f).value_or(QString());
    }
    return {};
}

QString feedbackText(const Feedback& f) {
    return ui::withArticles(feedbackTextComposed(f));
}

QStringList feedbackTexts(const Grade& grade) {
    QStringList out;
    for (const Feedback& f : grade.feedback) {
        out << feedbackText(f);
    }
    return out;
}

} // namespace i2c::gyakorlas
