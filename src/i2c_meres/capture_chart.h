// The picture of a recording in the look of the composite view: SDA in the colours of the
// protocol elements above SCL, time in µs, drawn for one view of the time axis at the chart's
// width (decimated where the view holds more changes than pixels).
#pragma once

#include "i2c/bus/annotations.h"
#include "i2c/bus/reference_levels.h"
#include "i2c/chart/chart_model.h"
#include "i2c/levels.h"
#include "i2c_meres/capture_analysis.h"

namespace i2c::meres {

inline constexpr LevelPair sdaLane{2.2, 3.2};
inline constexpr LevelPair sclLane{0.4, 1.4};
inline constexpr double levelTop = 3.8;

inline constexpr const char* sdaSeries = "lab_i2c_meres_sda";
inline constexpr const char* sclSeries = "lab_i2c_meres_scl";

struct CaptureTraces {
    Trace sda, scl;
};

// `columns` 0: every change, for files; else at most a few points per pixel column.
CaptureTraces captureTraces(const CaptureAnalysis& a, AxisRange view, int columns);

// The lines recorded as voltages, for one view: each voltage in its lane (0 V at the lane's low
// level, VDD at its high), SDA's in the colours of the protocol elements, and the lane's VDD,
// VIH and VIL dashed across the view; empty for a line read at two levels.
struct VoltageTraces {
    Trace sda, scl;
    std::vector<bus::ReferenceLine> references; // three a voltage lane, SCL's first
};
VoltageTraces voltageTraces(const CaptureAnalysis& a, AxisRange view, int columns);

// The decoded row of a view: what the decoder read there, from the START of the transfer under
// way at its left edge on; none where the view holds more than `maxChanges` changes (its bits
// would be narrower than a pixel, and the reading would cost what a view must not).
std::vector<bus::Annotation> viewAnnotations(const CaptureAnalysis& a, AxisRange view, std::size_t maxChanges,
                                             bus::AnnotationOptions options = {});

// The whole recording's time axis in µs, from its start to its end.
AxisRange wholeRecording(const CaptureAnalysis& a);

} // namespace i2c::meres
