#include "i2c/ui/chart_tools.h"

#include "i2c/picture/chart_picture.h"
#include "i2c/picture/chart_painter.h"
#include "i2c/ui/signal_chart.h"

#include <QClipboard>
#include <QCoreApplication>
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
    printChartLandscape(chart.model(), chart.size(), chart.font(), chart.objectName(), printer, chart.annotations());
}

void printChartLandscape(const ChartModel& model, QSize chartSize, const QFont& font,
                         const QString& name, QPrinter& printer,
                         const std::vector<bus::Annotation>& annotations) {
    const QSize size = chartSize.isEmpty() ? QSize(725, 412) : chartSize;
    auto paint = [&](QPainter& painter) {
        fitOnPage(painter, size);
        painter.setFont(font);
        paintChart(painter, model, QRect(QPoint(0, 0), size), annotations);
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
        throw std::runtime_error(QCoreApplication::translate("ChartTools", "A nyomtató nem indítható el.").toStdString());
    }
    paint(painter);
    painter.end();
    printer.setPageOrientation(previous);
}

void exportChart(const SignalChart& chart, const ChartExport& what, ExportFormat format,
                 const QString& path) {
    exportChart(ChartPicture{chart.model(), chart.size(), chart.font(), chart.objectName(), &chart.annotations()},
                what, format, path);
}

} // namespace i2c::ui
