// The voltage of an open-drain line for drawing: released, it charges through the pull-up as
// an RC curve; pulled low, the driver discharges the bus capacitance as an exponential towards
// where its current meets the pull-up's (or, driven both ways, in a straight fall) down to the
// level the line settles at. The curves meet the line's edges at their 30 % and 70 % points.
#pragma once

#include "i2c/bus/edge_model.h"
#include "i2c/trace.h"

namespace i2c::bus {

struct LineElectrics {
    double vdd = 3.3;   // V
    double rcNs = 0;    // Rp · Cb; 0 for an instant rise
    double fallNs = 0;  // 70 % → 30 % of a straight fall; 0 for an instant fall
    double lowV = 0;    // where a pulled-down line settles
    // A push-pull line is driven up as well: a straight rise, 30 % → 70 % in this time. 0: the
    // pull-up's RC charge.
    double drivenRiseNs = 0;
    // An open-drain driver's fall: an exponential towards fallTowardV (at or below lowV) with
    // this time constant. 0: the straight fall of fallNs.
    double fallTauNs = 0;
    double fallTowardV = 0;
};

// Where the voltage lands in a chart lane: level = base + volts · scale.
struct VoltageLane {
    double base = 0;
    double scale = 1;
};

// A trace of straight segments in µs, from `from` to `to`, whose curves cross the line's
// reference points where its edges say.
Trace voltageTrace(const Line& line, const LineElectrics& electrics, const VoltageLane& lane,
                   Tick from, Tick to);

// The other way round: `drive` says when the line is pulled low (an edge to 0) and let go (to
// 1), each change instant; the voltage follows from there, whether or not it gets anywhere
// before the drive changes again.
Trace drivenVoltageTrace(const Line& drive, const LineElectrics& electrics, const VoltageLane& lane,
                         Tick from, Tick to);

// What the receivers read from a line driven so: a rise where the voltage reaches VIH (70 %),
// from where it last passed VIL (30 %); a fall where it reaches VIL, from where it last passed
// VIH. A release that is pulled low again before the line reaches VIH is never read high.
struct ReceivedLine {
    Line line;
    std::size_t unseenReleases = 0; // releases that never reached VIH
};
ReceivedLine receivedLine(const Line& drive, const LineElectrics& electrics, Tick to);

} // namespace i2c::bus
