#include "i2c_meres/ui/device_row.h"

#include "i2c/bus/bus_time.h"
#include "i2c/export/device_words.h"
#include "i2c/picture/qt_colour.h"
#include "i2c/ui/signal_chart.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace i2c::meres {

DeviceRow::DeviceRow(ui::SignalChart& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
    connect(&chart_, &ui::SignalChart::viewChanged, this, qOverload<>(&QWidget::update));
}

void DeviceRow::setOperations(std::vector<devices::Operation> operations, std::vector<std::uint32_t> colours) {
    operations_ = std::move(operations);
    colours_ = std::move(colours);
    update();
}

std::vector<DeviceRow::Box> DeviceRow::boxes() const {
    std::vector<Box> out;
    // The chart's x is the widget's own: the row stands exactly under it.
    const int offset = chart_.x() - x();
    const double from = chart_.timeAtX(0), to = chart_.timeAtX(chart_.width());
    // The operations are in time order: only those in view are looked at.
    const auto first = std::lower_bound(operations_.begin(), operations_.end(), from,
                                        [](const devices::Operation& op, double t) { return bus::toUs(op.end) < t; });
    // One box a pixel column at most: a long recording zoomed out draws in bounded time.
    int covered = INT_MIN;
    for (auto op = first; op != operations_.end() && bus::toUs(op->t) <= to; ++op) {
        const int left = offset + static_cast<int>(chart_.xOfTime(bus::toUs(op->t)));
        const int right = offset + static_cast<int>(chart_.xOfTime(bus::toUs(op->end)));
        if (std::max(left + 2, right) <= covered) {
            continue;
        }
        covered = std::max(left + 2, right);
        out.push_back({static_cast<std::size_t>(op - operations_.begin()), QRect(left, 1, std::max(2, right - left), height() - 2)});
    }
    return out;
}

void DeviceRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const Box& b : boxes()) {
        const devices::Operation& op = operations_[b.operation];
        const QColor colour = ui::toQColor(b.operation < colours_.size() ? colours_[b.operation] : 0x808080);
        const bool unfit = op.kind == devices::OperationKind::Unfit || !op.warnings.empty();
        p.setPen(unfit ? QPen(Qt::red, 1) : QPen(colour.darker(130), 1));
        p.setBrush(colour.lighter(160));
        p.drawRect(b.rect.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        const QString text = QString::fromStdString(op.device) + QStringLiteral(": ") + ui::operationKindText(op.kind);
        p.drawText(b.rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, b.rect.width() - 5)));
    }
}

void DeviceRow::mousePressEvent(QMouseEvent* event) {
    for (const Box& b : boxes()) {
        if (b.rect.contains(event->position().toPoint())) {
            emit operationClicked(b.operation);
            return;
        }
    }
}

} // namespace i2c::meres
