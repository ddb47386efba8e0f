#include "i2c/bus/clock_plan.h"
#include "i2c/bus/decoder.h"
#include "i2c/bus/timing_checker.h"
#include "i2c/bus/timing_texts.h"

#include "bus_script.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace i2c::bus {
namespace {

using P = Parameter;

std::vector<bool> shortTransfer() {
    std::vector<bool> bits;
    appendFrame(bits, 0xAA, false);
    appendFrame(bits, 0xA5, false);
    return bits;
}

std::set<P> violated(const TimingReport& r) {
    std::set<P> out;
    for (const Violation& v : r.violations) {
        out.insert(v.measurement.parameter);
    }
    return out;
}

// Fast-mode at 400 kbit/s with 100 ns rises and 50 ns falls: every limit is met.
ClockPlan cleanFastPlan() { return planClock(SpeedMode::Fm, 400000, fromNs(100), fromNs(50)); }

TEST(TimingChecker, CleanTransfersInEveryMode) {
    struct Case {
        SpeedMode mode;
        double rate, rise, fall;
    };
    for (const Case& c : {Case{SpeedMode::Sm, 100000, 500, 150}, Case{SpeedMode::Fm, 400000, 150, 150},
                          Case{SpeedMode::FmPlus, 1000000, 60, 60}, Case{SpeedMode::Hs, 3400000, 20, 20},
                          Case{SpeedMode::Sm, 10000, 0, 0}}) {
        const ClockPlan plan = planClock(c.mode, c.rate, fromNs(c.rise), fromNs(c.fall));
        const TwoWireCapture capture = synthesiseTransfer(shortTransfer(), plan, true);
        const TimingReport r = checkTiming(capture, c.mode);
        EXPECT_TRUE(r.clean()) << modeKey(c.mode) << ' ' << c.rate << ": "
                               << (r.violations.empty() ? "" : parameterName(r.violations[0].measurement.parameter));
        // Every parameter but tSU;STA (no repeated START here) has been measured.
        for (Parameter p : allParameters) {
            if (!judgedIn(p, limitsOf(c.mode))) {
                continue;
            }
            if (p != P::TSuSta && !(isEdgeTime(p) && c.rise == 0)) {
                EXPECT_TRUE(r.worstOf(p)) << modeKey(c.mode) << ' ' << parameterName(p);
            }
        }
        EXPECT_NEAR(r.worstOf(P::FScl)->value, 1e12 / static_cast<double>(plan.period()), 1e-6);
    }
}

// High-speed mode limits each edge by its own parameter: SCLH's first rise after a START and
// after each acknowledge (the resistor's alone) may take twice the others, SDAH's edges too.
TEST(TimingChecker, HighSpeedEdgesEachMeetTheirOwnLimit) {
    struct Case {
        double riseNs, fallNs, cbPf;
        std::set<P> broken;
    };
    const Case cases[] = {
        {30, 30, 100, {}},
        {60, 30, 100, {P::TrCl}},                     // trCL1 and trDA allow 80 ns
        {100, 30, 100, {P::TrCl, P::TrCl1, P::TrDa}},
        {30, 60, 100, {P::TfCl}},                     // tfDA allows 80 ns
        {60, 60, 400, {}},                            // every limit doubles at 400 pF
        {5, 5, 100, {P::TrCl, P::TrCl1, P::TfCl, P::TrDa, P::TfDa}},
        {15, 15, 400, {P::TrCl, P::TrCl1, P::TfCl, P::TrDa, P::TfDa}},
    };
    for (const Case& c : cases) {
        const ClockPlan plan = planClock(SpeedMode::Hs, 1.2e6, fromNs(c.riseNs), fromNs(c.fallNs));
        const TwoWireCapture capture = synthesiseTransfer(shortTransfer(), plan, true);
        CheckOptions options;
        options.keepMeasurements = true;
        options.cbPf = c.cbPf;
        const TimingReport r = checkTiming(capture, SpeedMode::Hs, options);
        EXPECT_EQ(violated(r), c.broken) << c.riseNs << '/' << c.fallNs << " ns at " << c.cbPf << " pF";
        // Of SCL's 19 rises (18 clocks and the STOP's) the first after the START and the one
        // after each acknowledge are trCL1; the edges of both lines also measure as tr and tf.
        std::map<P, int> count;
        for (const Measurement& m : r.measurements) {
            ++count[m.parameter];
        }
        EXPECT_EQ(count[P::TrCl1], 3);
        EXPECT_EQ(count[P::TrCl], 16);
        EXPECT_EQ(count[P::TrCl] + count[P::TrCl1] + count[P::TrDa], count[P::TR]);
        EXPECT_EQ(count[P::TfCl] + count[P::TfDa], count[P::TF]);
        // Fast-mode judges the same edges by tr and tf alone.
        const TimingReport fm = checkTiming(capture, SpeedMode::Fm, options);
        for (const Violation& v : fm.violations) {
            EXPECT_TRUE(judgedIn(v.measurement.parameter, fm.limits)) << parameterName(v.measurement.parameter);
        }
    }
}

// A recording does not tell how heavy its bus was: its High-speed verdict says which limits
// it was judged by.
TEST(TimingChecker, AHighSpeedRecordingSaysItIsJudgedAsOn100pF) {
    const ClockPlan plan = planClock(SpeedMode::Hs, 3.4e6, 0, 0);
    const TwoWireCapture capture = synthesiseTransfer(shortTransfer(), plan, true);
    CheckOptions options;
    options.samplePeriod = fromNs(5);
    const TimingReport hs = checkTiming(capture, SpeedMode::Hs, options);
    EXPECT_TRUE(hs.recorded);
    EXPECT_EQ(hs.limits.fSclMax(), limitsOf(SpeedMode::Hs).fSclMax());
}

// A sampled interval may be a sample longer or shorter than the real one: a clock a little
// under one sample too fast, or a low phase a little under one sample too short, is not shown
// to break its limit; one more than a sample beyond it is.
TEST(TimingChecker, ARecordingBreaksALimitOnlyByMoreThanASample) {
    struct Case {
        double periodNs, sampleNs;
        bool broken;
    };
    const Case cases[] = {
        {2460, 41.667, false}, {2450, 41.667, true}, {2499, 0, true}, {2499, 1, false}, {2497, 1, true},
    };
    for (const Case& c : cases) {
        const ClockPlan plan = planClock(SpeedMode::Fm, 1e9 / c.periodNs, 0, 0);
        const TwoWireCapture capture = synthesiseTransfer(shortTransfer(), plan, true);
        CheckOptions options;
        options.samplePeriod = fromNs(c.sampleNs);
        const TimingReport r = checkTiming(capture, SpeedMode::Fm, options);
        EXPECT_EQ(violated(r).count(P::FScl) > 0, c.broken) << c.periodNs << " ns at " << c.sampleNs;
        // What is beyond the limit by less than a sample is said to be so.
        const bool borderline = !c.broken && c.periodNs < 2500 && c.sampleNs > 0;
        EXPECT_EQ(withinOneSample(r, P::FScl), borderline) << c.periodNs << " ns at " << c.sampleNs;
    }
}

TEST(TimingChecker, ThePlanSplitsThePeriodAsTheModesMinimums) {
    const ClockPlan p = planClock(SpeedMode::Fm, 400000, fromNs(100), fromNs(50));
    EXPECT_EQ(p.period(), fromNs(2500));
    EXPECT_EQ(p.low + p.high, fromNs(2350));
    EXPECT_NEAR(static_cast<double>(p.low) / static_cast<double>(p.high), 1300.0 / 600.0, 1e-3);
    EXPECT_EQ(p.hold, 0);
    // Edges that eat the period slow the clock instead of cutting the swings short.
    const ClockPlan slow = planClock(SpeedMode::Fm, 400000, fromNs(3000), fromNs(300));
    EXPECT_EQ(slow.low, fromNs(2 * 3300));
    EXPECT_EQ(slow.high, fromNs(3300 / 2));
    EXPECT_GT(slow.period(), fromNs(2500));
}

TEST(TimingChecker, OnePlantedViolationEach) {
    struct Case {
        const char* name;
        std::function<void(ClockPlan&)> plant;
        P parameter;
        Bound bound;
        std::set<P> also = {}; // what the same fault breaks besides
    };
    const auto ns = [](double v) { return fromNs(v); };
    const Case cases[] = {
        {"SCL low too short", [&](ClockPlan& p) { p.high += p.low - ns(1200); p.low = ns(1200); }, P::TLow, Bound::Min},
        {"SCL high too short", [&](ClockPlan& p) { p.low += p.high - ns(500); p.high = ns(500); }, P::THigh, Bound::Min},
        {"clock too fast", [&](ClockPlan& p) { p.low = ns(1300); p.high = ns(600); }, P::FScl, Bound::Max},
        {"START held too briefly", [&](ClockPlan& p) { p.hdSta = ns(400); }, P::THdSta, Bound::Min},
        {"STOP set up too late", [&](ClockPlan& p) { p.suSto = ns(400); }, P::TSuSto, Bound::Min},
        {"bus free too briefly", [&](ClockPlan& p) { p.buf = ns(1000); }, P::TBuf, Bound::Min},
        {"data changes before SCL has fallen", [&](ClockPlan& p) { p.hold = -ns(20); }, P::THdDat, Bound::Min},
        // Data that settles that late in an unstretched low phase is also valid too late.
        {"data settles just before SCL rises", [&](ClockPlan& p) { p.hold = p.low - ns(130); }, P::TSuDat, Bound::Min,
         {P::TVdDat, P::TVdAck}},
        {"slow rise", [&](ClockPlan& p) { p.rise = ns(400); p.low -= ns(300); }, P::TR, Bound::Max},
        {"slow fall", [&](ClockPlan& p) { p.fall = ns(350); p.low -= ns(300); }, P::TF, Bound::Max},
    };
    for (const Case& c : cases) {
        ClockPlan plan = cleanFastPlan();
        c.plant(plan);
        const TimingReport r = checkTiming(synthesiseTransfer(shortTransfer(), plan, true), SpeedMode::Fm);
        std::set<P> expected = c.also;
        expected.insert(c.parameter);
        EXPECT_EQ(violated(r), expected) << c.name;
        ASSERT_FALSE(r.violations.empty()) << c.name;
        EXPECT_EQ(r.violations.front().bound, c.bound) << c.name;
        EXPECT_EQ(r.violations.size(), r.violationCount);
    }
}

// One pass judged against every mode at once says for each mode what a pass of its own says:
// the limits of one mode never leak into another's report.
TEST(TimingChecker, OnePassAgainstEveryModeEqualsAPassForEach) {
    const std::vector<SpeedMode> modes(allSpeedModes.begin(), allSpeedModes.end());
    ClockPlan tight = cleanFastPlan();
    tight.low = fromNs(1200);
    tight.hold = -fromNs(20);
    for (const TwoWireCapture& capture :
         {synthesiseTransfer(shortTransfer(), cleanFastPlan(), true), synthesiseTransfer(shortTransfer(), tight, true),
          synthesiseTransfer(shortTransfer(), planClock(SpeedMode::Sm, 100000, fromNs(900), fromNs(200)), true)}) {
        TimingCheck all(capture.scl.initial, capture.sda.initial, modes);
        forEachChange(capture, [&](Tick, const Edge* c, const Edge* d) { all.step(c, d); });
        const std::vector<TimingReport> reports = all.takeAll();
        ASSERT_EQ(reports.size(), modes.size());
        for (std::size_t i = 0; i < modes.size(); ++i) {
            const TimingReport alone = checkTiming(capture, modes[i]);
            const TimingReport& r = reports[i];
            EXPECT_EQ(r.mode, modes[i]);
            EXPECT_EQ(r.violationCount, alone.violationCount) << modeKey(modes[i]);
            EXPECT_EQ(r.countOf, alone.countOf) << modeKey(modes[i]);
            ASSERT_EQ(r.violations.size(), alone.violations.size()) << modeKey(modes[i]);
            for (std::size_t v = 0; v < r.violations.size(); ++v) {
                EXPECT_EQ(r.violations[v].measurement.parameter, alone.violations[v].measurement.parameter);
                EXPECT_EQ(r.violations[v].measurement.from, alone.violations[v].measurement.from);
                EXPECT_EQ(r.violations[v].limit, alone.violations[v].limit);
            }
            for (Parameter p : allParameters) {
                EXPECT_EQ(r.worstOf(p).has_value(), alone.worstOf(p).has_value());
                if (r.worstOf(p) && alone.worstOf(p)) {
                    EXPECT_EQ(r.worstOf(p)->value, alone.worstOf(p)->value) << parameterName(p);
                }
            }
        }
    }
}

TEST(TimingChecker, RepeatedStartSetUpAndTheHighPeriodItHolds) {
    // Sm, half bit 5 µs: the repeated START follows SCL's rise after only 3 µs.
    const TwoWireCapture c =
        test::BusScript(5000).start().byte(0xA0).repeatedStart(3000).byte(0xA1, true).stop().capture();
    const TimingReport r = checkTiming(c, SpeedMode::Sm);
    EXPECT_EQ(violated(r), std::set<P>{P::TSuSta});
    EXPECT_DOUBLE_EQ(r.worstOf(P::TSuSta)->value, 3000);
    // The high period holding the repeated START is no tHIGH: every tHIGH is 5 µs.
    EXPECT_DOUBLE_EQ(r.worstOf(P::THigh)->value, 5000);
}

TEST(TimingChecker, ViolationsCarryTheirPlaceAndLimit) {
    // The idealised 400 kbit/s drawing: SCL low 1.25 µs against Fast-mode's 1.3 µs.
    const TwoWireCapture c = test::BusScript(1250).start().byte(0xA0).stop().capture();
    const TimingReport r = checkTiming(c, SpeedMode::Fm, {true, 3});
    EXPECT_EQ(r.worstOf(P::TLow)->value, 1250);
    EXPECT_EQ(r.violations.size(), 3u);
    EXPECT_EQ(r.violationCount, 10u); // nine bits and the STOP
    const Violation& first = r.violations.front();
    EXPECT_EQ(first.measurement.parameter, P::TLow);
    EXPECT_EQ(first.limit, 1300);
    EXPECT_EQ(first.measurement.to - first.measurement.from, fromNs(1250));
    EXPECT_EQ(first.measurement.from, fromNs(1250)); // the SCL fall after START
    EXPECT_FALSE(r.measurements.empty());
}

TEST(TimingChecker, NothingBeforeTheFirstStartIsMeasured) {
    const TwoWireCapture c = test::BusScript(100).bit(true).bit(false).capture();
    const TimingReport r = checkTiming(c, SpeedMode::Sm);
    EXPECT_TRUE(r.clean());
    for (Parameter p : allParameters) {
        EXPECT_FALSE(r.worstOf(p)) << parameterName(p);
    }
}

// SDA moved late in the low phase before a STOP or a repeated START sets up that condition: no
// data bit becomes valid there, and tVD measures nothing. A data bit as late still breaks it.
TEST(TimingChecker, TheLowPhaseBeforeAStopOrARepeatedStartIsNoDataBit) {
    enum class Next { Stop, RepeatedStart, DataBit };
    struct Case {
        const char* name;
        Next next;
        double validNs; // SDA moves this long after SCL fell (Standard-mode: at most 3.45 µs)
        std::set<P> broken;
        double worstValidNs; // the largest tVD;DAT measured
    };
    const Case cases[] = {
        {"late SDA before a STOP", Next::Stop, 4000, {}, 2500},
        {"late SDA before a repeated START", Next::RepeatedStart, 4000, {}, 2500},
        {"a late data bit", Next::DataBit, 4000, {P::TVdDat}, 4000},
        {"a data bit in time", Next::DataBit, 3000, {}, 3000},
    };
    for (const Case& c : cases) {
        // After the address byte the script stands 2.5 µs after SCL fell; before a STOP SDA is
        // high (a NACK) and falls late, otherwise it is low (an ACK) and rises late.
        test::BusScript s(5000);
        s.wait(5000).start().byte(0xA0, c.next == Next::Stop);
        s.wait(c.validNs - 2500).sda(c.next != Next::Stop).wait(5000 - c.validNs).scl(true).wait(5000);
        switch (c.next) {
        case Next::Stop:
            s.sda(true).wait(5000);
            break;
        case Next::RepeatedStart:
            s.start().byte(0xA1, true).stop();
            break;
        case Next::DataBit: // the first bit of 80h
            s.scl(false).wait(2500);
            for (int bit = 0; bit < 8; ++bit) {
                s.bit(false);
            }
            s.stop();
            break;
        }
        const TimingReport r = checkTiming(s.capture(), SpeedMode::Sm);
        std::set<P> found;
        for (const Violation& v : r.violations) {
            if (v.measurement.parameter == P::TVdDat || v.measurement.parameter == P::TVdAck) {
                found.insert(v.measurement.parameter);
            }
        }
        EXPECT_EQ(found, c.broken) << c.name;
        ASSERT_TRUE(r.worstOf(P::TVdDat)) << c.name;
        EXPECT_NEAR(r.worstOf(P::TVdDat)->value, c.worstValidNs, 0.5) << c.name;
    }
}

// Ultra Fast-mode's tVD;DAT is a minimum (Table 14: 10 ns), and its ninth bit is the master's
// data, not an acknowledge: it is held to tVD;DAT, and tVD;ACK is not judged.
TEST(TimingChecker, UltraFastModeDataValidTimeIsAMinimumAndItsNinthBitIsData) {
    EXPECT_EQ(limitsOf(SpeedMode::UFm)[P::TVdDat].min, 10);
    EXPECT_FALSE(limitsOf(SpeedMode::UFm)[P::TVdDat].max);
    EXPECT_FALSE(judgedIn(P::TVdAck, limitsOf(SpeedMode::UFm)));
    EXPECT_TRUE(judgedIn(P::TVdAck, limitsOf(SpeedMode::Fm)));
    struct Case {
        double holdNs; // SDA changes this long after USCL fell
        std::set<P> broken;
        double worstValidNs; // the shortest tVD;DAT, the worst against a minimum
    };
    const Case cases[] = {
        {10, {}, 10},
        {5, {P::THdDat, P::TVdDat}, 5},
        {40, {}, 40},
    };
    std::vector<bool> bits;
    appendFrame(bits, 0xAA, true); // the master drives the ninth bit high
    appendFrame(bits, 0xA5, true);
    for (const Case& c : cases) {
        ClockPlan plan = planClock(SpeedMode::UFm, 5e6, 0, 0);
        plan.hold = fromNs(c.holdNs);
        const TwoWireCapture capture = synthesiseTransfer(bits, plan, true);
        CheckOptions options;
        options.keepMeasurements = true;
        const TimingReport r = checkTiming(capture, SpeedMode::UFm, options);
        EXPECT_EQ(violated(r), c.broken) << c.holdNs;
        ASSERT_TRUE(r.worstOf(P::TVdDat)) << c.holdNs;
        EXPECT_NEAR(r.worstOf(P::TVdDat)->value, c.worstValidNs, 1e-6) << c.holdNs;
        EXPECT_FALSE(r.worstOf(P::TVdAck)) << c.holdNs;
        // Every low phase where SDA settled counts, the ninth bits' too.
        std::size_t changes = 0;
        for (const Measurement& m : r.measurements) {
            changes += m.parameter == P::TVdDat || m.parameter == P::TVdAck ? 1 : 0;
        }
        if (!c.broken.empty()) {
            EXPECT_EQ(r.countOf[indexOf(P::TVdDat)], changes) << c.holdNs;
            EXPECT_EQ(r.violations.back().bound, Bound::Min);
        }
        // Judged against Fast-mode, the same changes split into data and acknowledges.
        EXPECT_TRUE(checkTiming(capture, SpeedMode::Fm, options).worstOf(P::TVdAck));
    }
}

} // namespace
} // namespace i2c::bus

#include "i2c/bus/timing_texts.h"

namespace i2c::bus {
namespace {

// What a sampled recording cannot show is never passed as met.
TEST(TimingChecker, WhatARecordingCannotShowIsSaid) {
    CheckOptions recording;
    recording.samplePeriod = fromNs(100); // a 10 MHz analyser

    // SDA and SCL fall in one sample on a free bus, then a whole transfer is clocked: the
    // decoder sees no START, the checker a START held for less than a sample.
    test::BusScript falls(5000);
    falls.wait(5000).both(false, false).wait(2500);
    for (int i = 0; i < 18; ++i) {
        falls.bit(i % 3 == 0);
    }
    falls.stop();
    const TwoWireCapture c = falls.capture();
    EXPECT_TRUE(decode(c).empty() || decode(c).front().kind != EventKind::Start);
    const TimingReport r = checkTiming(c, SpeedMode::Sm, recording);
    ASSERT_TRUE(r.worstOf(P::THdSta));
    EXPECT_TRUE(r.worstOf(P::THdSta)->withinSample);
    EXPECT_EQ(r.worstOf(P::THdSta)->value, 100);
    ASSERT_FALSE(r.violations.empty());
    const Violation& hold = r.violations.front();
    EXPECT_EQ(hold.measurement.parameter, P::THdSta);
    EXPECT_EQ(hold.limit, 4000);
    // The same fall while a transfer runs is a data bit changing with the clock: no START.
    test::BusScript busy(5000);
    busy.start().bit(true).both(false, false).wait(2500).bit(false).stop();
    for (const Violation& v : checkTiming(busy.capture(), SpeedMode::Sm, recording).violations) {
        EXPECT_FALSE(v.measurement.withinSample) << parameterName(v.measurement.parameter);
    }

    // A clocking bus without any START is not "nothing to measure" without a word.
    const TimingReport clocking = checkTiming(test::BusScript(100).bit(true).bit(false).capture(), SpeedMode::Sm, recording);
    EXPECT_TRUE(clocking.clocked);

    // Two levels only: tr and tf are not measurable, and the verdict says so; a recording that
    // stops inside a transfer says where that transfer began.
    test::BusScript cut(5000);
    cut.wait(1000).start().byte(0xA0).bit(true);
    const TimingReport open = checkTiming(cut.capture(), SpeedMode::Sm, recording);
    EXPECT_TRUE(unmeasurable(open, P::TR));
    EXPECT_TRUE(unmeasurable(open, P::TF));
    EXPECT_FALSE(unmeasurable(open, P::TLow));
    ASSERT_TRUE(open.incompleteFrom);
    EXPECT_EQ(*open.incompleteFrom, fromNs(1000));
    // A drawn bus is no recording: neither is said of it.
    const TimingReport drawn = checkTiming(cut.capture(), SpeedMode::Sm);
    EXPECT_FALSE(unmeasurable(drawn, P::TR));
    EXPECT_FALSE(drawn.incompleteFrom);
}

} // namespace
} // namespace i2c::bus

namespace i2c::bus {
namespace {

// tVD;DAT and tVD;ACK: SCL falling to SDA valid, a maximum where the low phase is not
// stretched (over 10 % beyond the transfer's median), tSU;DAT alone judging a stretched one.
TEST(TimingChecker, DataAndAcknowledgeValidTimes) {
    struct Case {
        const char* name;
        std::size_t bit;  // which of the 18 bits: address 0xA1, acknowledge, 0x55, acknowledge
        double validNs;   // SDA settles this long after SCL fell
        double lowNs;     // that bit's low phase
        std::set<P> broken;
    };
    const std::vector<Case> cases = {
        {"data valid in time", 2, 3000, 5000, {}},
        {"data valid late", 2, 4000, 5000, {P::TVdDat}},
        {"acknowledge valid late", 8, 4000, 5000, {P::TVdAck}},
        {"late in a stretched low", 2, 4000, 8000, {}},
        {"acknowledge late in a stretched low", 8, 4000, 8000, {}},
        // The median low is 5 µs: 8 % longer is the master's own, 12 % longer a stretch.
        {"late in a low 8 % over the median", 2, 4000, 5400, {P::TVdDat}},
        {"late in a low 12 % over the median", 2, 4000, 5600, {}},
    };
    std::vector<bool> bits;
    appendFrame(bits, 0xA1, false);
    appendFrame(bits, 0x55, false);
    for (const Case& c : cases) {
        test::BusScript s(5000);
        s.wait(5000).start();
        for (std::size_t i = 0; i < bits.size(); ++i) {
            if (i != c.bit) {
                s.bit(bits[i]);
                continue;
            }
            // The script stands 2.5 µs after SCL fell.
            s.wait(c.validNs - 2500).sda(bits[i]).wait(c.lowNs - c.validNs).scl(true).wait(5000).scl(false).wait(2500);
        }
        s.stop();
        const TimingReport r = checkTiming(s.capture(), SpeedMode::Sm);
        std::set<P> found;
        for (const Violation& v : r.violations) {
            if (v.measurement.parameter == P::TVdDat || v.measurement.parameter == P::TVdAck) {
                found.insert(v.measurement.parameter);
                EXPECT_NEAR(v.measurement.value, c.validNs, 0.5) << c.name;
                EXPECT_EQ(v.limit, 3450) << c.name;
            }
        }
        EXPECT_EQ(found, c.broken) << c.name;
        ASSERT_TRUE(r.worstOf(P::TVdDat)) << c.name;
    }
    EXPECT_EQ(limitsOf(SpeedMode::Fm)[P::TVdDat].max, 900);
    EXPECT_EQ(limitsOf(SpeedMode::FmPlus)[P::TVdAck].max, 450);
    EXPECT_FALSE(limitsOf(SpeedMode::Hs)[P::TVdAck].max);
    EXPECT_EQ(parameterName(P::TVdDat), "tVD;DAT");
    EXPECT_EQ(parameterName(P::TVdAck), "tVD;ACK");
}

} // namespace
} // namespace i2c::bus
