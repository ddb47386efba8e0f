// A chart read back as a bus: its SCL and SDA lanes go through the decoder, so that every chart
// of the program (packet frames in half bit periods, transactions, scenarios and recordings in
// µs) can name the protocol element and bit under a time, step from bit to bit, and find the
// rows of its bit table.
#pragma once

#include "i2c/bit_rows.h"
#include "i2c/bus/edge_model.h"
#include "i2c/element_kind.h"
#include "i2c/levels.h"
#include "i2c/trace.h"

#include <optional>
#include <string>
#include <vector>

namespace i2c::bus {

// One row of the bus's bit table as the chart shows it: the time it is read at (the SCL rise of a
// bit, the instant of a condition) and the stretch of the axis that belongs to it.
struct ChartMark {
    double from = 0;
    double to = 0;
    double at = 0;
    BitRow row;
    ElementKind kind = ElementKind::Plain;

    friend bool operator==(const ChartMark&, const ChartMark&) = default;
};

struct ChartLane {
    const Trace* trace = nullptr;
    LevelPair lane;
    bool sloped = false;
};

// The marks in time order; a bit runs from the SCL fall before its rise to the one after it, a
// START from as long before it as the time to the next fall, a STOP from the end of the row
// before it as long after it.
std::vector<ChartMark> chartMarks(const ChartLane& scl, const ChartLane& sda);
// The same read from the lines themselves (times in µs).
std::vector<ChartMark> captureMarks(const TwoWireCapture& capture);

// The mark whose stretch holds the time; -1 where none does.
int markAt(const std::vector<ChartMark>& marks, double time);

// The mark after (step 1) or before (step -1) a time, by the time it is read at; -1 at the ends.
int markBeside(const std::vector<ChartMark>& marks, double time, int step);

// The level of a lane at a time, as a bit (above the lane's middle is 1); none before the first
// point or after the last.
std::optional<bool> levelAt(const Trace& trace, const LevelPair& lane, double time);

// A bit table's row as a linked chart reads it: the element it shows, and its time (µs) where
// the table has a time column.
struct TableRow {
    BitRow row;
    std::optional<double> at;
};

// For each table row, the mark it shows, or -1: by time where it has one, otherwise in order,
// rows of the same element paired up.
std::vector<int> rowMarks(const std::vector<ChartMark>& marks, const std::vector<TableRow>& rows);

} // namespace i2c::bus
