// One value with its companions: the DEC spin field, the HEX, BIN and (for bytes) ASCII
// displays, and optionally a bit-pattern mini chart; every change of the field rewrites them.
#pragma once

#include "i2c/value_format.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QLabel;

namespace i2c::ui {

class SignalChart;
class SpinField;

struct DisplayGroupConfig {
    QString name; // the spin field's name; the displays add "h", "b" and "a"
    ValueKind kind = ValueKind::Byte;
    int minimum = 0;
    int maximum = 255;
    int value = 0;
    bool result = false; // a read-only output field filled by a simulation
};

class DisplayGroup : public QWidget {
    Q_OBJECT

public:
    explicit DisplayGroup(const DisplayGroupConfig& config, QWidget* parent = nullptr);

    // Column widths shared by every group of a kind, so heading rows line up with them.
    static int columnWidth(ValueKind kind, int column);
    // A row of the column heads "DEC", "HEX", "BIN" (and "ASCII" for bytes).
    static QWidget* makeHeadings(ValueKind kind, QWidget* parent);

    ValueKind kind() const { return kind_; }
    SpinField* spin() const { return spin_; }
    QLineEdit* hex() const { return hex_; }
    QLineEdit* bin() const { return bin_; }
    QLineEdit* ascii() const { return ascii_; }
    int value() const;
    void setValue(int value);

    // From now on every change also redraws this series of the chart as the value's bit
    // pattern (the pattern routine limits a 7-bit address to 127, not 119).
    void attachPattern(SignalChart* chart, const QString& seriesName);

    bool showsPattern() const { return patternChart_ != nullptr; }

    // Runs the display routine (and the pattern) on the current value, as a change does.
    void refresh();

signals:
    // After every display has been rewritten.
    void changed(int value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void onSpinChanged();
    // The read-only fields say how their value is changed, in the language shown.
    void tellHowToChange();

    ValueKind kind_;
    bool result_ = false;
    SpinField* spin_;
    QLineEdit* hex_;
    QLineEdit* bin_;
    QLineEdit* ascii_ = nullptr;
    SignalChart* patternChart_ = nullptr;
    QString patternSeries_;
};

// A mini chart for a bit pattern of the given number of cells, with its one series.
SignalChart* makePatternChart(const QString& chartName, const QString& seriesName, int cells,
                              QWidget* parent);

} // namespace i2c::ui
