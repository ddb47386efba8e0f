#include "cli/export_scene.h"

#include "i2c_acsszim/export/label_words.h"
#include "i2c_advetszim/export/label_words.h"
#include "i2c_buszesem/export/label_words.h"
#include "i2c_idozites/export/label_words.h"
#include "i2c_meres/export/analog_words.h"
#include "i2c_meres/export/label_words.h"

#include "cli/export_request.h"
#include "cli/device_decode.h"
#include "cli/grade_run.h"
#include "cli/json_number.h"
#include "i2c/bit_rows.h"
#include "i2c/bus/timing_texts.h"
#include "i2c/capture/recording.h"
#include "i2c/colour.h"
#include "i2c/export/annotation_words.h"
#include "i2c/export/bit_row_words.h"
#include "i2c/export/installed_language.h"
#include "i2c/export/pull_up_words.h"
#include "i2c/export/read_error_words.h"
#include "i2c/export/timing_words.h"
#include "i2c/io/save_file.h"
#include "i2c/levels.h"
#include "i2c_acsszim/packet_type.h"
#include "i2c_advetszim/export/transaction_words.h"
#include "i2c_advetszim/real_timing.h"
#include "i2c_advetszim/table_rows.h"
#include "i2c_advetszim/waveform.h"
#include "i2c_buszesem/export/scenario_chart_export.h"
#include "i2c_buszesem/export/scenario_words.h"
#include "i2c_gyakorlas/export/class_grading.h"
#include "i2c_gyakorlas/export/exercise_json.h"
#include "i2c_gyakorlas/export/recording_source.h"
#include "i2c_idozites/export/timing_chart_export.h"
#include "i2c_idozites/export/timing_scene_words.h"
#include "i2c_idozites/timing_vcd.h"
#include "i2c_meres/capture_chart.h"

#include <QDir>
#include <QFile>

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <filesystem>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace cli {

namespace {

using namespace i2c;

QJsonArray points(const Trace& trace) {
    QJsonArray out;
    for (const TracePoint& p : trace) {
        out.append(QJsonArray{p.time, p.level,
                              p.colour == useSeriesColour
                                  ? QJsonValue()
                                  : QJsonValue(static_cast<qint64>(p.colour))});
    }
    return out;
}

QJsonArray rowsJson(const std::vector<QStringList>& table) {
    QJsonArray out;
    for (std::size_t r = 1; r < table.size(); ++r) {
        out.append(QJsonArray::fromStringList(table[r]));
    }
    return out;
}

void addSeries(ChartModel& m, const std::string& name, bool colourEach, Colour colour,
               Trace points) {
    m.addSeries(name, colourEach, colour).points = std::move(points);
}

void fourTraces(ChartModel& m, const std::string& stem, FrameTraces& t) {
    addSeries(m, stem + "smaster", true, 0, t.master);
    addSeries(m, stem + "sslave", true, 0, t.slave);
    addSeries(m, stem + "sadatvonal", true, 0, t.sda);
    addSeries(m, stem + "sorajel", false, clockSeriesColour, t.clock);
}

QJsonObject traceJson(const FrameTraces& t) {
    return {{"master", points(t.master)},
            {"slave", points(t.slave)},
            {"sda", points(t.sda)},
            {"scl", points(t.clock)}};
}

QString frameStem(PacketType type) {
    return QString::fromLatin1(simplifiedTabPrefix(type));
}

using i2c::ui::Column;

// The element tabs of the packet and transaction pages, in their order.
const char* const tabCaptions[7] = {QT_TRANSLATE_NOOP("ExportScene", "start feltétel"),
                                    QT_TRANSLATE_NOOP("ExportScene", "cím (W)"),
                                    QT_TRANSLATE_NOOP("ExportScene", "adat (W)"),
                                    QT_TRANSLATE_NOOP("ExportScene", "ismételt start"),
                                    QT_TRANSLATE_NOOP("ExportScene", "cím (R)"),
                                    QT_TRANSLATE_NOOP("ExportScene", "adat (R)"),
                                    QT_TRANSLATE_NOOP("ExportScene", "stop feltétel")};

QJsonArray tabsJson(const std::array<bool, 5>& shown, bool readFirst) {
    const std::array<int, 7> order = readFirst ? std::array<int, 7>{0, 4, 5, 3, 1, 2, 6}
                                               : std::array<int, 7>{0, 1, 2, 3, 4, 5, 6};
    QJsonArray out;
    for (int i : order) {
        const bool visible = i == 0 || i == 6 || shown[static_cast<std::size_t>(i - 1)];
        out.append(
            QJsonObject{{"caption", QCoreApplication::translate("ExportScene", tabCaptions[i])},
                        {"visible", visible}});
    }
    return out;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

ExportScene frameScene(const ExportRequest& r) {
    ExportScene s;
    FrameTraces t = buildSimplifiedFrame(r.frameType, r.frame);
    const QString stem = frameStem(r.frameType);
    const double end = simplifiedFrameEnd(r.frameType);
    s.json = {{"traces", traceJson(t)}, {"axis", QJsonArray{0.0, end}}, {"table", QJsonArray()}};
    s.model.setBackground(windowBackground);
    fourTraces(s.model, stem.toStdString(), t);
    s.model.setLeftRange(0, 4);
    s.model.setBottomRange(0, end);
    s.size = {725, 412};
    s.name = stem + "chart";
    s.wires = ui::labelled(ui::packetChartExport(stem, ChartFamily::Simplified),
                           simplifiedLabel(r.frameType, r.frame));
    return s;
}

ExportScene packetScene(const ExportRequest& r) {
    ExportScene s;
    CompositeFrame f = buildCompositeFrame(r.packet);
    s.table.push_back(i2c::ui::columnHeadings({Column::Number, Column::Type, Column::Value}));
    int n = 0;
    for (const BitRow& row : f.rows) {
        s.table.push_back({q(rowNumberText(++n)), i2c::ui::bitRowText(row), q(row.value)});
    }
    s.json = {{"traces", traceJson(f.traces)},
              {"axis", QJsonArray{-1.0, f.axisEnd}},
              {"table", rowsJson(s.table)},
              {"tabs", tabsJson(f.tabShown, false)}};
    const std::string stem = "lab_i2c_acssz_msv_";
    s.model.setBackground(0xFFFFFF);
    fourTraces(s.model, stem, f.traces);
    s.model.setLeftRange(0, 4);
    s.model.setBottomRange(-1, f.axisEnd);
    s.size = {739, 326};
    s.name = "lab_i2c_acsszim";
    s.wires = ui::labelled(
        ui::packetChartExport(q(stem), ChartFamily::Composite, [table = s.table] { return table; }),
        packetLabel(r.packet));
    return s;
}

QJsonValue optionalNumber(const std::optional<double>& v) {
    return v ? QJsonValue(*v) : QJsonValue();
}

QString parameterKey(bus::Parameter p) {
    return q(std::string(bus::parameterName(p)));
}

// The parameters the limits judge: tr and tf, or High-speed mode's per-edge ones.
QJsonObject measuredJson(const bus::WorstValues& worst, const bus::ModeLimits& limits) {
    QJsonObject out;
    for (bus::Parameter p : bus::allParameters) {
        if (!bus::judgedIn(p, limits)) {
            continue;
        }
        const auto& w = worst[bus::indexOf(p)];
        out[parameterKey(p)] = w ? QJsonValue(w->value) : QJsonValue();
    }
    return out;
}

// Where the voltage went farthest beyond a rail: its time (µs) and voltage; null where it
// stayed within (see AnalogMeasures::railMargin).
QJsonValue peakJson(const std::optional<bus::Extreme>& peak) {
    return peak ? QJsonValue(QJsonObject{{"t", bus::toUs(peak->at)}, {"volts", peak->volts}}) : QJsonValue();
}

// The lines read as voltages: the thresholds they were read at, and where VDD came from.
QJsonArray analogJson(const capture::Recording& r) {
    QJsonArray out;
    for (const bool scl : {true, false}) {
        const std::optional<capture::AnalogLineRead>& a = scl ? r.sclAnalog : r.sdaAnalog;
        if (a) {
            const bus::AnalogThresholds& t = a->thresholds;
            out.append(QJsonObject{{"line", scl ? "SCL" : "SDA"},
                                   {"vdd", t.vdd},
                                   {"vddFrom", a->vddMeasured ? "recording" : "given"},
                                   {"vil", t.vil()},
                                   {"vih", t.vih()},
                                   {"overshoot", a->measures.overshoot(t.vdd)},
                                   {"undershoot", a->measures.undershoot()},
                                   {"overshootPeak", peakJson(a->measures.overshootPeak(t.vdd))},
                                   {"undershootPeak", peakJson(a->measures.undershootPeak(t.vdd))}});
        }
    }
    return out;
}

// What lines read as voltages add to a check: the highest low level among the measured values,
// each line's low level judged, and the count of those that fail; returns their violations, to
// be listed first.
QJsonArray addVoltageChecks(QJsonObject& timing, const capture::Recording& recording, bus::SpeedMode mode) {
    QJsonArray violations;
    const std::vector<meres::LowLevelCheck> checks = meres::lowLevelChecks(recording, mode);
    if (checks.empty()) {
        return violations;
    }
    QJsonObject measured = timing["measured"].toObject();
    QJsonArray lows;
    double highest = -HUGE_VAL;
    for (const meres::LowLevelCheck& c : checks) {
        highest = std::max(highest, c.highest.volts);
        lows.append(QJsonObject{{"line", c.scl ? "SCL" : "SDA"},
                                {"at", bus::toUs(c.highest.from)},
                                {"measured", c.highest.volts},
                                {"limit", c.limit},
                                {"volMax", c.volMax},
                                {"ok", c.ok()}});
        if (!c.ok()) {
            violations.append(QJsonObject{{"parameter", "VOL"},
                                          {"at", bus::toUs(c.highest.from)},
                                          {"measured", c.highest.volts},
                                          {"limit", c.limit},
                                          {"bound", "max"},
                                          {"text", meres::lowLevelText(c)}});
        }
    }
    measured["VOL"] = highest;
    timing["measured"] = measured;
    timing["verdict"] = meres::verdictWithLowLevels(timing["verdict"].toString(), checks);
    timing["lowLevels"] = lows;
    timing["violationCount"] = timing["violationCount"].toInteger() + violations.size();
    return violations;
}

// "whole", "master-code", "high-speed": which stretch of the bus a limit held over.
const char* partKey(bus::PartKind kind) {
    switch (kind) {
    case bus::PartKind::MasterCode:
        return "master-code";
    case bus::PartKind::HighSpeed:
        return "high-speed";
    case bus::PartKind::Whole:
        break;
    }
    return "whole";
}

QString modeKeyOf(bus::SpeedMode mode) {
    return q(std::string(bus::modeKey(mode)));
}

QJsonObject violationJson(const bus::Violation& v) {
    return {{"parameter", parameterKey(v.measurement.parameter)},
            {"at", bus::toUs(v.measurement.from)},
            {"measured", v.measurement.value},
            {"limit", v.limit},
            {"bound", v.bound == bus::Bound::Min ? "min" : "max"},
            {"judgedAs", modeKeyOf(v.judgedAs)},
            {"part", partKey(v.part)},
            {"text", i2c::ui::violationText(v)}};
}

QJsonArray violationsJson(const bus::TimingReport& report) {
    QJsonArray out;
    for (const bus::Violation& v : report.violations) {
        out.append(violationJson(v));
    }
    return out;
}

QJsonObject limitsJson(const bus::ModeLimits& limits) {
    QJsonObject out;
    for (bus::Parameter p : bus::allParameters) {
        if (!bus::judgedIn(p, limits)) {
            continue;
        }
        const bus::Limit& l = limits[p];
        out[parameterKey(p)] =
            QJsonObject{{"min", optionalNumber(l.min)}, {"max", optionalNumber(l.max)}};
    }
    return out;
}

// Each stretch of the bus judged against its own mode, with its worst values and limits.
QJsonArray partsJson(const bus::TimingReport& report) {
    QJsonArray out;
    for (const bus::TimingPart& p : report.parts) {
        out.append(QJsonObject{{"judgedAs", modeKeyOf(p.judgedAs)},
                               {"part", partKey(p.kind)},
                               {"from", bus::toUs(p.from)},
                               {"to", bus::toUs(p.to)},
                               {"measured", measuredJson(p.worst, p.limits)},
                               {"limits", limitsJson(p.limits)}});
    }
    return out;
}

// The pulses an input filter took away: where, on which line, how wide.
QJsonArray spikesJson(const std::vector<bus::Spike>& spikes) {
    QJsonArray out;
    for (const bus::Spike& s : spikes) {
        out.append(QJsonObject{{"t", bus::toUs(s.at)},
                               {"line", s.scl ? "SCL" : "SDA"},
                               {"widthNs", bus::toNs(s.width)}});
    }
    return out;
}

// Everything of a timing check but its list of violations.
QJsonObject timingSummaryJson(const bus::TimingReport& report) {
    QJsonArray unmeasurable;
    for (bus::Parameter p : bus::allParameters) {
        if (bus::judgedIn(p, report.limits) && bus::unmeasurable(report, p)) {
            unmeasurable.append(parameterKey(p));
        }
    }
    return {{"mode", q(std::string(bus::modeKey(report.mode)))},
            {"measured", measuredJson(report.worst, report.limits)},
            {"parts", partsJson(report)},
            {"partCount", static_cast<qint64>(report.partCount)},
            {"cbPf", report.cbPf ? QJsonValue(*report.cbPf) : QJsonValue()},
            {"unmeasurable", unmeasurable},
            {"incomplete", report.incompleteFrom
                               ? QJsonValue(QJsonObject{{"t", bus::toUs(*report.incompleteFrom)}})
                               : QJsonValue()},
            {"violationCount", static_cast<qint64>(report.violationCount)},
            // A recording's sample as judged: a VCD naming no rate is judged at the finest
            // step its changes show, which source.samplePeriodUs (its timescale) is not.
            {"samplePeriodUs", report.recorded && report.samplePeriod > 0 ? QJsonValue(bus::toUs(report.samplePeriod))
                                                                           : QJsonValue()},
            {"verdict", i2c::ui::verdictText(report)}};
}

QJsonObject timingCheckJson(const bus::TimingReport& report) {
    QJsonObject out = timingSummaryJson(report);
    out["violations"] = violationsJson(report);
    return out;
}

ExportScene timingScene(const ExportRequest& r) {
    ExportScene s;
    const idozites::TimingScene scene = idozites::buildTimingScene(r.timing);
    const QJsonArray pullUpVerdict =
        QJsonArray::fromStringList(i2c::ui::pullUpVerdict(scene.pullUp));
    s.json = timingCheckJson(scene.report);
    s.json["limits"] = limitsJson(scene.report.limits);
    s.json["rate"] = scene.settings.bitRate;
    // Resistances to 0,1 Ω, times to 0,01 ns, volts to 0,01 V: what the numbers mean.
    const auto rounded = [](const std::optional<double>& v, double perUnit) {
        return optionalNumber(v ? std::optional<double>(std::round(*v * perUnit) / perUnit)
                                : std::nullopt);
    };
    const bus::PullUpResult& pullUp = scene.pullUp;
    s.json["pullUp"] =
        QJsonObject{{"rpMin", rounded(pullUp.rpMin, 10)}, {"rpMax", rounded(pullUp.rpMax, 10)},
                    {"feasible", pullUp.feasible},        {"tr", rounded(pullUp.trNs, 100)},
                    {"tf", rounded(pullUp.tfNs, 100)},    {"rp", rounded(scene.rpUsed, 10)},
                    {"low", rounded(pullUp.lowV, 100)},   {"verdict", pullUpVerdict},
                    {"vol", rounded(pullUp.vol, 1000)},   {"iol", rounded(pullUp.iolMa, 1000)},
                    {"driver", q(std::string(bus::driverKey(pullUp.driver)))},
                    {"slopeLimited", pullUp.fall.slopeLimited}};
    // Faults of the lines themselves (a low above VOL, clock pulses that never reach VIH) come
    // before the timing's violations, named by the level they miss.
    QJsonArray violations;
    for (const idozites::LineFault& f : scene.lineFaults) {
        const auto volts = [](const std::optional<double>& v) {
            return v ? QJsonValue(std::round(*v * 100) / 100) : QJsonValue();
        };
        violations.append(QJsonObject{{"parameter", q(f.level)},
                                      {"at", QJsonValue()},
                                      {"measured", volts(f.measured)},
                                      {"limit", volts(f.limit)},
                                      {"bound", f.level == "VOL" ? "max" : "min"},
                                      {"judgedAs", modeKeyOf(scene.settings.mode)},
                                      {"part", partKey(bus::PartKind::Whole)},
                                      {"text", idozites::lineFaultText(f)}});
    }
    for (const QJsonValue v : s.json["violations"].toArray()) {
        violations.append(v);
    }
    s.json["violations"] = violations;
    s.json["violationCount"] =
        s.json["violationCount"].toInteger() + static_cast<qint64>(scene.lineFaults.size());
    s.json["verdict"] = idozites::sceneVerdictText(scene);
    const auto& fastest = scene.report.worstOf(bus::Parameter::FScl);
    s.json["clock"] = QJsonObject{
        {"sync", scene.settings.clockSync},
        {"set", scene.settings.bitRate},
        {"measured", fastest ? QJsonValue(std::round(fastest->value * 100) / 100) : QJsonValue()},
        {"unseen", static_cast<qint64>(scene.unseenClocks)},
        {"note", scene.slowedClock ? QJsonValue(idozites::slowedClockText(*scene.slowedClock))
                                   : QJsonValue()}};
    s.model.setBackground(0xFFFFFF);
    for (std::size_t i = 0; i < scene.references.size(); ++i) {
        Series& line = s.model.addSeries("lab_i2c_ido_ref" + std::to_string(i), false,
                                         scene.references[i].colour);
        line.dashed = true;
        line.points = scene.references[i].points;
    }
    Series& sda = s.model.addSeries("lab_i2c_ido_sda", true, 0);
    sda.sloped = true;
    sda.points = scene.sdaVolts;
    Series& scl = s.model.addSeries("lab_i2c_ido_scl", false, clockSeriesColour);
    scl.sloped = true;
    scl.points = scene.sclVolts;
    s.model.setMarkers(i2c::ui::labelledMarkers(scene.markers));
    s.model.setLeftRange(scene.left.minimum, scene.left.maximum);
    s.model.setBottomRange(scene.bottom.minimum, scene.bottom.maximum);
    s.model.setTimeLabelsVisible(true);
    s.size = {739, 330};
    s.name = "lab_i2c_ido_chart";
    s.wires = ui::labelled(idozites::timingChartExport(), idozites::timingLabel(scene.settings));
    const QString drawn = QString("i2csim timing: mode %1, %2 bit/s")
                              .arg(q(std::string(bus::modeKey(scene.settings.mode))))
                              .arg(scene.settings.bitRate);
    // The voltages keep their edges: the two-level file's note on them is not theirs.
    ui::ChartExport voltages = s.wires;
    voltages.vcdComment = drawn;
    s.wires.vcdComment = drawn + "; " + s.wires.vcdComment;
    s.wires.voltageVcdText = [scene, comment = ui::vcdComment(voltages)] {
        return idozites::timingVoltageVcd(scene, comment);
    };
    if (r.analogVcd) {
        s.wires.vcdText = s.wires.voltageVcdText;
    }
    return s;
}

// Read a part at a time: a recording of any length is checked in bounded memory.
ExportScene checkScene(const ExportRequest& r) {
    ExportScene s;
    const meres::StreamedRecording done =
        meres::streamRecording(r.input, r.channels, r.checkMode, {}, r.window,
                               meres::defaultChunkEdges, r.recordedCbPf, r.recordedVdd);
    s.json = timingCheckJson(done.timing);
    QJsonArray violations = addVoltageChecks(s.json, done.recording, done.mode);
    for (const QJsonValue v : s.json["violations"].toArray()) {
        violations.append(v);
    }
    s.json["violations"] = violations;
    s.json["analog"] = analogJson(done.recording);
    s.json["channels"] =
        QJsonObject{{"scl", q(done.recording.sclName)}, {"sda", q(done.recording.sdaName)}};
    s.json["spikes"] = spikesJson(done.spikes);
    s.json["spikeCount"] = static_cast<qint64>(done.spikeCount);
    return s;
}

ExportScene transactionScene(const ExportRequest& r) {
    ExportScene s;
    const Transaction t = runTransaction(r.transaction);
    TransactionCharts c = drawTransaction(t, r.transaction.realTiming);
    s.table.push_back(
        i2c::ui::columnHeadings({Column::Number, Column::Sender, Column::Type, Column::Value}));
    int n = 0;
    for (const TransactionRow& row : renderTable(t.steps)) {
        s.table.push_back(
            {q(rowNumberText(++n)), q(row.sender), i2c::ui::bitRowText(row.row), q(row.row.value)});
    }
    const QJsonArray memo = QJsonArray::fromStringList(advetszim::transactionMemo(t.memo));
    const ByteCounts& k = t.counts;
    s.json = {
        {"traces", QJsonObject{{"master", points(c.master)},
                               {"slave", points(c.slave)},
                               {"sda", points(c.sda)},
                               {"scl", points(c.scl)},
                               {"sample", points(c.sample)}}},
        {"summary", QJsonObject{{"sda", points(c.summarySda)},
                                {"scl", points(c.summaryScl)},
                                {"sample", points(c.summarySample)}}},
        {"axis", QJsonArray{c.axis.minimum, c.axis.maximum}},
        {"table", rowsJson(s.table)},
        {"memo", memo},
        {"counts", QJsonObject{{"mk", k.mk},
                               {"sv", k.sv},
                               {"mksv", k.mksv},
                               {"msvalos", k.msvalos},
                               {"sk", k.sk},
                               {"mv", k.mv},
                               {"skmv", k.skmv},
                               {"smvalos", k.smvalos}}},
        {"ok", t.ok},
        {"tabs", tabsJson(t.tabShown, t.readFirstTabOrder)},
        {"timing", timingCheckJson(checkDrawnTiming(c, t.bitRate, r.transaction.realTiming))}};
    const std::string stem = "lab_i2c_avsz_msv_";
    s.model.setBackground(0xFFFFFF);
    addSeries(s.model, stem + "smaster", true, 0, c.master);
    addSeries(s.model, stem + "sslave", true, 0, c.slave);
    addSeries(s.model, stem + "sadatvonal", true, 0, c.sda);
    addSeries(s.model, stem + "sorajel", false, clockSeriesColour, c.scl);
    addSeries(s.model, stem + "sm", false, sampleSeriesColour, c.sample);
    for (const char* line : {"sadatvonal", "sorajel"}) {
        s.model.findSeries(stem + line)->sloped = r.transaction.realTiming;
    }
    s.model.setLeftRange(0, 5);
    s.model.setBottomRange(c.axis.minimum, c.axis.maximum);
    s.model.setTimeLabelsVisible(true);
    s.size = {739, 496};
    s.name = "lab_i2c_avsz_msv_chart";
    s.wires = ui::labelled(ui::transactionChartExport(q(stem), ChartFamily::MasterSlave,
                                                      [table = s.table] { return table; }),
                           transactionLabel(r.transaction));
    return s;
}

// A level list as steps: each [t, level] holds from t until the next point.
QJsonArray stepsJson(const bus::Line& line) {
    QJsonArray out{QJsonArray{0.0, line.initial ? 1 : 0}};
    for (const bus::Edge& e : line.edges) {
        out.append(QJsonArray{bus::toUs(e.at()), e.level ? 1 : 0});
    }
    return out;
}

QJsonObject linesJson(const bus::TwoWireCapture& c) {
    return {{"scl", stepsJson(c.scl)}, {"sda", stepsJson(c.sda)}};
}

std::string_view eventKindKey(bus::EventKind kind) {
    switch (kind) {
    case bus::EventKind::Start:
        return "start";
    case bus::EventKind::RepeatedStart:
        return "repeated-start";
    case bus::EventKind::Stop:
        return "stop";
    case bus::EventKind::Address:
        return "address";
    case bus::EventKind::Data:
        return "data";
    case bus::EventKind::Ack:
        return "ack";
    case bus::EventKind::Nack:
        return "nack";
    }
    return "";
}

QJsonObject eventJson(const bus::BusEvent& e) {
    const bool byte = e.kind == bus::EventKind::Address || e.kind == bus::EventKind::Data;
    return {{"t", bus::toUs(e.at)},
            {"kind", QLatin1StringView(eventKindKey(e.kind).data(),
                                       static_cast<qsizetype>(eventKindKey(e.kind).size()))},
            {"value", byte ? QJsonValue(e.value) : QJsonValue()},
            {"rw", byte ? QJsonValue(e.rw == Direction::Read ? "R" : "W") : QJsonValue()},
            {"tenBit", e.tenBit}};
}

ExportScene scenarioScene(const ExportRequest& r) {
    using namespace buszesem;
    ExportScene s;
    const ScenarioRun run = runScenario(r.scenario);
    const ScenarioChart chart = chartOf(run);
    for (const std::vector<std::string>& row :
         tableText(run, i2c::ui::tableTimeCell, i2c::ui::bitRowCell)) {
        QStringList cells;
        for (const std::string& cell : row) {
            cells << q(cell);
        }
        s.table.push_back(cells);
    }
    s.table.front() = i2c::ui::columnHeadings(
        {Column::Number, Column::Time, Column::Sender, Column::Type, Column::Value});
    QJsonArray devices;
    QJsonObject drives;
    for (std::size_t i = 0; i < run.devices.size(); ++i) {
        const DeviceInfo& d = run.devices[i];
        devices.append(QJsonObject{{"name", q(d.name)},
                                   {"role", d.role == Role::Master ? "master" : "slave"}});
        drives[q(d.name)] = linesJson(run.drives[i]);
    }
    QJsonArray events;
    for (const ScenarioEvent& e : run.events) {
        QJsonObject o = eventJson(e.event);
        o["by"] = q(devicesText(e.by, run.devices));
        events.append(o);
    }
    const QJsonArray memo = QJsonArray::fromStringList(buszesem::memoLines(run));
    s.json = {{"kind", q(std::string(scenarioKey(run.settings.kind)))},
              {"mode", q(std::string(bus::modeKey(run.mode)))},
              {"devices", devices},
              {"drives", drives},
              {"lines", linesJson(run.lines)},
              {"events", events},
              {"table", rowsJson(s.table)},
              {"memo", memo}};
    if (run.settings.kind == ScenarioKind::Arbitration && !run.arbitration) {
        // The very same message from both: nobody lost.
        s.json["arbitration"] = QJsonObject{{"winner", QJsonValue()},
                                            {"lostAt", QJsonValue()},
                                            {"row", QJsonValue()},
                                            {"bit", QJsonValue()}};
    }
    if (run.arbitration) {
        const auto& row = run.arbitration->row;
        s.json["arbitration"] = QJsonObject{
            {"winner", q(run.devices[run.arbitration->winner].name)},
            {"lostAt", bus::toUs(run.arbitration->lostAt)},
            {"row", row ? QJsonValue(static_cast<qint64>(*row + 1)) : QJsonValue()},
            {"bit", row ? QJsonValue(i2c::ui::bitRowText(run.rows[*row].row)) : QJsonValue()}};
    }
    s.model.setBackground(0xFFFFFF);
    s.model.setMarkers(i2c::ui::labelledMarkers(chart.markers));
    for (const ScenarioLane& lane : chart.lanes) {
        Series series = laneSeriesOf(lane.device, lane.clock);
        series.points = lane.points;
        s.model.series().push_back(std::move(series));
    }
    s.model.setLeftRange(chart.left.minimum, chart.left.maximum);
    s.model.setBottomRange(chart.bottom.minimum, chart.bottom.maximum);
    s.model.setTimeLabelsVisible(true);
    s.size = {739, 400};
    s.name = "lab_i2c_busz_chart";
    s.wires = ui::labelled(scenarioChartExport(chart, [table = s.table] { return table; }),
                           scenarioLabel(run.settings));
    s.wires.vcdComment =
        QString("i2csim scenario %1").arg(q(std::string(scenarioKey(run.settings.kind))));
    return s;
}

// Written for each of a recording's events (a dense one has hundreds of thousands): the literal
// pieces are appended with their lengths known.
void appendEvent(std::string& out, const bus::BusEvent& e) {
    using namespace std::string_view_literals;
    const bool byte = e.kind == bus::EventKind::Address || e.kind == bus::EventKind::Data;
    out += R"({"t": )"sv;
    appendMicroseconds(out, e.at);
    out += R"(, "kind": ")"sv;
    out += eventKindKey(e.kind);
    out += R"(", "value": )"sv;
    if (byte) {
        appendInteger(out, e.value);
        out += e.rw == Direction::Read ? R"(, "rw": "R")"sv : R"(, "rw": "W")"sv;
    } else {
        out += R"(null, "rw": null)"sv;
    }
    out += e.tenBit ? R"(, "tenBit": true})"sv : R"(, "tenBit": false})"sv;
}

void appendTransfer(std::string& out, const meres::Transfer& t) {
    out += "{\"start\": ";
    appendMicroseconds(out, t.start);
    out += ", \"end\": ";
    appendMicroseconds(out, t.end);
    out += ", \"address\": ";
    if (t.addressed) {
        appendInteger(out, t.address);
    } else {
        out += "null";
    }
    out += ", \"rw\": ";
    out += t.addressed ? (t.rw == Direction::Read ? "\"R\"" : "\"W\"") : "null";
    out += t.tenBit ? ", \"tenBit\": true, \"bytes\": [" : ", \"tenBit\": false, \"bytes\": [";
    for (std::size_t i = 0; i < t.bytes.size(); ++i) {
        out += i > 0 ? ", " : "";
        appendInteger(out, t.bytes[i]);
    }
    out += "], \"acks\": [";
    for (std::size_t i = 0; i < t.acks.size(); ++i) {
        out += (i > 0 ? ", " : "");
        out += t.acks[i] ? "\"ACK\"" : "\"NACK\"";
    }
    out += "], \"reserved\": ";
    if (const std::optional<bus::ReservedAddress> reserved = meres::reservedOf(t)) {
        out += '"';
        out += bus::reservedKey(*reserved);
        out += '"';
    } else {
        out += "null";
    }
    out += "}";
}

// Checked writes through a buffer: a write that fails stops the reading at once, with the error
// number of the failing write (which may be on the pass's thread, not the writer's).
class Output {
public:
    struct Failed {
        int error = 0;
    };
    explicit Output(QIODevice& device) : device_(device) {}
    // A failing write throws what `failed` throws (given the error number) instead.
    Output(QIODevice& device, std::function<void(int)> failed)
        : device_(device), failed_(std::move(failed)) {}
    void put(std::string_view text) {
        buffer_ += text;
        written();
    }
    // Text composed straight into the buffer: `compose` appends to the string it is given.
    template <class Compose> void compose(Compose&& compose) {
        compose(buffer_);
        written();
    }
    void flush() {
        const auto size = static_cast<qint64>(buffer_.size());
        errno = 0;
        if (size > 0 && device_.write(buffer_.data(), size) != size) {
            const int error = errno;
            if (failed_) {
                failed_(error);
            }
            throw Failed{error};
        }
        buffer_.clear();
    }

private:
    void written() {
        if (buffer_.size() >= (std::size_t{1} << 16)) {
            flush();
        }
    }

    QIODevice& device_;
    std::function<void(int)> failed_;
    std::string buffer_;
};

std::string sourceJson(const capture::Recording& r) {
    QJsonArray channels;
    for (const std::string& c : r.channels) {
        channels.append(q(c));
    }
    const QJsonObject source{
        {"format", capture::formatKey(r.format)},
        {"samplePeriodUs", r.samplePeriodUs > 0 ? QJsonValue(r.samplePeriodUs) : QJsonValue()},
        {"channels", channels},
        {"scl", q(r.sclName)},
        {"sda", q(r.sdaName)},
        {"analog", analogJson(r)}};
    return QJsonDocument(source).toJson(QJsonDocument::Compact).toStdString();
}

// One line of a JSON array: the first opens it, the others follow a comma.
void appendItem(std::string& out, std::size_t& count) {
    using namespace std::string_view_literals;
    out += count++ > 0 ? ",\n    "sv : "\n    "sv;
}

// A JSON string: quotes, backslashes and control characters escaped, the rest as its UTF-8.
void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// One violation as violationJson has it, keys in the same order, written directly: a dense
// recording lists thousands, and a document object for each cost more than all its texts.
void appendViolation(std::string& out, const bus::Violation& v) {
    out += R"({"at":)";
    appendMicroseconds(out, v.measurement.from);
    out += v.bound == bus::Bound::Min ? R"(,"bound":"min","judgedAs":)" : R"(,"bound":"max","judgedAs":)";
    appendJsonString(out, bus::modeKey(v.judgedAs));
    out += R"(,"limit":)";
    appendNumber(out, v.limit);
    out += R"(,"measured":)";
    appendNumber(out, v.measurement.value);
    out += R"(,"parameter":)";
    appendJsonString(out, bus::parameterName(v.measurement.parameter));
    out += R"(,"part":)";
    appendJsonString(out, partKey(v.part));
    out += R"(,"text":)";
    appendJsonString(out, i2c::ui::violationText(v).toStdString());
    out += '}';
}

// The timing check as one compact JSON object, its violations (up to a hundred thousand) written
// one by one rather than built as one document: the same text in a fraction of the memory. The
// object's keys are in order, "violations" last.
void putTimingJson(Output& out, const meres::StreamedRecording& done) {
    const bus::TimingReport& report = done.timing;
    QJsonObject timing = timingSummaryJson(report);
    timing["modeGuessed"] = done.modeGuessed;
    const QJsonArray voltageViolations = addVoltageChecks(timing, done.recording, done.mode);
    std::string head = QJsonDocument(timing).toJson(QJsonDocument::Compact).toStdString();
    head.pop_back();
    out.put(head + ",\"violations\":[");
    for (qsizetype i = 0; i < voltageViolations.size(); ++i) {
        out.put((i > 0 ? "," : "") +
                QJsonDocument(voltageViolations[i].toObject()).toJson(QJsonDocument::Compact).toStdString());
    }
    for (std::size_t i = 0; i < report.violations.size(); ++i) {
        out.compose([&](std::string& text) {
            text += i > 0 || !voltageViolations.isEmpty() ? "," : "";
            appendViolation(text, report.violations[i]);
        });
    }
    out.put("]}");
}

// How long a capture came out against what was asked, as a member of its own line; nothing
// for a recording read from a file.
std::string capturedJson(const ExportRequest& r) {
    if (!r.captured) {
        return {};
    }
    const QJsonObject captured{{"samples", static_cast<qint64>(r.captured->samples)},
                               {"seconds", r.captured->seconds},
                               {"asked", static_cast<qint64>(r.captured->asked)}};
    return "  \"captured\": " + QJsonDocument(captured).toJson(QJsonDocument::Compact).toStdString() +
           ",\n";
}

// Why a streamed reading stopped, as the JSON's last member: {"message", "line"}.
std::string errorJson(const ExportRequest& r, const capture::ReadError& e) {
    const QJsonObject error{
        {"message", QString::fromStdString(readFailureText(r, e))},
        {"line", e.line > 0 ? QJsonValue(static_cast<qint64>(e.line)) : QJsonValue()}};
    return QJsonDocument(error).toJson(QJsonDocument::Compact).toStdString();
}

// The type cell of the row that ends a table whose reading stopped.
QString errorWord() {
    return QCoreApplication::translate("ExportScene", "hiba");
}

// The JSON of a decode, written as the recording is read: the events as they come, the
// transfers (which follow them) through a temporary file, then the rate and the timing.
void streamDecodeJson(const ExportRequest& r, Output& out) {
    QTemporaryFile spill;
    if (!spill.open()) {
        throw std::runtime_error(
            QCoreApplication::translate("ExportScene", "Nem hozható létre ideiglenes fájl: %1")
                .arg(spill.errorString())
                .toStdString());
    }
    // The temporary folder filling up is not the output's failure.
    const auto spillFailed = [](int error) {
        const i2c::io::WriteFailure failure = i2c::io::failureOfError(error);
        throw i2c::io::WriteError(failure, QDir::toNativeSeparators(QDir::tempPath()),
                                  failure == i2c::io::WriteFailure::Other
                                      ? QString::fromLocal8Bit(std::strerror(error))
                                      : QString());
    };
    Output transfers(spill, spillFailed);
    // Only where parts are chosen: a plain decode costs what it did.
    std::optional<DeviceDecoding> parts;
    if (!r.devices.empty() || r.autoDevices) {
        parts.emplace(r);
    }
    std::size_t events = 0;
    std::size_t transferCount = 0;
    std::string line;
    meres::RecordingPass::Sinks sinks;
    sinks.event = [&](const bus::BusEvent& e) {
        out.compose([&](std::string& text) {
            appendItem(text, events);
            appendEvent(text, e);
        });
    };
    sinks.bits = parts && parts->bitsNeeded();
    sinks.transfer = [&](const meres::Transfer& t, const std::vector<bus::BusEvent>& own,
                         const bus::TwoWireCapture& lines) {
        transfers.compose([&](std::string& text) {
            appendItem(text, transferCount);
            appendTransfer(text, t);
        });
        if (parts) {
            parts->transfer(t, own, lines);
        }
    };
    bool begun = false;
    sinks.started = [&](const capture::Recording& recording) {
        begun = true;
        out.put("{\n  \"source\": " + sourceJson(recording) + ",\n" + capturedJson(r) +
                "  \"events\": [");
    };
    // The events' array closed, the transfers' written whole.
    const auto putTransfers = [&] {
        out.put(events > 0 ? "\n  ],\n  \"transactions\": [" : "],\n  \"transactions\": [");
        transfers.flush();
        errno = 0;
        if (!spill.flush() || !spill.seek(0)) {
            spillFailed(errno);
        }
        std::array<char, 1 << 16> block{};
        qint64 n = 0;
        while ((n = spill.read(block.data(), block.size())) > 0) {
            out.put(std::string_view(block.data(), static_cast<std::size_t>(n)));
        }
        if (n < 0) {
            spillFailed(errno);
        }
    };
    std::optional<meres::StreamedRecording> read;
    try {
        read = meres::streamRecording(r.input, r.channels, r.decodeMode, sinks, r.window,
                                      meres::defaultChunkEdges, r.recordedCbPf, r.recordedVdd);
    } catch (const capture::CaptureError& e) {
        // A document begun ends whole: what was read, then why the reading stopped.
        if (begun) {
            putTransfers();
            line = transferCount > 0 ? "\n  ],\n  \"error\": " : "],\n  \"error\": ";
            line += errorJson(r, e.error());
            out.put(line + "\n}\n");
            out.flush();
        }
        throw;
    }
    const meres::StreamedRecording& done = *read;
    putTransfers();
    out.put(transferCount > 0 ? "\n  ]" : "]");
    if (parts) {
        out.put(",\n  ");
        parts->writeJson([&out](std::string_view text) { out.put(text); });
    }
    line = ",\n  \"bitRate\": ";
    if (done.bitRate) {
        appendNumber(line, *done.bitRate);
    } else {
        line += "null";
    }
    line += ",\n  \"spikes\": " +
            QJsonDocument(spikesJson(done.spikes)).toJson(QJsonDocument::Compact).toStdString() +
            ",\n  \"spikeCount\": " + std::to_string(done.spikeCount);
    out.put(line + ",\n  \"timing\": ");
    putTimingJson(out, done);
    out.put("\n}\n");
}

// The bit table of every transfer, one after the other, numbered through, written as each
// transfer ends, in the installed language.
void streamDecodeCsv(const ExportRequest& r, Output& out) {
    int n = 0;
    const bool translating = i2c::ui::translating();
    std::optional<DeviceDecoding> parts;
    if (!r.devices.empty() || r.autoDevices) {
        parts.emplace(r);
    }
    meres::RecordingPass::Sinks sinks;
    sinks.bits = true;
    bool begun = false;
    sinks.started = [&](const capture::Recording&) {
        begun = true;
        const QStringList heading =
            i2c::ui::columnHeadings({Column::Number, Column::Time, Column::Type, Column::Value});
        out.put(i2c::ui::csvText({heading}).toStdString());
    };
    sinks.transfer = [&](const meres::Transfer& t, const std::vector<bus::BusEvent>& events,
                         const bus::TwoWireCapture& part) {
        std::vector<std::vector<std::string>> rows =
            meres::transferRows(events, part, {}, i2c::ui::bitRowCell);
        // A reserved address is named on a row of its own after the START: its name, its key.
        if (const std::optional<bus::ReservedAddress> reserved = meres::reservedOf(t); reserved && rows.size() > 1) {
            rows.insert(rows.begin() + 2, {std::string(), rows[1][1],
                                           i2c::ui::reservedAddressText(*reserved).toStdString(),
                                           std::string(bus::reservedKey(*reserved))});
        }
        std::string text;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // A time with a decimal comma is quoted, as RFC 4180 asks; in English it has a point.
            std::string time = rows[i][1];
            if (translating) {
                std::replace(time.begin(), time.end(), ',', '.');
            }
            text +=
                rowNumberText(++n) +
                (time.find(',') != std::string::npos ? ",\"" + time + "\"," : "," + time + ",") +
                rows[i][2] + "," + rows[i][3] + "\r\n";
        }
        out.put(text);
        if (parts) {
            parts->transfer(t, events, part);
        }
    };
    try {
        meres::streamRecording(r.input, r.channels, r.decodeMode, sinks, r.window,
                               meres::defaultChunkEdges, r.recordedCbPf, r.recordedVdd);
    } catch (const capture::CaptureError& e) {
        // A table begun ends with a row that says why the reading stopped.
        if (n > 0 || begun) {
            out.put(i2c::ui::csvText({{QString(), QString(), errorWord(),
                                       QString::fromStdString(readFailureText(r, e.error()))}})
                        .toStdString());
            out.flush();
        }
        throw;
    }
    if (parts) { // the operations' table follows the bits' after an empty line
        parts->writeCsv([&out](std::string_view text) { out.put(text); });
    }
}

} // namespace

namespace {

// The teacher's recording of --kind recording, opened and analysed once; refused in words where
// it cannot be read or holds no transfer.
i2c::gyakorlas::RecordingSource exerciseRecording(const ExportRequest& r) {
    const i2c::gyakorlas::OpenedRecording opened =
        i2c::gyakorlas::openRecording(QString::fromStdString(r.exercise.recordingFile));
    if (!opened.source) {
        throw std::runtime_error(opened.error.toStdString());
    }
    return *opened.source;
}

// The task of a seed: of the options' kind (or the seed's, mixed), or from the recording.
i2c::gyakorlas::Task exerciseTask(const ExportRequest& r, std::optional<i2c::gyakorlas::TaskKind> kind,
                                  std::uint32_t seed, i2c::gyakorlas::Level level,
                                  const std::optional<i2c::gyakorlas::RecordingSource>& recording) {
    using namespace i2c::gyakorlas;
    if (kind == TaskKind::Recording) {
        if (!recording) {
            throw std::runtime_error(saidIn(
                r.language,
                QT_TRANSLATE_NOOP("Usage", "a recording feladat a felvételéből készül: adja meg "
                                           "a --file FÁJL kapcsolót"),
                {}));
        }
        // The recording holds a transfer (exerciseRecording refuses one without).
        return *recordingTask(*recording, seed, level);
    }
    return makeTask(kind.value_or(mixedKind(seed)), seed, level);
}

std::optional<i2c::gyakorlas::RecordingSource> recordingIfNamed(const ExportRequest& r) {
    return r.exercise.recordingFile.empty() ? std::nullopt
                                            : std::optional(exerciseRecording(r));
}

} // namespace

std::vector<i2c::gyakorlas::Task> exerciseTasks(const ExportRequest& r) {
    const std::optional<i2c::gyakorlas::RecordingSource> recording = recordingIfNamed(r);
    std::vector<i2c::gyakorlas::Task> out;
    for (int i = 0; i < r.exercise.count; ++i) {
        const std::uint32_t seed = r.exercise.seed + static_cast<std::uint32_t>(i);
        out.push_back(exerciseTask(r, r.exercise.kind, seed, r.exercise.level, recording));
    }
    return out;
}

i2c::ui::ClassTable exerciseClassTable(const ExportRequest& r) {
    std::vector<i2c::gyakorlas::HandedInSeries> files;
    for (const std::string& path : r.exercise.gradeFiles) {
        const QString name = QString::fromStdString(path);
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            i2c::gyakorlas::HandedInSeries unread;
            unread.file = name;
            unread.error = QString::fromStdString(
                saidIn(r.language, QT_TRANSLATE_NOOP("Usage", "nem olvasható: %1"),
                       {file.errorString().toStdString()}));
            files.push_back(unread);
            continue;
        }
        // A series file is small: what is beyond 4 MiB is no series of this program's.
        files.push_back(i2c::gyakorlas::readHandedIn(
            name, file.read(4 << 20), QString::fromStdString(r.exercise.recordingFile)));
    }
    return i2c::gyakorlas::classTable(files);
}

namespace {

// The task an answer file answers: the kind, seed and level it names, where it names them (the
// options may repeat them, never contradict them), the options' otherwise. A series is graded
// with --grade.
i2c::gyakorlas::Task answeredTask(const ExportRequest& r, const QJsonObject& answer,
                                  const QString& name) {
    using namespace i2c::gyakorlas;
    const auto refuse = [&](const char* what, std::vector<std::string> values) {
        values.insert(values.begin(), name.toStdString());
        throw std::runtime_error(saidIn(r.language, what, values));
    };
    if (answer.value("tasks").isArray()) {
        refuse(QT_TRANSLATE_NOOP("Usage", "%1 egy egész sorozat: az exercise --grade FÁJL… "
                                          "értékeli"),
               {});
    }
    const ExerciseRequest& e = r.exercise;
    const std::optional<TaskKind> kind =
        kindFromKey(answer.value("kind").toString().toStdString());
    const std::optional<Level> level = levelFromKey(answer.value("level").toString().toStdString());
    const double seed = answer.value("seed").toDouble(-1);
    const bool seedNamed = seed >= 0 && seed <= 4294967295.0 && seed == std::floor(seed);
    if ((kind && e.kind && e.kind != kind) ||
        (seedNamed && e.seedGiven && static_cast<std::uint32_t>(seed) != e.seed) ||
        (level && e.levelGiven && e.level != level)) {
        refuse(QT_TRANSLATE_NOOP("Usage", "%1 egy másik feladatra felel (%2, %3, %4), mint "
                                          "amit a kapcsolók neveznek"),
               {answer.value("kind").toString().toStdString(),
                std::to_string(static_cast<long long>(seed)),
                answer.value("level").toString().toStdString()});
    }
    if ((!kind && !e.kind) || (!seedNamed && !e.seedGiven)) {
        refuse(QT_TRANSLATE_NOOP("Usage", "%1 nem nevezi meg a feladatot: adja meg a --kind és "
                                          "a --seed kapcsolót"),
               {});
    }
    const std::uint32_t s = seedNamed ? static_cast<std::uint32_t>(seed) : e.seed;
    const std::optional<TaskKind> k = kind ? kind : e.kind;
    return exerciseTask(r, k, s, level.value_or(e.level),
                        k == TaskKind::Recording ? recordingIfNamed(r) : std::nullopt);
}

// A task with its answer, a series of them, or the grade of an answer read from a file.
ExportScene exerciseScene(const ExportRequest& r) {
    using namespace i2c::gyakorlas;
    const ExerciseRequest& e = r.exercise;
    ExportScene s;
    if (!e.gradeFiles.empty()) {
        const i2c::ui::ClassTable table = exerciseClassTable(r);
        s.json = i2c::ui::classTableJson(table);
        s.table = i2c::ui::classTableRows(table);
        return s;
    }
    if (e.grading) {
        QFile file(QString::fromStdString(r.input));
        const QString name =
            r.inputName.empty() ? file.fileName() : QString::fromStdString(r.inputName);
        const bool opened = r.input == "-" ? file.open(stdin, QIODevice::ReadOnly)
                                           : file.open(QIODevice::ReadOnly);
        if (!opened) {
            throw std::runtime_error(
                saidIn(r.language, QT_TRANSLATE_NOOP("Usage", "a válasz nem olvasható: %1 (%2)"),
                       {name.toStdString(), file.errorString().toStdString()}));
        }
        QJsonParseError error;
        const QJsonDocument answer = QJsonDocument::fromJson(file.read(1 << 20), &error);
        if (!answer.isObject()) {
            throw std::runtime_error(saidIn(
                r.language, QT_TRANSLATE_NOOP("Usage", "a válasz nem JSON objektum: %1 (%2)"),
                {name.toStdString(), error.errorString().toStdString()}));
        }
        const Task t = answeredTask(r, answer.object(), name);
        s.json = gradeJson(grade(t, answerFromJson(t, answer.object())));
        return s;
    }
    const std::vector<Task> made = exerciseTasks(r);
    if (e.count == 1) {
        s.json = taskJson(made.front());
        return s;
    }
    QJsonArray tasks;
    for (const Task& t : made) {
        tasks.append(taskJson(t));
    }
    s.text = QJsonDocument(tasks).toJson(QJsonDocument::Indented).toStdString();
    return s;
}

ExportScene decodeScene(const ExportRequest& r) {
    ExportScene s;
    if (streamsToOutput(r)) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        writeStreamed(r, buffer);
        s.text = buffer.data().toStdString();
        return s;
    }
    capture::ReadOptions options;
    options.window = r.window;
    options.vdd = r.recordedVdd;
    const meres::CaptureAnalysis a = meres::analyse(
        capture::readRecordingFile(r.input, r.channels, options), r.decodeMode, true);
    const AxisRange whole = meres::wholeRecording(a);
    s.size = {739, 330};
    s.model.setBackground(0xFFFFFF);
    s.model.setLeftRange(0, meres::levelTop);
    s.model.setBottomRange(whole.minimum, whole.maximum);
    s.model.setTimeLabelsVisible(true);
    // A VCD gets every change, a picture one stroke per pixel column at most; JSON and CSV no
    // traces at all.
    {
        meres::CaptureTraces traces =
            meres::captureTraces(a, whole, r.format == Format::Vcd ? 0 : s.size.width());
        s.model.addSeries(meres::sdaSeries, true, 0).points = std::move(traces.sda);
        s.model.addSeries(meres::sclSeries, false, clockSeriesColour).points =
            std::move(traces.scl);
    }
    s.name = "lab_i2c_meres_chart";
    s.wires = ui::labelled(
        s.wires, meres::recordingLabel(r.inputName.empty()
                                           ? std::filesystem::path(r.input).filename().string()
                                           : r.inputName,
                                       a));
    s.wires.wires = {{"SCL", meres::sclSeries, meres::sclLane},
                     {"SDA", meres::sdaSeries, meres::sdaLane}};
    s.wires.nanosecondsPerUnit = 1000;
    s.wires.annotation.addressByte = r.addressBytes; // the decoded row, as the window's choice
    s.wires.vcdComment =
        "i2csim decode of " + QString::fromStdString(r.inputName.empty() ? r.input : r.inputName);
    return s;
}

} // namespace

std::string readFailureText(const ExportRequest& request, const capture::ReadError& error) {
    capture::ReadError named = error;
    if (!request.inputName.empty() && error.file == request.input) {
        named.file = request.inputName;
    }
    return i2c::ui::readErrorText(named).toStdString();
}

std::string namedAsGiven(const ExportRequest& request, QString message) {
    if (!request.inputName.empty() && request.input != request.inputName) {
        message.replace(QString::fromStdString(request.input),
                        QString::fromStdString(request.inputName));
    }
    return message.toStdString();
}

QJsonObject checkedTimingJson(const bus::TimingReport& report) {
    return timingCheckJson(report);
}

bool streamsToOutput(const ExportRequest& request) {
    return request.kind == Kind::Decode &&
           (request.format == Format::Json || request.format == Format::Csv);
}

bool writeStreamed(const ExportRequest& request, QIODevice& device) {
    Output out(device);
    try {
        if (request.format == Format::Csv) {
            streamDecodeCsv(request, out);
        } else {
            streamDecodeJson(request, out);
        }
        out.flush();
    } catch (const Output::Failed& failed) {
        errno = failed.error;
        return false;
    }
    return true;
}

QByteArray jsonTextOf(const ExportScene& scene) {
    return scene.text.empty() ? QJsonDocument(scene.json).toJson(QJsonDocument::Indented)
                              : QByteArray::fromRawData(scene.text.data(),
                                                        static_cast<qsizetype>(scene.text.size()));
}

QByteArray csvTextOf(const ExportScene& scene) {
    return scene.text.empty() ? i2c::ui::csvText(scene.table).toUtf8()
                              : QByteArray::fromRawData(scene.text.data(),
                                                        static_cast<qsizetype>(scene.text.size()));
}

namespace {

ExportScene sceneOf(const ExportRequest& request) {
    switch (request.kind) {
    case Kind::Frame:
        return frameScene(request);
    case Kind::Packet:
        return packetScene(request);
    case Kind::Transaction:
        return transactionScene(request);
    case Kind::Timing:
        return timingScene(request);
    case Kind::Check:
        return checkScene(request);
    case Kind::Scenario:
        return scenarioScene(request);
    case Kind::Decode:
    case Kind::Capture: // a capture is decoded from the file sigrok-cli wrote
        return decodeScene(request);
    case Kind::Exercise:
        return exerciseScene(request);
    case Kind::Devices: {
        ExportScene s;
        s.text = devicesListJson().toStdString();
        return s;
    }
    case Kind::Grade: {
        ExportScene s;
        s.text = gradeText(request);
        return s;
    }
    }
    return frameScene(request);
}

} // namespace

ExportScene buildScene(const ExportRequest& request) {
    ExportScene scene = sceneOf(request);
    // Like the window's charts, a picture of the bus has the decoded row under its lanes.
    scene.model.setDecodedRow(i2c::ui::hasBusWires(scene.wires.wires));
    return scene;
}

} // namespace cli
