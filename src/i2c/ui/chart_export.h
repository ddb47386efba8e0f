// Saving a chart as a file: PNG at the on-screen size or twice it, SVG, PDF (one landscape
// page), VCD for logic-analyzer software, and the chart's bit table as CSV.
#pragma once

#include "i2c/chart_model.h"
#include "i2c/levels.h"

#include <QFont>
#include <QSize>

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace i2c::ui {

class SignalChart;

struct ExportWire {
    QString name;   // "SCL", "SDA", "MASTER", "SLAVE", "SAMPLE"
    QString series; // the chart's series
    LevelPair lane;
};

// What a chart hands to the save dialog besides its picture.
struct ChartExport {
    std::vector<ExportWire> wires;
    double nanosecondsPerUnit = 1000;
    QString vcdComment;
    // The bit table as it stands (heading row first); empty where the chart has none.
    std::function<std::vector<QStringList>()> table;
    // Where the chart shows less than it holds (a decimated recording): the whole VCD text.
    std::function<std::string()> vcdText;
};

enum class ExportFormat { Png, Png2x, Svg, Pdf, Vcd, Csv };

// The save dialog's file filters in the order of ExportFormat; CSV only where there is a table.
QStringList exportFilters(const ChartExport& what);
ExportFormat formatOfFilter(const QString& filter);

// Throws std::runtime_error, in the program's words, when the file cannot be written.
void exportChart(const SignalChart& chart, const ChartExport& what, ExportFormat format,
                 const QString& path);

// The same for a chart that exists only as its model, drawn at the given size and font.
struct ChartPicture {
    const ChartModel& model;
    QSize size;
    QFont font;
    QString name;
};
void exportChart(const ChartPicture& picture, const ChartExport& what, ExportFormat format,
                 const QString& path);

// Writes a file whole or not at all (a temporary file renamed over the target); throws
// std::runtime_error, in the program's words, when it cannot, and the old file stays.
void saveFile(const QString& path, const QByteArray& bytes);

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
