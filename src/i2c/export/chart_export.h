// Saving a chart as a file: PNG at the on-screen size or twice it, SVG, PDF (one landscape
// page), VCD for logic-analyzer software, and the chart's bit table as CSV.
#pragma once

#include "i2c/chart_model.h"
#include "i2c/export_label.h"
#include "i2c/levels.h"

#include <QFont>
#include <QPageLayout>
#include <QSize>

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace i2c::ui {

struct ExportWire {
    QString name;   // "SCL", "SDA", "MASTER", "SLAVE", "SAMPLE"
    QString series; // the chart's series
    LevelPair lane;
};

// What a chart hands to the save dialog besides its picture.
struct ChartExport {
    // Printed above the picture in PNG, SVG and PDF, and written into the VCD's comment: what
    // was simulated or opened ("Adatátvitel szimuláció: Master / Slave"), then its settings.
    QString title;
    QString settings;
    // The name the save dialog proposes, without extension ("adasvetel-400kbps").
    QString fileStem;
    std::vector<ExportWire> wires;
    double nanosecondsPerUnit = 1000;
    // The packet charts count half bit periods; 0 where the axis is in µs.
    double unitsPerBit = 0;
    QString vcdComment;
    // The bit table as it stands (heading row first); empty where the chart has none.
    std::function<std::vector<QStringList>()> table;
    // Where the chart shows less than it holds (a decimated recording): the whole VCD text.
    std::function<std::string()> vcdText;
};

// The same export with the title, settings and proposed name of a label.
ChartExport labelled(ChartExport what, const ExportLabel& label);

enum class ExportFormat { Png, Png2x, Svg, Pdf, Vcd, Csv };

// The save dialog's file filters in the order of ExportFormat; CSV only where there is a table.
QStringList exportFilters(const ChartExport& what);
ExportFormat formatOfFilter(const QString& filter);

// The save dialog's answer: a typed extension the program knows chooses the format; a name
// without one (or with an unknown one) takes the filter's format and extension.
struct ExportTarget {
    ExportFormat format;
    QString path;
};
ExportTarget exportTarget(const QString& typedPath, const QString& filter, const ChartExport& what);

// A chart that exists only as its model, drawn at the given size and font.
struct ChartPicture {
    const ChartModel& model;
    QSize size;
    QFont font;
    QString name;
};
// Saved as a file; throws i2c::io::WriteError, in the program's words, when the file cannot
// be written.
void exportChart(const ChartPicture& picture, const ChartExport& what, ExportFormat format,
                 const QString& path);

// The picture a file holds: the title line and the settings above the chart, the date on the
// right, and the lane captions on the left facing their lanes.
QSize describedSize(const ChartPicture& chart, const ChartExport& what);
void paintDescribed(QPainter& painter, const ChartPicture& chart, const ChartExport& what,
                    const QString& date);

// Scales and centres a picture of the given size on the painter's page, with margins in
// proportion to its shape.
void fitOnPage(QPainter& painter, QSize size);
// A PDF of one landscape page in the given page layout, drawn by paint, written whole or not at
// all; throws std::runtime_error naming the file when it cannot be written.
void savePdf(const QString& path, const QString& title, QPageLayout layout,
             const std::function<void(QPainter&)>& paint);

// The VCD text of a chart's wires.
std::string chartVcd(const ChartModel& model, const ChartExport& what);

// RFC 4180: fields with a comma, a quote or a line break are quoted.
QString csvText(const std::vector<QStringList>& rows);

// The packet charts count half bit periods: one unit is written as 5 µs, a 100 kbit/s bus.
ChartExport packetChartExport(const QString& stem, ChartFamily family,
                              std::function<std::vector<QStringList>()> table = {});

// The transaction charts, in microseconds; the Master/Slave chart has the two drive traces.
ChartExport transactionChartExport(const QString& stem, ChartFamily family,
                                   std::function<std::vector<QStringList>()> table);

} // namespace i2c::ui
