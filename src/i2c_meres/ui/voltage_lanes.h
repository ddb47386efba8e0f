// A recording's voltages on its chart: the voltage series and the dashed VDD, VIH and VIL of
// each lane, added to the chart once and drawn for each view. Where a line was read as a
// voltage its levels, as the receivers read them, stay beneath it thin and grey.
#pragma once

#include "i2c_meres/capture_analysis.h"

#include <QString>

namespace i2c::ui {
class SignalChart;
}

namespace i2c::meres {

inline constexpr const char* sdaVoltageSeries = "lab_i2c_meres_sda_v";
inline constexpr const char* sclVoltageSeries = "lab_i2c_meres_scl_v";
inline constexpr int voltageReferenceCount = 6; // three a lane
QString voltageReferenceSeries(int i);          // "lab_i2c_meres_ref0" …

// After the level series: the voltages are drawn over them.
void addVoltageSeries(ui::SignalChart& chart);
// The view of `a` (none: nothing) at the chart's width.
void drawVoltages(ui::SignalChart& chart, const CaptureAnalysis* a);

} // namespace i2c::meres
