#include "i2c/bus/edge_model.h"

#include <algorithm>

namespace i2c::bus {

namespace {

void addEdge(Line& line, Tick begin, Tick end, bool level) {
    const bool current = line.edges.empty() ? line.initial : line.edges.back().level;
    if (current == level) {
        return;
    }
    const Tick width = std::clamp<Tick>(end - begin, 0, UINT32_MAX);
    line.edges.push_back({begin, static_cast<std::uint32_t>(width), level});
}

// Straight segments cross the thresholds by interpolation; the level changes once it has
// crossed both, so a ramp that turns back inside the band is no change.
Line slopedLine(const Trace& trace, const LevelPair& lane) {
    Line line;
    const double span = lane.high - lane.low;
    const double lowBand = lane.low + 0.3 * span;
    const double highBand = lane.low + 0.7 * span;
    line.initial = trace.front().level > (lane.low + lane.high) / 2;
    bool level = line.initial;
    double leftAt = trace.front().time; // when the level's own band was last left
    auto crossing = [](const TracePoint& a, const TracePoint& b, double v) {
        if (b.level == a.level) {
            return a.time;
        }
        return a.time + (b.time - a.time) * (v - a.level) / (b.level - a.level);
    };
    for (std::size_t i = 1; i < trace.size(); ++i) {
        const TracePoint& a = trace[i - 1];
        const TracePoint& b = trace[i];
        const double own = level ? highBand : lowBand;
        const double other = level ? lowBand : highBand;
        const bool leaves = level ? (a.level >= own && b.level < own) : (a.level <= own && b.level > own);
        if (leaves) {
            leftAt = crossing(a, b, own);
        }
        const bool arrives = level ? (b.level <= other) : (b.level >= other);
        if (arrives && (level ? a.level > other : a.level < other)) {
            const double reached = crossing(a, b, other);
            addEdge(line, fromUs(leftAt), fromUs(reached), !level);
            level = !level;
            leftAt = reached;
        }
    }
    return line;
}

Line stairLine(const Trace& trace, const LevelPair& lane) {
    Line line;
    const double middle = (lane.low + lane.high) / 2;
    line.initial = trace.front().level > middle;
    // Under the stair rule a point's level holds from the previous point's time.
    for (std::size_t i = 1; i < trace.size(); ++i) {
        const Tick at = fromUs(trace[i - 1].time);
        addEdge(line, at, at, trace[i].level > middle);
    }
    return line;
}

} // namespace

Line lineOfTrace(const Trace& trace, const LevelPair& lane, bool sloped) {
    if (trace.empty()) {
        return {};
    }
    return sloped ? slopedLine(trace, lane) : stairLine(trace, lane);
}

Trace traceOfLine(const Line& line, const LevelPair& lane, Tick from, Tick to) {
    Trace out;
    out.reserve(line.edges.size() + 2);
    bool level = line.initial;
    std::size_t i = 0;
    for (; i < line.edges.size() && line.edges[i].at() <= from; ++i) {
        level = line.edges[i].level;
    }
    out.push_back({toUs(from), lane.of(level), useSeriesColour});
    for (; i < line.edges.size() && line.edges[i].at() < to; ++i) {
        // The new level's point stands at the change; the previous level runs up to it.
        out.push_back({toUs(line.edges[i].at()), lane.of(level), useSeriesColour});
        level = line.edges[i].level;
    }
    out.push_back({toUs(to), lane.of(level), useSeriesColour});
    return out;
}

Tick lastChange(const TwoWireCapture& capture) {
    Tick last = 0;
    for (const Line* line : {&capture.scl, &capture.sda}) {
        if (!line->edges.empty()) {
            last = std::max(last, line->edges.back().at());
        }
    }
    return last;
}

} // namespace i2c::bus
