// How a chart's time axis counts, for its measuring tools: µs, or on the packet charts bit
// periods (their texts: i2c/export/chart_words.h).
#pragma once

namespace i2c {

// How a chart's time axis counts: µs, or a number of axis units per bit period.
struct TimeBase {
    double unitsPerBit = 0; // 0: the axis is in µs

    bool inBits() const { return unitsPerBit > 0; }
};

} // namespace i2c
