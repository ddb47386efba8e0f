// The three "Szimuláció" tabs of the transaction: the Master/Slave chart, the summary chart,
// and the outcome (verdict, byte counts, pictures, bit table and breakdown tabs).
#pragma once

#include "i2c_advetszim/transaction.h"

#include <QObject>

#include <vector>

#include <array>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace i2c::ui {
class BitTable;
class BreakdownTabSet;
class CaptionKeeper;
class ChartActions;
class SignalChart;
class SpinField;
class TimingVerdictView;
} // namespace i2c::ui

namespace i2c::advetszim {

class TransactionSettingsPages;

class TransactionResultPages : public QObject {
    Q_OBJECT

public:
    TransactionResultPages(QWidget* masterSlaveTab, QWidget* summaryTab, QWidget* outcomeTab,
                           TransactionSettingsPages& settings, ui::ChartActions& actions);

    ui::SignalChart* masterSlaveChart() const { return masterSlave_; }
    ui::SignalChart* summaryChart() const { return summary_; }
    QTabWidget* breakdown() const;
    ui::TimingVerdictView* timing() const { return timing_; }

    // Sets the settings pages to these settings, runs them and shows the Master/Slave chart.
    void show(const TransactionSettings& settings);
    // One whole run from the current settings: every output is written anew.
    void lab_i2c_avsz_szimClick();

private:
    ui::SignalChart* buildChart(QWidget* tab, const QString& name, const QString& stem,
                                int lanes, const std::vector<const char*>& captions, const QString& toolStem);
    void buildOutcome(QWidget* tab);
    void buildBreakdown(QWidget* tab, const QRect& place);
    void writeOutcome(const Transaction& run);
    void writeMemo();
    void writeTable(const Transaction& run);

    TransactionSettingsPages& settings_; // a described Slave keeps its memory there between runs
    ui::ChartActions& actions_;
    ui::SignalChart* masterSlave_ = nullptr;
    ui::SignalChart* summary_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    std::array<ui::SpinField*, 8> counts_{};
    QLabel* okPicture_ = nullptr;
    QLabel* errorPicture_ = nullptr;
    ui::BitTable* table_ = nullptr;
    ui::BreakdownTabSet* breakdown_ = nullptr;
    ui::CaptionKeeper* captions_;
    ui::TimingVerdictView* timing_ = nullptr;
    std::vector<TransactionLine> memoShown_;
};

} // namespace i2c::advetszim
