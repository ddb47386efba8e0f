// The speed modes of the I2C bus and their timing limits, as the I2C-bus standard (UM10204
// Rev. 6, Tables 10, 12 and 14) sets them: times in ns, fSCL in Hz, Cb in pF.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace i2c::bus {

enum class SpeedMode { Sm, Fm, FmPlus, Hs, UFm };

inline constexpr std::array<SpeedMode, 5> allSpeedModes = {
    SpeedMode::Sm, SpeedMode::Fm, SpeedMode::FmPlus, SpeedMode::Hs, SpeedMode::UFm};

// tVD;DAT and tVD;ACK: from SCL falling to SDA valid, a data bit's and an acknowledge's.
// tr and tf hold for every edge of both lines, but in High-speed mode each edge has its own
// limit: SCLH's rise (trCL), its rise after a repeated START or an acknowledge, which the
// pull-up resistor makes alone (trCL1), its fall (tfCL) and SDAH's rise and fall (trDA, tfDA).
enum class Parameter {
    FScl, THdSta, TLow, THigh, TSuSta, THdDat, TSuDat, TR, TF, TSuSto, TBuf, TVdDat, TVdAck,
    TrCl, TrCl1, TfCl, TrDa, TfDa
};

inline constexpr std::size_t parameterCount = 18;
inline constexpr std::array<Parameter, parameterCount> allParameters = {
    Parameter::FScl,  Parameter::THdSta, Parameter::TLow,   Parameter::THigh,  Parameter::TSuSta,
    Parameter::THdDat, Parameter::TSuDat, Parameter::TVdDat, Parameter::TVdAck, Parameter::TR,
    Parameter::TF,    Parameter::TrCl,   Parameter::TrCl1,  Parameter::TfCl,   Parameter::TrDa,
    Parameter::TfDa,  Parameter::TSuSto, Parameter::TBuf};

constexpr std::size_t indexOf(Parameter p) { return static_cast<std::size_t>(p); }

struct Limit {
    std::optional<double> min;
    std::optional<double> max;

    bool below(double v) const { return min && v < *min; }
    bool above(double v) const { return max && v > *max; }

    friend bool operator==(const Limit&, const Limit&) = default;
};

struct ModeLimits {
    std::array<Limit, parameterCount> limits;
    double cbMaxPf = 400;
    double iolMa = 3;       // the driver's sink current when none is given
    bool pushPull = false;  // UFm: driven both ways, no pull-up to size
    // Fm and Fm+: a fall may not be faster than 20 ns · VDD / 5,5 V, which only a known supply
    // turns into a number (limitsAt).
    bool tfMinScalesWithSupply = false;

    const Limit& operator[](Parameter p) const { return limits[indexOf(p)]; }
    double fSclMax() const { return *(*this)[Parameter::FScl].max; }
    // High-speed mode limits each edge by its own parameter, not by tr and tf.
    bool perEdge() const { return (*this)[Parameter::TrCl].max.has_value(); }
    // The rise and fall every SCL edge must meet (in High-speed mode all but SCLH's first rise).
    const Limit& sclRise() const { return (*this)[perEdge() ? Parameter::TrCl : Parameter::TR]; }
    const Limit& sclFall() const { return (*this)[perEdge() ? Parameter::TfCl : Parameter::TF]; }
};

const ModeLimits& limitsOf(SpeedMode mode);
// The limits on a bus of this supply and capacitance: tf's minimum where it scales with VDD;
// High-speed mode's limits, given at 100 pF (3,4 MHz) and at 400 pF (1,7 MHz), interpolated
// linearly between them (a lighter bus has the 100 pF limits, a heavier one the 400 pF ones).
// An unknown supply leaves tf's scaled minimum out.
ModeLimits limitsAt(SpeedMode mode, std::optional<double> vdd, double cbPf = 0);
// Whether a mode judges this parameter: tr and tf where edges share one limit, the per-edge
// parameters where each edge has its own; tVD;ACK where the bus has an acknowledge.
bool judgedIn(Parameter p, const ModeLimits& limits);
// The parameters that limit a rise or a fall (tr, tf and the per-edge ones).
bool isEdgeTime(Parameter p);
// The shortest fall at 5,5 V where the minimum scales with the supply, in ns.
inline constexpr double tfMinAt5V5 = 20;

// "fSCL", "tHD;STA", "tLOW", … as the I2C-bus standard names them.
std::string_view parameterName(Parameter p);
std::optional<Parameter> parameterNamed(std::string_view name);
// fSCL is a frequency in Hz, every other parameter a time in ns.
bool isFrequency(Parameter p);
// For these the largest value measured is the worst; for the others the smallest.
bool worstIsLargest(Parameter p);

// "sm", "fm", "fmplus", "hs", "ufm" (command line and JSON).
std::string_view modeKey(SpeedMode mode);
std::optional<SpeedMode> modeFromKey(std::string_view key);

// The slowest mode whose fSCL maximum admits the bit rate (Hs above 1 MHz, UFm above 3.4 MHz).
SpeedMode modeForRate(double bitsPerSecond);

} // namespace i2c::bus
