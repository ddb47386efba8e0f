#include "i2c/bus/pull_up.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace i2c::bus {

namespace {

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

} // namespace

std::vector<double> e12Between(double lowest, double highest) {
    constexpr double slack = 1e-9;
    std::vector<double> out;
    forEachE12([&](double value) {
        if (value > highest * (1 + slack)) {
            return false;
        }
        if (value >= lowest * (1 - slack)) {
            out.push_back(value);
        }
        return true;
    });
    return out;
}

namespace {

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
PullUpLine margin(const PullUpResult& r, double rp, double cb, double trMaxNs) {
    const double lowest = rp * (1 - resistorTolerance);
    const double highest = rp * (1 + resistorTolerance);
    const double slowest = riseTimeConstants * highest * cb * 1e9;
    if (!withinBounds(r, lowest, highest)) {
        return lowest < *r.rpMin ? PullUpLine{PullUpSay::PartMayFailLow, {lowest, highest}}
                                 : PullUpLine{PullUpSay::PartMayRiseTooSlowly, {lowest, highest, slowest, trMaxNs}};
    }
    if (cb <= 0) {
        return {PullUpSay::PartStaysWithin, {lowest, highest}};
    }
    return {PullUpSay::PartRisesWithin, {lowest, highest, slowest, trMaxNs}};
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
        r.verdict.push_back({PullUpSay::PushPull, {}});
        return r;
    }
    if (vdd <= 0) {
        r.linesCanGoLow = false;
        r.verdict.push_back({PullUpSay::NoSupply, {}});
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

    std::vector<PullUpLine>& v = r.verdict;
    if (r.iolMa <= 0) {
        v.push_back({PullUpSay::NoSinkCurrent, {}});
        return r;
    }
    if (in.rpOhm && *in.rpOhm <= 0) {
        v.push_back({PullUpSay::ShortToSupply, {}});
    } else if (!r.feasible) {
        v.push_back({PullUpSay::NoResistorFits, {*r.rpMin, *r.rpMax}});
    } else if (in.rpOhm && !r.chosenFits) {
        if (*in.rpOhm < *r.rpMin) {
            v.push_back({PullUpSay::ChosenTooSmall, {*in.rpOhm, *r.rpMin, r.vol}});
        } else {
            v.push_back({PullUpSay::ChosenTooLarge, {*in.rpOhm, *r.rpMax, *r.trNs, trMaxNs}});
        }
    } else if (in.rpOhm) {
        v.push_back({PullUpSay::ChosenFits, {*in.rpOhm}});
        v.push_back(margin(r, *in.rpOhm, cb, trMaxNs));
    } else {
        v.push_back({PullUpSay::AnyBetweenBounds, {}});
    }
    if (r.feasible && !recommendedResistor(r)) {
        v.push_back({PullUpSay::NoE12WithinTolerance, {}});
    }
    if (r.low != LowLevel::Good) {
        v.push_back({r.low == LowLevel::NeverLow ? PullUpSay::NeverLow : PullUpSay::LowWithoutMargin, {*r.lowV, r.vil}});
    }
    if (cb <= 0) {
        v.push_back({PullUpSay::NoCapacitance, {}});
    } else if (in.cbPf > limits.cbMaxPf) {
        v.push_back({PullUpSay::CapacitanceTooLarge, {in.cbPf, limits.cbMaxPf}});
    }
    if (in.mode == SpeedMode::Hs) {
        v.push_back({PullUpSay::HsCurrentSource, {}});
        v.push_back({PullUpSay::HsEdgesByResistor, {}});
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

std::optional<PullUpLine> noRecommendationReason(const PullUpResult& result, SpeedMode mode) {
    if (limitsOf(mode).pushPull) {
        return PullUpLine{PullUpSay::NoneOnPushPull, {}};
    }
    if (!result.rpMin) {
        return PullUpLine{PullUpSay::NoneWithoutSinkCurrent, {}};
    }
    if (!result.feasible) {
        return PullUpLine{PullUpSay::NoneBetweenBounds, {*result.rpMin, *result.rpMax}};
    }
    if (!recommendedResistor(result)) {
        return PullUpLine{PullUpSay::NoE12BetweenBounds, {*result.rpMin, result.rpMax.value_or(0)}};
    }
    return std::nullopt;
}

bool says(const PullUpResult& result, PullUpSay say) {
    return std::any_of(result.verdict.begin(), result.verdict.end(), [say](const PullUpLine& l) { return l.say == say; });
}

} // namespace i2c::bus
