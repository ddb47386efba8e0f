#include "i2c/bus/timing_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>

namespace i2c::bus {

std::string decimalComma(double v, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    std::string s = buffer;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') {
            s.pop_back();
        }
        if (s.back() == '.') {
            s.pop_back();
        }
    }
    for (char& c : s) {
        if (c == '.') {
            c = ',';
        }
    }
    return s == "-0" ? "0" : s;
}

namespace {

int decimalsFor(double v) {
    const double a = std::abs(v);
    return a >= 100 ? 1 : (a >= 10 ? 2 : 3);
}

// "a" or "az" before a Hungarian word, by its first sound.
std::string withArticle(const std::string& word) {
    static const std::array<std::string, 14> vowels = {"a", "á", "e", "é", "i", "í", "o",
                                                        "ó", "ö", "ő", "u", "ú", "ü", "ű"};
    for (const std::string& v : vowels) {
        if (word.rfind(v, 0) == 0) {
            return "az " + word;
        }
    }
    return "a " + word;
}

} // namespace

std::string formatTime(double ns) {
    if (!std::isfinite(ns)) {
        return "—";
    }
    if (std::abs(ns) < 1000) {
        return decimalComma(ns, 1) + " ns";
    }
    const double us = ns / 1000;
    return decimalComma(us, decimalsFor(us)) + " µs";
}

std::string formatNumberPlain(double v) {
    std::string s = decimalComma(v, 6);
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

std::string formatFrequency(double hz) {
    if (!std::isfinite(hz)) {
        return "—";
    }
    if (std::abs(hz) >= 1e6) {
        return decimalComma(hz / 1e6, 3) + " MHz";
    }
    return decimalComma(hz / 1e3, 2) + " kHz";
}

std::string formatMeasured(Parameter p, double value) {
    return isFrequency(p) ? formatFrequency(value) : formatTime(value);
}

std::string measuredText(const Measurement& m) {
    if (!m.withinSample) {
        return formatMeasured(m.parameter, m.value);
    }
    return m.value > 0 ? "< 1 minta (≤ " + formatTime(m.value) + ")" : "< 1 minta";
}

bool unmeasurable(const TimingReport& report, Parameter p) {
    return report.recorded && report.twoLevel && isEdgeTime(p);
}

bool withinOneSample(const TimingReport& report, Parameter p) {
    const std::optional<Measurement>& worst = report.worstOf(p);
    if (!report.recorded || !worst || worst->withinSample || report.countOf[indexOf(p)] > 0 ||
        !judgedIn(p, report.limits)) {
        return false;
    }
    const Limit& l = report.limits[p];
    return isFrequency(p) ? l.above(worst->value) : l.below(worst->value) || l.above(worst->value);
}

std::string limitText(Parameter p, const Limit& limit) {
    const bool zeroMin = limit.min && *limit.min == 0 && isFrequency(p);
    if (limit.min && limit.max && !zeroMin) {
        return formatMeasured(p, *limit.min) + " … " + formatMeasured(p, *limit.max);
    }
    if (limit.max) {
        return "≤ " + formatMeasured(p, *limit.max);
    }
    if (limit.min) {
        return "≥ " + formatMeasured(p, *limit.min);
    }
    return "—";
}

std::string parameterMeaning(Parameter p) {
    static const std::array<const char*, parameterCount> meanings = {
        "SCL órajel frekvenciája",
        "START tartási ideje",
        "SCL alacsony ideje",
        "SCL magas ideje",
        "ismételt START előkészítése",
        "adattartási idő",
        "adat-előkészítési idő",
        "felfutási idő (30 % → 70 %)",
        "lefutási idő (70 % → 30 %)",
        "STOP előkészítési ideje",
        "szabad busz STOP és START között",
        "adat érvényessé válása",
        "nyugta érvényessé válása",
        "SCLH felfutási ideje",
        "SCLH felfutása Sr és nyugta után",
        "SCLH lefutási ideje",
        "SDAH felfutási ideje",
        "SDAH lefutási ideje",
    };
    return meanings[indexOf(p)];
}

std::string explanation(Parameter p, Bound bound) {
    const bool min = bound == Bound::Min;
    switch (p) {
    case Parameter::FScl:
        return "az órajel gyorsabb a mód legnagyobb frekvenciájánál";
    case Parameter::THdSta:
        return "a START után túl korán esik le az SCL";
    case Parameter::TLow:
        return "az SCL alacsony szakasza rövidebb a megengedettnél";
    case Parameter::THigh:
        return "az SCL magas szakasza rövidebb a megengedettnél";
    case Parameter::TSuSta:
        return "az ismételt START túl korán követi az SCL felfutását";
    case Parameter::THdDat:
        return min ? "az SDA már az SCL lefutásának vége előtt változik"
                   : "az SDA túl későn változik az SCL lefutása után";
    case Parameter::TSuDat:
        return "az SDA túl későn áll be az SCL felfutása előtt";
    case Parameter::TR:
    case Parameter::TrCl:
    case Parameter::TrCl1:
    case Parameter::TrDa:
        return min ? "túl meredek felfutó él" : "túl lassú felfutó él (túl nagy Rp · Cb)";
    case Parameter::TF:
    case Parameter::TfCl:
    case Parameter::TfDa:
        return min ? "túl meredek lefutó él" : "túl lassú lefutó él (kevés a meghajtó nyelőárama)";
    case Parameter::TSuSto:
        return "a STOP túl korán követi az SCL felfutását";
    case Parameter::TBuf:
        return "a STOP és a következő START között túl rövid ideig szabad a busz";
    case Parameter::TVdDat:
        return "az adatbit túl későn válik érvényessé az SCL lefutása után (nyújtott alacsony szakaszban ezt nem, "
               "csak a tSU;DAT-ot ellenőrzi a program)";
    case Parameter::TVdAck:
        return "a nyugta túl későn válik érvényessé az SCL lefutása után (nyújtott alacsony szakaszban ezt nem, "
               "csak a tSU;DAT-ot ellenőrzi a program)";
    }
    return {};
}

std::string violationLine(const Violation& v) {
    const Parameter p = v.measurement.parameter;
    const std::string value = v.measurement.withinSample ? " " + measuredText(v.measurement)
                                                         : " = " + measuredText(v.measurement);
    return std::string(parameterName(p)) + value + (v.bound == Bound::Min ? " < " : " > ") +
           formatMeasured(p, v.limit) + " (" +
           formatTime(toNs(v.measurement.from)) + "-nál): " + explanation(p, v.bound) + ".";
}

std::string verdictText(const TimingReport& report) {
    const std::string mode(modeCaption(report.mode));
    bool any = false;
    for (const auto& w : report.worst) {
        any = any || w.has_value();
    }
    if (!any) {
        return report.clocked ? "Nincs mérhető időzítés: az SCL órajelez, de a jelek között nincs START feltétel."
                              : "Nincs mérhető időzítés: a jelek között nincs START feltétel.";
    }
    // What the capture cannot show is said, never passed over as met.
    std::string notes;
    if (unmeasurable(report, Parameter::TR)) {
        notes += " A tr és a tf kétszintű felvételből nem mérhető.";
    }
    if (report.incompleteFrom) {
        notes += " A felvétel egy átvitel közben ér véget (az átvitel " + formatTime(toNs(*report.incompleteFrom)) +
                 "-nál kezdődött).";
    }
    std::string borderline;
    for (Parameter p : allParameters) {
        if (withinOneSample(report, p)) {
            borderline += (borderline.empty() ? "" : ", ") + std::string(parameterName(p));
        }
    }
    if (!borderline.empty()) {
        notes += " Egy mintán belül a határon: " + borderline + " (ennyit a felvétel nem dönt el).";
    }
    // A recording does not say how heavy its bus is: High-speed mode is judged as on 100 pF.
    if (report.recorded && report.mode == SpeedMode::Hs && report.limits.fSclMax() >= limitsOf(SpeedMode::Hs).fSclMax()) {
        notes += " A felvétel buszkapacitása nem ismert: a nagysebességű mód határai itt a 100 pF-os buszéi "
                 "(400 pF-ig a határok tágabbak, az órajel lassabb).";
    }
    if (report.clean()) {
        return "Az időzítés megfelel " + withArticle(mode) + " előírásainak." + notes;
    }
    std::set<Parameter> broken;
    for (const Violation& v : report.violations) {
        broken.insert(v.measurement.parameter);
    }
    std::string names;
    for (Parameter p : broken) {
        names += (names.empty() ? "" : ", ") + std::string(parameterName(p));
    }
    return "Az időzítés nem felel meg " + withArticle(mode) + " előírásainak: " + names + " (" +
           std::to_string(report.violationCount) + " helyen)." + notes;
}

} // namespace i2c::bus
