#include "i2c/ui/chart_tools.h"

#include "i2c/ui/chart_painter.h"
#include "i2c/ui/signal_chart.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <stdexcept>

namespace i2c::ui {

void copyChartBitmap(const SignalChart& chart) {
    QGuiApplication::clipboard()->setImage(chart.renderImage());
}

void scaleTimeSpan(SignalChart& chart, double factor) {
    const AxisRange axis = chart.model().bottomAxis();
    chart.setBottomMaximum(axis.minimum + axis.span() * factor);
}

void printChartLandscape(const SignalChart& chart, QPrinter& printer) {
    printChartLandscape(chart.model(), chart.size(), chart.font(), chart.objectName(), printer);
}

void printChartLandscape(const ChartModel& model, QSize chartSize, const QFont& font,
                         const QString& name, QPrinter& printer) {
    const QPageLayout::Orientation previous = printer.pageLayout().orientation();
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(name);
    QPainter painter;
    if (!painter.begin(&printer)) {
        printer.setPageOrientation(previous);
        throw std::runtime_error("A nyomtató nem indítható el.");
    }
    // The chart is scaled up whole, so the page keeps its on-screen proportions; a margin of a
    // twentieth of the chart's own size surrounds it.
    const QRect page = painter.viewport();
    const QSize size = chartSize.isEmpty() ? QSize(725, 412) : chartSize;
    const double marginX = size.width() / 20.0;
    const double marginY = size.height() / 20.0;
    const double scale = std::min(page.width() / (size.width() + 2 * marginX),
                                  page.height() / (size.height() + 2 * marginY));
    painter.translate(page.left() + (page.width() - size.width() * scale) / 2,
                      page.top() + (page.height() - size.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.setFont(font);
    paintChart(painter, model, QRect(QPoint(0, 0), size));
    painter.end();
    printer.setPageOrientation(previous);
}

} // namespace i2c::ui
