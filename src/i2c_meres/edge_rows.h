// What the voltages of a recording's lines measured, as the timing tab lists it: each rise and
// fall (tr, tf, or in High-speed mode the edge's own parameter) against the limit of the part
// of the bus it lies in, each low phase's settled level against the low-level noise margin
// (VOL(max) beside it), and the excursions beyond the rails; in time order.
#pragma once

#include "i2c_meres/capture_analysis.h"

#include <cstddef>
#include <vector>

namespace i2c::meres {

struct EdgeRow {
    enum class Kind { Edge, LowLevel, Overshoot, Undershoot };
    Kind kind = Kind::Edge;
    bool scl = true;
    bus::Tick from = 0, to = 0;
    // An edge: its parameter, its time in ns and its limit (ns). A level or a peak: volts, and
    // for a low level the margin's limit and VOL(max).
    bus::Parameter parameter = bus::Parameter::TR;
    double value = 0;
    bus::Limit limit;
    double volMax = 0;
    bool ok = true;
};

struct EdgeList {
    std::vector<EdgeRow> rows;
    std::size_t unlisted = 0; // edges and low phases measured but not kept
};

EdgeList edgeList(const CaptureAnalysis& a);

} // namespace i2c::meres
