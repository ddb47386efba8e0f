// The timing check in the program's words: values with their units, limits, a name and a
// one-line explanation for every parameter, and the verdict of a report.
#pragma once

#include "i2c/bus/speed_mode.h"
#include "i2c/bus/timing_checker.h"

#include <string>

namespace i2c::bus {

// "250 ns", "147,1 ns", "1,25 µs", "12,5 µs": ns below 1 µs, else µs; at most three significant
// decimals, trailing zeros dropped.
std::string formatTime(double ns);
// At most `decimals` decimals with a decimal comma, trailing zeros dropped: "966,7", "0,4".
std::string decimalComma(double v, int decimals);
// A number as C would print it, without trailing zeros ("5.5", "1e+06" never): for messages
// in English.
std::string formatNumberPlain(double v);
// "400 kHz", "3,4 MHz".
std::string formatFrequency(double hz);
std::string formatMeasured(Parameter p, double value);
// A measured interval: its value, or "< 1 minta (≤ 41,67 ns)" where it was shorter than a sample.
std::string measuredText(const Measurement& m);
// Whether a parameter cannot be read from the report's capture at all (tr and tf of a
// recording read at two levels).
bool unmeasurable(const TimingReport& report, Parameter p);
// Whether a parameter's worst value lies beyond its limit, but by less than a sample: the
// recording cannot tell whether it breaks it, and it is not reported as broken.
bool withinOneSample(const TimingReport& report, Parameter p);
// "≥ 1,3 µs", "≤ 400 kHz", "20 ns … 300 ns"; "—" for no limit.
std::string limitText(Parameter p, const Limit& limit);
// "SCL alacsony ideje", …
std::string parameterMeaning(Parameter p);
// Why a value beyond its bound is a fault, in one line.
std::string explanation(Parameter p, Bound bound);
// "tLOW = 1,25 µs < 1,3 µs (12,5 µs-nál): az SCL alacsony szakasza rövidebb a megengedettnél."
std::string violationLine(const Violation& v);
// "Az időzítés megfelel a gyors mód (Fm) előírásainak." or what breaks them.
std::string verdictText(const TimingReport& report);

} // namespace i2c::bus
