#include "i2c_gyakorlas/timing_task.h"

#include "i2c/bus/clock_plan.h"
#include "i2c/bus/timing_checker.h"

#include <algorithm>
#include <cmath>

namespace i2c::gyakorlas {

namespace {

using bus::Edge;
using bus::Parameter;
using bus::Tick;

// The transfer as its mode paces it, ideal edges, the START of the next one after it (so that
// the bus-free time can be measured).
bus::TwoWireCapture pacedTransfer(bus::SpeedMode mode, int rate, const std::vector<int>& bytes) {
    std::vector<bool> bits;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bus::appendFrame(bits, bytes[i], i + 1 == bytes.size());
    }
    return bus::synthesiseTransfer(bits, bus::planClock(mode, rate, 0, 0), true);
}

std::vector<std::size_t> indicesOf(const std::vector<Edge>& edges, bool level) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (edges[i].level == level) {
            out.push_back(i);
        }
    }
    return out;
}

bool sclHighAt(const bus::Line& scl, Tick at) {
    bool level = scl.initial;
    for (const Edge& e : scl.edges) {
        if (e.at() > at) {
            break;
        }
        level = e.level;
    }
    return level;
}

// A low phase made short with the period kept: SCL falls later (its rises, from which the clock
// is measured, stay), and SDA's change in it follows the fall.
bool shortenLow(bus::TwoWireCapture& c, std::size_t k, Tick length, Tick hold) {
    std::vector<Edge>& scl = c.scl.edges;
    const std::vector<std::size_t> falls = indicesOf(scl, false);
    if (k >= falls.size() || falls[k] + 1 >= scl.size()) {
        return false;
    }
    const Tick was = scl[falls[k]].at();
    const Tick fall = scl[falls[k] + 1].at() - length;
    scl[falls[k]].begin = fall;
    for (Edge& e : c.sda.edges) {
        if (e.at() >= was && e.at() < fall + hold) {
            e.begin = fall + hold;
        }
    }
    return true;
}

// The edge that ends the instance'th interval of the parameter, moved so that the interval
// lasts `length`; false where there is no such instance.
bool plant(bus::TwoWireCapture& c, Parameter p, int instance, Tick length, Tick hold) {
    std::vector<Edge>& scl = c.scl.edges;
    std::vector<Edge>& sda = c.sda.edges;
    const auto k = static_cast<std::size_t>(instance);
    // SDA's changes while SCL is high: START (falls) and STOP (rises).
    std::vector<std::size_t> starts;
    std::vector<std::size_t> stops;
    std::vector<std::size_t> data;
    for (std::size_t i = 0; i < sda.size(); ++i) {
        if (sclHighAt(c.scl, sda[i].at())) {
            (sda[i].level ? stops : starts).push_back(i);
        } else {
            data.push_back(i);
        }
    }
    const auto after = [](const std::vector<Edge>& edges, Tick at) {
        return static_cast<std::size_t>(
            std::upper_bound(edges.begin(), edges.end(), at,
                             [](Tick t, const Edge& e) { return t < e.at(); }) -
            edges.begin());
    };
    switch (p) {
    case Parameter::TLow:
        return shortenLow(c, k, length, hold);
    case Parameter::THigh: {
        const std::vector<std::size_t> rises = indicesOf(scl, true);
        if (k >= rises.size() || rises[k] + 1 >= scl.size()) {
            return false;
        }
        scl[rises[k] + 1].begin = scl[rises[k]].at() + length;
        return true;
    }
    case Parameter::THdSta: {
        if (k >= starts.size()) {
            return false;
        }
        const std::size_t fall = after(scl, sda[starts[k]].at());
        if (fall >= scl.size()) {
            return false;
        }
        scl[fall].begin = sda[starts[k]].at() + length;
        return true;
    }
    case Parameter::TSuSto: {
        if (k >= stops.size()) {
            return false;
        }
        const std::size_t rise = after(scl, sda[stops[k]].at());
        if (rise == 0) {
            return false;
        }
        sda[stops[k]].begin = scl[rise - 1].at() + length;
        return true;
    }
    case Parameter::TBuf: {
        // The next START comes soon after the STOP.
        if (k >= stops.size() || stops[k] + 1 >= sda.size()) {
            return false;
        }
        sda[stops[k] + 1].begin = sda[stops[k]].at() + length;
        return true;
    }
    default:
        return false;
    }
}

Tick plantedLength(const TimingTask& t) {
    const double minimum = *bus::limitsOf(t.mode)[t.parameter].min;
    return static_cast<Tick>(std::llround(minimum * t.share * 1000)); // ns → ps
}

} // namespace

Tick holdOf(bus::SpeedMode mode, int rate) {
    return bus::planClock(mode, rate, 0, 0).hold;
}

bus::TwoWireCapture timingRecording(const TimingTask& task) {
    bus::TwoWireCapture c = pacedTransfer(task.mode, task.rate, task.bytes);
    plant(c, task.parameter, task.instance, plantedLength(task), holdOf(task.mode, task.rate));
    return c;
}

std::optional<TimingTask> plantedTiming(bus::SpeedMode mode, int rate, std::vector<int> bytes,
                                        Parameter parameter, int firstInstance, double share) {
    TimingTask t;
    t.mode = mode;
    t.rate = rate;
    t.bytes = std::move(bytes);
    t.parameter = parameter;
    t.share = share;
    // From the chosen instance on, the first one whose fault breaks nothing else.
    for (int n = 0; n < 200; ++n) {
        t.instance = firstInstance + n;
        bus::TwoWireCapture c = pacedTransfer(mode, rate, t.bytes);
        if (!plant(c, parameter, t.instance, plantedLength(t), holdOf(mode, rate))) {
            if (t.instance > firstInstance) {
                return std::nullopt;
            }
            continue;
        }
        if (!std::is_sorted(c.scl.edges.begin(), c.scl.edges.end(),
                            [](const Edge& a, const Edge& b) { return a.at() < b.at(); }) ||
            !std::is_sorted(c.sda.edges.begin(), c.sda.edges.end(),
                            [](const Edge& a, const Edge& b) { return a.at() < b.at(); })) {
            continue;
        }
        const bus::TimingReport report = bus::checkTiming(c, mode);
        if (report.violationCount == 1 &&
            report.violations.front().measurement.parameter == parameter) {
            const bus::Violation& v = report.violations.front();
            t.fromUs = bus::toUs(v.measurement.from);
            t.toUs = bus::toUs(v.measurement.to);
            t.measuredNs = v.measurement.value;
            t.limitNs = v.limit;
            return t;
        }
    }
    return std::nullopt;
}

} // namespace i2c::gyakorlas
