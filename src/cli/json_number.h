#pragma once

#include "i2c/bus/bus_time.h"

#include <string>

namespace cli {

// JSON numbers as the shortest text that reads back the same; a whole number (most times in
// microseconds) as its digits, which is the same text found without the search for the shortest.
void appendNumber(std::string& out, double v);
void appendInteger(std::string& out, long long v);
// A time in microseconds, the same text appendNumber writes for bus::toUs(t): for the times of
// a recording (1 µs to 31 years) the digits of the whole picoseconds with the point put in.
void appendMicroseconds(std::string& out, i2c::bus::Tick t);

} // namespace cli
