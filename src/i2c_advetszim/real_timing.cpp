#include "i2c_advetszim/real_timing.h"

#include "i2c/levels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace i2c {

namespace {

struct Knot {
    double ideal;
    double real;
};

// A monotone piecewise-linear map from the idealised time axis to the real one, µs.
class TimeWarp {
public:
    explicit TimeWarp(std::vector<Knot> knots) : knots_(std::move(knots)) {}

    double operator()(double ideal) const {
        const auto after = std::upper_bound(knots_.begin(), knots_.end(), ideal,
                                            [](double v, const Knot& k) { return v < k.ideal; });
        const Knot& a = after == knots_.begin() ? knots_[0] : *(after - 1);
        const Knot& b = after == knots_.end() || after == knots_.begin() ? a : *after;
        if (b.ideal == a.ideal) {
            return a.real + (ideal - a.ideal) * slope_;
        }
        return a.real + (ideal - a.ideal) * (b.real - a.real) / (b.ideal - a.ideal);
    }

    void setOutsideSlope(double slope) { slope_ = slope; }

private:
    std::vector<Knot> knots_;
    double slope_ = 1;
};

double us(bus::Tick t) { return bus::toUs(t); }

// Knots at every SCL change of the idealised drawing: a bit's low phase (T long) becomes fall +
// tLOW with the data change tHD;DAT after the fall, its high phase rise + tHIGH; every other
// phase (around START, repeated START and STOP) keeps its share of the period.
bool changesAt(const std::vector<double>& changes, double time, double tolerance) {
    const auto it = std::lower_bound(changes.begin(), changes.end(), time - tolerance);
    return it != changes.end() && *it <= time + tolerance;
}

TimeWarp warpOf(const Trace& idealScl, const Trace& idealSda, double T, const bus::ClockPlan& p) {
    const ChartLevels levels = levelsOf(ChartFamily::MasterSlave);
    const double scale = us(p.period()) / (2 * T);
    const bus::Line line = bus::lineOfTrace(idealScl, *levels.scl, false);
    std::vector<double> sdaChanges;
    for (const bus::Edge& e : bus::lineOfTrace(idealSda, *levels.sda, false).edges) {
        sdaChanges.push_back(us(e.at()));
    }
    std::vector<Knot> knots;
    double u = idealScl.empty() ? 0 : idealScl.front().time;
    double r = u * scale;
    knots.push_back({u, r});
    bool high = line.initial;
    // Phase lengths come back from whole picoseconds: compare with room for their rounding.
    const double tolerance = T * 1e-4;
    for (const bus::Edge& e : line.edges) {
        const double next = us(e.at());
        const double length = next - u;
        const bool bitLength = std::abs(length - T) < tolerance;
        if (high) {
            r += bitLength ? us(p.rise + p.high) : length * scale;
        } else if (length > T - tolerance) {
            // Data changes stand half a T after the fall or half a T before the rise. The first
            // change of a low phase comes tHD;DAT after the fall; a later one keeps
            // tLOW - tHD;DAT of setup; a phase whose only change is the later one shrinks to a
            // bit's low time, as a master drives its first bit right after the fall.
            const bool changeAfterFall = changesAt(sdaChanges, u + 0.5 * T, tolerance);
            const bool keepsLength = !bitLength && changeAfterFall;
            const double end = r + (keepsLength ? length * scale : us(p.fall + p.low));
            knots.push_back({bitLength || changeAfterFall ? u + 0.5 * T : next - 0.5 * T,
                             r + us(p.fall + p.hold)});
            if (keepsLength) {
                knots.push_back({next - 0.5 * T, end - us(p.low - p.hold)});
            }
            r = end;
        } else {
            r += length * scale;
        }
        u = next;
        knots.push_back({u, r});
        high = e.level;
    }
    TimeWarp warp(std::move(knots));
    warp.setOutsideSlope(scale);
    return warp;
}

Trace warped(const Trace& trace, const TimeWarp& warp) {
    Trace out = trace;
    for (TracePoint& p : out) {
        p.time = warp(p.time);
    }
    return out;
}

// A stair trace as straight segments: each jump becomes a full-swing ramp placed so that it
// crosses 30 % of the swing where the jump stood and 70 % a rise or fall time later.
Trace ramped(const Trace& stairs, double riseUs, double fallUs) {
    Trace out;
    out.reserve(stairs.size() * 2);
    if (stairs.empty()) {
        return out;
    }
    out.push_back(stairs.front());
    for (std::size_t i = 1; i < stairs.size(); ++i) {
        const TracePoint& prev = stairs[i - 1];
        const TracePoint& cur = stairs[i];
        if (cur.level != prev.level) {
            // The corner where the old level ends moves back to where the ramp begins.
            const double w = cur.level > prev.level ? riseUs : fallUs;
            const double lower = out.size() >= 2 ? out[out.size() - 2].time : out.back().time;
            const double begin = std::max(lower, prev.time - 0.75 * w);
            out.back().time = begin;
            // The ramp runs its course over points of the new level, up to the next jump.
            std::size_t k = i;
            while (k + 1 < stairs.size() && stairs[k + 1].level == cur.level) {
                ++k;
            }
            const double nextJump = k + 1 < stairs.size() ? stairs[k].time : stairs.back().time;
            const double end = std::max(begin, std::min(nextJump, prev.time + 1.75 * w));
            out.push_back({end, cur.level, cur.colour});
        }
        if (cur.time > out.back().time) {
            out.push_back(cur);
        }
    }
    return out;
}

} // namespace

RealTiming realTimingFor(int bitRate) {
    RealTiming t;
    t.mode = bus::modeForRate(bitRate);
    const bus::ModeLimits& m = bus::limitsOf(t.mode);
    const bus::Tick rise = bus::fromNs(*m.sclRise().max / 2);
    const bus::Tick fall = bus::fromNs(*m.sclFall().max / 2);
    t.plan = bus::planClock(t.mode, bitRate, rise, fall);
    return t;
}

TransactionCharts applyRealTiming(const TransactionCharts& ideal, double bitTime, const RealTiming& timing) {
    const TimeWarp warp = warpOf(ideal.scl, ideal.sda, bitTime, timing.plan);
    const double rise = us(timing.plan.rise);
    const double fall = us(timing.plan.fall);
    TransactionCharts out;
    out.master = warped(ideal.master, warp);
    out.slave = warped(ideal.slave, warp);
    out.sda = ramped(warped(ideal.sda, warp), rise, fall);
    out.scl = ramped(warped(ideal.scl, warp), rise, fall);
    out.sample = warped(ideal.sample, warp);
    out.summarySda = ramped(warped(ideal.summarySda, warp), rise, fall);
    out.summaryScl = ramped(warped(ideal.summaryScl, warp), rise, fall);
    out.summarySample = warped(ideal.summarySample, warp);
    out.axis = {warp(ideal.axis.minimum), warp(ideal.axis.maximum)};
    return out;
}

TransactionCharts drawTransaction(const Transaction& run, bool realTiming) {
    TransactionCharts ideal = renderWaveform(run.steps, run.bitTime);
    if (!realTiming) {
        return ideal;
    }
    return applyRealTiming(ideal, run.bitTime, realTimingFor(run.bitRate));
}

bus::TwoWireCapture chartCapture(const TransactionCharts& charts, bool sloped) {
    const ChartLevels levels = levelsOf(ChartFamily::MasterSlave);
    bus::TwoWireCapture c;
    c.scl = bus::lineOfTrace(charts.scl, *levels.scl, sloped);
    c.sda = bus::lineOfTrace(charts.sda, *levels.sda, sloped);
    c.end = bus::fromUs(charts.axis.maximum);
    return c;
}

bus::TimingReport checkDrawnTiming(const TransactionCharts& charts, int bitRate, bool sloped) {
    return bus::checkTiming(chartCapture(charts, sloped), bus::modeForRate(bitRate), {true});
}

} // namespace i2c
