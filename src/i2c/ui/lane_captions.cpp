#include "i2c/ui/lane_captions.h"

#include "i2c/ui/signal_chart.h"

#include <QEvent>
#include <QLabel>

namespace i2c::ui {

LaneCaptions::LaneCaptions(SignalChart& chart,
                           const std::vector<std::pair<QString, LevelPair>>& lanes, QWidget* parent)
    : QWidget(parent), chart_(chart) {
    setFixedWidth(columnWidth);
    for (const auto& [name, lane] : lanes) {
        auto* caption = new QLabel(name, this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        captions_.emplace_back(caption, lane);
    }
    chart_.installEventFilter(this);
    place();
}

bool LaneCaptions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &chart_) {
        // A paint too: the plot moves within the chart when its decoded row or time labels come
        // and go, and the chart is repainted then.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
            event->type() == QEvent::Paint) {
            place();
        } else if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            // Shown with the chart only: a chart a task does not draw leaves no names behind.
            setVisible(event->type() == QEvent::Show);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Each name centred on its lane, measured in the chart and carried over to this column.
void LaneCaptions::place() {
    setFixedHeight(chart_.height());
    for (const auto& [caption, lane] : captions_) {
        const int y = chart_.yOfLevel((lane.low + lane.high) / 2);
        caption->setGeometry(0, y - 9, columnWidth - 4, 18);
    }
}

} // namespace i2c::ui
