// A recorded transfer in one line of the user's language: "12,5 µs: 50h W, 2 bájt, ACK ACK ACK".
#pragma once

#include "i2c_meres/capture_analysis.h"

#include <QString>

namespace i2c::meres {

// `eightBit`: a 7-bit address as the byte on the bus ("A1h (R)"), as the student reads it.
QString transferText(const Transfer& t, bool eightBit = false);

} // namespace i2c::meres
