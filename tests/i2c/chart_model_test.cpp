#include "i2c/chart_geometry.h"
#include "i2c/chart_model.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace i2c {
namespace {

TEST(ChartModel, RefusesAnInvertedAxisAndKeepsTheOldRange) {
    ChartModel m;
    m.setBottomRange(0, 120);
    EXPECT_THROW(m.setBottomMinimum(121), std::invalid_argument);
    EXPECT_THROW(m.setBottomMaximum(-1), std::invalid_argument);
    EXPECT_THROW(m.setBottomRange(10, 5), std::invalid_argument);
    EXPECT_EQ(m.bottomAxis(), (AxisRange{0, 120}));
    try {
        m.setLeftMinimum(5);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("minimuma"), std::string::npos);
    }
}

TEST(ChartModel, OrderedWritesMoveARangePastTheOldOne) {
    ChartModel m;
    m.setBottomRange(0, 120);
    m.setBottomRange(500, 900); // minimum above the old maximum: maximum is written first
    EXPECT_EQ(m.bottomAxis(), (AxisRange{500, 900}));
    // Here the minimum can go first: -20 lies below the old maximum of 900, so the range between
    // the two writes is -20 to 900.
    m.setBottomRange(-20, 2295);
    EXPECT_EQ(m.bottomAxis(), (AxisRange{-20, 2295}));
    m.panBottom(100);
    EXPECT_EQ(m.bottomAxis(), (AxisRange{80, 2395}));
}

TEST(ChartModel, SeriesTakePenWidthFromTheStyle) {
    ChartModel signal;
    EXPECT_EQ(signal.addSeries("x_sorajel", false, 0x935620).penWidth, 2);
    ChartModel mini(ChartModel::Style::MiniPattern);
    EXPECT_EQ(mini.addSeries("x_s", false, 0xB78709).penWidth, 1);
    EXPECT_FALSE(mini.clipsToAxes());
    EXPECT_NE(signal.findSeries("x_sorajel"), nullptr);
    EXPECT_EQ(signal.findSeries("nope"), nullptr);
}

TEST(ChartGeometry, MicrosecondLabels) {
    // Rounding comes before the sign and the grouping: -0.4 becomes 0 without a minus, and 999.5
    // becomes 1000 and so gains a group space.
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0µs"},          {-0.4, "0µs"},       {999.5, "1 000µs"}, {1200, "1 200µs"},
        {-20, "-20µs"},      {2295, "2 295µs"},   {1234567, "1 234 567µs"},
    };
    for (const auto& [value, label] : cases) {
        EXPECT_EQ(microsecondsLabel(value), label) << value;
    }
}

TEST(ChartGeometry, TicksAtRoundStepsInsideTheRange) {
    const std::vector<double> ticks = tickPositions({-20, 2295}, 700, 80);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front(), 0);
    // Over 700 pixels for 2315 units, a step of 500 puts ticks about 151 pixels apart; 200 would
    // give about 60, less than the 80 passed in.
    EXPECT_EQ(ticks[1] - ticks[0], 500);
    EXPECT_LE(ticks.back(), 2295);
    EXPECT_TRUE(tickPositions({5, 5}, 700, 80).empty());
}

TEST(ChartGeometry, MappingPutsLevelsUpward) {
    // Pixel rows grow downward, so level 0 sits at the bottom edge, 10 + 40 = 50, and level 4 at
    // the top, 10.
    const PlotMapping map{{10, 10, 100, 40}, {0, 10}, {0, 4}};
    EXPECT_EQ(map.x(0), 10);
    EXPECT_EQ(map.x(10), 110);
    EXPECT_EQ(map.y(0), 50);
    EXPECT_EQ(map.y(4), 10);
    EXPECT_DOUBLE_EQ(map.timePerPixel(), 0.1);
}

} // namespace
} // namespace i2c

namespace i2c {
namespace {

TEST(ChartGeometry, LabelsCarryTheDecimalsTheirStepNeeds) {
    // The step decides the decimals, not the value: 3 at a step of 0.2 reads "3,0µs" to match its
    // neighbours.
    const struct {
        double value, step;
        const char* text;
    } cases[] = {
        {1200, 200, "1 200µs"}, {2.5, 0.5, "2,5µs"}, {0.04, 0.02, "0,04µs"}, {-0.5, 0.5, "-0,5µs"},
        {1234.5, 0.5, "1 234,5µs"}, {3, 0.2, "3,0µs"}, {0.001, 0.001, "0,001µs"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(microsecondsLabel(c.value, c.step), c.text) << c.value << ' ' << c.step;
    }
    EXPECT_EQ(decimalsForStep(1), 0);
    EXPECT_EQ(decimalsForStep(0.05), 2);
}

} // namespace
} // namespace i2c
