/*
 * Turns an analysed recording into chart traces in µs, reading the unfiltered recording, so pulses
 * left out of the decode still appear.
 */
#include "i2c_meres/capture_chart.h"

#include "i2c/bus/line_trace.h"

#include <algorithm>

namespace i2c::meres {

CaptureTraces captureTraces(const CaptureAnalysis& a, AxisRange view, int columns) {
    const bus::TwoWireCapture& c = a.recording.capture;
    const bus::Tick from = bus::fromUs(view.minimum);
    const bus::Tick to = std::max(from, bus::fromUs(view.maximum));
    if (columns <= 0) {
        return {bus::colouredTrace(c.sda, sdaLane, a.spans, from, to), bus::colouredTrace(c.scl, sclLane, {}, from, to)};
    }
    return {bus::decimatedTrace(c.sda, sdaLane, a.spans, from, to, columns),
            bus::decimatedTrace(c.scl, sclLane, {}, from, to, columns)};
}

AxisRange wholeRecording(const CaptureAnalysis& a) {
    const bus::TwoWireCapture& c = a.recording.capture;
    // At least one tick wide, so a recording whose end equals its begin still gives an axis with
    // some width.
    return {bus::toUs(c.begin), bus::toUs(std::max<bus::Tick>(c.end, c.begin + 1))};
}

} // namespace i2c::meres
