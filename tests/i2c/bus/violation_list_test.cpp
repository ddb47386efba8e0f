// The list of violations keeps each parameter's first ones in time order, however many modes
// are judged at once: what High-speed mode's stretches find before their first byte shows their
// kind joins the High-speed judge's list in order, and no more of it than the list keeps.
#include "i2c/bus/timing_checker.h"

#include "../../support/hs_transfer.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

namespace i2c::bus {
namespace {

using test::HsTransfer;
using test::Pace;

// Transfers with a master code whose own low is too short for Fm, and transfers without one,
// each holding its data too long for High-speed mode at 100 pF.
TwoWireCapture faultyTransfers() {
    constexpr Pace shortLow{1000, 1600, 300};
    constexpr Pace longHold{200, 100, 100};
    HsTransfer t;
    for (int k = 0; k < 12; ++k) {
        t.start(1000);
        if (k % 3 != 0) {
            t.byte(0x09, true, shortLow).repeatedStart(shortLow, 800, 200);
        }
        t.byte(0x50 << 1, false, longHold).byte(0x3C + k, false, longHold).stop(longHold, 200);
    }
    return t.capture();
}

std::vector<TimingReport> judged(const TwoWireCapture& c, std::size_t kept) {
    CheckOptions options;
    options.samplePeriod = fromNs(1);
    options.maxViolations = kept;
    TimingCheck check(c.scl.initial, c.sda.initial,
                      {SpeedMode::Sm, SpeedMode::Fm, SpeedMode::FmPlus, SpeedMode::Hs, SpeedMode::UFm}, options);
    forEachChange(c, [&check](Tick, const Edge* scl, const Edge* sda) { check.step(scl, sda); });
    return check.takeAll();
}

using Listed = std::tuple<Parameter, Tick, Tick, SpeedMode, PartKind, Bound>;

std::vector<Listed> listed(const std::vector<Violation>& violations) {
    std::vector<Listed> out;
    for (const Violation& v : violations) {
        out.emplace_back(v.measurement.parameter, v.measurement.from, v.measurement.to, v.judgedAs, v.part, v.bound);
    }
    return out;
}

// The first `kept` of each parameter, in the list's order.
std::vector<Listed> firstOfEach(const std::vector<Violation>& all, std::size_t kept) {
    std::map<Parameter, std::size_t> seen;
    std::vector<Violation> out;
    for (const Violation& v : all) {
        if (seen[v.measurement.parameter]++ < kept) {
            out.push_back(v);
        }
    }
    return listed(out);
}

TEST(ViolationList, EachParameterKeepsItsFirstInTimeOrder) {
    const TwoWireCapture c = faultyTransfers();
    const std::vector<TimingReport> all = judged(c, 1000);
    for (const std::size_t kept : {1, 2, 5}) {
        const std::vector<TimingReport> few = judged(c, kept);
        ASSERT_EQ(few.size(), all.size());
        for (std::size_t m = 0; m < all.size(); ++m) {
            EXPECT_EQ(listed(few[m].violations), firstOfEach(all[m].violations, kept)) << m << ", " << kept;
            EXPECT_EQ(few[m].violationCount, all[m].violationCount);
            EXPECT_EQ(few[m].countOf, all[m].countOf);
        }
    }
    // High-speed mode's list holds both kinds of its stretches, several of each parameter.
    const TimingReport& hs = all[3];
    std::map<PartKind, std::size_t> kinds;
    for (const Violation& v : hs.violations) {
        ++kinds[v.part];
    }
    EXPECT_GE(kinds[PartKind::MasterCode], 8U);
    EXPECT_GE(kinds[PartKind::HighSpeed], 12U);
}

} // namespace
} // namespace i2c::bus
