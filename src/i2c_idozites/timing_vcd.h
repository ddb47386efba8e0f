// The timing page's drawing as a value change dump of its voltages: SCL and SDA as real
// variables sampled at the drawing's resolution beside the supply they were drawn at, for a
// reader of voltages to measure again.
#pragma once

#include "i2c_idozites/timing_scene.h"

#include <string>

namespace i2c::idozites {

// A lane's trace in volts: its 0 V at the lane's base, VDD laneHeight above it.
Trace laneVolts(const Trace& lane, double laneBase, double vdd);

// The drawing's resolution: a two-thousandth of its clock period, down to 1, 2 or 5 times a
// power of ten picoseconds (at least 1 ps).
bus::Tick timingVcdStep(const TimingScene& s);

// The drawn voltages of SCL and SDA, one sample each timingVcdStep, and the supply as a third
// variable, VDD; `comment` in the header.
std::string timingVoltageVcd(const TimingScene& s, const std::string& comment);

} // namespace i2c::idozites
