/*
 * Checks the limits each speed mode puts on bus timing, and the pull-up calculation built around
 * such limits, against numbers worked out by hand. limitsOf gives a mode's plain table, while
 * limitsAt adjusts it to a supply voltage and, in High-speed mode, to the bus capacitance.
 * sizePullUp turns a mode, supply, capacitance, sink current and optional resistor into bounds,
 * edge times and a verdict; recommendedResistor and noRecommendationReason then read that result,
 * and a recommended value goes back through sizePullUp to be judged. An empty optional means that
 * a bound or time does not exist, which differs from zero throughout. The tests share no mutable
 * state and can run in any order.
 */
#include "i2c/bus/pull_up.h"
#include "i2c/bus/speed_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <cmath>

namespace i2c::bus {
namespace {

using P = Parameter;

struct LimitCase {
    SpeedMode mode;
    P parameter;
    // FScl is in Hz, the times in ns. An empty bound must be empty in the table too: a minimum of
    // 0.0, as for tHD;DAT in Sm, is a real limit and does not equal a missing one.
    std::optional<double> min, max;
};

TEST(SpeedMode, LimitsTable) {
    const std::optional<double> none;
    const LimitCase cases[] = {
        {SpeedMode::Sm, P::FScl, 0.0, 100e3},    {SpeedMode::Fm, P::FScl, 0.0, 400e3},
        {SpeedMode::FmPlus, P::FScl, 0.0, 1e6},  {SpeedMode::Hs, P::FScl, 0.0, 3.4e6},
        {SpeedMode::UFm, P::FScl, 0.0, 5e6},
        {SpeedMode::Sm, P::THdSta, 4000.0, none}, {SpeedMode::Fm, P::THdSta, 600.0, none},
        {SpeedMode::FmPlus, P::THdSta, 260.0, none},
        {SpeedMode::Sm, P::TLow, 4700.0, none},  {SpeedMode::Fm, P::TLow, 1300.0, none},
        {SpeedMode::FmPlus, P::TLow, 500.0, none}, {SpeedMode::Hs, P::TLow, 160.0, none},
        {SpeedMode::Sm, P::THigh, 4000.0, none}, {SpeedMode::Fm, P::THigh, 600.0, none},
        {SpeedMode::FmPlus, P::THigh, 260.0, none}, {SpeedMode::Hs, P::THigh, 60.0, none},
        {SpeedMode::Sm, P::TSuSta, 4700.0, none}, {SpeedMode::Fm, P::TSuSta, 600.0, none},
        {SpeedMode::Sm, P::THdDat, 0.0, none},   {SpeedMode::Hs, P::THdDat, 0.0, 70.0},
        {SpeedMode::UFm, P::THdDat, 10.0, none},
        {SpeedMode::Sm, P::TSuDat, 250.0, none}, {SpeedMode::Fm, P::TSuDat, 100.0, none},
        {SpeedMode::FmPlus, P::TSuDat, 50.0, none}, {SpeedMode::Hs, P::TSuDat, 10.0, none},
        {SpeedMode::Sm, P::TR, none, 1000.0},    {SpeedMode::Fm, P::TR, 20.0, 300.0},
        {SpeedMode::FmPlus, P::TR, none, 120.0}, {SpeedMode::Hs, P::TR, none, none},
        {SpeedMode::Hs, P::TrCl, 10.0, 40.0},    {SpeedMode::Hs, P::TrCl1, 10.0, 80.0},
        {SpeedMode::Hs, P::TfCl, 10.0, 40.0},    {SpeedMode::Hs, P::TrDa, 10.0, 80.0},
        {SpeedMode::Hs, P::TfDa, 10.0, 80.0},    {SpeedMode::Fm, P::TrDa, none, none},
        {SpeedMode::Sm, P::TF, none, 300.0},     {SpeedMode::Fm, P::TF, none, 300.0},
        {SpeedMode::FmPlus, P::TF, none, 120.0}, {SpeedMode::UFm, P::TF, none, 50.0},
        {SpeedMode::Sm, P::TSuSto, 4000.0, none}, {SpeedMode::FmPlus, P::TSuSto, 260.0, none},
        {SpeedMode::Sm, P::TBuf, 4700.0, none},  {SpeedMode::Fm, P::TBuf, 1300.0, none},
        {SpeedMode::FmPlus, P::TBuf, 500.0, none}, {SpeedMode::UFm, P::TBuf, 80.0, none},
    };
    for (const LimitCase& c : cases) {
        // The bounds are compared exactly, as optionals, so a limit that appears where none is
        // expected fails just like a wrong number.
        const Limit& l = limitsOf(c.mode)[c.parameter];
        EXPECT_EQ(l.min, c.min) << modeKey(c.mode) << ' ' << parameterName(c.parameter);
        EXPECT_EQ(l.max, c.max) << modeKey(c.mode) << ' ' << parameterName(c.parameter);
    }
    EXPECT_EQ(limitsOf(SpeedMode::FmPlus).cbMaxPf, 550);
    EXPECT_EQ(limitsOf(SpeedMode::FmPlus).iolMa, 20);
    EXPECT_TRUE(limitsOf(SpeedMode::UFm).pushPull);
}

TEST(SpeedMode, NamesKeysAndRates) {
    // The round trip also proves the names distinct: if two parameters shared a name, the lookup
    // could return only one of them and the other would fail here.
    for (Parameter p : allParameters) {
        EXPECT_EQ(parameterNamed(parameterName(p)), p);
    }
    EXPECT_EQ(parameterName(P::TSuDat), "tSU;DAT");
    for (SpeedMode m : allSpeedModes) {
        EXPECT_EQ(modeFromKey(modeKey(m)), m);
    }
    // An unknown key gives an empty result rather than some default mode.
    EXPECT_FALSE(modeFromKey("fast"));
    // A mode's top rate still belongs to it and the next hertz moves on: 100000 is Sm, 100001 is
    // Fm. 4 MHz lies above the 3.4 MHz of Hs and so falls to UFm.
    EXPECT_EQ(modeForRate(100000), SpeedMode::Sm);
    EXPECT_EQ(modeForRate(100001), SpeedMode::Fm);
    EXPECT_EQ(modeForRate(400000), SpeedMode::Fm);
    EXPECT_EQ(modeForRate(1000000), SpeedMode::FmPlus);
    EXPECT_EQ(modeForRate(3400000), SpeedMode::Hs);
    EXPECT_EQ(modeForRate(4000000), SpeedMode::UFm);
}

// The bounds cross: (3.3 − 0.4) V / 3 mA = 966.7 Ω is the least the driver can pull low, but 300
// ns / (0.8473 · 400 pF) = 885.2 Ω is the most that still rises in time.
TEST(PullUp, FastModeAt400pFHasNoResistor) {
    const PullUpResult r = sizePullUp({SpeedMode::Fm, 3.3, 400, std::nullopt, std::nullopt});
    EXPECT_NEAR(*r.rpMin, 966.7, 0.05);
    EXPECT_NEAR(*r.rpMax, 885.2, 0.05);
    EXPECT_FALSE(r.feasible);
    EXPECT_FALSE(recommendedResistor(r));
    ASSERT_FALSE(r.verdict.empty());
    // The expected line is built from the result's own bounds, so the comparison can be exact
    // although the bounds are rounded above.
    EXPECT_EQ(r.verdict.front(), (PullUpLine{PullUpSay::NoResistorFits, {*r.rpMin, *r.rpMax}}));
}

TEST(PullUp, BoundsRiseTimeAndVerdicts) {
    struct Case {
        // The fields are mode, supply in V, capacitance in pF, sink current in mA and chosen
        // resistor in Ω. An empty current takes the mode's own, such as 3 mA in Fm.
        PullUpInput in;
        double rpMin, rpMax, tr;
        // feasible asks whether the bounds leave room for a resistor at all, fits whether the
        // chosen one lies between them. The last two rows have room but a wrong choice.
        bool feasible, fits;
        PullUpSay verdict;
    };
    const Case cases[] = {
        // Sm, 5 V, 200 pF: (5 - 0.4) / 3 mA; 1000 ns / (0.8473 · 200 pF); 0.8473 · 4.7 kΩ · 200 pF.
        {{SpeedMode::Sm, 5.0, 200, std::nullopt, 4700.0}, 1533.3, 5901.1, 796.5, true, true, PullUpSay::ChosenFits},
        // Fm+ sinks 20 mA.
        {{SpeedMode::FmPlus, 3.3, 550, std::nullopt, 220.0}, 145.0, 257.5, 102.5, true, true, PullUpSay::ChosenFits},
        // A low supply: VOL is 0.2 VDD.
        {{SpeedMode::Fm, 1.8, 100, 2.0, 1000.0}, 720.0, 3540.7, 84.7, true, true, PullUpSay::ChosenFits},
        {{SpeedMode::Fm, 3.3, 200, std::nullopt, 470.0}, 966.7, 1770.3, 79.6, true, false, PullUpSay::ChosenTooSmall},
        {{SpeedMode::Fm, 3.3, 200, std::nullopt, 4700.0}, 966.7, 1770.3, 796.5, true, false, PullUpSay::ChosenTooLarge},
    };
    for (const Case& c : cases) {
        const PullUpResult r = sizePullUp(c.in);
        // The results are dereferenced unchecked, so a row added here needs a capacitance and a
        // sink current above zero and a chosen resistor; otherwise one of them is empty.
        EXPECT_NEAR(*r.rpMin, c.rpMin, 0.05);
        EXPECT_NEAR(*r.rpMax, c.rpMax, 0.05);
        EXPECT_NEAR(*r.trNs, c.tr, 0.05);
        EXPECT_EQ(r.feasible, c.feasible);
        EXPECT_EQ(r.chosenFits, c.fits);
        EXPECT_EQ(r.verdict.front().say, c.verdict);
    }
}

TEST(PullUp, ImpossibleCombinationsGiveAVerdictNotANumberError) {
    // A chosen 0 Ω is a value, not a missing choice: it ties the line to the supply, so no driver
    // can pull it low, and the rise time comes out as 0.
    const PullUpResult noResistor = sizePullUp({SpeedMode::Fm, 3.3, 200, std::nullopt, 0.0});
    EXPECT_FALSE(noResistor.linesCanGoLow);
    EXPECT_EQ(noResistor.verdict.front().say, PullUpSay::ShortToSupply);
    EXPECT_EQ(noResistor.trNs, 0.0);

    // Without capacitance the upper bound would be a division by zero, so it is left empty and
    // means no limit. There is then no largest fitting value, and the recommendation is the
    // smallest one that fits.
    const PullUpResult noCapacitance = sizePullUp({SpeedMode::Fm, 3.3, 0, std::nullopt, 1000.0});
    EXPECT_FALSE(noCapacitance.rpMax);
    EXPECT_TRUE(noCapacitance.feasible);
    EXPECT_EQ(noCapacitance.trNs, 0.0);
    // 1 kΩ − 5 % is below Rp(min) = 966,7 Ω: the next E12 value.
    EXPECT_EQ(recommendedResistor(noCapacitance), 1200.0);

    // An explicit 0 mA is not replaced by the mode's default. The lower bound would divide by it,
    // so it stays empty, but here that makes the bus infeasible instead of unlimited.
    const PullUpResult noSink = sizePullUp({SpeedMode::Fm, 3.3, 200, 0.0, 1000.0});
    EXPECT_FALSE(noSink.rpMin);
    EXPECT_FALSE(noSink.feasible);
    EXPECT_FALSE(noSink.linesCanGoLow);

    // Push-pull lines need no pull-up: the bus is feasible with no bounds and no resistor.
    const PullUpResult pushPull = sizePullUp({SpeedMode::UFm, 3.3, 200, std::nullopt, std::nullopt});
    EXPECT_TRUE(pushPull.feasible);
    EXPECT_FALSE(pushPull.rpMin);
    for (const PullUpResult* r : {&noResistor, &noCapacitance, &noSink, &pushPull}) {
        // Each figure is either absent or finite; an infinity or NaN from the divisions above
        // would fail here.
        for (const auto& v : {r->rpMin, r->rpMax, r->trNs, r->tfNs}) {
            EXPECT_TRUE(!v || std::isfinite(*v));
        }
    }
}

TEST(PullUp, RecommendsTheLargestE12ValueThatFits) {
    // 1500 Ω stays inside even 5 % off, from 1425 to 1575 Ω, while the next value, 1800 Ω, is
    // already above the upper bound.
    const PullUpResult r = sizePullUp({SpeedMode::Fm, 3.3, 200, std::nullopt, std::nullopt});
    EXPECT_EQ(recommendedResistor(r), 1500.0); // 966.7 … 1770.3 Ω
}

// Scales the value into 10 … 100 and looks up its two digits, so 5600 and 4.7 are tested as 56 and
// 47. The value must be positive and finite, or the loops never end.
bool isE12(double ohms) {
    static const std::set<double> digits = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
    double scaled = ohms;
    while (scaled >= 100) {
        scaled /= 10;
    }
    while (scaled < 10) {
        scaled *= 10;
    }
    // Repeated scaling can leave a tiny rounding error, hence the rounded lookup; the second test
    // keeps 5610, scaled to 56.1, from passing as 56.
    return digits.count(std::round(scaled)) > 0 && std::abs(scaled - std::round(scaled)) < 1e-9;
}

// A recommended value is a part one can buy, and every such part, 5 % off either way, still
// lies between the bounds; where no value does, nothing is recommended and the reason is said.
TEST(PullUp, ARecommendationHoldsForEveryPartWithinItsTolerance) {
    // UFm is left out because it drives push-pull and gets no recommendation; the cases further
    // down cover it.
    for (SpeedMode mode : {SpeedMode::Sm, SpeedMode::Fm, SpeedMode::FmPlus, SpeedMode::Hs}) {
        for (double vdd : {1.8, 2.5, 3.3, 5.0, 5.5}) {
            for (double cb : {10.0, 50.0, 100.0, 200.0, 400.0, 550.0}) {
                const PullUpResult r = sizePullUp({mode, vdd, cb, std::nullopt, std::nullopt});
                const std::optional<double> rp = recommendedResistor(r);
                const std::string where = std::string(modeKey(mode)) + " " + std::to_string(vdd) + " V " +
                                          std::to_string(cb) + " pF";
                // A recommendation and a reason for none exclude each other, and one of them must
                // be there for every combination, including those whose bounds cross.
                if (rp) {
                    EXPECT_TRUE(isE12(*rp)) << where << ": " << *rp;
                    EXPECT_GE(*rp * 0.95, *r.rpMin) << where;
                    EXPECT_LE(*rp * 1.05, *r.rpMax) << where;
                    EXPECT_FALSE(noRecommendationReason(r, mode)) << where;
                } else {
                    EXPECT_TRUE(noRecommendationReason(r, mode)) << where;
                }
            }
        }
    }
    struct Case {
        PullUpInput in;
        std::optional<double> recommended;
        PullUpLine said; // in the verdict of the recommended value, or the reason for none
    };
    const Case cases[] = {
        // 1 533 … 5 901 Ω: 5,6 kΩ + 5 % rises in 996,4 ns of the 1 000 ns allowed.
        {{SpeedMode::Sm, 5.0, 200, std::nullopt, std::nullopt}, 5600.0,
         {PullUpSay::PartRisesWithin, {5320, 5880, riseTimeConstants * 5880 * 200e-3, 1000}}},
        // 230 … 257,5 Ω: 270 Ω is out, 220 Ω too small.
        {{SpeedMode::FmPlus, 5.0, 550, 20.0, std::nullopt}, std::nullopt, {PullUpSay::NoE12BetweenBounds, {}}},
        {{SpeedMode::Fm, 3.3, 400, std::nullopt, std::nullopt}, std::nullopt, {PullUpSay::NoneBetweenBounds, {}}},
        {{SpeedMode::UFm, 3.3, 200, std::nullopt, std::nullopt}, std::nullopt, {PullUpSay::NoneOnPushPull, {}}},
    };
    for (const Case& c : cases) {
        const PullUpResult r = sizePullUp(c.in);
        EXPECT_EQ(recommendedResistor(r), c.recommended) << static_cast<int>(c.said.say);
        std::vector<PullUpLine> said;
        if (const auto reason = noRecommendationReason(r, c.in.mode)) {
            said.push_back(*reason);
        }
        // The line on the part's tolerance belongs to the verdict on a chosen resistor, so the
        // recommended value is fed back as the choice and its verdict is searched instead.
        if (c.recommended) {
            PullUpInput chosen = c.in;
            chosen.rpOhm = c.recommended;
            said = sizePullUp(chosen).verdict;
        }
        // Matches by kind alone, since the values are computed doubles that need a tolerance. The
        // assertion after it must stop the test when nothing is found, as the loop dereferences
        // the iterator.
        const auto found = std::find_if(said.begin(), said.end(), [&](const PullUpLine& l) { return l.say == c.said.say; });
        ASSERT_NE(found, said.end()) << static_cast<int>(c.said.say);
        // The values that matter are the ones said; the rest of the case gives only the kind.
        for (std::size_t i = 0; i < c.said.values.size() && c.said.say == PullUpSay::PartRisesWithin; ++i) {
            EXPECT_NEAR(found->values.at(i), c.said.values[i], 0.05) << i;
        }
    }
    // A chosen value that fits only as marked is told so.
    const PullUpResult edge = sizePullUp({SpeedMode::Fm, 3.3, 200, std::nullopt, 1000.0});
    // 1000 Ω is above 966.7 Ω as marked, but a part 5 % low has 950 Ω. The warning follows the
    // main verdict, so it stands second.
    EXPECT_TRUE(edge.chosenFits);
    EXPECT_EQ(edge.verdict.at(1).say, PullUpSay::PartMayFailLow);
}

// IOL is what the standard guarantees at VOL: the worst driver sinks exactly that, and the line
// settles at max(VOL, VDD − IOL · Rp). The fall fights the pull-up's current all the way.
TEST(PullUp, TheLowLevelAndTheFallOfADriverSinkingExactlyIol) {
    struct Case {
        PullUpInput in;
        // In the first row 3 mA through 1.5 kΩ would drop 4.5 V, more than the supply, so VOL =
        // 0.4 V is the level that counts.
        double low;
        LowLevel judged;
        // Time from 70 % to 30 % of the supply in ns, empty when the line settles above 30 % and
        // never gets there.
        std::optional<double> tf;
    };
    const Case cases[] = {
        // Fm defaults: 1,5 kΩ, 200 pF; τ = 300 ns towards −1,2 V: 300 · ln(3,51 / 2,19).
        {{SpeedMode::Fm, 3.3, 200, std::nullopt, 1500.0}, 0.4, LowLevel::Good, 141.5},
        // 800 Ω: 3,3 − 2,4 = 0,9 V, above VOL but below VIL = 0,99 V.
        {{SpeedMode::Fm, 3.3, 200, std::nullopt, 800.0}, 0.9, LowLevel::NoMargin, 160 * std::log(1.41 / 0.09)},
        // 500 Ω at 5,5 V: 5,5 − 1,5 = 4,0 V, above VIL (and above VIH): never low, no fall to 30 %.
        {{SpeedMode::Fm, 5.5, 200, std::nullopt, 500.0}, 4.0, LowLevel::NeverLow, std::nullopt},
    };
    for (const Case& c : cases) {
        const PullUpResult r = sizePullUp(c.in);
        ASSERT_TRUE(r.lowV);
        EXPECT_NEAR(*r.lowV, c.low, 1e-9);
        EXPECT_EQ(r.low, c.judged);
        EXPECT_EQ(r.tfNs.has_value(), c.tf.has_value());
        if (c.tf && r.tfNs) {
            EXPECT_NEAR(*r.tfNs, *c.tf, 0.1);
        }
        // For a good level the line looked for is LowWithoutMargin, and it must be absent; the
        // other two levels must each be named in the verdict.
        EXPECT_EQ(says(r, c.judged == LowLevel::NeverLow ? PullUpSay::NeverLow : PullUpSay::LowWithoutMargin),
                  c.judged != LowLevel::Good)
            << c.low;
    }
    // Without a resistor the driver alone discharges Cb: 0,4 · VDD · Cb / IOL; a huge resistor
    // takes almost nothing from it.
    EXPECT_NEAR(*sizePullUp({SpeedMode::Fm, 3.3, 200, std::nullopt, std::nullopt}).tfNs, 88.0, 1e-9);
    // 10 MΩ passes at most 0.33 µA against the driver's 3 mA, so the exponential fall must come
    // within 0.05 ns of the straight one.
    EXPECT_NEAR(*sizePullUp({SpeedMode::Fm, 3.3, 200, std::nullopt, 1e7}).tfNs, 88.0, 0.05);
}

TEST(SpeedMode, TheShortestFallScalesWithTheSupplyInFastModes) {
    // The minimum is 20 ns · VDD / 5.5 V: 12 ns at 3.3 V and the full 20 ns at 5.5 V. Sm and Hs
    // have no such minimum for tf, and Hs bounds SCL's fall through tfCL.
    EXPECT_NEAR(*limitsAt(SpeedMode::Fm, 3.3)[Parameter::TF].min, 12.0, 1e-9);
    EXPECT_NEAR(*limitsAt(SpeedMode::Fm, 5.5)[Parameter::TF].min, 20.0, 1e-9);
    EXPECT_NEAR(*limitsAt(SpeedMode::FmPlus, 1.8)[Parameter::TF].min, 20 * 1.8 / 5.5, 1e-9);
    EXPECT_FALSE(limitsAt(SpeedMode::Sm, 3.3)[Parameter::TF].min);
    EXPECT_FALSE(limitsAt(SpeedMode::Hs, 3.3)[Parameter::TF].min);
    EXPECT_EQ(limitsAt(SpeedMode::Hs, 3.3)[Parameter::TfCl].min, 10.0);
    EXPECT_FALSE(limitsOf(SpeedMode::Fm)[Parameter::TF].min); // unknown supply: not checked
}

// High-speed mode's limits are given at 100 pF and at 400 pF, where the rate halves and the
// low, high, hold and edge times double; a bus between the two lies between them (the clock
// by its period).
TEST(SpeedMode, HighSpeedLimitsFollowTheCapacitance) {
    // At 250 pF, halfway, times grow by half: trCL from 10 … 40 to 15 … 60 ns. The clock's period
    // is averaged, giving about 2.27 MHz, where averaging the rates would give 2.55 MHz. Below 100
    // pF and above 400 pF the end values hold. tSU;DAT stays at 10 ns, and the longest hold goes
    // from 70 to 150 ns, not quite double.
    struct Case {
        double cbPf;
        P parameter;
        std::optional<double> min, max;
    };
    const std::optional<double> none;
    const Case cases[] = {
        {0, P::FScl, 0.0, 3.4e6},     {100, P::FScl, 0.0, 3.4e6},  {400, P::FScl, 0.0, 1.7e6},
        {250, P::FScl, 0.0, 1 / (0.75 / 1.7e6)},  {1000, P::FScl, 0.0, 1.7e6}, {400, P::TLow, 320.0, none},
        {400, P::THigh, 120.0, none}, {400, P::THdDat, 0.0, 150.0}, {400, P::TSuDat, 10.0, none},
        {400, P::THdSta, 160.0, none}, {400, P::TrCl, 20.0, 80.0}, {400, P::TrCl1, 20.0, 160.0},
        {400, P::TfCl, 20.0, 80.0},   {400, P::TrDa, 20.0, 160.0}, {400, P::TfDa, 20.0, 160.0},
        {250, P::TrCl, 15.0, 60.0},   {250, P::TLow, 240.0, none}, {400, P::TR, none, none},
    };
    for (const Case& c : cases) {
        // The limits are kept in a local because l refers into them and is used until the end of
        // the loop body.
        const ModeLimits limits = limitsAt(SpeedMode::Hs, 3.3, c.cbPf);
        const Limit& l = limits[c.parameter];
        // Both sides must agree on which bounds exist before the values are dereferenced below, so
        // these checks are assertions.
        ASSERT_EQ(l.min.has_value(), c.min.has_value()) << c.cbPf << ' ' << parameterName(c.parameter);
        ASSERT_EQ(l.max.has_value(), c.max.has_value()) << c.cbPf << ' ' << parameterName(c.parameter);
        if (c.min) {
            EXPECT_NEAR(*l.min, *c.min, 1e-6) << c.cbPf << ' ' << parameterName(c.parameter);
        }
        if (c.max) {
            EXPECT_NEAR(*l.max, *c.max, 1e-6) << c.cbPf << ' ' << parameterName(c.parameter);
        }
    }
    // The other modes keep one limit at every capacitance.
    EXPECT_EQ(limitsAt(SpeedMode::Fm, 3.3, 400)[P::TLow].min, 1300.0);
    EXPECT_EQ(limitsOf(SpeedMode::Hs).cbMaxPf, 400);
}

TEST(SpeedMode, EachModeJudgesEdgesByTrAndTfOrEachByItsOwn) {
    for (SpeedMode m : allSpeedModes) {
        const ModeLimits& l = limitsOf(m);
        const bool hs = m == SpeedMode::Hs;
        EXPECT_EQ(judgedIn(P::TR, l), !hs) << modeKey(m);
        EXPECT_EQ(judgedIn(P::TF, l), !hs) << modeKey(m);
        for (P p : {P::TrCl, P::TrCl1, P::TfCl, P::TrDa, P::TfDa}) {
            EXPECT_EQ(judgedIn(p, l), hs) << modeKey(m) << ' ' << parameterName(p);
        }
        EXPECT_TRUE(judgedIn(P::TLow, l));
        // Even Hs, which has no limit for tr itself, bounds SCL's rise; sclRise gives that limit
        // in every mode.
        EXPECT_TRUE(l.sclRise().max) << modeKey(m);
    }
}

} // namespace
} // namespace i2c::bus
