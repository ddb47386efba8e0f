// The timing check as JSON, and the scenes of timing and check.
#include "cli/scene_parts.h"

#include "i2c_idozites/export/label_words.h"
#include "i2c_meres/export/analog_words.h"

#include "i2c/export/pull_up_words.h"
#include "i2c/export/timing_words.h"
#include "i2c_idozites/export/timing_chart_export.h"
#include "i2c_idozites/export/timing_scene_words.h"
#include "i2c_idozites/timing_vcd.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace cli {

using namespace i2c;

namespace {

using namespace i2c;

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

} // namespace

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

namespace {

using namespace i2c;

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

} // namespace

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

namespace {

// The JSON of a drawn timing: its check, the pull-up's numbers, the lines' faults and the clock.
QJsonObject timingSceneJson(const idozites::TimingScene& scene) {
    const QJsonArray pullUpVerdict =
        QJsonArray::fromStringList(i2c::ui::pullUpVerdict(scene.pullUp));
    QJsonObject json = timingCheckJson(scene.report);
    json["limits"] = limitsJson(scene.report.limits);
    json["rate"] = scene.settings.bitRate;
    // Resistances to 0,1 Ω, times to 0,01 ns, volts to 0,01 V: what the numbers mean.
    const auto rounded = [](const std::optional<double>& v, double perUnit) {
        return optionalNumber(v ? std::optional<double>(std::round(*v * perUnit) / perUnit)
                                : std::nullopt);
    };
    const bus::PullUpResult& pullUp = scene.pullUp;
    json["pullUp"] =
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
    for (const QJsonValue v : json["violations"].toArray()) {
        violations.append(v);
    }
    json["violations"] = violations;
    json["violationCount"] =
        json["violationCount"].toInteger() + static_cast<qint64>(scene.lineFaults.size());
    json["verdict"] = idozites::sceneVerdictText(scene);
    const auto& fastest = scene.report.worstOf(bus::Parameter::FScl);
    json["clock"] = QJsonObject{
        {"sync", scene.settings.clockSync},
        {"set", scene.settings.bitRate},
        {"measured", fastest ? QJsonValue(std::round(fastest->value * 100) / 100) : QJsonValue()},
        {"unseen", static_cast<qint64>(scene.unseenClocks)},
        {"note", scene.slowedClock ? QJsonValue(idozites::slowedClockText(*scene.slowedClock))
                                   : QJsonValue()}};
    return json;
}

} // namespace

ExportScene timingScene(const ExportRequest& r) {
    ExportScene s;
    const idozites::TimingScene scene = idozites::buildTimingScene(r.timing);
    s.json = timingSceneJson(scene);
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

QJsonObject checkedTimingJson(const bus::TimingReport& report) {
    return timingCheckJson(report);
}

} // namespace cli
