#include "i2c/bus/line_voltage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace i2c::bus {

namespace {

// ln(1 / 0.7): an RC charge from 0 V passes 30 % of VDD after this many time constants.
constexpr double toThirtyPercent = 0.35667;
constexpr int stepsPerTimeConstant = 4;
constexpr int timeConstantsDrawn = 5;

// Volts per ns of a straight edge: 40 % of VDD (30 % → 70 %) in its time.
double riseSlope(const LineElectrics& e) { return 0.4 * e.vdd / e.drivenRiseNs; }
double fallSlope(const LineElectrics& e) { return 0.4 * e.vdd / e.fallNs; }

// The voltage at t of a curve begun at t0 with v0: an RC charge towards VDD, or a straight fall
// to the low level.
double voltageAt(const LineElectrics& e, bool charging, double t0, double v0, double t) {
    if (charging && e.drivenRiseNs > 0) {
        return std::min(e.vdd, v0 + riseSlope(e) * (t - t0));
    }
    if (charging) {
        return e.rcNs <= 0 ? e.vdd : e.vdd - (e.vdd - v0) * std::exp(-(t - t0) / e.rcNs);
    }
    const double low = std::min(e.lowV, v0);
    return e.fallNs <= 0 ? low : std::max(low, v0 - fallSlope(e) * (t - t0));
}

class VoltageWriter {
public:
    VoltageWriter(const LineElectrics& e, const VoltageLane& lane, Trace& out)
        : e_(e), lane_(lane), out_(out) {}

    void point(double ns, double volts) {
        out_.push_back({ns / 1000.0, lane_.base + volts * lane_.scale, useSeriesColour});
    }

    // The driver lets go at `from`: an RC charge towards VDD (or a driven straight rise), drawn
    // until `until`.
    double charge(double from, double v0, double until) {
        if (e_.drivenRiseNs > 0) {
            point(from, v0);
            const double top = from + (e_.vdd - v0) / riseSlope(e_);
            if (top >= until) {
                const double v = voltageAt(e_, true, from, v0, until);
                point(until, v);
                return v;
            }
            point(top, e_.vdd);
            point(until, e_.vdd);
            return e_.vdd;
        }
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
        const double slope = fallSlope(e_); // V per ns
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
    double valueAt(bool charging, double from, double v0, double t) const { return voltageAt(e_, charging, from, v0, t); }

    // When the driver switches so that the new curve, starting from v, crosses the edge's
    // first reference point (30 % rising, 70 % falling) at the edge's begin.
    double switchTime(const Edge& e, double v) const {
        const double begin = toNs(e.begin);
        if (e.level) {
            const double first = 0.3 * e_.vdd;
            if (e_.drivenRiseNs > 0) {
                return v >= first ? begin : begin - (first - v) / riseSlope(e_);
            }
            return v >= first || e_.rcNs <= 0 ? begin : begin - e_.rcNs * std::log((e_.vdd - v) / (e_.vdd - first));
        }
        const double first = 0.7 * e_.vdd;
        return v <= first || e_.fallNs <= 0 ? begin : begin - (v - first) / fallSlope(e_);
    }

private:
    const LineElectrics& e_;
    const VoltageLane& lane_;
    Trace& out_;
};

} // namespace

namespace {

// The curves of a line from its level at `from`, each begun where `switchAt` says the driver
// switches for the next change (the change's index, the current curve's start and voltage).
template <typename SwitchAt>
Trace traceWith(const Line& line, const LineElectrics& electrics, const VoltageLane& lane, Tick from, Tick to,
                SwitchAt switchAt) {
    Trace out;
    VoltageWriter w(electrics, lane, out);
    const double end = toNs(to);
    double t = toNs(from);
    bool charging = line.initial;
    double v = charging ? electrics.vdd : electrics.lowV;
    for (std::size_t i = 0; i <= line.edges.size(); ++i) {
        const double next = i < line.edges.size() ? std::max(t, switchAt(w, i, charging, t, v)) : end;
        const double until = std::min(next, end);
        if (until > t || i == 0) {
            v = charging ? w.charge(t, v, until) : w.discharge(t, v, until);
        }
        if (next >= end) {
            break;
        }
        t = next;
        charging = line.edges[i].level;
    }
    return out;
}

} // namespace

Trace voltageTrace(const Line& line, const LineElectrics& electrics, const VoltageLane& lane,
                   Tick from, Tick to) {
    // The voltage the line has reached when the edge begins decides when its curve started.
    return traceWith(line, electrics, lane, from, to,
                     [&line](const VoltageWriter& w, std::size_t i, bool charging, double t, double v) {
                         const double reached = w.valueAt(charging, t, v, toNs(line.edges[i].begin));
                         return w.switchTime(line.edges[i], reached);
                     });
}

Trace drivenVoltageTrace(const Line& drive, const LineElectrics& electrics, const VoltageLane& lane,
                         Tick from, Tick to) {
    return traceWith(drive, electrics, lane, from, to,
                     [&drive](const VoltageWriter&, std::size_t i, bool, double, double) { return toNs(drive.edges[i].begin); });
}

namespace {

// Where a curve from (t0, v0) passes `level` on its way, in ns; none where it never does.
std::optional<double> passes(const LineElectrics& e, bool charging, double t0, double v0, double level) {
    if (charging) {
        if (v0 >= level || level >= e.vdd) {
            return std::nullopt;
        }
        if (e.drivenRiseNs > 0) {
            return t0 + (level - v0) / riseSlope(e);
        }
        return e.rcNs <= 0 ? t0 : t0 + e.rcNs * std::log((e.vdd - v0) / (e.vdd - level));
    }
    if (v0 <= level || std::min(e.lowV, v0) >= level) {
        return std::nullopt;
    }
    return e.fallNs <= 0 ? t0 : t0 + (v0 - level) / fallSlope(e);
}

// An edge from its first reference point to its second, both in ns.
Edge edgeBetween(double begin, double end, bool level) {
    return {fromNs(begin), static_cast<std::uint32_t>(std::clamp<Tick>(fromNs(end) - fromNs(begin), 0, UINT32_MAX)), level};
}

} // namespace

ReceivedLine receivedLine(const Line& drive, const LineElectrics& e, Tick to) {
    ReceivedLine out;
    const double vil = 0.3 * e.vdd;
    const double vih = 0.7 * e.vdd;
    const double end = toNs(to);
    bool released = drive.initial;
    double v = released ? e.vdd : e.lowV;
    bool high = v >= vih;
    out.line.initial = high;
    // Where the voltage last passed the threshold it leaves: an edge begins there.
    double leftLow = 0, leftHigh = 0;
    double t = 0;
    for (std::size_t i = 0; i <= drive.edges.size(); ++i) {
        const double next = i < drive.edges.size() ? std::min(end, std::max(t, toNs(drive.edges[i].begin))) : end;
        if (released) {
            if (const auto up = passes(e, true, t, v, vil); up && *up <= next) {
                leftLow = *up;
            }
            const auto reached = passes(e, true, t, v, vih);
            if (!high && reached && *reached <= next) {
                out.line.edges.push_back(edgeBetween(std::min(leftLow, *reached), *reached, true));
                high = true;
            } else if (!high && i < drive.edges.size()) {
                ++out.unseenReleases;
            }
        } else {
            if (const auto down = passes(e, false, t, v, vih); down && *down <= next) {
                leftHigh = *down;
            }
            const auto reached = passes(e, false, t, v, vil);
            if (high && reached && *reached <= next) {
                out.line.edges.push_back(edgeBetween(std::min(leftHigh, *reached), *reached, false));
                high = false;
            }
        }
        v = voltageAt(e, released, t, v, next);
        t = next;
        if (i < drive.edges.size()) {
            released = drive.edges[i].level;
        }
        if (t >= end) {
            break;
        }
    }
    return out;
}

} // namespace i2c::bus
