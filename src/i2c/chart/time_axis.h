// The time axis of a chart: the unit its span is read in (ns, µs, ms, s) and the ticks at a
// round step whose labels never touch, whatever font measures them.
#pragma once

#include "i2c/chart/chart_model.h"

#include <functional>
#include <vector>

namespace i2c {

enum class TimeUnit { Nanoseconds, Microseconds, Milliseconds, Seconds };

// How many microseconds one unit is, and its symbol ("ns", "µs", "ms", "s").
double microsecondsPer(TimeUnit unit);
const char* unitSymbol(TimeUnit unit);

// The largest unit the span (in µs) measures at least two of; nanoseconds below two µs.
TimeUnit unitForSpan(double spanUs);

struct TimeAxis {
    TimeUnit unit = TimeUnit::Microseconds;
    double step = 0;             // in the unit
    int decimals = 0;            // the labels' decimals, as the step needs
    std::vector<double> ticks;   // in µs, where they stand on the axis
    friend bool operator==(const TimeAxis&, const TimeAxis&) = default;
};

// A label's width in pixels: its value in the unit, with so many decimals, in that unit.
using LabelWidth = std::function<double(double value, int decimals, TimeUnit unit)>;

// The ticks of an axis drawn `pixels` wide: the finest round step (1, 2 or 5 times a power of
// ten of the unit) at which every two neighbouring labels, centred on their ticks, keep `gap`
// pixels between them.
TimeAxis timeAxisOf(const AxisRange& axis, double pixels, const LabelWidth& width, double gap);

} // namespace i2c
