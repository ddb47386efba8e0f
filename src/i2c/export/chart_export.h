// What a chart hands over to be saved as a file: its wires for a VCD, its table for a CSV, the
// title and settings a picture carries, and the formats a save dialog offers. Qt Core only;
// pictures (PNG, SVG, PDF) are drawn in i2c/picture.
#pragma once

#include "i2c/bus/annotations.h"
#include "i2c/chart/chart_model.h"
#include "i2c/export_label.h"
#include "i2c/levels.h"

#include <QSize>

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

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
    // Where the chart draws voltages: them as a VCD of real variables, offered beside the levels.
    std::function<std::string()> voltageVcdText;
    // How its decoded row reads the bus (an SMBus run ends each transfer with its PEC).
    bus::AnnotationOptions annotation;
};

// The bus rows a chart's model shows, read back from its wires named "SCL" and "SDA"; none
// where it lacks either.
std::vector<bus::ChartMark> wireMarks(const ChartModel& model, const std::vector<ExportWire>& wires);
bool hasBusWires(const std::vector<ExportWire>& wires);

// The same export with the title, settings and proposed name of a label.
ChartExport labelled(ChartExport what, const ExportLabel& label);

enum class ExportFormat { Png, Png2x, Svg, Pdf, Vcd, Csv, VoltageVcd };

// The save dialog's file filters in the order of ExportFormat; CSV only where there is a table,
// the voltages' VCD only where the chart has them.
QStringList exportFilters(const ChartExport& what);
// A filter as the dialog shows it, in the installed language (the program reads it back by its
// place in the list).
QString shownFilter(const QString& filter);
ExportFormat formatOfFilter(const QString& filter);

// The save dialog's answer: a typed extension the program knows chooses the format; a name
// without one (or with an unknown one) takes the filter's format and extension.
struct ExportTarget {
    ExportFormat format;
    QString path;
};
ExportTarget exportTarget(const QString& typedPath, const QString& filter, const ChartExport& what);

// The VCD text of a chart's wires.
std::string chartVcd(const ChartModel& model, const ChartExport& what);
// What a chart's VCD says in its comment: the title, settings and VCD comment, in ASCII.
std::string vcdComment(const ChartExport& what);

// RFC 4180: fields with a comma, a quote or a line break are quoted.
QString csvText(const std::vector<QStringList>& rows);

// The packet charts count half bit periods: one unit is written as 5 µs, a 100 kbit/s bus.
ChartExport packetChartExport(const QString& stem, ChartFamily family,
                              std::function<std::vector<QStringList>()> table = {});

// The transaction charts, in microseconds; the Master/Slave chart has the two drive traces.
ChartExport transactionChartExport(const QString& stem, ChartFamily family,
                                   std::function<std::vector<QStringList>()> table);

} // namespace i2c::ui
