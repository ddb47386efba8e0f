#include "i2c/chart/time_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace i2c {
namespace {

// A label as wide as its characters, 7 px each: "1 000 µs" with groups of three and the unit.
double fakeWidth(double value, int decimals, TimeUnit unit) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, std::abs(value));
    const std::string whole = std::string(digits).substr(0, std::string(digits).find('.'));
    const std::size_t groups = whole.size() > 3 ? (whole.size() - 1) / 3 : 0;
    const std::size_t characters = std::string(digits).size() + groups + (value < 0 ? 1 : 0) + 1 +
                                   (unit == TimeUnit::Seconds ? 1 : 2);
    return 7.0 * static_cast<double>(characters);
}

TEST(TimeAxis, TheSpanChoosesTheUnit) {
    const struct {
        double spanUs;
        TimeUnit unit;
    } cases[] = {
        {0.5, TimeUnit::Nanoseconds}, {1.99, TimeUnit::Nanoseconds}, {2, TimeUnit::Microseconds},
        {1200, TimeUnit::Microseconds}, {1999, TimeUnit::Microseconds}, {2000, TimeUnit::Milliseconds},
        {100000, TimeUnit::Milliseconds}, {1e6, TimeUnit::Milliseconds}, {2e6, TimeUnit::Seconds},
        {60e6, TimeUnit::Seconds},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unitForSpan(c.spanUs), c.unit) << c.spanUs;
    }
    EXPECT_STREQ(unitSymbol(TimeUnit::Microseconds), "µs");
    EXPECT_STREQ(unitSymbol(TimeUnit::Seconds), "s");
}

// Spans, widths → the unit, the step in it, the decimals and the first and last tick (µs); the
// labels of neighbouring ticks never touch.
TEST(TimeAxis, StepsLeaveRoomBetweenTheLabels) {
    const struct {
        AxisRange axis;
        double pixels;
        TimeUnit unit;
        double step;
        int decimals;
        double first, last;
    } cases[] = {
        {{0, 1200}, 739, TimeUnit::Microseconds, 200, 0, 0, 1200},      // a transaction's chart
        {{-20, 2295}, 700, TimeUnit::Milliseconds, 0.2, 1, 0, 2200},    // a little more than 2 ms
        {{0, 10}, 739, TimeUnit::Microseconds, 1, 0, 0, 10},            // the timing page
        {{0, 1.5}, 739, TimeUnit::Nanoseconds, 200, 0, 0, 1.4},         // under two µs: ns
        {{0, 1e6}, 739, TimeUnit::Milliseconds, 100, 0, 0, 1e6},        // a 1 s recording
        {{0, 1e6}, 300, TimeUnit::Milliseconds, 500, 0, 0, 1e6},        // the same, narrow
        {{0, 2.5e7}, 739, TimeUnit::Seconds, 2, 0, 0, 2.4e7},           // 25 s
        {{123456, 124456}, 739, TimeUnit::Microseconds, 200, 0, 123600, 124400}, // zoomed far in
        {{0, 1200}, 60, TimeUnit::Microseconds, 2000, 0, 0, 0},         // room for one label only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.axis.minimum) + ".." + std::to_string(c.axis.maximum) + " in " +
                     std::to_string(c.pixels) + " px");
        const TimeAxis axis = timeAxisOf(c.axis, c.pixels, fakeWidth, 12);
        EXPECT_EQ(axis.unit, c.unit);
        EXPECT_DOUBLE_EQ(axis.step, c.step);
        EXPECT_EQ(axis.decimals, c.decimals);
        ASSERT_FALSE(axis.ticks.empty());
        EXPECT_NEAR(axis.ticks.front(), c.first, 1e-6);
        EXPECT_NEAR(axis.ticks.back(), c.last, 1e-6);
        const double perUnit = microsecondsPer(axis.unit);
        const double pixelsPerUs = c.pixels / c.axis.span();
        for (std::size_t i = 1; i < axis.ticks.size(); ++i) {
            const double apart = (axis.ticks[i] - axis.ticks[i - 1]) * pixelsPerUs;
            const double halves = (fakeWidth(axis.ticks[i - 1] / perUnit, axis.decimals, axis.unit) +
                                   fakeWidth(axis.ticks[i] / perUnit, axis.decimals, axis.unit)) / 2;
            EXPECT_GE(apart, halves + 12) << axis.ticks[i];
        }
    }
}

TEST(TimeAxis, NoTicksForAnEmptyOrBrokenAxis) {
    EXPECT_TRUE(timeAxisOf({5, 5}, 700, fakeWidth, 12).ticks.empty());
    EXPECT_TRUE(timeAxisOf({0, 100}, 0, fakeWidth, 12).ticks.empty());
    EXPECT_TRUE(timeAxisOf({0, INFINITY}, 700, fakeWidth, 12).ticks.empty());
}

} // namespace
} // namespace i2c
