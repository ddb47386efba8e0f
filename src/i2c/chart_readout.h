// The texts of a chart's measuring tools: the time under the pointer and the distance of two
// cursors, in µs (with as many decimals as the zoom needs) or, on the packet charts, in bit
// periods.
#pragma once

#include <string>

namespace i2c {

// How a chart's time axis counts: µs, or a number of axis units per bit period.
struct TimeBase {
    double unitsPerBit = 0; // 0: the axis is in µs

    bool inBits() const { return unitsPerBit > 0; }
};

// "12,35µs" or "6,5 bitidő"; `resolution` is the time one pixel covers.
std::string readoutTime(double time, double resolution, TimeBase base);

// "Δt = 2,50µs   1/Δt = 400 kHz", or "Δt = 9 bitidő" on the packet charts.
std::string cursorSpanText(double from, double to, double resolution, TimeBase base);

// Three significant digits and the unit that fits: "400 kHz", "1,25 MHz", "33,3 Hz".
std::string frequencyText(double hertz);

} // namespace i2c
