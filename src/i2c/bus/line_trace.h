// A line of the edge model as a chart trace in µs: exact where the view holds few changes, and
// where it holds more than the chart has pixel columns, one vertical stroke per busy column
// (its lowest and highest level), so that ten million edges draw as fast as a thousand.
#pragma once

#include "i2c/bus/edge_model.h"
#include "i2c/bus/frame_table.h"
#include "i2c/levels.h"
#include "i2c/trace.h"

#include <vector>

namespace i2c::bus {

// A stair trace between two times, each stretch coloured by the element under way where it
// begins (empty spans: the series' own colour).
Trace colouredTrace(const Line& line, const LevelPair& lane, const std::vector<ElementSpan>& spans, Tick from,
                    Tick to);

// The same within `columns` pixel columns: a column with more than one change becomes a stroke
// over both levels in the colour of where it begins.
Trace decimatedTrace(const Line& line, const LevelPair& lane, const std::vector<ElementSpan>& spans, Tick from,
                     Tick to, int columns);

} // namespace i2c::bus
