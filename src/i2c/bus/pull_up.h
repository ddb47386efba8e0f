// Sizing the pull-up resistor of an open-drain line: the smallest resistor the driver can still
// pull below VOL, the largest whose RC rise stays within the mode's tr, and the rise time of a
// chosen resistor.
#pragma once

#include "i2c/bus/speed_mode.h"

#include <optional>
#include <vector>

namespace i2c::bus {

// tr from 30 % to 70 % of an RC charge: ln(0.7 / 0.3) = 0.8473 time constants.
inline constexpr double riseTimeConstants = 0.8473;
// A real resistor lies within ±5 % of its marked value: a recommendation holds for all of them.
inline constexpr double resistorTolerance = 0.05;

// Where a pulled-down line settles, judged against the receivers' thresholds.
enum class LowLevel {
    Good,      // at or below VOL(max)
    NoMargin,  // above VOL(max) but below VIL: it reads low, with less noise margin than allowed
    NeverLow,  // at or above VIL: the receivers never read it low
};

struct PullUpInput {
    SpeedMode mode = SpeedMode::Fm;
    double vdd = 3.3;               // V
    double cbPf = 200;              // pF
    std::optional<double> iolMa;    // mA; the mode's value when not given
    std::optional<double> rpOhm;    // the chosen resistor, when there is one
};

// What the sizing says, each a message with its values (Ω, V, ns, pF, as named); the words are
// the front end's.
enum class PullUpSay {
    PushPull,             // UFm drives both edges: nothing to size
    NoSupply,             // VDD = 0 V
    NoSinkCurrent,        // IOL = 0 mA: the bus cannot work
    ShortToSupply,        // Rp = 0 Ω: the bus cannot work
    NoResistorFits,       // rpMin, rpMax: Rp(min) above Rp(max)
    ChosenTooSmall,       // rp, rpMin, vol
    ChosenTooLarge,       // rp, rpMax, trNs, trMaxNs
    ChosenFits,           // rp
    PartMayFailLow,       // lowest, highest: the smallest part of ±5 % cannot pull below VOL
    PartMayRiseTooSlowly, // lowest, highest, trNs of the largest, trMaxNs
    PartStaysWithin,      // lowest, highest (no capacitance: no rise to tell)
    PartRisesWithin,      // lowest, highest, trNs of the largest, trMaxNs
    AnyBetweenBounds,     // no resistor chosen, and one fits
    NoE12WithinTolerance, // a part fits, but no E12 value does with its ±5 %
    NeverLow,             // lowV, vil
    LowWithoutMargin,     // lowV, vil
    NoCapacitance,        // Cb = 0 pF: Rp(max) unbounded
    CapacitanceTooLarge,  // cbPf, cbMaxPf
    HsCurrentSource,      // Hs masters switch on a current source for SCLH's rises
    HsEdgesByResistor,    // the drawing charges every edge through Rp: Rp(max) follows trCL
    // Why no resistor is recommended:
    NoneOnPushPull,
    NoneWithoutSinkCurrent,
    NoneBetweenBounds,    // rpMin, rpMax
    NoE12BetweenBounds,   // rpMin, rpMax
};

struct PullUpLine {
    PullUpSay say;
    std::vector<double> values;
    friend bool operator==(const PullUpLine&, const PullUpLine&) = default;
};

struct PullUpResult {
    double vil = 0, vih = 0, vol = 0; // V
    double iolMa = 0;
    std::optional<double> rpMin;      // Ω; none when the driver sinks no current
    std::optional<double> rpMax;      // Ω; none when there is no capacitance to charge
    bool feasible = false;            // some resistor meets both bounds
    std::optional<double> trNs;       // of the chosen resistor
    // The driver's sink current, less the pull-up's, discharging Cb from 70 % to 30 %; none where
    // the line never falls to 30 %.
    std::optional<double> tfNs;
    // The level a pulled-down line settles at with the chosen resistor, the worst case of a
    // driver that sinks exactly IOL: max(VOL, VDD − IOL · Rp).
    std::optional<double> lowV;
    LowLevel low = LowLevel::Good;
    bool chosenFits = false;          // the chosen resistor lies within both bounds
    bool linesCanGoLow = true;        // false for Rp = 0 or no sink current: the lines stay high
    std::vector<PullUpLine> verdict;  // the conclusion first
};

PullUpResult sizePullUp(const PullUpInput& input);

// The driver alone discharging Cb from 70 % to 30 % of VDD with its sink current, in ns: the fall
// without a pull-up feeding current back.
double driverFallNs(double vdd, double iolMa, double cbPf);

// The largest resistor of the E12 series that stays within the bounds even 5 % off its value;
// none when no value does.
std::optional<double> recommendedResistor(const PullUpResult& result);
// The smallest E12 value the driver can still pull below VOL, ±5 % included: what a bus with no
// fitting resistor is drawn with.
std::optional<double> smallestPullableResistor(const PullUpResult& result);
// Every E12 value from `lowest` to `highest`, smallest first; a bound met within a relative
// 10⁻⁹ counts as met, so that a value a sum rounds next to a bound is not lost.
std::vector<double> e12Between(double lowest, double highest);
// Why no resistor is recommended; none when one is.
std::optional<PullUpLine> noRecommendationReason(const PullUpResult& result, SpeedMode mode);
// Whether the verdict says this.
bool says(const PullUpResult& result, PullUpSay say);

} // namespace i2c::bus
