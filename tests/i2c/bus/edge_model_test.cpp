#include "i2c/bus/clock_plan.h"
#include "i2c/bus/decoder.h"
#include "i2c/bus/edge_model.h"
#include "i2c/bus/line_voltage.h"

#include <gtest/gtest.h>

namespace i2c::bus {
namespace {

const LevelPair lane{1.1, 1.9};

TEST(EdgeModel, StairTraceChangesWhereItJumps) {
    // The level of a point holds from the previous point's time.
    const Trace t = {{0, 1.9, 0}, {3, 1.9, 0}, {7, 1.1, 0}, {8, 1.9, 0}, {8, 1.9, 0}, {9, 1.1, 0}};
    const Line line = lineOfTrace(t, lane, false);
    EXPECT_TRUE(line.initial);
    EXPECT_EQ(line.edges, (std::vector<Edge>{{fromUs(3), 0, false}, {fromUs(7), 0, true}, {fromUs(8), 0, false}}));
}

TEST(EdgeModel, SlopedTraceChangesBetweenItsThirtyAndSeventyPercentPoints) {
    // A ramp from low to high over 1 µs crosses 30 % at 0.3 µs and 70 % at 0.7 µs.
    const Trace t = {{0, 1.1, 0}, {2, 1.1, 0}, {3, 1.9, 0}, {5, 1.9, 0}, {5.5, 1.1, 0}, {6, 1.1, 0}};
    const Line line = lineOfTrace(t, lane, true);
    EXPECT_FALSE(line.initial);
    ASSERT_EQ(line.edges.size(), 2u);
    EXPECT_EQ(line.edges[0].begin, fromUs(2.3));
    EXPECT_EQ(line.edges[0].end(), fromUs(2.7));
    EXPECT_TRUE(line.edges[0].level);
    EXPECT_EQ(line.edges[1].begin, fromUs(5.15));
    EXPECT_EQ(line.edges[1].width, fromUs(0.2));
    // A ramp that turns back inside the band is no change.
    const Trace glitch = {{0, 1.1, 0}, {1, 1.6, 0}, {2, 1.1, 0}};
    EXPECT_TRUE(lineOfTrace(glitch, lane, true).edges.empty());
}

TEST(EdgeModel, LineBackToStairTrace) {
    Line line;
    line.edges = {{fromUs(2), 0, false}, {fromUs(5), 0, true}};
    const Trace t = traceOfLine(line, lane, 0, fromUs(10));
    EXPECT_EQ(t, (Trace{{0, 1.9, useSeriesColour}, {2, 1.9, useSeriesColour}, {5, 1.1, useSeriesColour},
                        {10, 1.9, useSeriesColour}}));
    EXPECT_EQ(lineOfTrace(t, lane, false).edges, line.edges);
}

TEST(EdgeModel, VoltageCrossesTheThresholdsAtTheEdges) {
    // A synthesised transfer drawn as voltages reads back as the same edges.
    const ClockPlan plan = planClock(SpeedMode::Fm, 400000, fromNs(0.8473 * 250), fromNs(80));
    std::vector<bool> bits;
    appendFrame(bits, 0xAA, false);
    const TwoWireCapture c = synthesiseTransfer(bits, plan, false);
    const LineElectrics e{3.3, 250, 80};
    const Trace v = voltageTrace(c.scl, e, {0, 1 / 3.3}, 0, c.end);
    const Line back = lineOfTrace(v, {0, 1}, true);
    ASSERT_EQ(back.edges.size(), c.scl.edges.size());
    for (std::size_t i = 0; i < back.edges.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(back.edges[i].begin), static_cast<double>(c.scl.edges[i].begin), 2000) << i;
        EXPECT_NEAR(static_cast<double>(back.edges[i].width), static_cast<double>(c.scl.edges[i].width), 2000) << i;
    }
    EXPECT_TRUE(keepsAscendingTime(v));
}

} // namespace
} // namespace i2c::bus
