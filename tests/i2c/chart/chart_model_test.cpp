#include "i2c/chart/chart_geometry.h"
#include "i2c/chart/chart_model.h"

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
    } catch (const AxisRangeRefused& e) {
        EXPECT_TRUE(e.minimumWritten);
    }
    try {
        m.setLeftRange(0, 4);
        m.setLeftMaximum(-1);
        FAIL() << "no error";
    } catch (const AxisRangeRefused& e) {
        EXPECT_FALSE(e.minimumWritten);
    }
}

TEST(ChartModel, OrderedWritesMoveARangePastTheOldOne) {
    ChartModel m;
    m.setBottomRange(0, 120);
    m.setBottomRange(500, 900); // minimum above the old maximum: maximum is written first
    EXPECT_EQ(m.bottomAxis(), (AxisRange{500, 900}));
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
    EXPECT_EQ(ticks[1] - ticks[0], 500);
    EXPECT_LE(ticks.back(), 2295);
    EXPECT_TRUE(tickPositions({5, 5}, 700, 80).empty());
}

TEST(ChartGeometry, MappingPutsLevelsUpward) {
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
// Dimension labels stand above their bracket's end ticks, inside the plot, and never on one
// another: one in the way moves the next beside it, as near its bracket as room allows.
TEST(ChartGeometry, LabelsStandClearOfTheirBracketsAndOfEachOther) {
    const auto overlap = [](const PixelRect& a, const PixelRect& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    struct Case {
        const char* name;
        std::vector<LabelRequest> requests;
        std::vector<bool> placed;
    };
    const Case cases[] = {
        {"alone, centred", {{100, 200, 50, 60, 12}}, {true}},
        {"two on one row", {{100, 200, 50, 80, 12}, {120, 180, 50, 80, 12}}, {true, true}},
        {"rows apart", {{100, 200, 50, 80, 12}, {100, 200, 80, 80, 12}}, {true, true}},
        {"at the plot's edge", {{0, 10, 50, 80, 12}, {490, 500, 50, 80, 12}}, {true, true}},
        {"a row with no room left",
         {{0, 500, 50, 160, 12}, {0, 500, 50, 160, 12}, {0, 500, 50, 160, 12}, {0, 500, 50, 160, 12}},
         {true, true, true, false}},
    };
    for (const Case& c : cases) {
        const std::vector<std::optional<PixelRect>> places = placeLabels(c.requests, 0, 500);
        ASSERT_EQ(places.size(), c.requests.size()) << c.name;
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].has_value(), c.placed[i]) << c.name << " " << i;
            if (!places[i]) {
                continue;
            }
            const PixelRect& p = *places[i];
            EXPECT_LE(p.top + p.height, c.requests[i].y - 4) << c.name; // above the end ticks
            EXPECT_GE(p.left, 0) << c.name;
            EXPECT_LE(p.left + p.width, 500) << c.name;
            for (std::size_t j = 0; j < i; ++j) {
                if (places[j]) {
                    EXPECT_FALSE(overlap(p, *places[j])) << c.name << " " << i << " on " << j;
                }
            }
        }
    }
    // Alone, a label is centred over its bracket.
    const auto alone = placeLabels({{100, 200, 50, 60, 12}}, 0, 500);
    EXPECT_DOUBLE_EQ(alone[0]->left, 120);
}

// A label keeps off the markers' strokes (another bracket, an extension line running up through
// its row): it moves beside them, as near its bracket as it can; where its whole row is crossed it
// still stands, clear of the other labels. The rectangles of no two labels overlap.
TEST(ChartGeometry, LabelsKeepOffTheMarkersStrokes) {
    const auto overlap = [](const PixelRect& a, const PixelRect& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    // A label over the bracket 100…200 at y 50 stands in the row 33…45.
    const PixelRect lineThroughTheCentre{150, 0, 1, 50};
    const PixelRect bracketAbove{60, 36, 100, 9};
    struct Case {
        const char* name;
        std::vector<LabelRequest> requests;
        std::vector<PixelRect> obstacles;
        bool clearOfObstacles;
        double left; // of the first label
    };
    const Case cases[] = {
        {"nothing in the way", {{100, 200, 50, 60, 12}}, {}, true, 120},
        {"an extension line through its centre", {{100, 200, 50, 60, 12}}, {lineThroughTheCentre}, true, 86},
        {"another bracket in its row", {{100, 200, 50, 60, 12}}, {bracketAbove}, true, 164},
        {"a line below its row", {{100, 200, 50, 60, 12}}, {{150, 46, 1, 40}}, true, 120},
        {"a row crossed everywhere", {{100, 200, 50, 60, 12}}, {{0, 40, 500, 1}}, false, 120},
        {"two labels and a line", {{100, 200, 50, 60, 12}, {110, 190, 50, 60, 12}}, {lineThroughTheCentre}, true, 86},
    };
    for (const Case& c : cases) {
        const std::vector<std::optional<PixelRect>> places = placeLabels(c.requests, 0, 500, c.obstacles);
        ASSERT_EQ(places.size(), c.requests.size()) << c.name;
        ASSERT_TRUE(places[0]) << c.name;
        EXPECT_DOUBLE_EQ(places[0]->left, c.left) << c.name;
        for (std::size_t i = 0; i < places.size(); ++i) {
            ASSERT_TRUE(places[i]) << c.name << " " << i;
            for (const PixelRect& o : c.obstacles) {
                EXPECT_EQ(overlap(*places[i], o), !c.clearOfObstacles) << c.name << " " << i;
            }
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(overlap(*places[i], *places[j])) << c.name << " " << i << " on " << j;
            }
        }
    }
}

} // namespace i2c
