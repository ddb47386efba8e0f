#include "i2c_buszesem/export/scenario_chart_export.h"

namespace i2c::buszesem {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

ui::ChartExport scenarioChartExport(const ScenarioChart& chart, std::function<std::vector<QStringList>()> table) {
    ui::ChartExport what;
    for (const ScenarioLane& lane : chart.lanes) {
        what.wires.push_back({q(lane.wire), q(lane.series), lane.lane});
    }
    what.nanosecondsPerUnit = 1000;
    what.table = std::move(table);
    what.annotation.pecBeforeStop = chart.pecBeforeStop;
    return what;
}

} // namespace i2c::buszesem
