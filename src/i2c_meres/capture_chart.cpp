#include "i2c_meres/capture_chart.h"

#include "i2c/bus/line_trace.h"
#include "i2c/element_kind.h"

#include <algorithm>

namespace i2c::meres {

CaptureTraces captureTraces(const CaptureAnalysis& a, AxisRange view, int columns) {
    const bus::TwoWireCapture& c = a.recording.capture;
    const bus::Tick from = bus::fromUs(view.minimum);
    const bus::Tick to = std::max(from, bus::fromUs(view.maximum));
    if (columns <= 0) {
        return {bus::colouredTrace(c.sda, sdaLane, a.spans, from, to),
                bus::colouredTrace(c.scl, sclLane, {}, from, to)};
    }
    return {bus::decimatedTrace(c.sda, sdaLane, a.spans, from, to, columns),
            bus::decimatedTrace(c.scl, sclLane, {}, from, to, columns)};
}

namespace {

// Each point in the colour of the protocol element under way at its time.
void colourByElements(Trace& trace, const std::vector<bus::ElementSpan>& spans) {
    if (spans.empty()) {
        return;
    }
    for (TracePoint& p : trace) {
        const bus::Tick at = bus::fromUs(p.time);
        const auto after = std::upper_bound(spans.begin(), spans.end(), at,
                                            [](bus::Tick t, const bus::ElementSpan& s) { return t < s.begin; });
        p.colour = colourOf(after == spans.begin() ? ElementKind::Idle : (after - 1)->kind);
    }
}

} // namespace

VoltageTraces voltageTraces(const CaptureAnalysis& a, AxisRange view, int columns) {
    VoltageTraces out;
    const auto draw = [&](const std::optional<capture::AnalogLineRead>& analog, const LevelPair& lane,
                          const char* name, Trace& trace) {
        if (!analog || !analog->voltage) {
            return;
        }
        const double vdd = analog->thresholds.vdd;
        const bus::VoltageLane place{lane.low, (lane.high - lane.low) / vdd};
        trace = analog->voltage->trace(view.minimum, view.maximum, place, columns, useSeriesColour);
        for (bus::ReferenceLine& line : bus::referenceLines(name, place, vdd, view.minimum, view.maximum)) {
            out.references.push_back(std::move(line));
        }
    };
    draw(a.recording.sclAnalog, sclLane, "SCL", out.scl);
    draw(a.recording.sdaAnalog, sdaLane, "SDA", out.sda);
    colourByElements(out.sda, a.spans);
    return out;
}

namespace {

std::size_t changesIn(const bus::Line& line, bus::Tick from, bus::Tick to) {
    const auto at = [](const bus::Edge& e, bus::Tick t) { return e.at() < t; };
    const auto first = std::lower_bound(line.edges.begin(), line.edges.end(), from, at);
    const auto last = std::lower_bound(first, line.edges.end(), to, at);
    return static_cast<std::size_t>(last - first);
}

} // namespace

std::vector<bus::Annotation> viewAnnotations(const CaptureAnalysis& a, AxisRange view,
                                             std::size_t maxChanges,
                                             bus::AnnotationOptions options) {
    const bus::TwoWireCapture& lines = decodedCapture(a);
    bus::Tick from = bus::fromUs(view.minimum);
    const bus::Tick to = std::max(from, bus::fromUs(view.maximum));
    // Read from just before the START of the transfer under way, so that its bytes are whole.
    const auto under = std::upper_bound(a.transfers.begin(), a.transfers.end(), from,
                                        [](bus::Tick t, const Transfer& x) { return t < x.start; });
    if (under != a.transfers.begin() && (under - 1)->end >= from) {
        from = (under - 1)->start - 1;
    }
    if (changesIn(lines.scl, from, to) + changesIn(lines.sda, from, to) > maxChanges) {
        return {};
    }
    return bus::annotationsOf(bus::captureMarks(bus::captureWindow(lines, from, to)), options);
}

AxisRange wholeRecording(const CaptureAnalysis& a) {
    const bus::TwoWireCapture& c = a.recording.capture;
    // At least one tick wide, so a recording whose end equals its begin still gives an axis with
    // some width.
    return {bus::toUs(c.begin), bus::toUs(std::max<bus::Tick>(c.end, c.begin + 1))};
}

} // namespace i2c::meres
