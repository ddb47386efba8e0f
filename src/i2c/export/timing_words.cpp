#include "i2c/export/timing_words.h"

#include "i2c/bus/timing_texts.h"
#include "i2c/export/installed_language.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <set>

namespace i2c::ui {

namespace {

// The context the catalogue keeps these texts under.
class TimingWords {
    // Gives the class its own static tr(). The free functions below call TimingWords::tr() too, so
    // that their texts are looked up under this same context; the Hungarian source string is the
    // key, and rewording one loses its translation until the catalogue follows.
    Q_DECLARE_TR_FUNCTIONS(TimingWords)

public:
    static QString modeWithArticle(bus::SpeedMode mode);
    static QString meaning(bus::Parameter p);
    static QString explanation(bus::Parameter p, bool min);
};

// Fewer decimals as the value grows: 1.476 keeps three, 12.5 may use two, 147.1 one. The sign does
// not matter, and numberText drops the zeros that are left over.
int decimalsFor(double v) {
    const double a = std::abs(v);
    return a >= 100 ? 1 : (a >= 10 ? 2 : 3);
}

QString TimingWords::modeWithArticle(bus::SpeedMode mode) {
    // Hungarian puts "a" or "az" before the mode by its first sound; English needs none.
    switch (mode) {
    case bus::SpeedMode::Sm:
        return tr("a normál mód (Sm)");
    case bus::SpeedMode::Fm:
        return tr("a gyors mód (Fm)");
    case bus::SpeedMode::FmPlus:
        return tr("a gyors mód plusz (Fm+)");
    case bus::SpeedMode::Hs:
        return tr("a nagysebességű mód (Hs)");
    case bus::SpeedMode::UFm:
        return tr("az ultragyors mód (UFm)");
    }
    return {};
}

QString TimingWords::meaning(bus::Parameter p) {
    using bus::Parameter;
    switch (p) {
    case Parameter::FScl:
        return tr("SCL órajel frekvenciája");
    case Parameter::THdSta:
        return tr("START tartási ideje");
    case Parameter::TLow:
        return tr("SCL alacsony ideje");
    case Parameter::THigh:
        return tr("SCL magas ideje");
    case Parameter::TSuSta:
        return tr("ismételt START előkészítése");
    case Parameter::THdDat:
        return tr("adattartási idő");
    case Parameter::TSuDat:
        return tr("adat-előkészítési idő");
    case Parameter::TR:
        return tr("felfutási idő (30 % → 70 %)");
    case Parameter::TF:
        return tr("lefutási idő (70 % → 30 %)");
    case Parameter::TSuSto:
        return tr("STOP előkészítési ideje");
    case Parameter::TBuf:
        return tr("szabad busz STOP és START között");
    case Parameter::TVdDat:
        return tr("adat érvényessé válása");
    case Parameter::TVdAck:
        return tr("nyugtázó bit érvényessé válása");
    case Parameter::TrCl:
        return tr("SCLH felfutási ideje");
    case Parameter::TrCl1:
        return tr("SCLH felfutása Sr és nyugtázó bit után");
    case Parameter::TfCl:
        return tr("SCLH lefutási ideje");
    case Parameter::TrDa:
        return tr("SDAH felfutási ideje");
    case Parameter::TfDa:
        return tr("SDAH lefutási ideje");
    }
    return {};
}

QString TimingWords::explanation(bus::Parameter p, bool min) {
    using bus::Parameter;
    switch (p) {
    case Parameter::FScl:
        return tr("az órajel gyorsabb a mód legnagyobb frekvenciájánál");
    case Parameter::THdSta:
        return tr("a START után túl korán esik le az SCL");
    case Parameter::TLow:
        return tr("az SCL alacsony szakasza rövidebb a megengedettnél");
    case Parameter::THigh:
        return tr("az SCL magas szakasza rövidebb a megengedettnél");
    case Parameter::TSuSta:
        return tr("az ismételt START túl korán követi az SCL felfutását");
    case Parameter::THdDat:
        return min ? tr("az SDA már az SCL lefutásának vége előtt változik")
                   : tr("az SDA túl későn változik az SCL lefutása után");
    case Parameter::TSuDat:
        return tr("az SDA túl későn áll be az SCL felfutása előtt");
    case Parameter::TR:
    case Parameter::TrCl:
    case Parameter::TrCl1:
    case Parameter::TrDa:
        return min ? tr("túl meredek felfutó él") : tr("túl lassú felfutó él (túl nagy Rp · Cb)");
    case Parameter::TF:
    case Parameter::TfCl:
    case Parameter::TfDa:
        return min ? tr("túl meredek lefutó él") : tr("túl lassú lefutó él (kevés a meghajtó nyelőárama)");
    case Parameter::TSuSto:
        return tr("a STOP túl korán követi az SCL felfutását");
    case Parameter::TBuf:
        return tr("a STOP és a következő START között túl rövid ideig szabad a busz");
    // The maximum holds only where SCL's low phase is not stretched (the checker's rule).
    case Parameter::TVdDat:
        return min ? tr("az SDA túl hamar változik az SCL lefutása után")
                   : tr("az adatbit túl későn válik érvényessé az SCL lefutása után (a határ csak nem nyújtott alacsony "
                        "szakaszra érvényes: amelyik alacsony szakasz több mint 10 %-kal hosszabb az átvitel alacsony "
                        "szakaszainak mediánjánál, azt a program nyújtottnak veszi, és ott csak a tSU;DAT-ot ellenőrzi)");
    case Parameter::TVdAck:
        return tr("a nyugtázó bit túl későn válik érvényessé az SCL lefutása után (a határ csak nem nyújtott alacsony "
                  "szakaszra érvényes: amelyik alacsony szakasz több mint 10 %-kal hosszabb az átvitel alacsony "
                  "szakaszainak mediánjánál, azt a program nyújtottnak veszi, és ott csak a tSU;DAT-ot ellenőrzi)");
    }
    return {};
}

// The set names each parameter once, in the order of the enum's values, however often it was
// inserted.
QString parameterNames(const std::set<bus::Parameter>& parameters) {
    QStringList names;
    for (bus::Parameter p : parameters) {
        names << QString::fromLatin1(bus::parameterName(p));
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

QLocale numberLocale() {
    // Made once each: a long recording's texts ask for them thousands of times.
    const auto made = [](QLocale::Language language, QLocale::Territory territory) {
        QLocale locale(language, territory);
        // Without this, 1000 would get a group separator, which could be misread beside a decimal
        // sign.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale;
    };
    static const QLocale english = made(QLocale::English, QLocale::UnitedKingdom);
    static const QLocale hungarian = made(QLocale::Hungarian, QLocale::Hungary);
    // Only the two locale objects are kept; the choice is made anew at each call and so follows a
    // change of language. Whatever translation is installed, its numbers are written the English
    // way.
    return translating() ? english : hungarian;
}

QString hexText(long long value, int digits) {
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0')) +
           QLatin1Char('h');
}

// Rounds, prints with a fixed number of decimals, then trims. With one decimal, 147.06 becomes
// 147.1, while 250 is printed as "250.0" and cut back to "250". Infinity and NaN give a dash.
QString numberText(double v, int decimals) {
    if (!std::isfinite(v)) {
        return QStringLiteral("—");
    }
    // Rounded first, so that a value that rounds to nothing is "0", never "-0".
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(v * scale) / scale;
    // Negative zero compares equal to zero, so the assignment does have an effect: -0.04 at one
    // decimal rounds to -0.0, and this replaces it with a plain 0.
    if (rounded == 0) {
        rounded = 0;
    }
    const QLocale locale = numberLocale();
    QString s = locale.toString(rounded, 'f', decimals);
    const QString point = locale.decimalPoint();
    // Zeros are cut only when there is a decimal sign; otherwise, with no decimals asked for, 250
    // would shrink to "25".
    if (s.contains(point)) {
        while (s.endsWith(QLatin1Char('0'))) {
            s.chop(1);
        }
        if (s.endsWith(point)) {
            s.chop(point.size());
        }
    }
    return s;
}

// The cell has no unit, and a value that is not finite becomes the same dash as elsewhere. The
// text is UTF-8.
std::string tableTimeCell(double us) { return numberText(us, 3).toStdString(); }

QString countText(long long n) {
    QLocale locale = numberLocale();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(static_cast<qlonglong>(n)).replace(QChar(0x00A0), QLatin1Char(' '));
}

QString rateText(double bitsPerSecond) {
    return countText(std::llround(bitsPerSecond)) + QStringLiteral(" bit/s");
}

// Clamped while still a long long, because narrowing first could turn a huge count into a negative
// one. A negative count becomes 0.
int pluralCount(long long n) { return static_cast<int>(std::clamp<long long>(n, 0, INT_MAX)); }

QString groupedCount(QString text, long long n) {
    const int shown = pluralCount(n);
    if (shown < 1000) {
        return text;
    }
    const QRegularExpression plain(QStringLiteral("(?<!\\d)%1(?!\\d)").arg(shown));
    return text.replace(plain, countText(shown));
}

QString unbrokenQuantities(QString line) {
    static const QRegularExpression groupSpace(QStringLiteral("(?<=\\d) (?=\\d{3}(?!\\d))"));
    static const QRegularExpression unitSpace(
        QStringLiteral("(?<=\\d) (?=(?:[pnµumkMG]?(?:bit/s|bps|Hz|s|V|A|Ω|F|minta|samples?)|%)(?![\\w]))"));
    static const QRegularExpression unitSlash(QStringLiteral("(?<=bit)/(?=s(?!\\w))"));
    const QString noBreak(QChar(0x00A0));
    line.replace(groupSpace, noBreak).replace(unitSpace, noBreak);
    return line.replace(unitSlash, QStringLiteral("/") + QChar(0x2060));
}

// Below 1000 ns in size the value stays in ns with one decimal; from there on it is divided and
// the decimals depend on the result: 1476 ns is 1.476 µs and gets three, 12500 ns is 12.5 µs and
// gets two.
QString timeText(double ns) {
    if (!std::isfinite(ns)) {
        return QStringLiteral("—");
    }
    if (std::abs(ns) < 1000) {
        return numberText(ns, 1) + QStringLiteral(" ns");
    }
    const double us = ns / 1000;
    return numberText(us, decimalsFor(us)) + QStringLiteral(" µs");
}

// Kilohertz is the smallest unit, so 500 Hz reads "0.5 kHz"; from 1 MHz up the value is given in
// MHz with up to three decimals.
QString frequencyText(double hz) {
    if (!std::isfinite(hz)) {
        return QStringLiteral("—");
    }
    if (std::abs(hz) >= 1e6) {
        return numberText(hz / 1e6, 3) + QStringLiteral(" MHz");
    }
    return numberText(hz / 1e3, 2) + QStringLiteral(" kHz");
}

// The parameter decides what the bare number means: hertz for a frequency, nanoseconds for the
// rest. Passing a value with the wrong parameter would give a wrong unit without any error.
QString measuredText(bus::Parameter p, double value) {
    return bus::isFrequency(p) ? frequencyText(value) : timeText(value);
}

QString measurementText(const bus::Measurement& m) {
    if (!m.withinSample) {
        return measuredText(m.parameter, m.value);
    }
    // For an interval shorter than a sample the value is an upper bound, not a measurement. When
    // it is zero there is no bound to print, so the bracket is left out.
    return m.value > 0 ? TimingWords::tr("< 1 minta (≤ %1)").arg(timeText(m.value)) : TimingWords::tr("< 1 minta");
}

QString limitText(bus::Parameter p, const bus::Limit& limit) {
    // A frequency range that starts at 0 says nothing by its lower end, so 0 to 400 kHz is shown
    // as "≤ 400 kHz". For a time, a minimum of 0 is kept and the range is written out.
    const bool zeroMin = limit.min && *limit.min == 0 && bus::isFrequency(p);
    if (limit.min && limit.max && !zeroMin) {
        return measuredText(p, *limit.min) + QStringLiteral(" … ") + measuredText(p, *limit.max);
    }
    if (limit.max) {
        return QStringLiteral("≤ ") + measuredText(p, *limit.max);
    }
    if (limit.min) {
        return QStringLiteral("≥ ") + measuredText(p, *limit.min);
    }
    return QStringLiteral("—");
}

QString modeName(bus::SpeedMode mode) {
    switch (mode) {
    case bus::SpeedMode::Sm:
        return TimingWords::tr("normál mód (Sm)");
    case bus::SpeedMode::Fm:
        return TimingWords::tr("gyors mód (Fm)");
    case bus::SpeedMode::FmPlus:
        return TimingWords::tr("gyors mód plusz (Fm+)");
    case bus::SpeedMode::Hs:
        return TimingWords::tr("nagysebességű mód (Hs)");
    case bus::SpeedMode::UFm:
        return TimingWords::tr("ultragyors mód (UFm)");
    }
    return {};
}

QString modeAbbreviation(bus::SpeedMode mode) {
    switch (mode) {
    case bus::SpeedMode::Sm:
        return QStringLiteral("Sm");
    case bus::SpeedMode::Fm:
        return QStringLiteral("Fm");
    case bus::SpeedMode::FmPlus:
        return QStringLiteral("Fm+");
    case bus::SpeedMode::Hs:
        return QStringLiteral("Hs");
    case bus::SpeedMode::UFm:
        return QStringLiteral("UFm");
    }
    return {};
}

QString parameterMeaning(bus::Parameter p) { return TimingWords::meaning(p); }

QString explanationText(bus::Parameter p, bus::Bound bound) { return TimingWords::explanation(p, bound == bus::Bound::Min); }

QString partText(const bus::Violation& v) {
    switch (v.part) {
    case bus::PartKind::MasterCode:
        return TimingWords::tr("A START és a mesterkód részében, %1 határaival.")
            .arg(TimingWords::modeWithArticle(v.judgedAs));
    case bus::PartKind::HighSpeed:
        return TimingWords::tr("A nagysebességű részben, %1 határaival.")
            .arg(TimingWords::modeWithArticle(v.judgedAs));
    case bus::PartKind::Whole:
        break;
    }
    return {};
}

QString violationText(const bus::Violation& v) {
    const QString part = partText(v);
    const QString text = violationTextAlone(v);
    return part.isEmpty() ? text : text + QLatin1Char(' ') + part;
}

QString violationTextAlone(const bus::Violation& v) {
    const bus::Parameter p = v.measurement.parameter;
    const QString name = QString::fromLatin1(bus::parameterName(p));
    const QString limit = measuredText(p, v.limit);
    const QString at = timeText(bus::toNs(v.measurement.from));
    const QString why = explanationText(p, v.bound);
    const bool below = v.bound == bus::Bound::Min;
    if (!v.measurement.withinSample) {
        const QString value = measuredText(p, v.measurement.value);
        return (below ? TimingWords::tr("%1 = %2 < %3 (%4-nál): %5.") : TimingWords::tr("%1 = %2 > %3 (%4-nál): %5."))
            .arg(name, value, limit, at, why);
    }
    // Shorter than a sample: only ever below a minimum.
    if (v.measurement.value > 0) {
        return TimingWords::tr("%1 < 1 minta (≤ %2) < %3 (%4-nál): %5.")
            .arg(name, timeText(v.measurement.value), limit, at, why);
    }
    return TimingWords::tr("%1 < 1 minta < %2 (%3-nál): %4.").arg(name, limit, at, why);
}

QString partsText(const bus::TimingReport& report) {
    std::set<bus::SpeedMode> fs;
    for (const bus::TimingPart& p : report.parts) {
        if (p.kind == bus::PartKind::MasterCode) {
            fs.insert(p.judgedAs);
        }
    }
    if (fs.empty()) {
        return {};
    }
    QStringList modes;
    for (bus::SpeedMode m : fs) {
        modes << TimingWords::modeWithArticle(m);
    }
    return TimingWords::tr("A START-tól a mesterkódon és nyugtázó bitjén át az ismételt START előkészítéséig %1 határaival "
                           "mérve (a rész órajele szerint), az ismételt START tartásától a STOP-ig %2 határaival.")
        .arg(modes.join(QStringLiteral(", ")), TimingWords::modeWithArticle(report.mode));
}

QString verdictText(const bus::TimingReport& report) {
    using bus::Parameter;
    bool any = false;
    for (const auto& w : report.worst) {
        any = any || w.has_value();
    }
    if (!any) {
        return report.clocked
                   ? TimingWords::tr("Nincs mérhető időzítés: az SCL órajelez, de a jelek között nincs START feltétel.")
                   : TimingWords::tr("Nincs mérhető időzítés: a jelek között nincs START feltétel.");
    }
    QStringList sentences;
    const QString mode = TimingWords::modeWithArticle(report.mode);
    if (report.clean()) {
        sentences << TimingWords::tr("Az időzítés megfelel %1 előírásainak.").arg(mode);
    } else {
        std::set<Parameter> broken;
        for (const bus::Violation& v : report.violations) {
            broken.insert(v.measurement.parameter);
        }
        sentences << groupedCount(TimingWords::tr("Az időzítés nem felel meg %1 előírásainak: %2 (%n helyen).", nullptr,
                                                  pluralCount(static_cast<long long>(report.violationCount))),
                                  static_cast<long long>(report.violationCount))
                         .arg(mode, parameterNames(broken));
    }
    // What the capture cannot show is said, never passed over as met.
    if (bus::unmeasurable(report, Parameter::TR)) {
        sentences << TimingWords::tr("A tr és a tf kétszintű felvételből nem mérhető.");
    }
    if (report.incompleteFrom) {
        sentences << TimingWords::tr("A felvétel egy átvitel közben ér véget (az átvitel %1-nál kezdődött).")
                         .arg(timeText(bus::toNs(*report.incompleteFrom)));
    }
    std::set<Parameter> borderline;
    for (Parameter p : bus::allParameters) {
        if (bus::withinOneSample(report, p)) {
            borderline.insert(p);
        }
    }
    if (!borderline.empty()) {
        sentences << TimingWords::tr("Egy mintán belül a határon: %1 (ennyit a felvétel nem dönt el).")
                         .arg(parameterNames(borderline));
    }
    if (const QString parts = partsText(report); !parts.isEmpty()) {
        sentences << parts;
    }
    // A recording does not say how heavy its bus is: High-speed mode is judged as on 100 pF
    // unless told.
    if (report.recorded && report.mode == bus::SpeedMode::Hs && report.cbPf) {
        sentences << TimingWords::tr("A nagysebességű mód határai itt a megadott %1 pF-os buszéi.")
                         .arg(numberText(*report.cbPf, 1));
    } else if (report.recorded && report.mode == bus::SpeedMode::Hs &&
               report.limits.fSclMax() >= bus::limitsOf(bus::SpeedMode::Hs).fSclMax()) {
        sentences << TimingWords::tr("A felvétel buszkapacitása nem ismert: a nagysebességű mód határai itt a 100 pF-os "
                                     "buszéi (400 pF-ig a határok tágabbak, az órajel lassabb).");
    }
    return sentences.join(QLatin1Char(' '));
}

QString markerText(const bus::Measurement& m, const bus::Limit& limit) {
    return QString::fromLatin1(bus::parameterName(m.parameter)) + QLatin1Char(' ') + measuredText(m.parameter, m.value) +
           QStringLiteral(" (") + limitText(m.parameter, limit) + QLatin1Char(')');
}

std::vector<DimensionMarker> labelledMarkers(std::vector<DimensionMarker> markers) {
    for (DimensionMarker& marker : markers) {
        if (marker.measured) {
            marker.text = markerText(*marker.measured, marker.limit).toStdString();
        }
        if (marker.event == MarkerEvent::Arbitration) {
            marker.text = TimingWords::tr("arbitráció").toStdString();
        }
    }
    return markers;
}

} // namespace i2c::ui
