// The transaction drawn with the timing of its speed mode: the idealised drawing's time axis is
// remapped phase by phase (SCL low and high as the mode's minimums tLOW : tHIGH scaled to the
// period, SDA changing tHD;DAT after SCL has fallen) and the bus lines get finite edges. The
// timing checker's verdict covers either drawing.
#pragma once

#include "i2c/bus/clock_plan.h"
#include "i2c/bus/timing_checker.h"
#include "i2c_advetszim/waveform.h"

namespace i2c {

struct RealTiming {
    bus::SpeedMode mode = bus::SpeedMode::Sm;
    bus::ClockPlan plan;
};

// The mode follows the rate (the slowest that admits it); the edges take half the mode's
// largest rise and fall time, as on a well-sized bus.
RealTiming realTimingFor(int bitRate);

// Remaps every trace of both charts and the axis; SDA and SCL become straight-segment traces
// whose ramps cross 30 % and 70 % of their lane a rise or fall time apart.
TransactionCharts applyRealTiming(const TransactionCharts& ideal, double bitTime, const RealTiming& timing);

// The run's two charts: idealised, or with real timing.
TransactionCharts drawTransaction(const Transaction& run, bool realTiming);

// The two lines of the Master/Slave chart as the edge model.
bus::TwoWireCapture chartCapture(const TransactionCharts& charts, bool sloped);

// The checker's verdict on a drawing, in the mode of the run's bit rate.
bus::TimingReport checkDrawnTiming(const TransactionCharts& charts, int bitRate, bool sloped);

} // namespace i2c
