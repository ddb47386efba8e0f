#include "i2c_idozites/export/timing_chart_export.h"

#include "i2c_idozites/timing_scene.h"

namespace i2c::idozites {

ui::ChartExport timingChartExport(std::function<std::vector<QStringList>()> table) {
    ui::ChartExport what;
    const LevelPair scl{sclLaneBase, sclLaneBase + laneHeight};
    const LevelPair sda{sdaLaneBase, sdaLaneBase + laneHeight};
    what.wires = {{"SCL", "lab_i2c_ido_scl", scl}, {"SDA", "lab_i2c_ido_sda", sda}};
    what.nanosecondsPerUnit = 1000;
    // A dump has two levels: what it keeps of the drawn voltages is said in the file itself.
    what.vcdComment = QStringLiteral(
        "two levels only: each change stands at the midpoint of its edge, halfway between its 30 % and 70 % "
        "crossings; the lengths of the edges are not kept, so tr and tf cannot be read back (the VCD of the "
        "voltages keeps them), and the times "
        "measured between thresholds (tLOW, tHIGH, tHD;DAT, tSU;DAT, tVD, the conditions' set-up and hold) "
        "differ from the page's by up to half an edge each when this file is checked again");
    what.table = std::move(table);
    return what;
}

} // namespace i2c::idozites
