// A recording with one planted timing fault: a short transfer paced as its speed mode asks, one
// instance of one parameter made too short, and nothing else broken (the timing checker says so,
// or another instance is taken). The student names the parameter and shows where it is.
#pragma once

#include "i2c/bus/edge_model.h"
#include "i2c/bus/speed_mode.h"

#include <optional>
#include <vector>

namespace i2c::gyakorlas {

// The parameters a fault is planted in, and so the choices a student is offered: each can be
// made too short without breaking another. Not tSU;DAT: a data change late enough to break it
// comes later after the clock's fall than tVD;DAT allows in every mode (tLOW(min) is longer
// than tVD;DAT(max) + tSU;DAT(min)), so the checker rightly reports two faults.
inline constexpr bus::Parameter plantableParameters[] = {
    bus::Parameter::TLow, bus::Parameter::THigh, bus::Parameter::THdSta, bus::Parameter::TSuSto,
    bus::Parameter::TBuf};

struct TimingTask {
    bus::SpeedMode mode = bus::SpeedMode::Sm;
    int rate = 100000;      // bit/s
    std::vector<int> bytes; // on the bus, the address byte first
    bus::Parameter parameter = bus::Parameter::TLow;
    int instance = 0;   // which of its intervals, from the start
    double share = 0.7; // of the parameter's minimum it is made
    // The answer: the broken interval, in µs.
    double fromUs = 0;
    double toUs = 0;
    double measuredNs = 0;
    double limitNs = 0;

    friend bool operator==(const TimingTask&, const TimingTask&) = default;
};

// The recording the task draws.
bus::TwoWireCapture timingRecording(const TimingTask& task);

// The task with its fault planted and found by the checker; none where no instance of the
// parameter can be broken alone.
std::optional<TimingTask> plantedTiming(bus::SpeedMode mode, int rate, std::vector<int> bytes,
                                        bus::Parameter parameter, int firstInstance, double share);

} // namespace i2c::gyakorlas
