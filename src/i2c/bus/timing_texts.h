// Values of the timing check with their units, as the texts still composed in Hungarian in the
// core write them (the user's language composes its own: i2c/export/timing_words.h), and what a
// report can and cannot tell.
#pragma once

#include "i2c/bus/speed_mode.h"
#include "i2c/bus/timing_checker.h"

#include <functional>
#include <string>

namespace i2c::bus {

// At most `decimals` decimals with a decimal comma, trailing zeros dropped: "966,7", "0,4".
std::string decimalComma(double v, int decimals);
// How a table writes a time in µs: by default with three decimals and a decimal comma; the
// window passes its language's way.
using TimeCell = std::function<std::string(double us)>;
std::string timeCell(const TimeCell& format, double us);
// A number as C would print it, without trailing zeros ("5.5", "1e+06" never): for messages
// in English.
std::string formatNumberPlain(double v);
// Whether a parameter cannot be read from the report's capture at all: the rises and falls of
// a line a recording holds at two levels only (tr and tf where neither line was a voltage).
bool unmeasurable(const TimingReport& report, Parameter p);
// Whether a parameter's worst value lies beyond its limit, but by less than a sample: the
// recording cannot tell whether it breaks it, and it is not reported as broken.
bool withinOneSample(const TimingReport& report, Parameter p);

} // namespace i2c::bus
