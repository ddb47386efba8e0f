#include "i2c/ui/chart_window.h"

#include "i2c/ui/signal_chart.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace i2c::ui {

namespace {

// The lanes' names ("SDA", "SCL", "MASTER"…, as a saved picture has them) left of the chart,
// each facing its lane however large the window is made.
class LaneNames : public QWidget {
public:
    LaneNames(const SignalChart& chart, std::function<ChartExport()> exportInfo, QWidget* parent)
        : QWidget(parent), chart_(chart), exportInfo_(std::move(exportInfo)) {
        setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MASTER")) + 12);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const int line = fontMetrics().height();
        const int offset = chart_.y() - y();
        for (const ExportWire& wire : exportInfo_().wires) {
            const int middle = offset + chart_.yOfLevel((wire.lane.low + wire.lane.high) / 2);
            painter.drawText(QRect(0, middle - line / 2, width() - 6, line),
                             Qt::AlignRight | Qt::AlignVCenter, wire.name);
        }
    }

private:
    const SignalChart& chart_;
    std::function<ChartExport()> exportInfo_;
};

} // namespace

ChartWindow::ChartWindow(SignalChart& source, ChartActions& actions,
                         std::function<ChartExport()> exportInfo, ViewFollower follower)
    : QWidget(source.window(), Qt::Window), source_(source), exportInfo_(std::move(exportInfo)) {
    setObjectName(source.objectName() + QStringLiteral("_ablak"));
    setAttribute(Qt::WA_DeleteOnClose);
    chart_ = new SignalChart(source.model().style(), this);
    chart_->setObjectName(source.objectName() + QStringLiteral("_nagy"));
    chart_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    chart_->setMinimumSize(300, 150);
    chart_->showRunOf(source, true);
    probeFromExport(*chart_, exportInfo_);

    auto* names = new LaneNames(*chart_, exportInfo_, this);
    const ChartToolButtons b = makeChartToolButtons(
        this, chart_, chart_->objectName() + QLatin1Char('_'), true, actions, exportInfo_);
    auto* tools = new QHBoxLayout;
    for (QPushButton* button : {b.copy, b.print, b.save}) {
        button->setMinimumSize(178, 51);
        tools->addWidget(button);
    }
    tools->addStretch();
    for (QPushButton* button : {b.compress, b.stretch}) {
        button->setFixedSize(62, 51);
        tools->addWidget(button);
    }
    auto* layout = new QGridLayout(this);
    layout->addWidget(names, 0, 0);
    layout->addWidget(chart_, 0, 1);
    layout->addLayout(tools, 1, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);

    // A new run comes whole, axis and all; a page that draws a view at a time draws ours too,
    // otherwise what the page's chart draws is copied once it has drawn it.
    connect(&source, &SignalChart::runChanged, this, &ChartWindow::takeRun);
    if (follower) {
        follower(*chart_);
    } else {
        connect(&source, &SignalChart::contentChanged, this, &ChartWindow::takeContentSoon);
    }
    connect(chart_, &SignalChart::contentChanged, names, qOverload<>(&QWidget::update));
    connect(chart_, &SignalChart::windowRequested, this,
            [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    showTitle();
    const QRect area = screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    resize(area.size() * 0.85);
    chart_->setFocus();
}

void ChartWindow::takeRun() {
    chart_->showRunOf(source_, true);
    showTitle();
}

void ChartWindow::takeContentSoon() {
    // A run adds its points one at a time: the window copies them once it is done.
    if (contentPending_) {
        return;
    }
    contentPending_ = true;
    QTimer::singleShot(0, this, [this] {
        contentPending_ = false;
        chart_->showRunOf(source_, false);
        showTitle();
    });
}

void ChartWindow::showTitle() {
    const QString title = exportInfo_().title;
    setWindowTitle(title.isEmpty() ? QStringLiteral("ZELK LAB4T2-I2C")
                                   : title + QStringLiteral(" — ZELK LAB4T2-I2C"));
}

void ChartWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        showTitle();
        chart_->update();
    }
    QWidget::changeEvent(event);
}

} // namespace i2c::ui
