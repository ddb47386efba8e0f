#include "i2c/chart/time_axis.h"

#include "i2c/chart/chart_geometry.h"

#include <cmath>

namespace i2c {

double microsecondsPer(TimeUnit unit) {
    switch (unit) {
    case TimeUnit::Nanoseconds:
        return 1e-3;
    case TimeUnit::Microseconds:
        return 1;
    case TimeUnit::Milliseconds:
        return 1e3;
    case TimeUnit::Seconds:
        return 1e6;
    }
    return 1;
}

const char* unitSymbol(TimeUnit unit) {
    switch (unit) {
    case TimeUnit::Nanoseconds:
        return "ns";
    case TimeUnit::Microseconds:
        return "µs";
    case TimeUnit::Milliseconds:
        return "ms";
    case TimeUnit::Seconds:
        return "s";
    }
    return "µs";
}

TimeUnit unitForSpan(double spanUs) {
    for (TimeUnit unit : {TimeUnit::Seconds, TimeUnit::Milliseconds, TimeUnit::Microseconds}) {
        if (std::abs(spanUs) >= 2 * microsecondsPer(unit)) {
            return unit;
        }
    }
    return TimeUnit::Nanoseconds;
}

namespace {

// The ticks at one step (in the unit), at most a thousand.
std::vector<double> ticksAt(const AxisRange& axis, double stepUs) {
    std::vector<double> ticks;
    const double first = std::ceil(axis.minimum / stepUs - 1e-9) * stepUs;
    for (double t = first; t <= axis.maximum + stepUs * 1e-9 && ticks.size() < 1000; t += stepUs) {
        ticks.push_back(std::abs(t) < stepUs * 1e-9 ? 0.0 : t);
    }
    return ticks;
}

bool labelsKeepApart(const std::vector<double>& ticks, double pixelsPerUs, double perUnit, int decimals,
                     TimeUnit unit, const LabelWidth& width, double gap) {
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const double apart = (ticks[i] - ticks[i - 1]) * pixelsPerUs;
        const double halves = (width(ticks[i - 1] / perUnit, decimals, unit) + width(ticks[i] / perUnit, decimals, unit)) / 2;
        if (apart < halves + gap) {
            return false;
        }
    }
    return true;
}

} // namespace

TimeAxis timeAxisOf(const AxisRange& axis, double pixels, const LabelWidth& width, double gap) {
    TimeAxis out;
    const double span = axis.span();
    if (!(span > 0) || !(pixels > 0) || !std::isfinite(span)) {
        return out;
    }
    out.unit = unitForSpan(span);
    const double perUnit = microsecondsPer(out.unit);
    const double pixelsPerUs = pixels / span;
    // From a step that gives a tick every few pixels up to one that leaves a single tick.
    double magnitude = std::pow(10.0, std::floor(std::log10(span / perUnit / 1000)));
    for (int tries = 0; tries < 60; ++tries, magnitude *= 10) {
        for (double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * magnitude;
            const int decimals = decimalsForStep(step);
            std::vector<double> ticks = ticksAt(axis, step * perUnit);
            if (ticks.size() < 1000 &&
                labelsKeepApart(ticks, pixelsPerUs, perUnit, decimals, out.unit, width, gap)) {
                out.step = step;
                out.decimals = decimals;
                out.ticks = std::move(ticks);
                return out;
            }
        }
    }
    return out;
}

} // namespace i2c
