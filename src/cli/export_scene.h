// What i2csim-export writes for a request: the chart as a model with its VCD wires, the bit
// table as the window shows it, and the JSON document of the run.
#pragma once

#include "cli/export_request.h"
#include "i2c/export/class_table.h"
#include "i2c/chart/chart_model.h"
#include "i2c/export/chart_export.h"

#include <QByteArray>
#include <QIODevice>
#include <QJsonObject>
#include <QSize>
#include <QStringList>

#include <string>

#include <vector>

namespace cli {

struct ExportScene {
    i2c::ChartModel model;
    QSize size;
    QString name;
    i2c::ui::ChartExport wires;
    std::vector<QStringList> table; // heading row first; empty for a frame
    QJsonObject json;
    // Where the JSON or CSV document is too long to build as objects (a recording's events and
    // bits): its text.
    std::string text;
};

// The JSON text of a scene (a view of its `text` where it has one: keep the scene).
QByteArray jsonTextOf(const ExportScene& scene);
// The CSV text of a scene: its table.
QByteArray csvTextOf(const ExportScene& scene);

ExportScene buildScene(const ExportRequest& request);

// The class table of an exercise --grade request: each series file read and graded.
i2c::ui::ClassTable exerciseClassTable(const ExportRequest& request);

// The practice tasks an exercise request names: `count` from its seed on.
std::vector<i2c::gyakorlas::Task> exerciseTasks(const ExportRequest& request);

// A failure's message naming the input as the user gave it ("-", the device), never the file
// it was kept in: a reader's, in the installed language, and any other.
std::string readFailureText(const ExportRequest& request, const i2c::capture::ReadError& error);
std::string namedAsGiven(const ExportRequest& request, QString message);

// A decode as JSON or CSV is written while the recording is read, a part at a time, so that a
// recording of any length takes bounded memory; `writeStreamed` returns false when a write to
// the device failed (and throws when the recording cannot be read).
// A timing check as check writes it.
QJsonObject checkedTimingJson(const i2c::bus::TimingReport& report);

bool streamsToOutput(const ExportRequest& request);
bool writeStreamed(const ExportRequest& request, QIODevice& device);

} // namespace cli
