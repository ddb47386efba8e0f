#include "i2c/bus/clock_plan.h"
#include "i2c/bus/decoder.h"
#include "i2c/bus/edge_model.h"
#include "i2c/bus/line_voltage.h"

#include <gtest/gtest.h>

#include <cmath>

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

// What receivers read from a driven line: a rise from where the voltage passes VIL to where it
// reaches VIH, a fall the other way; a release pulled low again before VIH is never read high.
TEST(EdgeModel, ReceiversReadWhereTheVoltagePassesTheThresholds) {
    const double rc = 1000; // ns
    const LineElectrics e{3.3, rc, 100, 0.4};
    // Let go at 1 µs, pulled low at 11 µs, let go at 20 µs for only 0.5 µs.
    Line drive;
    drive.initial = false;
    drive.edges = {{fromUs(1), 0, true}, {fromUs(11), 0, false}, {fromUs(20), 0, true}, {fromUs(20.5), 0, false}};
    const ReceivedLine r = receivedLine(drive, e, fromUs(30));
    EXPECT_FALSE(r.line.initial);
    ASSERT_EQ(r.line.edges.size(), 2u);
    // From 0,4 V: 30 % after rc · ln(2,9 / 2,31), 70 % after rc · ln(2,9 / 0,99).
    const Edge& rise = r.line.edges[0];
    EXPECT_TRUE(rise.level);
    EXPECT_NEAR(toNs(rise.begin), 1000 + rc * std::log(2.9 / 2.31), 0.01);
    EXPECT_NEAR(toNs(rise.end()), 1000 + rc * std::log(2.9 / 0.99), 0.01);
    // The fall runs 0,4 · VDD in 100 ns: from VDD (nearly) to 70 % first, then to 30 %.
    const Edge& fall = r.line.edges[1];
    EXPECT_FALSE(fall.level);
    EXPECT_NEAR(toNs(fall.width), 100, 0.5);
    EXPECT_EQ(r.unseenReleases, 1u);
    // The drawing of the same drive crosses the thresholds where the receivers read them.
    const Trace v = drivenVoltageTrace(drive, e, {0, 1 / 3.3}, 0, fromUs(30));
    const Line drawn = lineOfTrace(v, {0, 1}, true);
    ASSERT_EQ(drawn.edges.size(), r.line.edges.size());
    for (std::size_t i = 0; i < drawn.edges.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(drawn.edges[i].begin), static_cast<double>(r.line.edges[i].begin), 2000) << i;
    }
    // Instant edges: what is driven is read.
    const ReceivedLine instant = receivedLine(drive, LineElectrics{3.3, 0, 0, 0}, fromUs(30));
    EXPECT_EQ(instant.line.edges, drive.edges);
    EXPECT_EQ(instant.unseenReleases, 0u);
    // A low that stays above VIL is never read: the line stays high.
    Line pulled;
    pulled.initial = true;
    pulled.edges = {{fromUs(1), 0, false}, {fromUs(5), 0, true}};
    const ReceivedLine never = receivedLine(pulled, LineElectrics{3.3, rc, 100, 1.2}, fromUs(10));
    EXPECT_TRUE(never.line.initial);
    EXPECT_TRUE(never.line.edges.empty());
}

} // namespace
} // namespace i2c::bus
