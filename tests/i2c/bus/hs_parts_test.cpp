#include "i2c/bus/timing_checker.h"

#include "../../support/hs_transfer.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace i2c::bus {
namespace {

using P = Parameter;
using test::HsTransfer;
using test::Pace;

// 384.6 kbit/s and 100 kbit/s, both within their modes; 3.33 Mbit/s within Hs at 100 pF, and
// 1.67 Mbit/s with a 100 ns hold, within Hs only at 400 pF (tHD;DAT ≤ 150 ns there, 70 ns at
// 100 pF).
constexpr Pace fm{1600, 1000, 300};
constexpr Pace sm{5000, 5000, 300};
constexpr Pace hs{200, 100, 30};
constexpr Pace hsHeavy{400, 200, 100};

struct Plan {
    Pace master = fm;          // the START, the master code and its NACK
    double srSetupNs = 800;    // the repeated START's setup, after the NACK
    Pace address = hs;         // the Hs part's address byte
    Pace data = hs;            // and its data byte
    double startHoldNs = 1000; // the START's
};

TwoWireCapture hsCapture(const Plan& p, int firstByte = 0x09) {
    HsTransfer t;
    t.start(p.startHoldNs).byte(firstByte, true, p.master).repeatedStart(p.master, p.srSetupNs, 200);
    t.byte(0x50 << 1, false, p.address).byte(0x3C, false, p.data).stop(p.data, 200);
    return t.capture();
}

using Found = std::tuple<P, SpeedMode, PartKind>;

std::set<Found> found(const TimingReport& r) {
    std::set<Found> out;
    for (const Violation& v : r.violations) {
        out.insert({v.measurement.parameter, v.judgedAs, v.part});
    }
    return out;
}

std::vector<std::pair<SpeedMode, PartKind>> partsOf(const TimingReport& r) {
    std::vector<std::pair<SpeedMode, PartKind>> out;
    for (const TimingPart& p : r.parts) {
        out.emplace_back(p.judgedAs, p.kind);
    }
    return out;
}

TimingReport checkedAt(const TwoWireCapture& c, double cbPf) {
    CheckOptions options;
    options.cbPf = cbPf;
    options.samplePeriod = fromNs(1);
    return checkTiming(c, SpeedMode::Hs, options);
}

// START, master code and NACK are F/S mode, judged by the F/S mode of their rate, up to the
// repeated START's setup; Hs mode holds from that repeated START's hold to the STOP.
TEST(HighSpeedParts, EachPartIsJudgedInItsOwnMode) {
    const auto fmThenHs = std::vector<std::pair<SpeedMode, PartKind>>{{SpeedMode::Fm, PartKind::MasterCode},
                                                                      {SpeedMode::Hs, PartKind::HighSpeed}};
    struct Case {
        const char* name;
        Plan plan;
        double cbPf;
        std::set<Found> expected;
        std::vector<std::pair<SpeedMode, PartKind>> parts;
    };
    const Case cases[] = {
        {"clean", {}, 100, {}, fmThenHs},
        {"a data hold too long after the repeated START", {.data = {200, 100, 100}}, 100,
         {{P::THdDat, SpeedMode::Hs, PartKind::HighSpeed}}, fmThenHs},
        {"a low too short in the master code", {.master = {1000, 1600, 300}}, 100,
         {{P::TLow, SpeedMode::Fm, PartKind::MasterCode}}, fmThenHs},
        {"the repeated START's setup too short for Fm", {.srSetupNs = 400}, 100,
         {{P::TSuSta, SpeedMode::Fm, PartKind::MasterCode}}, fmThenHs},
        {"a master code at 100 kbit/s is Sm's", {.master = sm, .srSetupNs = 4800, .startHoldNs = 4500}, 100, {},
         {{SpeedMode::Sm, PartKind::MasterCode}, {SpeedMode::Hs, PartKind::HighSpeed}}},
        {"and breaks Sm's setup", {.master = sm, .srSetupNs = 4000, .startHoldNs = 4500}, 100,
         {{P::TSuSta, SpeedMode::Sm, PartKind::MasterCode}},
         {{SpeedMode::Sm, PartKind::MasterCode}, {SpeedMode::Hs, PartKind::HighSpeed}}},
        {"a heavier bus's times break the 100 pF limits", {.address = hsHeavy, .data = hsHeavy}, 100,
         {{P::THdDat, SpeedMode::Hs, PartKind::HighSpeed}}, fmThenHs},
        {"which 400 pF allows", {.address = hsHeavy, .data = hsHeavy}, 400, {}, fmThenHs},
        {"the fast part breaks the 400 pF limits", {}, 400,
         {{P::FScl, SpeedMode::Hs, PartKind::HighSpeed}, {P::TLow, SpeedMode::Hs, PartKind::HighSpeed},
          {P::THigh, SpeedMode::Hs, PartKind::HighSpeed}},
         fmThenHs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TimingReport r = checkedAt(hsCapture(c.plan), c.cbPf);
        EXPECT_EQ(found(r), c.expected);
        EXPECT_EQ(partsOf(r), c.parts);
        EXPECT_EQ(r.mode, SpeedMode::Hs);
        EXPECT_EQ(r.violationCount, r.violations.size());
    }
}

// The parts meet where the repeated START begins: its setup is the master code's, its hold the
// Hs part's; each part has its own worst values and limits.
TEST(HighSpeedParts, PartsMeetAtTheRepeatedStartWithTheirOwnWorstValues) {
    const TwoWireCapture c = hsCapture({});
    const TimingReport r = checkedAt(c, 100);
    ASSERT_EQ(r.parts.size(), 2u);
    const TimingPart& fsPart = r.parts[0];
    const TimingPart& hsPart = r.parts[1];
    // The repeated START is SDA's tenth change: START, nine bits (the master code's 0 and 1
    // changes, its NACK's release), then its fall.
    const auto sr = std::find_if(c.sda.edges.begin() + 1, c.sda.edges.end(), [&](const Edge& e) {
        return !e.level && std::any_of(c.scl.edges.begin(), c.scl.edges.end(), [&](const Edge& s) {
            return s.level && s.begin < e.begin && s.begin + fromNs(800) == e.begin;
        });
    });
    ASSERT_NE(sr, c.sda.edges.end());
    EXPECT_EQ(fsPart.to, sr->begin);
    EXPECT_EQ(hsPart.from, sr->begin);
    EXPECT_EQ(fsPart.worst[indexOf(P::TSuSta)]->value, 800);
    EXPECT_FALSE(hsPart.worst[indexOf(P::TSuSta)]);
    EXPECT_EQ(hsPart.worst[indexOf(P::THdSta)]->value, 200);
    EXPECT_EQ(fsPart.worst[indexOf(P::TLow)]->value, 1600);
    EXPECT_EQ(hsPart.worst[indexOf(P::TLow)]->value, 200);
    EXPECT_EQ(fsPart.limits[P::TLow].min, 1300);
    EXPECT_EQ(hsPart.limits[P::TLow].min, 160);
    // The whole report's worst stays the worst over both.
    EXPECT_EQ(r.worstOf(P::TLow)->value, 200);
    EXPECT_EQ(partAt(r, fsPart.from + 1), &r.parts[0]);
    EXPECT_EQ(partAt(r, hsPart.from), &r.parts[1]);
}

// A table of one row a parameter shows the worst value with the limit that judged it: a broken
// one from the part it broke in, the others from the Hs part where it measured them.
TEST(HighSpeedParts, EachRowsWorstComesWithTheLimitThatJudgedIt) {
    struct Case {
        Plan plan;
        P parameter;
        double worst;
        SpeedMode judgedAs;
    };
    const Case cases[] = {
        {{}, P::TLow, 200, SpeedMode::Hs},
        {{.master = {1000, 1600, 300}}, P::TLow, 1000, SpeedMode::Fm},
        {{}, P::TSuSta, 800, SpeedMode::Fm},
        {{}, P::THdSta, 200, SpeedMode::Hs},
        {{.data = {200, 100, 100}}, P::THdDat, 30, SpeedMode::Hs}, // its worst is its shortest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(parameterName(c.parameter));
        const TimingReport r = checkedAt(hsCapture(c.plan), 100);
        const JudgedWorst j = judgedWorst(r, c.parameter);
        ASSERT_TRUE(j.worst);
        EXPECT_EQ(j.worst->value, c.worst);
        EXPECT_EQ(j.judgedAs, c.judgedAs);
        EXPECT_EQ((*j.limits)[c.parameter].min, limitsOf(c.judgedAs)[c.parameter].min);
    }
}

// A transfer that opens with anything but a master code is Hs mode's throughout, as is every
// check in another mode; so is a second transfer after the STOP, joined to the Hs part before.
TEST(HighSpeedParts, WithoutAMasterCodeTheTransferIsWhole) {
    const TimingReport plain = checkedAt(hsCapture({.master = hs, .srSetupNs = 200, .startHoldNs = 200}, 0xA0), 100);
    EXPECT_TRUE(plain.clean());
    EXPECT_EQ(partsOf(plain), (std::vector<std::pair<SpeedMode, PartKind>>{{SpeedMode::Hs, PartKind::HighSpeed}}));

    // The same master code judged in Fm as a whole: Fm's limits everywhere.
    const TimingReport fmWhole = checkTiming(hsCapture({}), SpeedMode::Fm);
    EXPECT_EQ(partsOf(fmWhole), (std::vector<std::pair<SpeedMode, PartKind>>{{SpeedMode::Fm, PartKind::Whole}}));
    for (const Violation& v : fmWhole.violations) {
        EXPECT_EQ(v.judgedAs, SpeedMode::Fm);
        EXPECT_EQ(v.part, PartKind::Whole);
    }
    EXPECT_FALSE(fmWhole.clean());
}

// Checked against every mode at once (a recording whose mode is guessed), only the Hs report
// is made in parts.
TEST(HighSpeedParts, AmongOtherModesOnlyHsSplits) {
    const TwoWireCapture c = hsCapture({.master = {1000, 1600, 300}});
    TimingCheck check(c.scl.initial, c.sda.initial, std::vector<SpeedMode>(allSpeedModes.begin(), allSpeedModes.end()));
    forEachChange(c, [&](Tick, const Edge* scl, const Edge* sda) { check.step(scl, sda); });
    const std::vector<TimingReport> reports = check.takeAll();
    ASSERT_EQ(reports.size(), allSpeedModes.size());
    const TimingReport& hsReport = reports[static_cast<std::size_t>(SpeedMode::Hs)];
    EXPECT_EQ(found(hsReport), (std::set<Found>{{P::TLow, SpeedMode::Fm, PartKind::MasterCode}}));
    EXPECT_EQ(hsReport.parts.size(), 2u);
    EXPECT_EQ(reports[static_cast<std::size_t>(SpeedMode::Fm)].parts.size(), 1u);
}

} // namespace
} // namespace i2c::bus
