// The "Időzítés" page: the bus settings (speed mode, bit rate, supply, pull-up, capacitance,
// sink current), the pull-up sizing, the limits of every mode, and one short transfer drawn
// with real timing as the voltage of both lines, its dimension markers and the timing check.
#pragma once

#include "i2c/export/chart_export.h"
#include "i2c_idozites/timing_scene.h"

#include <QObject>

#include <array>

class QLabel;
class QLineEdit;
class QCheckBox;
class QPushButton;
class QWidget;

namespace i2c::ui {
class BitTable;
class CaptionKeeper;
class ChartActions;
class RadioGroup;
class SignalChart;
class SpinField;
class TimingVerdictView;
} // namespace i2c::ui

namespace i2c::idozites {

class TimingPage : public QObject {
    Q_OBJECT

public:
    TimingPage(QWidget* settingsTab, QWidget* chartTab, ui::ChartActions& actions);

    TimingSettings settings() const;
    // Sets every control to these settings (the mode first, as a click would choose it; a
    // resistor not given is the one recommended), draws them and brings the page on screen.
    void show(const TimingSettings& settings);
    const TimingScene& scene() const { return scene_; }
    ui::SignalChart* chart() const { return chart_; }

    // Every change of a setting draws and checks the transfer anew.
    void redraw();
    // A new mode brings its rate range, its fastest rate and its sink current.
    void lab_i2c_ido_modClick();
    void lab_i2c_ido_rpjavasoltClick();
    // Marks the chosen violation on the chart and brings it into view.
    void showViolation(int index);

private:
    void buildSettings(QWidget* tab);
    void buildLimitsTable(QWidget* tab, int top);
    void buildPullUp(QWidget* tab);
    void buildChart(QWidget* tab, ui::ChartActions& actions);
    void showMeanings();
    void showPullUp();
    void showChart();
    // What the chart draws: High-speed mode begins with its master code.
    QString chartTitle() const;
    void markChosenMode();

    ui::CaptionKeeper* captions_;      // the settings tab's
    ui::CaptionKeeper* chartCaptions_; // the chart tab's
    TimingScene scene_;
    ui::RadioGroup* mode_ = nullptr;
    ui::SpinField* rate_ = nullptr;
    ui::SpinField* vdd_ = nullptr;
    ui::SpinField* rp_ = nullptr;
    ui::SpinField* cb_ = nullptr;
    ui::SpinField* iol_ = nullptr;
    QPushButton* recommend_ = nullptr;
    QCheckBox* sync_ = nullptr;
    QCheckBox* weak_ = nullptr;
    // Until the user types a sink current, the field shows the standard's rating for the mode
    // and supply (2 mA at 2 V or less), and follows them.
    bool iolTyped_ = false;
    std::array<QLineEdit*, 6> pullUpFields_{}; // Rp(min), Rp(max), tr, tf, levels, the low level
    QLabel* pullUpVerdict_ = nullptr;
    ui::BitTable* limits_ = nullptr;
    ui::SignalChart* chart_ = nullptr;
    QLabel* notes_ = nullptr;
    QLabel* chartTitle_ = nullptr;
    ui::TimingVerdictView* verdict_ = nullptr;
};

} // namespace i2c::idozites
