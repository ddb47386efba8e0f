// What the tests of voltage recordings share: a Fast-mode transfer's lines as voltages, pulses
// and excursions laid over them, and the oscilloscope CSV that holds them.
#pragma once

#include "../bus/analog_samples.h"
#include "../bus/bus_script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace i2c::capture::test {

inline constexpr double scopeVdd = 3.3;

// A write of one byte after the address at 312,5 kbit/s (Fast-mode).
inline bus::TwoWireCapture fastTransfer() {
    return bus::test::BusScript(1600)
        .wait(3000)
        .start()
        .byte(0xA0)
        .byte(0x3C)
        .stop()
        .wait(3000)
        .capture();
}

struct ScopeLines {
    double samplesPerUs = 1000;
    std::vector<float> scl, sda;
};

// The transfer's voltages: a 150 ns RC rise, a 20 ns fall to 0,2 V, 5 mV of noise.
inline ScopeLines fastTransferVolts(double samplesPerUs = 1000) {
    const bus::TwoWireCapture c = fastTransfer();
    bus::LineElectrics e;
    e.vdd = scopeVdd;
    e.rcNs = 150;
    e.fallNs = 20;
    e.lowV = 0.2;
    const auto volts = [&](const bus::Line& line, unsigned seed) {
        bus::test::AnalogSamples s(samplesPerUs, seed);
        s.trace(bus::drivenVoltageTrace(line, e, {}, 0, c.end), bus::toUs(c.end)).noise(0.005);
        return s.volts;
    };
    return {samplesPerUs, volts(c.scl, 1), volts(c.sda, 2)};
}

// A pulse from `base` towards `top` and back laid over the samples: straight ramps of `rampNs`
// (base to top), as wide as `widthNs` where it crosses 30 % of VDD (from a low base) or 70 %
// (from a high one), first crossing there at `atUs`.
inline void addPulse(std::vector<float>& v, double samplesPerUs, double atUs, double widthNs,
                     double rampNs, double base, double top) {
    const double near = base < top ? 0.3 * scopeVdd : 0.7 * scopeVdd;
    const double toNear = rampNs * (near - base) / (top - base) / 1000;
    const double begin = atUs - toNear;
    const double ramp = rampNs / 1000;
    const double hold = widthNs / 1000 - 2 * (ramp - toNear);
    const double end = begin + 2 * ramp + hold;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / samplesPerUs;
        if (t <= begin || t >= end) {
            continue;
        }
        const double up = std::min({(t - begin) / ramp, 1.0, (end - t) / ramp});
        v[i] = static_cast<float>(base + (top - base) * up);
    }
}

// A ringing peak laid over the samples: from each sample in a straight line to `peakV` at
// `atUs`, over `halfNs` either side (an overshoot beyond VDD, an undershoot below ground).
inline void addExcursion(std::vector<float>& v, double samplesPerUs, double atUs, double peakV,
                         double halfNs) {
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double away = std::abs(static_cast<double>(i) / samplesPerUs - atUs) * 1000 / halfNs;
        if (away < 1) {
            v[i] = static_cast<float>(peakV + (v[i] - peakV) * away);
        }
    }
}

// The samples as an oscilloscope's CSV: "Time [s],SCL,SDA", a row a sample.
inline std::string scopeCsv(const ScopeLines& lines) {
    std::string out = "Time [s],SCL,SDA\n";
    for (std::size_t i = 0; i < lines.scl.size() && i < lines.sda.size(); ++i) {
        char row[96];
        std::snprintf(row, sizeof row, "%.10f,%.4f,%.4f\n",
                      static_cast<double>(i) / lines.samplesPerUs * 1e-6, lines.scl[i],
                      lines.sda[i]);
        out += row;
    }
    return out;
}

} // namespace i2c::capture::test
