// How a master paces the bus at a bit rate within a speed mode: SCL low and high split as the
// mode's minimums tLOW : tHIGH, the edges' own durations taken out of the period, SDA changed
// tHD;DAT after SCL has fallen, and the times around START and STOP.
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

    Tick period() const { return low + high + rise + fall; }
};

// The period is 1 / rate; where slow edges leave no room for whole swings, the clock slows
// down instead. A rate of 0 or less is taken as the mode's maximum.
ClockPlan planClock(SpeedMode mode, double bitsPerSecond, Tick rise, Tick fall);

// One transfer as a master and its slave put it on the bus: START, every bit clocked in order
// (acknowledge bits included), STOP; with nextStart the START of the next transfer follows
// after the bus-free time, held until SCL falls.
TwoWireCapture synthesiseTransfer(const std::vector<bool>& bits, const ClockPlan& plan,
                                  bool nextStart);

// The bits of a byte, most significant first, followed by its acknowledge bit.
void appendFrame(std::vector<bool>& bits, int byte, bool nack);

} // namespace i2c::bus
