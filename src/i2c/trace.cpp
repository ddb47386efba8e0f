#include "i2c/trace.h"

#include <algorithm>

namespace i2c {

void addPointAt(Trace& trace, double time, double level, Colour colour) {
    // Points are usually added in time order, so the end is the common place.
    if (trace.empty() || trace.back().time <= time) {
        trace.push_back({time, level, colour});
        return;
    }
    const auto after = std::upper_bound(
        trace.begin(), trace.end(), time,
        [](double t, const TracePoint& p) { return t < p.time; });
    trace.insert(after, {time, level, colour});
}

void appendPoint(Trace& trace, double level, Colour colour) {
    addPointAt(trace, static_cast<double>(trace.size()), level, colour);
}

bool keepsAscendingTime(const Trace& trace) {
    return std::is_sorted(trace.begin(), trace.end(),
                          [](const TracePoint& a, const TracePoint& b) { return a.time < b.time; });
}

} // namespace i2c
