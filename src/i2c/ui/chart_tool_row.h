// The view tool buttons under a chart: copy, print and save (178 × 51 each) from the left, and on
// the result charts compress and stretch (62 × 51 each) ending at the right.
#pragma once

#include "i2c/export/chart_export.h"

#include <QString>

#include <functional>

class QWidget;

namespace i2c::ui {

class ChartActions;
class SignalChart;

struct ChartToolRow {
    QString stem;  // button names: stem + "nezetmasol", "nezetnyomtat", "nezetmentes",
                   // "tengelycsok", "tengelynov"
    int left = 0;  // x of the copy button
    int right = 0; // right edge of the stretch button
    int y = 0;
    bool timeScale = false;
};

void addChartTools(QWidget* page, SignalChart* chart, const ChartToolRow& row,
                   ChartActions& actions, std::function<ChartExport()> exportInfo);

} // namespace i2c::ui
