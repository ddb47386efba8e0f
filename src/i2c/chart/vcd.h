// Value change dumps (IEEE 1364 VCD) of chart traces, for logic-analyzer software.
#pragma once

#include "i2c/levels.h"
#include "i2c/trace.h"

#include <string>
#include <vector>

namespace i2c {

struct VcdWire {
    std::string name;   // "SCL", "SDA", "MASTER", "SLAVE", "SAMPLE"
    const Trace* trace; // drawn by the stair rule
    LevelPair lane;     // a level above the lane's middle is 1
    bool sloped = false; // straight segments: a change where the ramp crosses its thresholds
};

struct VcdOptions {
    double nanosecondsPerUnit = 1000; // chart time unit in ns: 1000 for µs charts
    double endTime = 0;               // the chart's end, in chart units
    std::string comment;              // written as a $comment when not empty
};

// The text is ASCII, as the standard asks: the callers transliterate their names and comment,
// and any byte beyond ASCII that is left is dropped. Times are shifted so the earliest point is
// at 0; every value is 0 or 1; a change that would
// fall within one tick of the previous change on the same wire is moved to the next tick, so
// that no mark vanishes; the dump ends with a timestamp at the chart's end.
std::string writeVcd(const std::vector<VcdWire>& wires, const VcdOptions& options);

struct VcdVoltage {
    std::string name;
    const Trace* volts; // straight segments, in volts; several points at one time: the last holds
};

// The voltages as real variables (timescale 1 ps): each trace sampled every `stepPs` along its
// segments from the earliest point to the chart's end, and written to the millivolt where that
// changes, so that a reader holding each value to the next change finds the samples again.
std::string writeVoltageVcd(const std::vector<VcdVoltage>& lines, const VcdOptions& options,
                            long long stepPs);

} // namespace i2c
