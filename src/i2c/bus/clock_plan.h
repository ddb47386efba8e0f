// How a master paces the bus at a bit rate within a speed mode: SCL low and high split as the
// mode's minimums tLOW : tHIGH, SDA changed tHD;DAT after SCL has fallen, and the times around
// START and STOP; the edges taken out of the period, or, where the master waits for them, added.
#pragma once

#include "i2c/bus/bus_time.h"
#include "i2c/bus/edge_model.h"
#include "i2c/bus/speed_mode.h"

#include <cstdint>
#include <vector>

namespace i2c::bus {

struct ClockPlan {
    Tick low = 0, high = 0;   // between reference points (fall end → rise begin, rise end → fall begin)
    Tick rise = 0, fall = 0;  // 30 % ↔ 70 % of VDD
    Tick hold = 0;            // SDA changes this long after SCL's fall has ended
    Tick hdSta = 0, suSta = 0, suSto = 0, buf = 0;
    // From a transmitter's switch of SDA to the first threshold its edge passes (a release to
    // 30 %, a pull to 70 %): where it is 0, the times above place SDA's edges themselves.
    Tick sdaRiseLead = 0, sdaFallLead = 0;

    Tick period() const { return low + high + rise + fall; }
};

// The period is 1 / rate; where slow edges leave no room for whole swings, the clock slows
// down instead. A rate of 0 or less is taken as the mode's maximum.
ClockPlan planClock(SpeedMode mode, double bitsPerSecond, Tick rise, Tick fall);

// What a master counts for a rate, as if the edges took no time: the period split between low
// and high in the proportion of the mode's minimums, neither below its minimum.
struct MasterCounts {
    Tick low = 0, high = 0;
};
MasterCounts masterCounts(SpeedMode mode, double bitsPerSecond);

// A line's edges as the driver makes them: each between its thresholds (30 % ↔ 70 %), and the
// lead from the driver's switch to the first threshold it passes (a release to 30 %, a pull to
// 70 %).
struct EdgeTiming {
    Tick rise = 0, fall = 0;
    Tick riseLead = 0, fallLead = 0;
};

// A master that synchronises (clock synchronisation): it counts its low from where SCL has
// fallen to VIL and its high from where SCL has risen to VIH, so tLOW and tHIGH are never below
// its counts and every edge lengthens the period by the time the line takes.
ClockPlan planSynchronisedClock(SpeedMode mode, double bitsPerSecond, const EdgeTiming& edges);
// A master that drives both edges and keeps its own counts from its own switching (a push-pull
// bus): the period is exactly 1 / rate, and the edges take their time out of the phases.
ClockPlan planDrivenClock(SpeedMode mode, double bitsPerSecond, const EdgeTiming& edges);

// One transfer as a master and its slave put it on the bus: START, every bit clocked in order
// (acknowledge bits included), STOP; with nextStart the START of the next transfer follows
// after the bus-free time, held until SCL falls.
TwoWireCapture synthesiseTransfer(const std::vector<bool>& bits, const ClockPlan& plan,
                                  bool nextStart);

// The bits of a byte, most significant first, followed by its acknowledge bit.
void appendFrame(std::vector<bool>& bits, int byte, bool nack);

} // namespace i2c::bus
