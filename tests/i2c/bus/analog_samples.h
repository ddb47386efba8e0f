// Voltages of one line sampled as a test states them: held levels, straight ramps, RC rises and
// drawn traces one after another, then a seeded noise. The first sample falls a random part of
// a sample after the curve begins, so that no edge lies exactly on a sample.
#pragma once

#include "i2c/bus/analog_line.h"
#include "i2c/bus/line_voltage.h"
#include "i2c/trace.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace i2c::bus::test {

// The level a line has at a time, as a logic analyser's sample there reads it.
inline bool levelAt(const Line& line, double us) {
    bool level = line.initial;
    for (const Edge& e : line.edges) {
        if (toUs(e.at()) > us) {
            break;
        }
        level = e.level;
    }
    return level;
}

class AnalogSamples {
public:
    AnalogSamples(double samplesPerUs, unsigned seed)
        : periodUs_(1 / samplesPerUs), random_(seed),
          phaseUs_(std::uniform_real_distribution<double>(0, 1)(random_) * periodUs_) {}

    std::vector<float> volts;

    // How far the first sample lies after the curve's beginning: a time t on the curve is
    // t - phaseUs() in the samples.
    double phaseUs() const { return phaseUs_; }
    SampleTimes times() const { return {0, static_cast<long double>(periodUs_) * ticksPerUs}; }

    AnalogSamples& hold(double v, double us) {
        return curve(us, [v](double) { return v; });
    }
    AnalogSamples& ramp(double from, double to, double us) {
        return curve(us, [=](double t) { return from + (to - from) * t / us; });
    }
    // From the level reached towards `top`, with time constant `tauUs`.
    AnalogSamples& rcRise(double top, double tauUs, double us) {
        const double from = last_;
        return curve(us, [=](double t) { return top - (top - from) * std::exp(-t / tauUs); });
    }
    // A trace of straight segments in µs (times from 0), up to `untilUs`.
    AnalogSamples& trace(const Trace& points, double untilUs) {
        return curve(untilUs, [&points](double t) {
            auto after =
                std::upper_bound(points.begin(), points.end(), t,
                                 [](double at, const TracePoint& p) { return at < p.time; });
            if (after == points.begin()) {
                return points.front().level;
            }
            if (after == points.end()) {
                return points.back().level;
            }
            const TracePoint& a = *(after - 1);
            const TracePoint& b = *after;
            return b.time == a.time
                       ? b.level
                       : a.level + (b.level - a.level) * (t - a.time) / (b.time - a.time);
        });
    }
    AnalogSamples& noise(double rms) {
        std::normal_distribution<double> n(0, rms);
        for (float& v : volts) {
            v = static_cast<float>(v + n(random_));
        }
        return *this;
    }

private:
    AnalogSamples& curve(double us, const std::function<double(double)>& at) {
        const double end = t_ + us;
        for (;;) {
            const double sampleAt = static_cast<double>(volts.size()) * periodUs_ + phaseUs_;
            if (sampleAt >= end) {
                break;
            }
            volts.push_back(static_cast<float>(at(sampleAt - t_)));
        }
        last_ = at(us);
        t_ = end;
        return *this;
    }

    double periodUs_;
    std::mt19937 random_;
    double phaseUs_;
    double t_ = 0;
    double last_ = 0;
};

// The voltage of a line driven as `drive` says on a 3,3 V bus (a 300 ns RC rise, a 20 ns fall
// to `lowV`), sampled and with 20 mV of noise.
inline std::vector<float> drivenVolts(const Line& drive, Tick end, double samplesPerUs, unsigned seed, double lowV) {
    LineElectrics e;
    e.vdd = 3.3;
    e.rcNs = 300;
    e.fallNs = 20;
    e.lowV = lowV;
    AnalogSamples s(samplesPerUs, seed);
    s.trace(drivenVoltageTrace(drive, e, {}, 0, end), toUs(end)).noise(0.020);
    return s.volts;
}

} // namespace i2c::bus::test
