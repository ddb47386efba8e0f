// The two-wire edge model: the changes of SCL and SDA in time. A simulation renders into it, a
// reader fills it, the decoder and the timing checker read it.
#pragma once

#include "i2c/bus/bus_time.h"
#include "i2c/levels.h"
#include "i2c/trace.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace i2c::bus {

// One change of a line. An ideal edge has no width; a real one runs from the old level's
// threshold to the new one's (70 % to 30 % of VDD falling, 30 % to 70 % rising), so that its
// width is the fall or rise time.
struct Edge {
    Tick begin = 0;
    std::uint32_t width = 0; // ps
    bool level = false;      // the line's level after the change

    Tick end() const { return begin + width; }
    // Where a sampling analyser sees the change.
    Tick at() const { return begin + width / 2; }
    friend bool operator==(const Edge&, const Edge&) = default;
};

struct Line {
    bool initial = true; // released: high
    std::vector<Edge> edges; // ascending in at()
};

struct TwoWireCapture {
    Line scl, sda;
    Tick begin = 0; // the start of the recording: 0, or where a time window of it begins
    Tick end = 0;   // the end of the recording; at least the last change
};

// Calls step(at, scl, sda) once for every instant in [from, before) at which either line
// changes, in time order, with the last change of each line at that instant (nullptr where it
// did not change). Changes at one instant are applied together.
template <class Step>
void forEachChangeIn(const TwoWireCapture& capture, Tick from, Tick before, Step&& step) {
    const std::vector<Edge>& c = capture.scl.edges;
    const std::vector<Edge>& d = capture.sda.edges;
    const auto firstFrom = [from](const std::vector<Edge>& edges) {
        std::size_t lo = 0;
        std::size_t hi = edges.size();
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (edges[mid].at() < from) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        return lo;
    };
    std::size_t i = from == INT64_MIN ? 0 : firstFrom(c);
    std::size_t j = from == INT64_MIN ? 0 : firstFrom(d);
    while (i < c.size() || j < d.size()) {
        const Tick tc = i < c.size() ? c[i].at() : INT64_MAX;
        const Tick td = j < d.size() ? d[j].at() : INT64_MAX;
        const Tick at = tc < td ? tc : td;
        if (at >= before) {
            return;
        }
        const Edge* sclEdge = nullptr;
        const Edge* sdaEdge = nullptr;
        while (i < c.size() && c[i].at() == at) {
            sclEdge = &c[i++];
        }
        while (j < d.size() && d[j].at() == at) {
            sdaEdge = &d[j++];
        }
        step(at, sclEdge, sdaEdge);
    }
}

// Every instant of change of the whole capture.
template <class Step>
void forEachChange(const TwoWireCapture& capture, Step&& step) {
    forEachChangeIn(capture, INT64_MIN, INT64_MAX, std::forward<Step>(step));
}

// Reads a chart trace in µs as a line. A stair trace changes where its level jumps; a trace of
// straight segments (sloped) changes where it crosses 30 % and 70 % of its lane, with the
// width of its ramp between them. A level above the lane's middle is high.
Line lineOfTrace(const Trace& trace, const LevelPair& lane, bool sloped);

// A stair trace in µs of a line between two times, each level drawn in the lane.
Trace traceOfLine(const Line& line, const LevelPair& lane, Tick from, Tick to);

// The time of the last change of either line; 0 when none.
Tick lastChange(const TwoWireCapture& capture);

} // namespace i2c::bus
