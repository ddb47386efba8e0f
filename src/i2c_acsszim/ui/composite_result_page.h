// "Összeállított adatcsomag": the "Szimuláció" button, the chart of the assembled frame with
// its view tools, the bit table and the breakdown tabs of the last run.
#pragma once

#include "i2c_acsszim/composite_frame.h"

#include <QObject>

#include <array>

class QTabWidget;
class QWidget;

namespace i2c::ui {
class CaptionKeeper;
class BitTable;
class BreakdownTabSet;
class ChartActions;
class SignalChart;
} // namespace i2c::ui

namespace i2c::acsszim {

class CompositeSettingsPage;

class CompositeResultPage : public QObject {
    Q_OBJECT

public:
    CompositeResultPage(QWidget* page, const CompositeSettingsPage& settings,
                        ui::ChartActions& actions);

    ui::SignalChart* chart() const { return chart_; }
    ui::BitTable* table() const { return table_; }
    QTabWidget* breakdown() const;

    // Builds the frame of the current settings and writes every output of the run.
    void lab_i2c_acssz_szimClick();

private:
    void buildChart(QWidget* page);
    void buildTools(QWidget* page);
    void buildBreakdown(QWidget* page);
    void writeTable(const CompositeFrame& frame);
    void writeBreakdown(const CompositeFrame& frame);

    const CompositeSettingsPage& settings_;
    ui::ChartActions& actions_;
    ui::CaptionKeeper* captions_;
    ui::SignalChart* chart_ = nullptr;
    ui::BitTable* table_ = nullptr;
    ui::BreakdownTabSet* breakdown_ = nullptr;
};

} // namespace i2c::acsszim
