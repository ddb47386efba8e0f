// The timing chart as a file: what its save button and the command line write besides the
// picture.
#pragma once

#include "i2c/export/chart_export.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace i2c::idozites {

// What the timing chart's save button writes besides the picture: SCL and SDA as threshold
// crossings of their voltages, in µs; the table is the check's, where there is one.
ui::ChartExport timingChartExport(std::function<std::vector<QStringList>()> table = {});

} // namespace i2c::idozites
