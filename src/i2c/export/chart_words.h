// The numbers a chart shows, in the user's language: the time axis's labels, the time under the
// pointer and the distance of two cursors ("12,35µs" / "12.35µs", "6,5 bitidő" / "6.5 bit
// periods"). Shared by the window's charts and the pictures they export.
#pragma once

#include "i2c/chart_readout.h"
#include "i2c/chart/time_axis.h"

#include <QString>

namespace i2c::ui {

// A time in µs with the decimals a step of `step` needs and the language's digit groups.
QString microsecondsText(double value, double step);
// A time axis's label: the value in its unit with so many decimals and the language's digit
// groups, a space, the unit ("1 200 µs", "1,200 µs", "0,25 ms").
QString timeAxisLabel(double value, int decimals, TimeUnit unit);
// The time under the pointer; `resolution` is the time one pixel covers.
QString readoutTimeText(double time, double resolution, TimeBase base);
// "t = 12,35µs".
QString readoutLine(double time, double resolution, TimeBase base);
// "Δt = 2,50µs   1/Δt = 400 kHz", or "Δt = 9 bitidő" on the packet charts.
QString cursorSpanWords(double from, double to, double resolution, TimeBase base);

} // namespace i2c::ui
