// The pieces a scene is built from, each command's in a file of its own.
#pragma once

#include "cli/export_scene.h"
#include "i2c/bus/decoder.h"
#include "i2c/bus/spike_filter.h"
#include "i2c/bus/timing_checker.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <string>
#include <string_view>

namespace cli {

inline QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// The scenes of the commands.
ExportScene frameScene(const ExportRequest& r);
ExportScene packetScene(const ExportRequest& r);
ExportScene transactionScene(const ExportRequest& r);
ExportScene scenarioScene(const ExportRequest& r);
ExportScene timingScene(const ExportRequest& r);
ExportScene checkScene(const ExportRequest& r);
ExportScene exerciseScene(const ExportRequest& r);

// A bus event's kind as JSON names it: "start", "address", …
std::string_view eventKindKey(i2c::bus::EventKind kind);

// The timing check as JSON: whole, or all but its violations.
QJsonObject timingCheckJson(const i2c::bus::TimingReport& report);
QJsonObject timingSummaryJson(const i2c::bus::TimingReport& report);
// What lines read as voltages add to a check (see scene_timing.cpp): returns their violations,
// to be listed first.
QJsonArray addVoltageChecks(QJsonObject& timing, const i2c::capture::Recording& recording,
                            i2c::bus::SpeedMode mode);
// The lines read as voltages: the thresholds they were read at, and where VDD came from.
QJsonArray analogJson(const i2c::capture::Recording& r);
// The pulses an input filter took away.
QJsonArray spikesJson(const std::vector<i2c::bus::Spike>& spikes);
// "whole", "master-code", "high-speed": which stretch of the bus a limit held over.
const char* partKey(i2c::bus::PartKind kind);

} // namespace cli
