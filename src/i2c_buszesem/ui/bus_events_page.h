// The "Busz események" page: a list of shared-bus scenarios, the settings of the chosen one,
// and after "Szimuláció" the memo, the chart with a lane pair per device above the bus lines,
// and the bit table with the device that drove each bit.
#pragma once

#include "i2c/export/chart_export.h"
#include "i2c_buszesem/scenario.h"
#include "i2c_buszesem/scenario_chart.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace i2c::ui {
class BitTable;
class CaptionKeeper;
class ChartActions;
class DisplayGroup;
class Messages;
class SignalChart;
class SpinField;
} // namespace i2c::ui

namespace i2c::buszesem {

class BusEventsPage : public QObject {
    Q_OBJECT

public:
    BusEventsPage(QWidget* settingsTab, QWidget* chartTab, ui::ChartActions& actions, ui::Messages& messages);

    ScenarioSettings settings() const;
    // Chooses the scenario in the list and shows its settings.
    void choose(ScenarioKind scenario);
    // Chooses the scenario, sets every field to these settings (their own kind aside), runs it
    // and brings its chart on screen.
    void show(ScenarioKind scenario, const ScenarioSettings& settings);
    const ScenarioRun& run() const { return run_; }
    ui::SignalChart* chart() const { return chart_; }

    // Shows the settings of the scenario chosen in the list.
    void lab_i2c_busz_listaChange();
    // Runs the chosen scenario; a contradiction is reported, and the old results, which no
    // longer answer the settings, are cleared.
    void lab_i2c_busz_szimClick();

private:
    struct SettingRow {
        QLabel* label = nullptr;
        std::vector<QWidget*> fields;
        std::vector<ScenarioKind> kinds;
    };

    void buildSettings(QWidget* tab);
    void buildChart(QWidget* tab, ui::ChartActions& actions);
    void buildLegend(QWidget* tab, QPoint at);
    void addRow(QWidget* parent, const char* caption, std::vector<QWidget*> fields,
                       std::vector<ScenarioKind> kinds);
    ui::SpinField* spin(QWidget* parent, const QString& name, int minimum, int maximum, int value, int width = 70);
    std::vector<QWidget*> byteFields(QWidget* parent, const QString& stem, std::array<ui::SpinField*, 5>& fields,
                                     const std::vector<int>& values);
    void showRun();
    // The results of the last run go when they no longer answer the settings shown.
    void clearRun(const QString& why);

    ScenarioRun run_;
    // Each scenario keeps the rate typed for it: Hs entry starts at most at 400 kbit/s.
    std::map<ScenarioKind, int> rates_;
    std::optional<ScenarioKind> shownKind_;
    ScenarioChart picture_;
    ui::Messages& messages_;
    ui::CaptionKeeper* captions_;      // the settings tab's
    ui::CaptionKeeper* chartCaptions_; // the chart tab's
    bool otherChosen_ = false;         // the memo says another scenario is chosen
    // The settings the last press refused, and why: the memo says so.
    std::optional<std::pair<Contradiction, ScenarioSettings>> refused_;
    QListWidget* list_ = nullptr;
    QLabel* about_ = nullptr;
    QWidget* settingsGroup_ = nullptr;
    std::vector<SettingRow> rows_;
    ui::DisplayGroup* address_ = nullptr;
    ui::DisplayGroup* address2_ = nullptr;
    ui::DisplayGroup* secondByte_ = nullptr;
    std::array<ui::SpinField*, 5> data_{};  // the count, then four bytes
    std::array<ui::SpinField*, 5> data2_{};
    ui::SpinField* rate_ = nullptr;
    ui::SpinField* rate2_ = nullptr;
    ui::SpinField* stretchUs_ = nullptr;
    ui::SpinField* stretchAfter_ = nullptr;
    ui::SpinField* masterCode_ = nullptr;
    ui::SpinField* hsRate_ = nullptr;
    ui::SpinField* stuckBits_ = nullptr;
    ui::DisplayGroup* wordAddress_ = nullptr;
    QPushButton* simulate_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    ui::SignalChart* chart_ = nullptr;
    std::vector<QLabel*> laneCaptions_;
    ui::BitTable* table_ = nullptr;
};

} // namespace i2c::buszesem
