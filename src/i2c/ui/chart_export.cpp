/*
 * Writes a chart to a file as a picture, a PDF, a VCD waveform or a CSV table. exportFilters()
 * offers the choices, formatOfFilter() turns the chosen one into a format, and exportChart()
 * produces the content from the chart's model and the ChartExport that goes with it. All formats
 * but PDF pass through saveThrough(), which throws when the file cannot be written; PDF goes to
 * QPrinter, which writes to the path itself. The two functions at the end prepare the ChartExport
 * for the two kinds of chart.
 */
#include "i2c/ui/chart_export.h"

#include "i2c/vcd.h"
#include "i2c/ui/chart_painter.h"
#include "i2c/ui/chart_tools.h"
#include "i2c/ui/signal_chart.h"

#include <QSaveFile>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>

#include <functional>
#include <stdexcept>

namespace i2c::ui {

namespace {

// formatOfFilter() casts a position in this list to ExportFormat, so the order must follow that
// enum. CSV must stay last, because exportFilters() drops the last entry when there is no table.
const char* const filters[] = {"PNG kép (*.png)", "PNG kép, kétszeres méret (*.png)",
                               "SVG vektoros kép (*.svg)", "PDF dokumentum (*.pdf)",
                               "VCD jelalak logikai analizátorhoz (*.vcd)",
                               "CSV táblázat (*.csv)"};

[[noreturn]] void cannotWrite(const QString& path) {
    throw std::runtime_error(
        QString::fromUtf8("A fájl nem írható: %1").arg(path).toUtf8().toStdString());
}

// Writes into a temporary file beside the target and renames it over the target only when
// every byte went out: a failed write leaves the old file whole.
void saveThrough(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    // The steps run in this order and stop at the first failure. Without commit() the QSaveFile
    // discards its temporary file when it goes out of scope.
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit()) {
        cannotWrite(path);
    }
}

// The chart is laid out at its own size and only the painter is scaled, so a 400 x 300 chart at
// scale 2 fills 800 x 600 pixels with the same layout and finer detail.
QImage scaledImage(const ChartPicture& chart, int scale) {
    QImage image(chart.size * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setFont(chart.font);
    paintChart(painter, chart.model, QRect(QPoint(0, 0), chart.size));
    return image;
}

QString csvField(const QString& field) {
    if (!field.contains(',') && !field.contains('"') && !field.contains('\n')) {
        return field;
    }
    QString quoted = field;
    // Inner quotes are doubled before the outer ones are added, which must not be doubled
    // themselves: 5" pipe, red becomes "5"" pipe, red".
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

} // namespace

void saveFile(const QString& path, const QByteArray& bytes) {
    // A short write counts as a failure, as does the -1 that write() returns on an error.
    saveThrough(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

std::string chartVcd(const ChartModel& model, const ChartExport& what) {
    // A chart that brings its own VCD text bypasses the wires and options below.
    if (what.vcdText) {
        return what.vcdText();
    }
    // A wire whose series the model lacks points to this empty trace, so it stays in the list with
    // no points instead of carrying a null pointer.
    static const Trace none;
    std::vector<VcdWire> wires;
    for (const ExportWire& w : what.wires) {
        const Series* series = model.findSeries(w.series.toStdString());
        wires.push_back({w.name.toStdString(), series != nullptr ? &series->points : &none, w.lane,
                         series != nullptr && series->sloped});
    }
    VcdOptions options;
    options.nanosecondsPerUnit = what.nanosecondsPerUnit;
    // The recording lasts to the end of the chart's bottom axis, not just to the last change of a
    // wire.
    options.endTime = model.bottomAxis().maximum;
    options.comment = what.vcdComment.toStdString();
    return writeVcd(wires, options);
}

QStringList exportFilters(const ChartExport& what) {
    QStringList out;
    for (const char* f : filters) {
        out << QString::fromUtf8(f);
    }
    if (!what.table) {
        out.removeLast();
    }
    return out;
}

// The text must match a filter exactly; anything else, an empty string included, gives PNG. The
// limit of 6 has to follow the length of the list.
ExportFormat formatOfFilter(const QString& filter) {
    for (int i = 0; i < 6; ++i) {
        if (filter == QString::fromUtf8(filters[i])) {
            return static_cast<ExportFormat>(i);
        }
    }
    return ExportFormat::Png;
}

// Every row ends in CR LF, the last one too, and no rows give an empty text.
QString csvText(const std::vector<QStringList>& rows) {
    QString out;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& f : row) {
            fields << csvField(f);
        }
        out += fields.join(',') + "\r\n";
    }
    return out;
}

void exportChart(const SignalChart& chart, const ChartExport& what, ExportFormat format,
                 const QString& path) {
    exportChart(ChartPicture{chart.model(), chart.size(), chart.font(), chart.objectName()}, what,
                format, path);
}

void exportChart(const ChartPicture& chart, const ChartExport& what, ExportFormat format,
                 const QString& path) {
    switch (format) {
    case ExportFormat::Png:
    case ExportFormat::Png2x:
        saveThrough(path, [&](QIODevice& file) {
            return scaledImage(chart, format == ExportFormat::Png ? 1 : 2).save(&file, "PNG");
        });
        return;
    case ExportFormat::Svg: {
        saveThrough(path, [&](QIODevice& file) {
            // Declared before the painter, so it is destroyed after it; a paint device must
            // outlive the painter at work on it.
            QSvgGenerator svg;
            svg.setOutputDevice(&file);
            svg.setSize(chart.size);
            svg.setViewBox(QRect(QPoint(0, 0), chart.size));
            svg.setTitle(chart.name);
            QPainter painter;
            if (!painter.begin(&svg)) {
                return false;
            }
            painter.setFont(chart.font);
            paintChart(painter, chart.model, QRect(QPoint(0, 0), chart.size));
            // The painter is ended here because the generator writes out its document at that
            // point, which has to happen before saveThrough() commits the file.
            return painter.end();
        });
        return;
    }
    case ExportFormat::Pdf: {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printChartLandscape(chart.model, chart.size, chart.font, chart.name, printer);
        return;
    }
    case ExportFormat::Vcd:
        saveFile(path, QByteArray::fromStdString(chartVcd(chart.model, what)));
        return;
    case ExportFormat::Csv:
        // exportFilters() does not offer CSV without a table, but a caller can still ask for the
        // format directly, and calling an empty function would throw a less helpful error.
        if (!what.table) {
            throw std::runtime_error("Ehhez a diagramhoz nem tartozik táblázat.");
        }
        saveFile(path, csvText(what.table()).toUtf8());
        return;
    }
}

// The levels for SCL, SDA and SAMPLE must be present in this family. MASTER and SLAVE are added as
// a pair on the master's level alone, so a family with one needs the other. An empty table
// function leaves the chart without CSV export.
ChartExport transactionChartExport(const QString& stem, ChartFamily family,
                                   std::function<std::vector<QStringList>()> table) {
    const ChartLevels levels = levelsOf(family);
    ChartExport what;
    what.wires = {{"SCL", stem + "sorajel", *levels.scl}, {"SDA", stem + "sadatvonal", *levels.sda}};
    if (levels.master) {
        what.wires.push_back({"MASTER", stem + "smaster", *levels.master});
        what.wires.push_back({"SLAVE", stem + "sslave", *levels.slave});
    }
    what.wires.push_back({"SAMPLE", stem + "sm", *levels.sample});
    what.nanosecondsPerUnit = 1000;
    what.table = std::move(table);
    return what;
}

// Here the master and slave levels are read without a test, so the family must have them, and
// there is no SAMPLE wire.
ChartExport packetChartExport(const QString& stem, ChartFamily family,
                              std::function<std::vector<QStringList>()> table) {
    const ChartLevels levels = levelsOf(family);
    ChartExport what;
    what.wires = {{"SCL", stem + "sorajel", *levels.scl},
                  {"SDA", stem + "sadatvonal", *levels.sda},
                  {"MASTER", stem + "smaster", *levels.master},
                  {"SLAVE", stem + "sslave", *levels.slave}};
    // Two units make one bit: 2 x 5000 ns = 10 us, which is 100 kbit/s. The comment below states
    // this in the file, so the two must change together.
    what.nanosecondsPerUnit = 5000;
    what.vcdComment = QStringLiteral(
        "time unit of the chart: half a bit period, written as 5 us (a 100 kbit/s bus)");
    what.table = std::move(table);
    return what;
}

} // namespace i2c::ui
