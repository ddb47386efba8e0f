#include "i2c/export/chart_export.h"

#include "i2c/io/ascii_text.h"
#include "i2c/chart/vcd.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace i2c::ui {

namespace {

const char* const filters[] = {QT_TRANSLATE_NOOP("ChartExport", "PNG kép (*.png)"),
                               QT_TRANSLATE_NOOP("ChartExport", "PNG kép, kétszeres méret (*.png)"),
                               QT_TRANSLATE_NOOP("ChartExport", "SVG vektoros kép (*.svg)"),
                               QT_TRANSLATE_NOOP("ChartExport", "PDF dokumentum (*.pdf)"),
                               QT_TRANSLATE_NOOP("ChartExport", "VCD jelalak logikai analizátorhoz (*.vcd)"),
                               QT_TRANSLATE_NOOP("ChartExport", "CSV táblázat (*.csv)"),
                               QT_TRANSLATE_NOOP("ChartExport", "VCD feszültségekkel (*.vcd)")};

// A cell as a spreadsheet wants it: without the padding a table column aligns with ("   M"),
// quoted where RFC 4180 asks.
QString csvField(const QString& cell) {
    const QString field = cell.trimmed();
    if (!field.contains(',') && !field.contains('"') && !field.contains('\n')) {
        return field;
    }
    QString quoted = field;
    // Inner quotes are doubled before the outer pair is added: 5" wide becomes "5"" wide".
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

} // namespace

std::vector<bus::ChartMark> wireMarks(const ChartModel& model, const std::vector<ExportWire>& wires) {
    bus::ChartLane scl;
    bus::ChartLane sda;
    for (const ExportWire& wire : wires) {
        const Series* s = model.findSeries(wire.series.toStdString());
        if (s == nullptr) {
            continue;
        }
        if (wire.name == QLatin1String("SCL")) {
            scl = {&s->points, wire.lane, s->sloped};
        } else if (wire.name == QLatin1String("SDA")) {
            sda = {&s->points, wire.lane, s->sloped};
        }
    }
    return bus::chartMarks(scl, sda);
}

bool hasBusWires(const std::vector<ExportWire>& wires) {
    const auto named = [&wires](const char* name) {
        return std::any_of(wires.begin(), wires.end(), [name](const ExportWire& w) { return w.name == QLatin1String(name); });
    };
    return named("SCL") && named("SDA");
}

ChartExport labelled(ChartExport what, const ExportLabel& label) {
    what.title = QString::fromStdString(label.title);
    what.settings = QString::fromStdString(label.settings);
    what.fileStem = QString::fromStdString(label.stem);
    return what;
}

ExportTarget exportTarget(const QString& typedPath, const QString& filter, const ChartExport& what) {
    const ExportFormat chosen = formatOfFilter(filter);
    const QString suffix = QFileInfo(typedPath).suffix().toLower();
    const std::pair<const char*, ExportFormat> known[] = {{"png", ExportFormat::Png}, {"svg", ExportFormat::Svg},
                                                          {"pdf", ExportFormat::Pdf}, {"vcd", ExportFormat::Vcd},
                                                          {"csv", ExportFormat::Csv}};
    for (const auto& [extension, format] : known) {
        if (suffix == QLatin1String(extension) && (format != ExportFormat::Csv || what.table)) {
            // A .vcd typed under the voltages' filter keeps the voltages.
            if (format == ExportFormat::Vcd && chosen == ExportFormat::VoltageVcd) {
                return {chosen, typedPath};
            }
            // PNG typed under the doubled-size filter keeps the doubled size.
            const bool doubled = format == ExportFormat::Png && chosen == ExportFormat::Png2x;
            return {doubled ? ExportFormat::Png2x : format, typedPath};
        }
    }
    return {chosen, typedPath + filter.section('*', 1).section(')', 0, 0)};
}

std::string chartVcd(const ChartModel& model, const ChartExport& what) {
    if (what.vcdText) {
        return what.vcdText();
    }
    static const Trace none;
    std::vector<VcdWire> wires;
    for (const ExportWire& w : what.wires) {
        const Series* series = model.findSeries(w.series.toStdString());
        wires.push_back({io::asciiText(w.name).toStdString(), series != nullptr ? &series->points : &none, w.lane,
                         series != nullptr && series->sloped});
    }
    VcdOptions options;
    options.nanosecondsPerUnit = what.nanosecondsPerUnit;
    options.endTime = model.bottomAxis().maximum;
    options.comment = vcdComment(what);
    return writeVcd(wires, options);
}

std::string vcdComment(const ChartExport& what) {
    QStringList comment;
    for (const QString& part : {what.title, what.settings, what.vcdComment}) {
        if (!part.isEmpty()) {
            comment << part;
        }
    }
    // A VCD is ASCII: GTKWave refuses a file with one accented letter in its comment.
    return io::asciiText(comment.join(QStringLiteral("; "))).toStdString();
}

QStringList exportFilters(const ChartExport& what) {
    QStringList out;
    for (std::size_t i = 0; i < std::size(filters); ++i) {
        const auto format = static_cast<ExportFormat>(i);
        if ((format != ExportFormat::Csv || what.table) &&
            (format != ExportFormat::VoltageVcd || what.voltageVcdText)) {
            out << QString::fromUtf8(filters[i]);
        }
    }
    return out;
}

QString shownFilter(const QString& filter) {
    // Held in a variable so that the bytes outlive the pointer passed to translate.
    const QByteArray source = filter.toUtf8();
    return QCoreApplication::translate("ChartExport", source.constData());
}

ExportFormat formatOfFilter(const QString& filter) {
    for (std::size_t i = 0; i < std::size(filters); ++i) {
        if (filter == QString::fromUtf8(filters[i])) {
            return static_cast<ExportFormat>(i);
        }
    }
    return ExportFormat::Png;
}

QString csvText(const std::vector<QStringList>& rows) {
    QString out;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& f : row) {
            fields << csvField(f);
        }
        // Every row ends in CR LF, the last one too, as is usual for CSV.
        out += fields.join(',') + "\r\n";
    }
    return out;
}

ChartExport transactionChartExport(const QString& stem, ChartFamily family,
                                   std::function<std::vector<QStringList>()> table) {
    const ChartLevels levels = levelsOf(family);
    ChartExport what;
    // chartVcd looks the series up by these names, so stem and suffix must match those in the
    // model. The family must have scl, sda and sample levels.
    what.wires = {{"SCL", stem + "sorajel", *levels.scl}, {"SDA", stem + "sadatvonal", *levels.sda}};
    // The master level decides for both wires, so a family that has it must have the slave level
    // too.
    if (levels.master) {
        what.wires.push_back({"MASTER", stem + "smaster", *levels.master});
        what.wires.push_back({"SLAVE", stem + "sslave", *levels.slave});
    }
    what.wires.push_back({"SAMPLE", stem + "sm", *levels.sample});
    // The axis counts µs, so one unit is 1000 ns.
    what.nanosecondsPerUnit = 1000;
    what.table = std::move(table);
    return what;
}

ChartExport packetChartExport(const QString& stem, ChartFamily family,
                              std::function<std::vector<QStringList>()> table) {
    const ChartLevels levels = levelsOf(family);
    ChartExport what;
    // All four levels are taken without a test, so the family must have a master and a slave
    // level; there is no SAMPLE wire here.
    what.wires = {{"SCL", stem + "sorajel", *levels.scl},
                  {"SDA", stem + "sadatvonal", *levels.sda},
                  {"MASTER", stem + "smaster", *levels.master},
                  {"SLAVE", stem + "sslave", *levels.slave}};
    what.nanosecondsPerUnit = 5000;
    // Tied to the scale above: 2 units of 5000 ns make a 10 µs bit, which is 100 kbit/s. Changing
    // one number means changing the other and the comment text.
    what.unitsPerBit = 2;
    what.vcdComment = QStringLiteral(
        "time unit of the chart: half a bit period, written as 5 us (a 100 kbit/s bus)");
    what.table = std::move(table);
    return what;
}

} // namespace i2c::ui
