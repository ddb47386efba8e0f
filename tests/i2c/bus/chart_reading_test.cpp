#include "i2c/bus/chart_reading.h"

#include "i2c/bus/edge_model.h"

#include "bus_script.h"

#include <gtest/gtest.h>

namespace i2c::bus {
namespace {

const LevelPair sclLane{2, 3};
const LevelPair sdaLane{0, 1};

// A chart of the script's lines, drawn as stairs in µs.
struct ChartOf {
    explicit ChartOf(const TwoWireCapture& c)
        : scl(traceOfLine(c.scl, sclLane, 0, c.end)), sda(traceOfLine(c.sda, sdaLane, 0, c.end)) {}
    std::vector<ChartMark> marks() const { return chartMarks({&scl, sclLane, false}, {&sda, sdaLane, false}); }
    Trace scl, sda;
};

// Address 0x50 written, one data byte not acknowledged, STOP: 100 kbit/s, bit period 10 µs.
TwoWireCapture writeFrame() {
    test::BusScript s;
    s.wait(10000).start().byte(0x50 << 1).byte(0xA5, true).stop().wait(10000);
    return s.capture();
}

TEST(ChartReading, EveryRowOfAFrameStandsOnItsOwnStretch) {
    const std::vector<ChartMark> marks = ChartOf(writeFrame()).marks();
    ASSERT_EQ(marks.size(), 1u + 9 + 9 + 1);
    EXPECT_EQ(marks.front().row, startRow());
    EXPECT_EQ(marks[1].row, addressBitRow(Direction::Write, 7, true));
    EXPECT_EQ(marks[8].row, readWriteRow(Direction::Write));
    EXPECT_EQ(marks[9].row, ackRow(false));
    EXPECT_EQ(marks[18].row, ackRow(true));
    EXPECT_EQ(marks.back().row, stopRow());
    // START at 10 µs; the first bit's clock rises 10 µs after it (half a period to the fall, a
    // quarter to the data change, a quarter to the rise).
    EXPECT_DOUBLE_EQ(marks[0].at, 10);
    EXPECT_DOUBLE_EQ(marks[1].at, 20);
    for (std::size_t i = 1; i + 1 < marks.size(); ++i) {
        EXPECT_LE(marks[i - 1].to, marks[i].from) << i;
        EXPECT_LE(marks[i].from, marks[i].at) << i;
        EXPECT_LE(marks[i].at, marks[i].to) << i;
    }
    // A bit runs from the SCL fall before its rise to the one after it: 10 µs.
    EXPECT_DOUBLE_EQ(marks[2].to - marks[2].from, 10);
}

TEST(ChartReading, TimesFindTheirMarkAndStepFromBitToBit) {
    const std::vector<ChartMark> marks = ChartOf(writeFrame()).marks();
    EXPECT_EQ(markAt(marks, 0), -1) << "the idle bus before the START";
    EXPECT_EQ(markAt(marks, 10), 0);
    EXPECT_EQ(markAt(marks, 21), 1);
    EXPECT_EQ(markAt(marks, marks.back().to + 1), -1);
    EXPECT_EQ(markBeside(marks, 0, 1), 0);
    EXPECT_EQ(markBeside(marks, 10, 1), 1);
    EXPECT_EQ(markBeside(marks, 20, -1), 0);
    EXPECT_EQ(markBeside(marks, 10, -1), -1);
    EXPECT_EQ(markBeside(marks, marks.back().at, 1), -1);
}

TEST(ChartReading, AChartWithoutBothLanesOrWithoutAFrameHasNoMarks) {
    const Trace high{{0, 3, 0}, {50, 3, 0}};
    const Trace low{{0, 1, 0}, {50, 1, 0}};
    EXPECT_TRUE(chartMarks({&high, sclLane, false}, {nullptr, sdaLane, false}).empty());
    EXPECT_TRUE(chartMarks({&high, sclLane, false}, {&low, sdaLane, false}).empty());
    const Trace empty;
    EXPECT_TRUE(chartMarks({&empty, sclLane, false}, {&empty, sdaLane, false}).empty());
}

TEST(ChartReading, LevelsOfALane) {
    // A stair point's level runs from the point before it up to its own time.
    const Trace t{{0, 1, 0}, {4, 1, 0}, {4, 0, 0}, {8, 0, 0}};
    const std::pair<double, std::optional<bool>> levels[] = {
        {-1, std::nullopt}, {0, true}, {2, true}, {5, false}, {8, false}, {9, std::nullopt}};
    for (const auto& [time, level] : levels) {
        EXPECT_EQ(levelAt(t, sdaLane, time), level) << time;
    }
}

TEST(ChartReading, TableRowsFindTheirMarksByTimeOrInOrder) {
    const std::vector<ChartMark> marks = ChartOf(writeFrame()).marks();
    // In order: a row the chart does not show (a note) is skipped, the rest pair up.
    const std::vector<TableRow> rows = {{startRow(), {}},
                                        {BitRow{}, {}},
                                        {addressBitRow(Direction::Write, 7, true), {}},
                                        {addressBitRow(Direction::Write, 6, false), {}}};
    EXPECT_EQ(rowMarks(marks, rows), (std::vector<int>{0, -1, 1, 2}));
    // The same bit of a read is another element.
    EXPECT_EQ(rowMarks(marks, {{addressBitRow(Direction::Read, 7, true), {}}}), (std::vector<int>{-1}));
    // By time: the row's time lies in its mark; an element that disagrees finds nothing.
    const BitRow sixth = addressBitRow(Direction::Write, 6, true);
    EXPECT_EQ(rowMarks(marks, {{sixth, marks[2].at}, {sixth, marks[3].at}, {stopRow(), marks.back().at}}),
              (std::vector<int>{2, -1, static_cast<int>(marks.size()) - 1}));
}

} // namespace
} // namespace i2c::bus
