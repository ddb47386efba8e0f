#include "i2c_idozites/timing_scene.h"

#include "i2c/bus/decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace i2c::idozites {
namespace {

using bus::Parameter;

std::set<Parameter> violated(const TimingScene& s) {
    std::set<Parameter> out;
    for (const bus::Violation& v : s.report.violations) {
        out.insert(v.measurement.parameter);
    }
    return out;
}

TEST(TimingScene, DefaultFastModeTransferIsCleanAndDimensioned) {
    const TimingScene s = buildTimingScene({});
    EXPECT_EQ(s.rpUsed, 1500.0); // the largest E12 value between 966.7 and 1770.3 Ω
    EXPECT_TRUE(s.report.clean());
    // Every parameter Fast-mode judges but tSU;STA (no repeated START here).
    const auto judged = std::count_if(bus::allParameters.begin(), bus::allParameters.end(),
                                      [&](Parameter p) { return bus::judgedIn(p, s.report.limits); });
    EXPECT_EQ(s.markers.size(), static_cast<std::size_t>(judged) - 1);
    EXPECT_EQ(s.references.size(), 6u);
    ASSERT_FALSE(s.notes.empty());
    EXPECT_EQ(s.notes.back().kind, SceneNote::Kind::NoRepeatedStart);
    // The lines carry the transfer: address 55h W, ACK, A5h, ACK, STOP, and the next START.
    const std::vector<bus::BusEvent> events = bus::decode(s.capture);
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[1].value, 0x55);
    EXPECT_EQ(events[3].value, 0xA5);
    EXPECT_EQ(events[5].kind, bus::EventKind::Stop);
    EXPECT_EQ(events[6].kind, bus::EventKind::Start);
    EXPECT_TRUE(keepsAscendingTime(s.sclVolts));
    EXPECT_TRUE(keepsAscendingTime(s.sdaVolts));
    for (const TracePoint& p : s.sdaVolts) {
        EXPECT_GE(p.level, sdaLaneBase - 1e-9);
        EXPECT_LE(p.level, sdaLaneBase + laneHeight + 1e-9);
    }
}

// Every marker's ends reach down to the crossings it measures: tLOW from SCL's 30 % to its
// 30 %, tHD;STA from SDA's 30 % (the START's fall done) to SCL's 70 % (its fall begun).
TEST(TimingScene, MarkersReachTheCrossingsTheyMeasure) {
    const TimingScene s = buildTimingScene({});
    const double scale = laneHeight / 3.3;
    const auto level = [&](double base, double fraction) { return base + fraction * 3.3 * scale; };
    for (const DimensionMarker& m : s.markers) {
        EXPECT_TRUE(m.fromLevel && m.toLevel) << m.text;
        if (m.text.rfind("tLOW ", 0) == 0) {
            EXPECT_NEAR(*m.fromLevel, level(sclLaneBase, 0.3), 1e-9);
            EXPECT_NEAR(*m.toLevel, level(sclLaneBase, 0.3), 1e-9);
        }
        if (m.text.rfind("tHD;STA ", 0) == 0) {
            EXPECT_NEAR(*m.fromLevel, level(sdaLaneBase, 0.3), 1e-9);
            EXPECT_NEAR(*m.toLevel, level(sclLaneBase, 0.7), 1e-9);
        }
        if (m.text.rfind("tr ", 0) == 0) {
            EXPECT_NEAR(*m.fromLevel, level(sclLaneBase, 0.3), 1e-9);
            EXPECT_NEAR(*m.toLevel, level(sclLaneBase, 0.7), 1e-9);
        }
    }
}

TEST(TimingScene, SettingsThatBreakTheBus) {
    struct Case {
        const char* name;
        TimingSettings settings;
        std::set<Parameter> broken;
    };
    const Case cases[] = {
        {"no resistor fits 400 pF: the smallest is too slow", {bus::SpeedMode::Fm, 400000, 3.3, std::nullopt, 400, std::nullopt}, {Parameter::TR}},
        // The master waits for the slow rise: the clock runs slower, only tr is broken.
        {"a large pull-up", {bus::SpeedMode::Sm, 100000, 5.0, 47000.0, 200, std::nullopt}, {Parameter::TR}},
        // The master's counts never go below the mode's minimums: only the clock is too fast.
        {"Fast-mode rate in Standard-mode", {bus::SpeedMode::Sm, 400000, 3.3, 2200.0, 100, std::nullopt}, {Parameter::FScl}},
        {"a weak driver falls slowly",
         {bus::SpeedMode::Fm, 400000, 3.3, 1500.0, 400, 2.0, true, bus::Driver::RatedCurrentOnly}, {Parameter::TF}},
    };
    for (const Case& c : cases) {
        const TimingScene s = buildTimingScene(c.settings);
        const std::set<Parameter> got = violated(s);
        for (Parameter p : c.broken) {
            EXPECT_TRUE(got.count(p)) << c.name << ": " << bus::parameterName(p);
        }
        for (const DimensionMarker& m : s.markers) {
            const bool red = m.colour == 0x0000C0;
            bool expected = false;
            ASSERT_TRUE(m.measured) << c.name;
            for (Parameter p : got) {
                expected = expected || m.measured->parameter == p;
            }
            EXPECT_EQ(red, expected) << c.name << ": " << bus::parameterName(m.measured->parameter);
        }
    }
}

TEST(TimingScene, SlowEdgesSlowTheClock) {
    const TimingScene s = buildTimingScene({bus::SpeedMode::Sm, 100000, 5.0, 47000.0, 200, std::nullopt});
    EXPECT_LT(s.report.worstOf(Parameter::FScl)->value, 100000);
    EXPECT_GT(s.report.worstOf(Parameter::TR)->value, 7000);
}

TEST(TimingScene, TheVoltagesSwingAsTheEdgesSay) {
    // Drawn voltages cross VIL and VIH at every edge, even where slow edges slow the clock.
    const TimingSettings cases[] = {
        {},
        {bus::SpeedMode::Hs, 0, 3.3, std::nullopt, 200, std::nullopt},
        {bus::SpeedMode::Sm, 100000, 5.0, 47000.0, 400, std::nullopt},
        {bus::SpeedMode::FmPlus, 1000000, 1.8, 2200.0, 550, 1.0},
        {bus::SpeedMode::UFm, 5000000, 3.3, std::nullopt, 200, std::nullopt},
    };
    for (const TimingSettings& c : cases) {
        const TimingScene s = buildTimingScene(c);
        const LevelPair scl{sclLaneBase, sclLaneBase + laneHeight};
        const LevelPair sda{sdaLaneBase, sdaLaneBase + laneHeight};
        EXPECT_EQ(bus::lineOfTrace(s.sclVolts, scl, true).edges.size(), s.capture.scl.edges.size()) << bus::modeKey(c.mode);
        EXPECT_EQ(bus::lineOfTrace(s.sdaVolts, sda, true).edges.size(), s.capture.sda.edges.size()) << bus::modeKey(c.mode);
        // High-speed mode begins with its master code, NACK and repeated START.
        EXPECT_EQ(bus::decode(s.capture).size(), c.mode == bus::SpeedMode::Hs ? 10u : 7u) << bus::modeKey(c.mode);
    }
}

// High-speed mode is drawn as it is entered: START, the master code at 400 kbit/s in Fast-mode
// and its NACK, a repeated START, and the transfer in Hs mode. Its check judges each part in its
// mode, and its markers dimension the Hs part.
TEST(TimingScene, HighSpeedModeBeginsWithItsMasterCodeInFastMode) {
    const TimingScene s = buildTimingScene({bus::SpeedMode::Hs, 0, 3.3, 330.0, 100, 10.0});
    const std::vector<bus::BusEvent> events = bus::decode(s.capture);
    using K = bus::EventKind;
    std::vector<std::pair<K, int>> seen;
    for (const bus::BusEvent& e : events) {
        seen.emplace_back(e.kind, e.value);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<K, int>>{{K::Start, 0},
                                                    {K::Address, 0x04}, // 0000 1001: master code 001
                                                    {K::Nack, 0},
                                                    {K::RepeatedStart, 0},
                                                    {K::Address, 0x55},
                                                    {K::Ack, 0},
                                                    {K::Data, 0xA5},
                                                    {K::Ack, 0},
                                                    {K::Stop, 0},
                                                    {K::Start, 0}}));
    ASSERT_EQ(s.report.parts.size(), 2u);
    const bus::TimingPart& masterCode = s.report.parts[0];
    EXPECT_EQ(masterCode.judgedAs, bus::SpeedMode::Fm);
    EXPECT_EQ(masterCode.kind, bus::PartKind::MasterCode);
    // Counted for 400 kbit/s, the waiting master runs it a little slower.
    EXPECT_LE(masterCode.worst[bus::indexOf(Parameter::FScl)]->value, 400000);
    EXPECT_GT(masterCode.worst[bus::indexOf(Parameter::FScl)]->value, 350000);
    EXPECT_EQ(s.report.parts[1].judgedAs, bus::SpeedMode::Hs);
    EXPECT_GT(s.report.worstOf(Parameter::FScl)->value, 1e6);
    // Nothing in the master code breaks Fast-mode; what breaks is Hs mode's.
    for (const bus::Violation& v : s.report.violations) {
        EXPECT_EQ(v.judgedAs, bus::SpeedMode::Hs) << bus::parameterName(v.measurement.parameter);
    }
    EXPECT_EQ(std::count(s.notes.begin(), s.notes.end(), SceneNote{SceneNote::Kind::NoRepeatedStart}), 0);
    // The markers dimension the Hs part, by Hs mode's limits; the repeated START's setup is the
    // master code's, by Fast-mode's.
    for (const DimensionMarker& m : s.markers) {
        ASSERT_TRUE(m.measured);
        const bool setup = m.measured->parameter == Parameter::TSuSta;
        EXPECT_EQ(m.measured->from >= s.report.parts[1].from, !setup) << bus::parameterName(m.measured->parameter);
        EXPECT_EQ(m.limit.min, (setup ? masterCode.limits : s.report.parts[1].limits)[m.measured->parameter].min);
    }
}

// A pull-up too strong for the driver: the master pulls, but the lines stop where the driver
// (VOL / IOL = 133 Ω) and 100 Ω divide 5,5 V, above VIL. The picture shows them stopping there,
// and nothing is decoded or timed.
TEST(TimingScene, ALineThatNeverReadsLowIsDrawnWhereItStops) {
    constexpr double ron = 0.4 / 3e-3;
    const TimingScene s = buildTimingScene({bus::SpeedMode::Fm, 400000, 5.5, 100.0, 200, std::nullopt});
    EXPECT_EQ(s.pullUp.low, bus::LowLevel::NeverLow);
    EXPECT_TRUE(s.capture.scl.edges.empty());
    EXPECT_TRUE(s.report.violations.empty());
    EXPECT_NE(std::find(s.notes.begin(), s.notes.end(), SceneNote{SceneNote::Kind::NeverReadLow}), s.notes.end());
    const double scale = laneHeight / 5.5;
    double lowest = 1e9;
    for (const TracePoint& p : s.sclVolts) {
        lowest = std::min(lowest, p.level);
    }
    EXPECT_NEAR(lowest, sclLaneBase + 5.5 * ron / (ron + 100) * scale, 1e-6);
    // A line that reads low is drawn down to the level it settles at: with 1,5 kΩ below VOL.
    const TimingScene good = buildTimingScene({});
    lowest = 1e9;
    for (const TracePoint& p : good.sclVolts) {
        lowest = std::min(lowest, p.level);
    }
    EXPECT_NEAR(lowest, sclLaneBase + 3.3 * ron / (ron + 1500) * laneHeight / 3.3, 1e-3);
    EXPECT_LT(*good.pullUp.lowV, 0.4);
}

// Where no E12 part fits, none is called chosen: the bus is drawn with the smallest the driver
// can pull low, and the page says so.
TEST(TimingScene, NothingIsChosenWhereNothingFits) {
    const TimingScene s = buildTimingScene({bus::SpeedMode::FmPlus, 1000000, 5.0, std::nullopt, 550, 20.0});
    EXPECT_EQ(s.rpUsed, 270.0);
    for (const bus::PullUpSay chosen : {bus::PullUpSay::ChosenFits, bus::PullUpSay::ChosenTooSmall, bus::PullUpSay::ChosenTooLarge}) {
        EXPECT_FALSE(bus::says(s.pullUp, chosen));
    }
    EXPECT_NE(std::find(s.notes.begin(), s.notes.end(), SceneNote{SceneNote::Kind::DrawnWithSmallestPullable, 270}),
              s.notes.end());
}

// 10 kΩ and 400 pF on a Fast-mode bus at 400 kbit/s. A master that synchronises counts its
// 1 710,5 ns low from SCL's fall to VIL and its 789,5 ns high from SCL's rise to VIH: every period
// gains the rise from the release to VIH and the fall from the pull to VIL, and the page says so;
// one that keeps its own times pulls SCL low again before it is ever read high, and the
// receivers see no clock at all.
TEST(TimingScene, ClockSynchronisationShownAndItsOpposite) {
    TimingSettings slow{bus::SpeedMode::Fm, 400000, 3.3, 10000.0, 400, std::nullopt};
    const TimingScene waits = buildTimingScene(slow);
    constexpr double ron = 0.4 / 3e-3;
    const double low = 3.3 * ron / (ron + 10000);
    const double toVih = 4000 * std::log((3.3 - low) / (0.3 * 3.3));
    const double toVil = ron * 10000 / (ron + 10000) * 0.4 * std::log((3.3 - low) / (0.99 - low));
    ASSERT_TRUE(waits.slowedClock);
    EXPECT_EQ(waits.slowedClock->set, 400000);
    EXPECT_NEAR(waits.slowedClock->measured, 1e9 / (2500 + toVih + toVil), 1);
    EXPECT_NEAR(waits.slowedClock->riseNs, toVih, 0.01);
    EXPECT_NEAR(waits.slowedClock->fallNs, toVil, 0.01);
    EXPECT_EQ(waits.unseenClocks, 0u);
    EXPECT_TRUE(waits.lineFaults.empty());

    slow.clockSync = false;
    const TimingScene hurries = buildTimingScene(slow);
    EXPECT_FALSE(hurries.slowedClock);
    EXPECT_EQ(hurries.unseenClocks, 19u); // every SCL pulse of the transfer
    ASSERT_EQ(hurries.lineFaults.size(), 1u);
    EXPECT_EQ(hurries.lineFaults[0].level, "VIH");
    EXPECT_EQ(hurries.lineFaults[0].kind, LineFault::Kind::ClockUnseen);
    EXPECT_EQ(hurries.lineFaults[0].count, 19u);
    EXPECT_EQ(hurries.judged, TimingScene::Judged::ClockNeverSeen);
    EXPECT_TRUE(bus::decode(hurries.capture).size() <= 1);

    // The default bus, without waiting: the clock keeps its 400 kHz, and the high phase the
    // receivers see is shorter than Fast-mode's 600 ns. What is drawn is what is read.
    TimingSettings fast;
    fast.clockSync = false;
    const TimingScene own = buildTimingScene(fast);
    EXPECT_NEAR(own.report.worstOf(Parameter::FScl)->value, 400000, 1);
    EXPECT_TRUE(violated(own).count(Parameter::THigh));
    EXPECT_EQ(own.unseenClocks, 0u);
    EXPECT_EQ(bus::decode(own.capture).size(), 7u);
    const LevelPair scl{sclLaneBase, sclLaneBase + laneHeight};
    EXPECT_EQ(bus::lineOfTrace(own.sclVolts, scl, true).edges.size(), own.capture.scl.edges.size());
    // With waiting the default bus is clean, and its real edges slow the clock below the set
    // rate: the page says by how much at the defaults too.
    const TimingScene defaults = buildTimingScene({});
    EXPECT_TRUE(defaults.report.clean());
    ASSERT_TRUE(defaults.slowedClock);
    EXPECT_LT(defaults.slowedClock->measured, 400000);
    // On an ideal bus (no capacitance) the counts give the set rate exactly.
    const TimingScene ideal = buildTimingScene({bus::SpeedMode::Fm, 400000, 3.3, std::nullopt, 0, std::nullopt});
    EXPECT_FALSE(ideal.slowedClock);
    EXPECT_NEAR(ideal.report.worstOf(Parameter::FScl)->value, 400000, 1);
}

// The synchronising master over pull-ups and loads in every open-drain mode: tLOW and tHIGH
// never below the master's own counts (and so never below the mode's minimums), and the clock
// slows as Rp · Cb grows.
TEST(TimingScene, ASynchronisingMasterKeepsItsCountsAndSlowsTheClock) {
    const bus::SpeedMode modes[] = {bus::SpeedMode::Sm, bus::SpeedMode::Fm, bus::SpeedMode::FmPlus, bus::SpeedMode::Hs};
    for (bus::SpeedMode mode : modes) {
        const double rate = bus::limitsOf(mode).fSclMax();
        const bus::MasterCounts counts = bus::masterCounts(mode, rate);
        double previous = rate * 2;
        for (double rp : {470.0, 1500.0, 4700.0, 10000.0}) {
            const TimingScene s = buildTimingScene({mode, rate, 3.3, rp, 100, std::nullopt});
            const std::string where = std::string(bus::modeKey(mode)) + " " + std::to_string(rp);
            ASSERT_TRUE(s.report.worstOf(Parameter::TLow)) << where;
            EXPECT_GE(s.report.worstOf(Parameter::TLow)->value, bus::toNs(counts.low) - 1e-3) << where;
            EXPECT_GE(s.report.worstOf(Parameter::THigh)->value, bus::toNs(counts.high) - 1e-3) << where;
            EXPECT_FALSE(violated(s).count(Parameter::TLow)) << where;
            EXPECT_FALSE(violated(s).count(Parameter::THigh)) << where;
            const double fscl = s.report.worstOf(Parameter::FScl)->value;
            EXPECT_LT(fscl, previous) << where;
            previous = fscl;
        }
        for (double cb : {10.0, 100.0, 200.0, 400.0}) {
            const TimingScene s = buildTimingScene({mode, rate, 3.3, 2200.0, cb, std::nullopt});
            EXPECT_GE(s.report.worstOf(Parameter::THigh)->value, bus::toNs(counts.high) - 1e-3)
                << bus::modeKey(mode) << " " << cb;
        }
    }
}

// Ultra Fast-mode is push-pull and has no acknowledge: both edges are driven (a straight rise,
// no RC curve), and the master keeps SDA high at every ninth clock.
TEST(TimingScene, UltraFastModeDrivesBothEdgesAndIsNeverAcknowledged) {
    const TimingScene s = buildTimingScene({bus::SpeedMode::UFm, 0, 3.3, std::nullopt, 200, std::nullopt});
    const std::vector<bus::BusEvent> events = bus::decode(s.capture);
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(events[1].value, 0x55);
    EXPECT_EQ(events[2].kind, bus::EventKind::Nack);
    EXPECT_EQ(events[3].value, 0xA5);
    EXPECT_EQ(events[4].kind, bus::EventKind::Nack);
    // A straight rise: from a low to the next high, the drawing has no point in between but the
    // one where the ramp reaches VDD.
    const double low = sclLaneBase + 1e-6;
    const double high = sclLaneBase + laneHeight - 1e-6;
    for (std::size_t i = 1; i + 1 < s.sclVolts.size(); ++i) {
        const TracePoint& p = s.sclVolts[i];
        if (p.level > low && p.level < high) {
            EXPECT_TRUE(s.sclVolts[i - 1].level <= low || s.sclVolts[i - 1].level >= high ||
                        s.sclVolts[i + 1].level <= low || s.sclVolts[i + 1].level >= high)
                << "a curve at " << p.time;
        }
    }
    EXPECT_NE(std::find(s.notes.begin(), s.notes.end(), SceneNote{SceneNote::Kind::UfmPushPull}), s.notes.end());
    EXPECT_EQ(defaultCapacitancePf(bus::SpeedMode::Hs), 100);
    EXPECT_EQ(defaultCapacitancePf(bus::SpeedMode::Fm), 200);
}

// A push-pull master drives both edges and waits for nothing: its clock runs at the set rate
// whether or not synchronisation is ticked, with no note of a slowed clock; the drawing marks
// tVD;DAT (a minimum here) and no acknowledge.
TEST(TimingScene, UltraFastModeRunsAtTheSetRateAndMarksNoAcknowledge) {
    struct Case {
        double rate;
        bool sync;
    };
    for (const Case& c : {Case{5e6, true}, Case{5e6, false}, Case{2e6, true}, Case{0, true}}) {
        TimingSettings settings{bus::SpeedMode::UFm, c.rate, 3.3, std::nullopt, 200, std::nullopt};
        settings.clockSync = c.sync;
        const TimingScene s = buildTimingScene(settings);
        const double set = c.rate > 0 ? c.rate : 5e6;
        SCOPED_TRACE(testing::Message() << set << (c.sync ? " sync" : " own"));
        ASSERT_TRUE(s.report.worstOf(Parameter::FScl));
        EXPECT_NEAR(s.report.worstOf(Parameter::FScl)->value, set, 1);
        EXPECT_FALSE(s.slowedClock);
        EXPECT_TRUE(s.report.clean()) << bus::parameterName(s.report.violations.front().measurement.parameter);
        EXPECT_EQ(s.unseenClocks, 0u);
        std::set<Parameter> marked;
        for (const DimensionMarker& m : s.markers) {
            marked.insert(m.measured->parameter);
        }
        EXPECT_EQ(marked.count(Parameter::TVdAck), 0u);
        EXPECT_EQ(marked.count(Parameter::TVdDat), 1u);
        EXPECT_EQ(s.report.limits[Parameter::TVdDat].min, 10);
    }
}

// Where the receivers never see the clock, nothing is measured: no stray interval between
// misread edges (a tSU;STO of −58 ns, a tVD;DAT of 42 µs) is listed beneath "nothing to measure".
TEST(TimingScene, AClockNobodySeesListsNothingMeasured) {
    struct Case {
        bus::SpeedMode mode;
        double rp, cb;
    };
    for (const Case& c : {Case{bus::SpeedMode::Fm, 10000, 100}, Case{bus::SpeedMode::Fm, 10000, 400},
                          Case{bus::SpeedMode::Sm, 47000, 100}}) {
        TimingSettings settings{c.mode, 0, 3.3, c.rp, c.cb, std::nullopt};
        settings.clockSync = false;
        const TimingScene s = buildTimingScene(settings);
        SCOPED_TRACE(testing::Message() << bus::modeKey(c.mode) << ' ' << c.rp << " Ω " << c.cb << " pF");
        ASSERT_EQ(s.judged, TimingScene::Judged::ClockNeverSeen);
        for (Parameter p : bus::allParameters) {
            EXPECT_FALSE(s.report.worstOf(p)) << bus::parameterName(p);
        }
        EXPECT_TRUE(s.report.violations.empty());
        EXPECT_EQ(s.report.violationCount, 0u);
        EXPECT_TRUE(s.markers.empty());
        // The lines' own fault stays: SCL never reaches VIH.
        ASSERT_FALSE(s.lineFaults.empty());
        EXPECT_EQ(s.lineFaults.back().level, "VIH");
    }
}

TEST(TimingScene, ImpossibleValuesGiveWordsNotNumbersGoneWrong) {
    const TimingScene shorted = buildTimingScene({bus::SpeedMode::Fm, 400000, 3.3, 0.0, 200, std::nullopt});
    EXPECT_TRUE(shorted.capture.scl.edges.empty());
    EXPECT_FALSE(shorted.notes.empty());
    const TimingScene noCapacitance = buildTimingScene({bus::SpeedMode::Fm, 400000, 3.3, 1500.0, 0, std::nullopt});
    EXPECT_FALSE(noCapacitance.capture.scl.edges.empty());
    // With no capacitance the edges take 0 ns: faster than Fast-mode allows, which is said, not
    // drawn otherwise.
    EXPECT_EQ(noCapacitance.report.worstOf(Parameter::TR)->value, 0);
    EXPECT_EQ(noCapacitance.report.worstOf(Parameter::TF)->value, 0);
    EXPECT_EQ(violated(noCapacitance), (std::set<Parameter>{Parameter::TR, Parameter::TF}));
    EXPECT_EQ(noCapacitance.report.violations.front().bound, bus::Bound::Min);
    const TimingScene noSupply = buildTimingScene({bus::SpeedMode::Fm, 400000, 0, 1500.0, 200, std::nullopt});
    const TimingScene pushPull = buildTimingScene({bus::SpeedMode::UFm, 0, 3.3, std::nullopt, 200, std::nullopt});
    EXPECT_FALSE(pushPull.rpUsed);
    EXPECT_TRUE(pushPull.report.clean());
    for (const TimingScene* s : {&shorted, &noCapacitance, &noSupply, &pushPull}) {
        for (const Trace* t : {&s->sclVolts, &s->sdaVolts}) {
            for (const TracePoint& p : *t) {
                EXPECT_TRUE(std::isfinite(p.time) && std::isfinite(p.level));
            }
        }
        EXPECT_LT(s->bottom.minimum, s->bottom.maximum);
    }
}

} // namespace
} // namespace i2c::idozites

namespace i2c::idozites {
namespace {

// A High-speed bus is judged by the limits of its capacitance, each edge by its own limit, and
// a heavier bus runs at the lower rate those limits allow.
TEST(TimingScene, HighSpeedIsJudgedAtItsCapacitanceEdgeByEdge) {
    struct Case {
        double cbPf, iolMa, rate;
    };
    // A driver strong enough for each: a 3 mA one cannot pull 100 pF down within 40 ns.
    for (const Case c : {Case{100, 10, 3.4e6}, Case{400, 20, 1.7e6}, Case{250, 15, 1 / (0.75 / 1.7e6)}}) {
        const TimingScene s = buildTimingScene({bus::SpeedMode::Hs, 0, 3.3, std::nullopt, c.cbPf, c.iolMa});
        EXPECT_NEAR(*s.report.limits[Parameter::FScl].max, c.rate, 1e-3) << c.cbPf;
        EXPECT_NEAR(s.settings.bitRate > 0 ? s.settings.bitRate : c.rate, c.rate, 1e-3) << c.cbPf;
        EXPECT_TRUE(s.report.clean()) << c.cbPf << " pF: " << s.report.violations.size() << " violations";
        bool perEdge = false;
        for (const DimensionMarker& m : s.markers) {
            ASSERT_TRUE(m.measured);
            EXPECT_NE(m.measured->parameter, Parameter::TR);
            EXPECT_NE(m.measured->parameter, Parameter::TF);
            perEdge = perEdge || m.measured->parameter == Parameter::TrCl;
        }
        EXPECT_TRUE(perEdge) << c.cbPf;
    }
}

} // namespace
} // namespace i2c::idozites
