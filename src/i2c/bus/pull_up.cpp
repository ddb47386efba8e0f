#include "i2c/bus/pull_up.h"

#include "i2c/bus/timing_texts.h"

#include <array>
#include <cmath>

namespace i2c::bus {

namespace {

std::string ohms(double v) { return decimalComma(v, 1) + " Ω"; }

constexpr std::array<double, 12> e12 = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};

// Every E12 value from 1 Ω to 8,2 MΩ, smallest first, to `visit` until it says stop.
template <typename Visit>
void forEachE12(Visit visit) {
    for (double decade = 1; decade <= 1e6; decade *= 10) {
        for (double base : e12) {
            // Rounded to the decade's own digits: 2,2 · 10 is 22, not 22.000000000000004.
            if (!visit(std::round(base * decade * 10) / 10)) {
                return;
            }
        }
    }
}

bool withinBounds(const PullUpResult& r, double lowest, double highest) {
    return r.rpMin && lowest >= *r.rpMin && (!r.rpMax || highest <= *r.rpMax);
}

// The fall from 70 % to 30 % of VDD: the driver sinks IOL, the pull-up feeds (VDD − V) / Rp
// back, so the line decays towards VDD − IOL · Rp with the time constant Rp · Cb. Without a
// resistor the driver alone discharges Cb in a straight line.
std::optional<double> fallTimeNs(double vdd, double iolA, double cb, std::optional<double> rp) {
    if (!rp || *rp <= 0) {
        return driverFallNs(vdd, iolA * 1e3, cb * 1e12);
    }
    const double settles = vdd - iolA * *rp;
    if (settles >= 0.3 * vdd) {
        return std::nullopt;
    }
    return *rp * cb * std::log((0.7 * vdd - settles) / (0.3 * vdd - settles)) * 1e9;
}

// How the chosen resistor fares at its tolerance's ends: the margin a real part leaves.
std::string marginText(const PullUpResult& r, double rp, double cb, double trMaxNs) {
    const double lowest = rp * (1 - resistorTolerance);
    const double highest = rp * (1 + resistorTolerance);
    const std::string range = " (" + ohms(lowest) + " … " + ohms(highest) + ")";
    if (!withinBounds(r, lowest, highest)) {
        return "Egy ±5 %-os példány" + range + " már kilóghat a tartományból: " +
               (lowest < *r.rpMin ? "a legkisebb a VOL szintet sem biztosítja."
                                  : "a legnagyobbal a felfutás " +
                                        decimalComma(riseTimeConstants * highest * cb * 1e9, 1) + " ns, több a megengedett " +
                                        decimalComma(trMaxNs, 0) + " ns-nál.");
    }
    if (cb <= 0) {
        return "Egy ±5 %-os példány" + range + " is a tartományban marad.";
    }
    return "Egy ±5 %-os példány" + range + " is a tartományban marad: a felfutás legfeljebb " +
           decimalComma(riseTimeConstants * highest * cb * 1e9, 1) + " ns a megengedett " +
           decimalComma(trMaxNs, 0) + " ns-ból.";
}

} // namespace

PullUpResult sizePullUp(const PullUpInput& in) {
    const ModeLimits limits = limitsAt(in.mode, in.vdd, in.cbPf);
    PullUpResult r;
    const double vdd = std::max(0.0, in.vdd);
    r.vil = 0.3 * vdd;
    r.vih = 0.7 * vdd;
    r.vol = vdd <= 2.0 ? 0.2 * vdd : 0.4;
    r.iolMa = std::max(0.0, in.iolMa.value_or(limits.iolMa));
    const double cb = std::max(0.0, in.cbPf) * 1e-12;
    // The pull-up alone makes every rise in the drawing, so it must meet the strictest.
    const double trMaxNs = *limits.sclRise().max;

    if (limits.pushPull) {
        r.feasible = true;
        r.chosenFits = true;
        r.verdict.push_back("Az ultragyors (UFm) busz push-pull meghajtású: a vonalakat a meghajtó "
                            "mindkét irányba aktívan húzza, felhúzó ellenállást nem kell méretezni.");
        return r;
    }
    if (vdd <= 0) {
        r.linesCanGoLow = false;
        r.verdict.push_back("A tápfeszültség 0 V: a buszon nincs jel, az ellenállás nem méretezhető.");
        return r;
    }
    if (r.iolMa > 0) {
        r.rpMin = (vdd - r.vol) / (r.iolMa * 1e-3);
    }
    if (cb > 0) {
        r.rpMax = trMaxNs * 1e-9 / (riseTimeConstants * cb);
    }
    if (r.iolMa > 0) {
        r.tfNs = cb > 0 ? fallTimeNs(vdd, r.iolMa * 1e-3, cb, in.rpOhm) : 0.0;
    }
    r.feasible = r.rpMin && (!r.rpMax || *r.rpMin <= *r.rpMax);
    if (in.rpOhm) {
        const double rp = *in.rpOhm;
        r.trNs = rp > 0 ? riseTimeConstants * rp * cb * 1e9 : 0.0;
        r.chosenFits = r.rpMin && rp >= *r.rpMin && (!r.rpMax || rp <= *r.rpMax);
        r.linesCanGoLow = rp > 0 && r.iolMa > 0;
        if (r.linesCanGoLow) {
            r.lowV = std::max(r.vol, vdd - r.iolMa * 1e-3 * rp);
            r.low = *r.lowV >= r.vil ? LowLevel::NeverLow : (*r.lowV > r.vol ? LowLevel::NoMargin : LowLevel::Good);
            // The fall ends where the line settles: with no fall to 30 % there is no tf.
            if (r.low == LowLevel::NeverLow) {
                r.tfNs.reset();
            }
        }
    } else {
        r.linesCanGoLow = r.iolMa > 0;
    }

    std::vector<std::string>& v = r.verdict;
    if (r.iolMa <= 0) {
        v.push_back("IOL = 0 mA: a meghajtó nem nyel áramot, így a vonalat nem tudja alacsony "
                    "szintre húzni; a busz nem működik.");
        return r;
    }
    if (in.rpOhm && *in.rpOhm <= 0) {
        v.push_back("Rp = 0 Ω: a vonal közvetlenül a tápra kapcsolódik, a meghajtó nem tudja "
                    "alacsony szintre húzni; a busz nem működik.");
    } else if (!r.feasible) {
        v.push_back("Nincs megfelelő ellenállás: Rp(min) = " + ohms(*r.rpMin) + " nagyobb, mint "
                    "Rp(max) = " + ohms(*r.rpMax) + ". Csökkenteni kell a busz kapacitását, "
                    "vagy nagyobb nyelőáramú meghajtó (gyorsabb mód) kell.");
    } else if (in.rpOhm && !r.chosenFits) {
        if (*in.rpOhm < *r.rpMin) {
            v.push_back("A választott " + ohms(*in.rpOhm) + " kisebb, mint Rp(min) = " +
                        ohms(*r.rpMin) + ": a meghajtó nem tudja a vonalat VOL = " +
                        decimalComma(r.vol, 2) + " V alá húzni.");

        } else {
            v.push_back("A választott " + ohms(*in.rpOhm) + " nagyobb, mint Rp(max) = " +
                        ohms(*r.rpMax) + ": a felfutási idő (" + decimalComma(*r.trNs, 1) +
                        " ns) hosszabb a megengedett " + decimalComma(trMaxNs, 0) + " ns-nál.");
        }
    } else if (in.rpOhm) {
        v.push_back("A választott " + ohms(*in.rpOhm) + " megfelelő: Rp(min) és Rp(max) közé esik.");
        v.push_back(marginText(r, *in.rpOhm, cb, trMaxNs));
    } else {
        v.push_back("Megfelelő ellenállás választható Rp(min) és Rp(max) között.");
    }
    if (r.feasible && !recommendedResistor(r)) {
        v.push_back("Nincs olyan E12 érték, amely ±5 %-os tűréssel is Rp(min) és Rp(max) közé esne: "
                    "szűkebb tűrésű alkatrész vagy más kapacitás, nyelőáram kell.");
    }
    if (r.low != LowLevel::Good) {
        v.push_back(r.low == LowLevel::NeverLow
                        ? "A vonal nem éri el a VIL szintet: a pontosan IOL áramot nyelő meghajtóval " +
                              decimalComma(*r.lowV, 2) + " V-ig süllyed (VIL = " + decimalComma(r.vil, 2) +
                              " V), a vevők sosem olvasnak alacsony szintet."
                        : "A pontosan IOL áramot nyelő meghajtóval az alacsony szint " + decimalComma(*r.lowV, 2) +
                              " V: még VIL = " + decimalComma(r.vil, 2) +
                              " V alatt van, de a zajtartalék kisebb a megengedettnél.");
    }
    if (cb <= 0) {
        v.push_back("Cb = 0 pF: kapacitás nélkül a felfutás azonnali, ezért Rp(max) nem "
                    "korlátos; a valós buszon a vezetékek és a bemenetek mindig adnak kapacitást.");
    } else if (in.cbPf > limits.cbMaxPf) {
        v.push_back("A busz kapacitása (" + decimalComma(in.cbPf, 0) + " pF) meghaladja a mód "
                    "megengedett értékét (" + decimalComma(limits.cbMaxPf, 0) + " pF).");
    }
    if (in.mode == SpeedMode::Hs) {
        v.push_back("Nagysebességű módban a Master az SCLH vonalon áramgenerátoros felhúzást "
                    "kapcsol be a felfutás gyorsítására; az ellenállás egymagában ritkán elég.");
        v.push_back("A rajzon minden élt az ellenállás tölt, ezért Rp(max) a trCL határából adódik; az SDAH "
                    "éleinek és az SCLH ismételt START, illetve nyugta utáni felfutásának (trCL1) kétszer "
                    "ennyi idő is megengedett.");
    }
    return r;
}

double driverFallNs(double vdd, double iolMa, double cbPf) {
    return iolMa > 0 ? 0.4 * vdd * cbPf * 1e-12 / (iolMa * 1e-3) * 1e9 : 0;
}

std::optional<double> recommendedResistor(const PullUpResult& result) {
    if (!result.feasible || !result.rpMin) {
        return std::nullopt;
    }
    std::optional<double> best;
    forEachE12([&](double r) {
        if (withinBounds(result, r * (1 - resistorTolerance), r * (1 + resistorTolerance))) {
            best = r;
            // No upper bound: the smallest that the driver can pull low.
            return result.rpMax.has_value();
        }
        return true;
    });
    return best;
}

std::optional<double> smallestPullableResistor(const PullUpResult& result) {
    if (!result.rpMin) {
        return std::nullopt;
    }
    std::optional<double> found;
    forEachE12([&](double r) {
        if (r * (1 - resistorTolerance) >= *result.rpMin) {
            found = r;
            return false;
        }
        return true;
    });
    return found;
}

std::string noRecommendationReason(const PullUpResult& result, SpeedMode mode) {
    if (limitsOf(mode).pushPull) {
        return "Push-pull buszon (UFm) nincs felhúzó ellenállás.";
    }
    if (!result.rpMin) {
        return "A meghajtó nem nyel áramot (IOL = 0 mA), így egyetlen ellenállással sem működik a busz.";
    }
    if (!result.feasible) {
        return "Nincs megfelelő ellenállás, mert Rp(min) = " + ohms(*result.rpMin) + " nagyobb, mint Rp(max) = " +
               ohms(*result.rpMax) + ".";
    }
    if (!recommendedResistor(result)) {
        return "Nincs olyan E12 érték, amely ±5 %-os tűréssel is Rp(min) = " + ohms(*result.rpMin) +
               " és Rp(max) = " + ohms(*result.rpMax) + " közé esne.";
    }
    return {};
}

} // namespace i2c::bus
