// A chart of a page in a resizable window of its own, to fill the screen: the same run with all
// the chart's tools (readout, cursors, zoom, copy, print, save), following the page's runs while
// it is open. F11 makes it fill the screen and back.
#pragma once

#include "i2c/ui/chart_tool_row.h"

#include <QWidget>

namespace i2c::ui {

class SignalChart;

class ChartWindow : public QWidget {
    Q_OBJECT

public:
    // Made as a window of the page's main window, gone when it is closed.
    ChartWindow(SignalChart& source, ChartActions& actions, std::function<ChartExport()> exportInfo,
                ViewFollower follower);

    SignalChart& chart() const { return *chart_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void takeRun();
    void takeContentSoon();
    void showTitle();

    SignalChart& source_;
    SignalChart* chart_ = nullptr;
    std::function<ChartExport()> exportInfo_;
    bool contentPending_ = false;
};

} // namespace i2c::ui
