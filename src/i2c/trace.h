// One trace of a chart: points kept in ascending time, drawn as an inverted staircase.
#pragma once

#include "i2c/colour.h"

#include <vector>

namespace i2c {

struct TracePoint {
    double time = 0;
    double level = 0;
    Colour colour = useSeriesColour;

    friend bool operator==(const TracePoint&, const TracePoint&) = default;
};

using Trace = std::vector<TracePoint>;

// Inserts after every point whose time is less than or equal to the new one, so points
// added at one time keep the order in which they came and form a vertical edge.
void addPointAt(Trace& trace, double time, double level, Colour colour);

// addPointAt with the number of points already there as the time.
void appendPoint(Trace& trace, double level, Colour colour);

// True when no point's time is below its predecessor's.
bool keepsAscendingTime(const Trace& trace);

} // namespace i2c
