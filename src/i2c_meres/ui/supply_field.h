// The supply the lines recorded as voltages are read at: a VDD given in volts, or taken from the
// recording's settled high level. Told in the user's language; a change is signalled once the
// field is left or stepped.
#pragma once

#include <QWidget>

#include <optional>

class QDoubleSpinBox;
class QLabel;

namespace i2c::meres {

class SupplyField : public QWidget {
    Q_OBJECT

public:
    // The field's name: stem + "vdd".
    SupplyField(const QString& stem, QWidget* parent = nullptr);
    // Empty: from the recording.
    std::optional<double> vdd() const;
    QDoubleSpinBox* box() const { return box_; }

signals:
    void changed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retell();

    QLabel* label_;
    QDoubleSpinBox* box_;
    double told_ = 0; // the value last signalled
};

} // namespace i2c::meres
