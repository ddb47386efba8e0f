#include "i2c/bus/line_voltage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace i2c::bus {

namespace {

constexpr int stepsPerTimeConstant = 4;
constexpr int timeConstantsDrawn = 5;

// Volts per ns of a straight edge: 40 % of VDD (30 % → 70 %) in its time.
double riseSlope(const LineElectrics& e) { return 0.4 * e.vdd / e.drivenRiseNs; }
double fallSlope(const LineElectrics& e) { return 0.4 * e.vdd / e.fallNs; }
bool decays(const LineElectrics& e) { return e.fallTauNs > 0; }
// Where an exponential fall from v0 at t0 stands at t, never below the settled level.
double decayAt(const LineElectrics& e, double t0, double v0, double t) {
    const double low = std::min(e.lowV, v0);
    return std::max(low, e.fallTowardV + (v0 - e.fallTowardV) * std::exp(-(t - t0) / e.fallTauNs));
}
// How long an exponential fall takes from v0 down to `level` (above where it settles).
double decayTo(const LineElectrics& e, double v0, double level) {
    return e.fallTauNs * std::log((v0 - e.fallTowardV) / (level - e.fallTowardV));
}

// The voltage at t of a curve begun at t0 with v0: an RC charge towards VDD, or a straight fall
// to the low level.
double voltageAt(const LineElectrics& e, bool charging, double t0, double v0, double t) {
    if (charging && e.drivenRiseNs > 0) {
        return std::min(e.vdd, v0 + riseSlope(e) * (t - t0));
    }
    if (charging) {
        return e.rcNs <= 0 ? e.vdd : e.vdd - (e.vdd - v0) * std::exp(-(t - t0) / e.rcNs);
    }
    if (decays(e)) {
        return decayAt(e, t0, v0, t);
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

    // The driver pulls down from `from`: an exponential (or straight) fall to the low level.
    double discharge(double from, double v0, double until) {
        if (decays(e_)) {
            return decay(from, v0, until);
        }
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

    // An exponential fall sampled along its curve, through its own 70 % and 30 % points, until
    // it has settled.
    double decay(double from, double v0, double until) {
        const double low = std::min(e_.lowV, v0);
        // Where the curve reaches the level it is held at, or, where it only approaches it, comes
        // within a hundredth of VDD of it.
        const bool held = low > e_.fallTowardV + 1e-9 * e_.vdd;
        const double near = held ? low : low + 0.01 * e_.vdd;
        const double settled = v0 > near ? from + decayTo(e_, v0, near) : from;
        const double last = std::min(until, settled);
        std::vector<double> times;
        const double step = std::max((settled - from) / (timeConstantsDrawn * stepsPerTimeConstant), 1e-3);
        for (double t = from; t < last; t += step) {
            times.push_back(t);
        }
        for (double fraction : {0.7, 0.3}) {
            const double v = fraction * e_.vdd;
            if (v0 > v && v > low) {
                times.push_back(from + decayTo(e_, v0, v));
            }
        }
        std::sort(times.begin(), times.end());
        for (double t : times) {
            if (t < last) {
                point(t, decayAt(e_, from, v0, t));
            }
        }
        point(last, decayAt(e_, from, v0, last));
        if (until > last) {
            point(until, decayAt(e_, from, v0, until));
        }
        return decayAt(e_, from, v0, until);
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
        if (decays(e_)) {
            return v <= first || e_.lowV >= first ? begin : begin - decayTo(e_, v, first);
        }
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
    if (decays(e)) {
        return t0 + decayTo(e, v0, level);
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
