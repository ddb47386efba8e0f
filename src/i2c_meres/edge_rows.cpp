#include "i2c_meres/edge_rows.h"

#include "i2c/bus/output_stage.h"

#include <algorithm>

namespace i2c::meres {

namespace {

EdgeRow edgeRow(const bus::TimingReport& report, const bus::EdgeTime& e) {
    const bus::TimingPart* part = bus::partAt(report, e.measurement.from);
    const bus::ModeLimits& limits = part != nullptr ? part->limits : report.limits;
    const bus::Parameter p = limits.perEdge() ? e.own : e.measurement.parameter;
    const bus::Tick length = e.measurement.to - e.measurement.from;
    EdgeRow row;
    row.scl = e.scl;
    row.from = e.measurement.from;
    row.to = e.measurement.to;
    row.parameter = p;
    row.value = e.measurement.value;
    row.limit = limits[p];
    row.ok = !bus::allowedLengths(p, limits[p], report.samplePeriod).breaks(length);
    return row;
}

void addLineRows(EdgeList& out, const capture::AnalogLineRead& analog, bool scl,
                 bus::SpeedMode mode) {
    const bus::AnalogThresholds& t = analog.thresholds;
    const double volMax = bus::ratedLow(mode, t.vdd).vol;
    for (const bus::LowPhaseLevel& low : analog.measures.lows) {
        EdgeRow row;
        row.kind = EdgeRow::Kind::LowLevel;
        row.scl = scl;
        row.from = low.from;
        row.to = low.to;
        row.value = low.volts;
        row.limit.max = t.lowLevelLimit();
        row.volMax = volMax;
        row.ok = low.volts <= t.lowLevelLimit();
        out.rows.push_back(row);
    }
    out.unlisted += analog.measures.lowCount - analog.measures.lows.size();
    const auto peak = [&](EdgeRow::Kind kind, const std::optional<bus::Extreme>& extreme) {
        if (extreme) {
            EdgeRow row;
            row.kind = kind;
            row.scl = scl;
            row.from = row.to = extreme->at;
            row.value = extreme->volts;
            out.rows.push_back(row);
        }
    };
    peak(EdgeRow::Kind::Overshoot, analog.measures.overshootPeak(t.vdd));
    peak(EdgeRow::Kind::Undershoot, analog.measures.undershootPeak(t.vdd));
}

} // namespace

EdgeList edgeList(const CaptureAnalysis& a) {
    EdgeList out;
    for (const bus::EdgeTime& e : a.timing.edges) {
        out.rows.push_back(edgeRow(a.timing, e));
    }
    out.unlisted = a.timing.edgeCount - a.timing.edges.size();
    for (const bool scl : {true, false}) {
        if (const auto& analog = scl ? a.recording.sclAnalog : a.recording.sdaAnalog) {
            addLineRows(out, *analog, scl, a.mode);
        }
    }
    std::stable_sort(out.rows.begin(), out.rows.end(),
                     [](const EdgeRow& x, const EdgeRow& y) { return x.from < y.from; });
    return out;
}

} // namespace i2c::meres
