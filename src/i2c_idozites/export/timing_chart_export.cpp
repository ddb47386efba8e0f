/*
 * Pairs the SCL and SDA series of the timing chart with the low and high levels of their lanes and
 * passes the caller's table function on, even when it is empty.
 */
#include "i2c_idozites/export/timing_chart_export.h"

#include "i2c_idozites/timing_scene.h"

namespace i2c::idozites {

ui::ChartExport timingChartExport(std::function<std::vector<QStringList>()> table) {
    ui::ChartExport what;
    const LevelPair scl{sclLaneBase, sclLaneBase + laneHeight};
    const LevelPair sda{sdaLaneBase, sdaLaneBase + laneHeight};
    what.wires = {{"SCL", "lab_i2c_ido_scl", scl}, {"SDA", "lab_i2c_ido_sda", sda}};
    // One unit of the time axis is 1 µs.
    what.nanosecondsPerUnit = 1000;
    what.table = std::move(table);
    return what;
}

} // namespace i2c::idozites
