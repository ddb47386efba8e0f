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
    // Powers of ten up to 1e6 are exact in a double, so the comparison reliably lets the last
    // decade in.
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

// A missing lower bound means nothing fits, while a missing upper bound means there is no limit
// above.
bool withinBounds(const PullUpResult& r, double lowest, double highest) {
    return r.rpMin && lowest >= *r.rpMin && (!r.rpMax || highest <= *r.rpMax);
}

// How the chosen resistor fares at its tolerance's ends: the margin a real part leaves.
PullUpLine margin(const PullUpResult& r, double rp, double cb, double trMaxNs) {
    // Needs a result with rpMin set, which holds because it is called only for a chosen resistor
    // that fits. At 3.3 V and 3 mA the lower bound is 967 Ω: a 1 kΩ resistor fits by its marked
    // value, but its 950 Ω end does not, which gives PartMayFailLow.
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

namespace {

// What the standard says of the bus beyond the two bounds: the rating of a low supply, the
// rise's minimum, Fast-mode's pull-up above 200 pF, and why the driver falls as it does.
void sayTheBus(PullUpResult& r, const PullUpInput& in, const ModeLimits& limits) {
    std::vector<PullUpLine>& v = r.verdict;
    if (r.rating.borrowed) {
        v.push_back({PullUpSay::NoLowSupplyRating, {r.vol, r.iolMa}});
    } else if (r.rating.lowSupply && in.mode != SpeedMode::Hs) {
        v.push_back({PullUpSay::LowSupplyRating, {r.vol, r.iolMa}});
    }
    if (r.rpMinRise && r.rpMinSink && *r.rpMinRise > *r.rpMinSink) {
        v.push_back({PullUpSay::RiseMinimumBound, {*r.rpMinRise, *limits.sclRise().min}});
    }
    if (in.mode == SpeedMode::Fm && in.cbPf > 200) {
        v.push_back({PullUpSay::FmResistorTo200pF, {in.cbPf}});
        if (r.iolMa < 6) {
            v.push_back({PullUpSay::FmNeedsSixMa, {r.iolMa}});
        }
    }
    if (!r.tfNs) {
        return;
    }
    const double rated = ratedLow(in.mode, in.vdd).iolMa;
    if (r.driver == Driver::RatedCurrentOnly) {
        v.push_back({PullUpSay::WeakDriverFall, {r.iolMa, *r.tfNs}});
    } else if (r.iolMa < rated) {
        v.push_back({PullUpSay::DriverBelowRating, {r.iolMa, rated, *r.tfNs}});
    }
    if (r.fall.slopeLimited) {
        v.push_back({PullUpSay::SlopeControlled, {*r.fall.tfMinNs}});
    }
}

PullUpLine chosenOutside(const PullUpResult& r, double rp, double trMaxNs, const ModeLimits& limits) {
    if (rp > *r.rpMin) {
        return {PullUpSay::ChosenTooLarge, {rp, *r.rpMax, *r.trNs, trMaxNs}};
    }
    if (rp >= *r.rpMinSink) {
        return {PullUpSay::ChosenRisesTooFast, {rp, *r.rpMinRise, *r.trNs, *limits.sclRise().min}};
    }
    return {PullUpSay::ChosenTooSmall, {rp, *r.rpMinSink, r.vol}};
}

} // namespace

PullUpResult sizePullUp(const PullUpInput& in) {
    const ModeLimits limits = limitsAt(in.mode, in.vdd, in.cbPf);
    PullUpResult r;
    const double vdd = std::max(0.0, in.vdd);
    r.vil = 0.3 * vdd;
    r.vih = 0.7 * vdd;
    r.rating = ratedLow(in.mode, vdd, in.iolMa);
    r.vol = r.rating.vol;
    r.iolMa = r.rating.iolMa;
    r.driver = in.driver;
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
        r.rpMinSink = (vdd - r.vol) / (r.iolMa * 1e-3);
        r.rpMin = r.rpMinSink;
        if (const std::optional<double> trMin = limits.sclRise().min; trMin && cb > 0) {
            r.rpMinRise = *trMin * 1e-9 / (riseTimeConstants * cb);
            r.rpMin = std::max(*r.rpMin, *r.rpMinRise);
        }
    }
    if (cb > 0) {
        r.rpMax = trMaxNs * 1e-9 / (riseTimeConstants * cb);
    }
    const std::optional<double> drawnWith = in.rpOhm && *in.rpOhm > 0 ? in.rpOhm : std::nullopt;
    r.fall = dischargeOf({limits, in.driver, vdd, r.rating, std::max(0.0, in.cbPf), drawnWith});
    if (r.iolMa > 0) {
        r.tfNs = cb > 0 ? r.fall.tfNs : std::optional<double>(0.0);
    }
    r.feasible = r.rpMin && (!r.rpMax || *r.rpMin <= *r.rpMax);
    if (in.rpOhm) {
        const double rp = *in.rpOhm;
        r.trNs = rp > 0 ? riseTimeConstants * rp * cb * 1e9 : 0.0;
        r.chosenFits = r.rpMin && rp >= *r.rpMin && (!r.rpMax || rp <= *r.rpMax);
        r.linesCanGoLow = rp > 0 && r.iolMa > 0;
        if (r.linesCanGoLow) {
            r.lowV = r.fall.lowV;
            r.low = *r.lowV >= r.vil ? LowLevel::NeverLow : (*r.lowV > r.vol + 1e-9 ? LowLevel::NoMargin : LowLevel::Good);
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
        v.push_back(chosenOutside(r, *in.rpOhm, trMaxNs, limits));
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
    sayTheBus(r, in, limits);
    if (in.mode == SpeedMode::Hs) {
        v.push_back({PullUpSay::HsCurrentSource, {}});
        v.push_back({PullUpSay::HsEdgesByResistor, {}});
    }
    return r;
}

std::optional<double> recommendedResistor(const PullUpResult& result) {
    if (!result.feasible || !result.rpMin) {
        return std::nullopt;
    }
    std::optional<double> best;
    forEachE12([&](double r) {
        if (withinBounds(result, r * (1 - resistorTolerance), r * (1 + resistorTolerance))) {
            // Values come in rising order, so with an upper bound the last one kept is the
            // largest. Between 967 Ω and 1770 Ω, 1.2 kΩ is replaced by 1.5 kΩ, and 1.8 kΩ fails
            // because its upper end is 1890 Ω.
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
        // With a bound of 967 Ω, 1 kΩ fails at 950 Ω and 1.2 kΩ passes at 1140 Ω. A bound beyond
        // the whole series leaves the answer empty.
        if (r * (1 - resistorTolerance) >= *result.rpMin) {
            found = r;
            return false;
        }
        return true;
    });
    return found;
}

std::optional<PullUpLine> noRecommendationReason(const PullUpResult& result, SpeedMode mode) {
    // Comes first because a push-pull result also lacks rpMin and would otherwise be put down to
    // missing sink current.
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
