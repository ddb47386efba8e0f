#include "i2c/bus/pull_up.h"

#include "i2c/bus/timing_texts.h"

#include <array>
#include <cmath>

namespace i2c::bus {

namespace {

std::string ohms(double v) { return decimalComma(v, 1) + " Ω"; }

} // namespace

PullUpResult sizePullUp(const PullUpInput& in) {
    const ModeLimits& limits = limitsOf(in.mode);
    PullUpResult r;
    const double vdd = std::max(0.0, in.vdd);
    r.vil = 0.3 * vdd;
    r.vih = 0.7 * vdd;
    r.vol = vdd <= 2.0 ? 0.2 * vdd : 0.4;
    r.iolMa = std::max(0.0, in.iolMa.value_or(limits.iolMa));
    const double cb = std::max(0.0, in.cbPf) * 1e-12;
    const double trMaxNs = *limits[Parameter::TR].max;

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
        if (r.iolMa > 0) {
            r.tfNs = 0.4 * vdd * cb / (r.iolMa * 1e-3) * 1e9;
        }
    } else {
        r.tfNs = 0;
    }
    r.feasible = r.rpMin && (!r.rpMax || *r.rpMin <= *r.rpMax);
    if (in.rpOhm) {
        const double rp = *in.rpOhm;
        r.trNs = rp > 0 ? riseTimeConstants * rp * cb * 1e9 : 0.0;
        r.chosenFits = r.rpMin && rp >= *r.rpMin && (!r.rpMax || rp <= *r.rpMax);
        r.linesCanGoLow = rp > 0 && r.iolMa > 0;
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
    } else {
        v.push_back("Megfelelő ellenállás választható Rp(min) és Rp(max) között.");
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
    }
    return r;
}

std::optional<double> recommendedResistor(const PullUpResult& result) {
    if (!result.feasible || !result.rpMin) {
        return std::nullopt;
    }
    static constexpr std::array<double, 12> e12 = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7,
                                                    3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
    std::optional<double> best;
    for (double decade = 1; decade <= 1e6; decade *= 10) {
        for (double base : e12) {
            const double r = base * decade;
            if (r >= *result.rpMin && (!result.rpMax || r <= *result.rpMax)) {
                best = r;
                if (!result.rpMax) {
                    return best; // no upper bound: the smallest that the driver can pull low
                }
            }
        }
    }
    return best;
}

} // namespace i2c::bus
