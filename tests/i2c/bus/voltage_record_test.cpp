#include "i2c/bus/voltage_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace i2c::bus {
namespace {

// A line kept in a few values: the runs grow, the extremes stay, and a view draws at most two
// points a column.
TEST(VoltageRecord, KeepsItsExtremesInBoundedMemory) {
    struct Case {
        std::size_t samples, maxValues, run;
    };
    for (const Case& c :
         {Case{50, 64, 1}, Case{64, 64, 2}, Case{1000, 64, 32}, Case{100000, 1024, 256}}) {
        SCOPED_TRACE(c.samples);
        VoltageRecord r({0, 1e6L}, c.maxValues); // 1 µs a sample
        std::vector<float> v(c.samples, 1.0F);
        v[c.samples / 3] = 3.7F;  // an overshoot of one sample
        v[c.samples / 2] = -0.5F; // an undershoot
        v[c.samples / 4] = NAN;
        for (std::size_t at = 0; at < v.size(); at += 7) {
            r.add(std::span<const float>(v).subspan(at, std::min<std::size_t>(7, v.size() - at)));
        }
        EXPECT_EQ(r.samples(), c.samples);
        EXPECT_EQ(r.run(), c.run);
        const Trace whole = r.trace(0, static_cast<double>(c.samples), {0, 1}, 0, 0);
        const auto [low, high] = std::minmax_element(
            whole.begin(), whole.end(),
            [](const TracePoint& a, const TracePoint& b) { return a.level < b.level; });
        EXPECT_FLOAT_EQ(static_cast<float>(high->level), 3.7F);
        EXPECT_FLOAT_EQ(static_cast<float>(low->level), -0.5F);
        EXPECT_NEAR(high->time, static_cast<double>(c.samples / 3), static_cast<double>(c.run));
        const Trace view = r.trace(0, static_cast<double>(c.samples), {2, 0.5}, 20, 0);
        EXPECT_LE(view.size(), 2U * 22U);
        EXPECT_TRUE(std::any_of(view.begin(), view.end(),
                                [](const TracePoint& p) { return p.level == 2 + 0.5 * 3.7F; }));
    }
}

} // namespace
} // namespace i2c::bus
