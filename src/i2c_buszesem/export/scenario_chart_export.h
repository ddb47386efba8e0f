// The scenario chart as a file: what its save button and the command line write besides the
// picture.
#pragma once

#include "i2c/export/chart_export.h"
#include "i2c_buszesem/scenario_chart.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace i2c::buszesem {

// What the scenario chart's save button writes besides the picture: one wire per device line
// ("M1_SCL", …) and the bus's SCL and SDA, in µs.
ui::ChartExport scenarioChartExport(const ScenarioChart& chart,
                                    std::function<std::vector<QStringList>()> table = {});

} // namespace i2c::buszesem
