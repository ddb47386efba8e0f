// The view tool buttons of a chart: copy, print and save (178 × 51 each) from the left under it,
// on the result charts compress and stretch (62 × 51 each) ending at the right, and between them
// the button that opens the chart in a window of its own (F11 on the chart does the same).
#pragma once

#include "i2c/export/chart_export.h"

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

namespace i2c::ui {

class ChartActions;
class SignalChart;

struct ChartToolRow {
    QString stem;  // button names: stem + "nezetmasol", "nezetnyomtat", "nezetmentes",
                   // "tengelycsok", "tengelynov", "ablak"
    int left = 0;  // x of the copy button
    int right = 0; // right edge of the stretch button
    int y = 0;
    bool timeScale = false;
};

// What a chart's own window needs of its page besides the chart: a page that draws a view at a
// time (a recording) draws the window's chart itself, as it is panned and zoomed; the others'
// runs are copied.
using ViewFollower = std::function<void(SignalChart& chart)>;

void addChartTools(QWidget* page, SignalChart* chart, const ChartToolRow& row,
                   ChartActions& actions, std::function<ChartExport()> exportInfo,
                   ViewFollower follower = {});

// The buttons themselves, connected to the chart, for a row laid out by its owner: copy, print,
// save, then (with `timeScale`) compress and stretch.
struct ChartToolButtons {
    QPushButton* copy = nullptr;
    QPushButton* print = nullptr;
    QPushButton* save = nullptr;
    QPushButton* compress = nullptr;
    QPushButton* stretch = nullptr;
};
ChartToolButtons makeChartToolButtons(QWidget* parent, SignalChart* chart, const QString& stem,
                                      bool timeScale, ChartActions& actions,
                                      const std::function<ChartExport()>& exportInfo);

// The probe a chart's measuring tools read, from what it hands to the save dialog.
void probeFromExport(SignalChart& chart, std::function<ChartExport()> exportInfo);

} // namespace i2c::ui
