// The device row under a recording's chart: each operation of the chosen parts over its
// transfers, in its part's colour, following the chart's view.
#pragma once

#include "i2c/devices/device_layer.h"

#include <QWidget>

#include <vector>

namespace i2c::ui {
class SignalChart;
}

namespace i2c::meres {

class DeviceRow : public QWidget {
    Q_OBJECT

public:
    DeviceRow(ui::SignalChart& chart, QWidget* parent);
    void setOperations(std::vector<devices::Operation> operations, std::vector<std::uint32_t> colours);
    // The operations drawn now, each with its box in the widget's pixels.
    struct Box {
        std::size_t operation = 0;
        QRect rect;
    };
    std::vector<Box> boxes() const;
    const std::vector<devices::Operation>& operations() const { return operations_; }

signals:
    void operationClicked(std::size_t index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ui::SignalChart& chart_;
    std::vector<devices::Operation> operations_;
    std::vector<std::uint32_t> colours_; // each operation's part's, 0x00BBGGRR
};

} // namespace i2c::meres
