// What the window and the command line say of lines recorded as voltages, in the user's
// language: the thresholds they were read at and how their low level was judged.
#pragma once

#include "i2c_meres/capture_analysis.h"

#include <QString>

namespace i2c::meres {

// The lines read as voltages, at which VDD and thresholds: "SCL és SDA: feszültség, VDD 3,29 V
// (mért), VIL 0,99 V, VIH 2,3 V" where both were read alike, else one phrase a line; empty
// where neither was.
QString analogLinesText(const capture::Recording& recording);
// "VOL: az SCL alacsony szintje 0,75 V, legfeljebb 0,66 V lehet (VIL − 0,1 VDD; VOL(max) 0,4 V)"
QString lowLevelText(const LowLevelCheck& check);
// The timing's verdict, a sentence added for each line whose low level keeps no noise margin.
QString verdictWithLowLevels(const QString& verdict, const std::vector<LowLevelCheck>& checks);

} // namespace i2c::meres
