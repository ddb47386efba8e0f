// The timing check of a waveform as the pages show it: the verdict in one line, a table of
// every parameter (worst value measured, the mode's limit, met or broken) and, where there is
// room, the list of violations with their places and explanations.
#pragma once

#include "i2c/bus/timing_checker.h"

#include <QStringList>
#include <QWidget>

#include <optional>
#include <utility>
#include <string>
#include <vector>

class QLabel;
class QListWidget;

namespace i2c::ui {

class BitTable;

class TimingVerdictView : public QWidget {
    Q_OBJECT

public:
    // Control names follow the stem: stem + "itelet" (verdict), "tabla" (table), "hibak" (list).
    TimingVerdictView(const QString& stem, bool withViolationList, QWidget* parent = nullptr);

    // What a drawn bus adds to its report.
    struct Extras {
        // What is wrong with the lines themselves, listed before the timing's violations.
        QStringList lineFaults;
        QString verdict;                 // replaces the report's own where given
        QString note;                    // a line under the verdict
        std::optional<double> setRate;   // bit/s: fSCL's row shows it beside the measured
    };
    void showReport(const bus::TimingReport& report, const Extras& extras = {});
    void clear();

    QLabel* verdict() const { return verdict_; }

protected:
    // The last report is shown again in the new language.
    void changeEvent(QEvent* event) override;

public:
    BitTable* table() const { return table_; }
    QListWidget* violations() const { return violations_; }

signals:
    // A violation was chosen in the list: its index in the report.
    void violationChosen(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The value columns as wide as their widest text in the table's font (never narrower than
    // designed), the meaning column the rest of the width.
    void fitColumns();
    QLabel* verdict_;
    BitTable* table_;
    QListWidget* violations_ = nullptr;
    int faultRows_ = 0; // the line faults that head the list
    std::optional<std::pair<bus::TimingReport, Extras>> shown_;
};

} // namespace i2c::ui
