#include "i2c/ui/chart_tools.h"

#include "i2c/ui/chart_export.h"
#include "i2c/ui/chart_painter.h"
#include "i2c/ui/signal_chart.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <stdexcept>

namespace i2c::ui {

void copyChartBitmap(const SignalChart& chart) {
    QGuiApplication::clipboard()->setImage(chart.renderImage());
}

void scaleTimeSpan(SignalChart& chart, double factor) { chart.scaleBottomSpan(factor); }

void printChartLandscape(const SignalChart& chart, QPrinter& printer) {
    printChartLandscape(chart.model(), chart.size(), chart.font(), chart.objectName(), printer);
}

void fitOnPage(QPainter& painter, QSize size) {
    // The picture is scaled up whole, so the page keeps its on-screen proportions; a margin of a
    // twentieth of its own size surrounds it.
    const QRect page = painter.viewport();
    const double marginX = size.width() / 20.0;
    const double marginY = size.height() / 20.0;
    const double scale = std::min(page.width() / (size.width() + 2 * marginX),
                                  page.height() / (size.height() + 2 * marginY));
    painter.translate(page.left() + (page.width() - size.width() * scale) / 2,
                      page.top() + (page.height() - size.height() * scale) / 2);
    painter.scale(scale, scale);
}

void printChartLandscape(const ChartModel& model, QSize chartSize, const QFont& font,
                         const QString& name, QPrinter& printer) {
    const QSize size = chartSize.isEmpty() ? QSize(725, 412) : chartSize;
    auto paint = [&](QPainter& painter) {
        fitOnPage(painter, size);
        painter.setFont(font);
        paintChart(painter, model, QRect(QPoint(0, 0), size));
    };
    printer.setDocName(name);
    // Printing into a file goes through the same whole-or-nothing writer as saving: a full disk
    // leaves the old file and says so, instead of leaving a cut one.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        savePdf(printer.outputFileName(), name, printer.pageLayout(), paint);
        return;
    }
    const QPageLayout::Orientation previous = printer.pageLayout().orientation();
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer)) {
        printer.setPageOrientation(previous);
        throw std::runtime_error("A nyomtató nem indítható el.");
    }
    paint(painter);
    painter.end();
    printer.setPageOrientation(previous);
}

} // namespace i2c::ui
