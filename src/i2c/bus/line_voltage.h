// The voltage of an open-drain line for drawing: released, it charges through the pull-up as
// an RC curve; pulled low, the driver's sink current discharges the bus capacitance in a
// straight fall down to the level the line settles at. The curves meet the line's edges at
// their 30 % and 70 % points.
#pragma once

#include "i2c/bus/edge_model.h"
#include "i2c/trace.h"

namespace i2c::bus {

struct LineElectrics {
    double vdd = 3.3;   // V
    double rcNs = 0;    // Rp · Cb; 0 for an instant rise
    double fallNs = 0;  // 70 % → 30 % at the drawn slope; 0 for an instant fall
    double lowV = 0;    // where a pulled-down line settles
};

// Where the voltage lands in a chart lane: level = base + volts · scale.
struct VoltageLane {
    double base = 0;
    double scale = 1;
};

// A trace of straight segments in µs, from `from` to `to`.
Trace voltageTrace(const Line& line, const LineElectrics& electrics, const VoltageLane& lane,
                   Tick from, Tick to);

} // namespace i2c::bus
