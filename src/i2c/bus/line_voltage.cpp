#include "i2c/bus/line_voltage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace i2c::bus {

namespace {

// ln(1 / 0.7): an RC charge from 0 V passes 30 % of VDD after this many time constants.
constexpr double toThirtyPercent = 0.35667;
constexpr int stepsPerTimeConstant = 4;
constexpr int timeConstantsDrawn = 5;

class VoltageWriter {
public:
    VoltageWriter(const LineElectrics& e, const VoltageLane& lane, Trace& out)
        : e_(e), lane_(lane), out_(out) {}

    void point(double ns, double volts) {
        out_.push_back({ns / 1000.0, lane_.base + volts * lane_.scale, useSeriesColour});
    }

    // The driver lets go at `from`: an RC charge towards VDD, drawn until `until`.
    double charge(double from, double v0, double until) {
        if (e_.rcNs <= 0) {
            point(from, v0);
            point(from, e_.vdd);
            point(until, e_.vdd);
            return e_.vdd;
        }
        auto at = [&](double t) { return e_.vdd - (e_.vdd - v0) * std::exp(-(t - from) / e_.rcNs); };
        const double last = std::min(until, from + timeConstantsDrawn * e_.rcNs);
        // Samples along the curve, and the curve's own 30 % and 70 % points, so that the
        // straight segments cross the thresholds exactly where the edge says.
        std::vector<double> times;
        for (int k = 0; k < timeConstantsDrawn * stepsPerTimeConstant; ++k) {
            times.push_back(from + k * e_.rcNs / stepsPerTimeConstant);
        }
        for (double fraction : {0.3, 0.7}) {
            const double v = fraction * e_.vdd;
            if (v0 < v) {
                times.push_back(from + e_.rcNs * std::log((e_.vdd - v0) / (e_.vdd - v)));
            }
        }
        std::sort(times.begin(), times.end());
        for (double t : times) {
            if (t < last) {
                point(t, at(t));
            }
        }
        point(last, at(last));
        if (until > last) {
            point(until, at(until));
        }
        return at(until);
    }

    // The driver pulls down from `from`: a straight fall to the low level.
    double discharge(double from, double v0, double until) {
        point(from, v0);
        const double low = std::min(e_.lowV, v0);
        if (e_.fallNs <= 0) {
            point(from, low);
            point(until, low);
            return low;
        }
        const double slope = 0.4 * e_.vdd / e_.fallNs; // V per ns
        const double settled = from + (v0 - low) / slope;
        if (settled >= until) {
            const double v = v0 - slope * (until - from);
            point(until, v);
            return v;
        }
        point(settled, low);
        point(until, low);
        return low;
    }

    // The voltage at t of the curve that began at `from` with v0.
    double valueAt(bool charging, double from, double v0, double t) const {
        if (charging) {
            return e_.rcNs <= 0 ? e_.vdd : e_.vdd - (e_.vdd - v0) * std::exp(-(t - from) / e_.rcNs);
        }
        const double low = std::min(e_.lowV, v0);
        return e_.fallNs <= 0 ? low : std::max(low, v0 - 0.4 * e_.vdd / e_.fallNs * (t - from));
    }

    // When the driver switches so that the new curve, starting from v, crosses the edge's
    // first reference point (30 % rising, 70 % falling) at the edge's begin.
    double switchTime(const Edge& e, double v) const {
        const double begin = toNs(e.begin);
        if (e.level) {
            const double first = 0.3 * e_.vdd;
            return v >= first || e_.rcNs <= 0 ? begin : begin - e_.rcNs * std::log((e_.vdd - v) / (e_.vdd - first));
        }
        const double first = 0.7 * e_.vdd;
        return v <= first || e_.fallNs <= 0 ? begin : begin - (v - first) / (0.4 * e_.vdd / e_.fallNs);
    }

private:
    const LineElectrics& e_;
    const VoltageLane& lane_;
    Trace& out_;
};

} // namespace

Trace voltageTrace(const Line& line, const LineElectrics& electrics, const VoltageLane& lane,
                   Tick from, Tick to) {
    Trace out;
    VoltageWriter w(electrics, lane, out);
    const double end = toNs(to);
    double t = toNs(from);
    bool charging = line.initial;
    double v = charging ? electrics.vdd : electrics.lowV;
    double curveStart = t;
    double curveV0 = v;
    for (std::size_t i = 0; i <= line.edges.size(); ++i) {
        double next = end;
        if (i < line.edges.size()) {
            // The voltage the line has reached when the edge begins decides when it started.
            const double reached = w.valueAt(charging, curveStart, curveV0, toNs(line.edges[i].begin));
            next = std::max(t, w.switchTime(line.edges[i], reached));
        }
        const double until = std::min(next, end);
        if (until > t || i == 0) {
            v = charging ? w.charge(t, v, until) : w.discharge(t, v, until);
        }
        if (next >= end) {
            break;
        }
        t = next;
        charging = line.edges[i].level;
        curveStart = t;
        curveV0 = v;
    }
    return out;
}

} // namespace i2c::bus
