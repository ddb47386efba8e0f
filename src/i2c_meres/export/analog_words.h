// What the window and the command line say of lines recorded as voltages, in the user's
// language: the thresholds they were read at and how their low level was judged.
#pragma once

#include "i2c_meres/capture_analysis.h"

#include <QString>

namespace i2c::meres {

// "SCL: feszültség, VDD 3,29 V (a felvételből), VIL 0,99 V, VIH 2,3 V"
QString analogLineText(bool scl, const capture::AnalogLineRead& analog);
// "VOL: az SCL alacsony szintje 0,75 V, legfeljebb 0,66 V lehet (VIL − 0,1 VDD; VOL(max) 0,4 V)"
QString lowLevelText(const LowLevelCheck& check);

} // namespace i2c::meres
