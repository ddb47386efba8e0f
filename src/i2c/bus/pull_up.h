// Sizing the pull-up resistor of an open-drain line: the smallest resistor the driver can still
// pull below VOL, the largest whose RC rise stays within the mode's tr, and the rise time of a
// chosen resistor.
#pragma once

#include "i2c/bus/output_stage.h"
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
    std::optional<double> iolMa;    // mA; the standard's rating at this supply when not given
    std::optional<double> rpOhm;    // the chosen resistor, when there is one
    Driver driver = Driver::Compliant;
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
    ChosenRisesTooFast,   // rp, rpMin, trNs, trMinNs: below the bound the rise's minimum sets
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
    LowSupplyRating,      // vol, iolMa: at or below 2 V the output is rated VOL2 = 0.2 · VDD at 2 mA
    NoLowSupplyRating,    // vol, iolMa: Standard-mode has no rating there, Fast-mode's is used
    RiseMinimumBound,     // rpMinRise, trMinNs: a smaller resistor would rise faster than allowed
    FmResistorTo200pF,    // cbPf: above 200 pF a Fast-mode pull-up is a current source or switched
    FmNeedsSixMa,         // iolMa: 400 kHz at 400 pF needs 6 mA at VOL = 0.6 V
    SlopeControlled,      // tfMinNs: the output's slope control holds its fall at the minimum
    WeakDriverFall,       // iolMa, tfNs: a driver that sinks only IOL at any voltage falls slowly
    DriverBelowRating,    // iolMa, ratedMa, tfNs: a driver weaker than the mode's own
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
    RatedLow rating;                  // the low level and sink current the driver is rated at
    Driver driver = Driver::Compliant;
    // Ω; none when the driver sinks no current: the larger of what the driver can pull below
    // VOL and what keeps the rise no faster than its minimum (rpMinRise).
    std::optional<double> rpMin;
    std::optional<double> rpMinSink;  // Ω; the smallest the driver can pull below VOL
    std::optional<double> rpMinRise;  // Ω; where the mode limits how fast a line may rise
    std::optional<double> rpMax;      // Ω; none when there is no capacitance to charge
    bool feasible = false;            // some resistor meets both bounds
    std::optional<double> trNs;       // of the chosen resistor
    // The driver, less the pull-up's current, discharging Cb from 70 % to 30 %; none where the
    // line never falls to 30 %.
    std::optional<double> tfNs;
    // How the line falls with the chosen resistor (or with none), the curve the drawing follows.
    Discharge fall;
    // The level a pulled-down line settles at with the chosen resistor: where the driver's
    // current meets the pull-up's.
    std::optional<double> lowV;
    LowLevel low = LowLevel::Good;
    bool chosenFits = false;          // the chosen resistor lies within both bounds
    bool linesCanGoLow = true;        // false for Rp = 0 or no sink current: the lines stay high
    std::vector<PullUpLine> verdict;  // the conclusion first
};

PullUpResult sizePullUp(const PullUpInput& input);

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
