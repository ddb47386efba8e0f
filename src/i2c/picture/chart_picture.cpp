#include "i2c/picture/chart_picture.h"
#include "i2c/picture/interface_font.h"

#include "i2c/io/save_file.h"
#include "i2c/picture/chart_painter.h"
#include "i2c/export/timing_words.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "i2c/chart/chart_geometry.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace i2c::ui {

namespace {

// The date as the language writes it ("2027.01.04. 10:00", "4 Jan 2027 10:00").
QString todayText() {
    return numberLocale().toString(QDateTime::currentDateTime(),
                                   QCoreApplication::translate("ChartPicture", "yyyy.MM.dd. HH:mm"));
}

// The painter is scaled, not the layout: at scale 2 a 500 by 300 picture fills 1000 by 600 pixels
// with the same line breaks and proportions. A new QImage holds undefined pixels, so this relies
// on paintDescribed filling the whole area first.
QImage scaledImage(const ChartPicture& chart, const ChartExport& what, int scale) {
    QImage image(describedSize(chart, what) * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintDescribed(painter, chart, what, todayText());
    return image;
}

QString documentTitle(const ChartPicture& chart, const ChartExport& what) {
    return what.title.isEmpty() ? chart.name : what.title;
}

// Without any named wire the column vanishes. Otherwise 12 pixels are added to the widest name, of
// which paintDescribed leaves 6 between the caption and the chart.
int captionWidth(const QFontMetrics& metrics, const ChartExport& what) {
    int widest = 0;
    for (const ExportWire& w : what.wires) {
        widest = std::max(widest, metrics.horizontalAdvance(w.name));
    }
    return widest == 0 ? 0 : widest + 12;
}

// Two text lines, 4 pixels above them and 6 below: with a font 13 high the title starts at 4, the
// settings at 17 and the chart at 36.
int headerHeight(const QFontMetrics& metrics) { return 2 * metrics.height() + 10; }

} // namespace

QSize describedSize(const ChartPicture& chart, const ChartExport& what) {
    // Measured from the chart's font alone, so the size is known before a painter exists.
    const QFontMetrics metrics(chart.font);
    return chart.size + QSize(captionWidth(metrics, what), headerHeight(metrics));
}

void paintDescribed(QPainter& painter, const ChartPicture& chart, const ChartExport& what,
                    const QString& date) {
    const QFontMetrics metrics(chart.font);
    const QSize whole = describedSize(chart, what);
    const int line = metrics.height();
    const int left = captionWidth(metrics, what);
    const int top = headerHeight(metrics);
    painter.fillRect(QRect(QPoint(0, 0), whole), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(boldOf(chart.font));
    const QRect titleLine(6, 4, whole.width() - 12, line);
    painter.drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter, documentTitle(chart, what));
    painter.setFont(chart.font);
    painter.drawText(titleLine, Qt::AlignRight | Qt::AlignVCenter, date);
    painter.drawText(titleLine.translated(0, line), Qt::AlignLeft | Qt::AlignVCenter, what.settings);
    const PlotMapping map{plotRectOf(chart.size.width(), chart.size.height(), chart.model.timeLabelsVisible(), line,
                                     chart.model.decodedRow()),
                          chart.model.bottomAxis(), chart.model.leftAxis()};
    for (const ExportWire& w : what.wires) {
        const int y = top + static_cast<int>(map.y((w.lane.low + w.lane.high) / 2));
        painter.drawText(QRect(0, y - line / 2, left - 6, line), Qt::AlignRight | Qt::AlignVCenter, w.name);
    }
    painter.translate(left, top);
    const std::vector<bus::Annotation> read =
        chart.annotations != nullptr || !chart.model.decodedRow()
            ? std::vector<bus::Annotation>{}
            : bus::annotationsOf(wireMarks(chart.model, what.wires), what.annotation);
    paintChart(painter, chart.model, QRect(QPoint(0, 0), chart.size),
               chart.annotations != nullptr ? *chart.annotations : read);
    painter.translate(-left, -top);
}

// The layout is taken by value because its orientation is overwritten with landscape, whatever the
// caller passed.
void savePdf(const QString& path, const QString& title, QPageLayout layout,
             const std::function<void(QPainter&)>& paint) {
    io::saveRendered(path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("ZELK LAB4T2-I2C"));
        layout.setOrientation(QPageLayout::Landscape);
        pdf.setPageLayout(layout);
        QPainter painter;
        // begin and end are called explicitly so that their failure becomes the callback's result.
        if (!painter.begin(&pdf)) {
            return false;
        }
        paint(painter);
        return painter.end();
    });
}

void fitOnPage(QPainter& painter, QSize size) {
    // The picture is scaled up whole, so the page keeps its on-screen proportions; a margin of a
    // twentieth of its own size surrounds it.
    const QRect page = painter.viewport();
    const double marginX = size.width() / 20.0;
    const double marginY = size.height() / 20.0;
    const double scale = std::min(page.width() / (size.width() + 2 * marginX),
                                  page.height() / (size.height() + 2 * marginY));
    // The shift comes before the scaling, so it is in page units. An 800 by 400 picture needs 880
    // by 440 with margins; on a 1760 by 1000 page the scale is min(2, 2.27) = 2, and the 1600 by
    // 800 result is moved by 80 and 100.
    painter.translate(page.left() + (page.width() - size.width() * scale) / 2,
                      page.top() + (page.height() - size.height() * scale) / 2);
    painter.scale(scale, scale);
}

void exportChart(const ChartPicture& chart, const ChartExport& what, ExportFormat format,
                 const QString& path) {
    switch (format) {
    case ExportFormat::Png:
    case ExportFormat::Png2x:
        io::saveRendered(path, [&](QIODevice& file) {
            return scaledImage(chart, what, format == ExportFormat::Png ? 1 : 2).save(&file, "PNG");
        });
        return;
    case ExportFormat::Svg: {
        io::saveRendered(path, [&](QIODevice& file) {
            const QSize size = describedSize(chart, what);
            QSvgGenerator svg;
            svg.setOutputDevice(&file);
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setTitle(documentTitle(chart, what));
            svg.setDescription(what.settings);
            QPainter painter;
            if (!painter.begin(&svg)) {
                return false;
            }
            paintDescribed(painter, chart, what, todayText());
            return painter.end();
        });
        return;
    }
    case ExportFormat::Pdf: {
        const QSize size = describedSize(chart, what);
        const QString date = todayText();
        savePdf(path, documentTitle(chart, what), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, {}),
                [&](QPainter& painter) {
                    fitOnPage(painter, size);
                    paintDescribed(painter, chart, what, date);
                });
        return;
    }
    case ExportFormat::Vcd:
        io::saveFile(path, QByteArray::fromStdString(chartVcd(chart.model, what)));
        return;
    case ExportFormat::VoltageVcd:
        if (!what.voltageVcdText) {
            throw std::runtime_error("Ez a diagram nem rajzol feszültséget.");
        }
        io::saveFile(path, QByteArray::fromStdString(what.voltageVcdText()));
        return;
    case ExportFormat::Csv:
        if (!what.table) {
            throw std::runtime_error("Ehhez a diagramhoz nem tartozik táblázat.");
        }
        io::saveFile(path, csvText(what.table()).toUtf8());
        return;
    }
}

} // namespace i2c::ui
