// The reference levels a line's voltage is drawn with: VDD, VIH = 0,7 VDD and VIL = 0,3 VDD as
// dashed lines across the time axis, so that a drawn bus and a recorded one read alike.
#pragma once

#include "i2c/bus/line_voltage.h"
#include "i2c/colour.h"
#include "i2c/trace.h"

#include <string>
#include <vector>

namespace i2c::bus {

struct ReferenceLine {
    std::string name; // "SCL VIL", …
    double level = 0;
    Colour colour = 0;
    Trace points; // across the time axis
};

// The three lines of one lane ("SCL" or "SDA"), VDD first, from `fromUs` to `toUs`.
std::vector<ReferenceLine> referenceLines(const std::string& lane, const VoltageLane& place,
                                          double vdd, double fromUs, double toUs);

} // namespace i2c::bus
