// Sizing the pull-up resistor of an open-drain line: the smallest resistor the driver can still
// pull below VOL, the largest whose RC rise stays within the mode's tr, and the rise time of a
// chosen resistor.
#pragma once

#include "i2c/bus/speed_mode.h"

#include <optional>
#include <string>
#include <vector>

namespace i2c::bus {

// tr from 30 % to 70 % of an RC charge: ln(0.7 / 0.3) = 0.8473 time constants.
inline constexpr double riseTimeConstants = 0.8473;

struct PullUpInput {
    SpeedMode mode = SpeedMode::Fm;
    double vdd = 3.3;               // V
    double cbPf = 200;              // pF
    std::optional<double> iolMa;    // mA; the mode's value when not given
    std::optional<double> rpOhm;    // the chosen resistor, when there is one
};

struct PullUpResult {
    double vil = 0, vih = 0, vol = 0; // V
    double iolMa = 0;
    std::optional<double> rpMin;      // Ω; none when the driver sinks no current
    std::optional<double> rpMax;      // Ω; none when there is no capacitance to charge
    bool feasible = false;            // some resistor meets both bounds
    std::optional<double> trNs;       // of the chosen resistor
    std::optional<double> tfNs;       // the driver's sink current discharging Cb from 70 % to 30 %
    bool chosenFits = false;          // the chosen resistor lies within both bounds
    bool linesCanGoLow = true;        // false for Rp = 0 or no sink current: the lines stay high
    std::vector<std::string> verdict; // Hungarian sentences, the conclusion first
};

PullUpResult sizePullUp(const PullUpInput& input);

// The largest resistor of the E12 series within the bounds; none when no value fits.
std::optional<double> recommendedResistor(const PullUpResult& result);

} // namespace i2c::bus
