// The output stage that pulls an open-drain line low, as the I2C-bus standard characterises it
// (UM10204 Rev. 6, Table 9): the low level it guarantees at its rated sink current, and how its
// fall from VIH to VIL runs on a loaded line.
#pragma once

#include "i2c/bus/speed_mode.h"

#include <optional>

namespace i2c::bus {

// The low level the standard guarantees and the sink current it holds at.
struct RatedLow {
    double vol = 0.4;   // V
    double iolMa = 3;   // mA
    // VOL2 = 0.2 · VDD at 2 mA, the rating of a supply at or below 2 V.
    bool lowSupply = false;
    // Standard-mode has no rating at or below 2 V: Fast-mode's is used.
    bool borrowed = false;
};

// VOL1 = 0.4 V at the mode's IOL above 2 V; VOL2 = 0.2 · VDD at 2 mA at or below 2 V (Fm, Fm+,
// and Sm with Fast-mode's figures; High-speed mode keeps its 3 mA). In Fast-mode a sink of 6 mA
// or more is rated at VOL = 0.6 V, the rating that drives 400 pF at 400 kHz. A sink current the
// user gives stays the user's.
RatedLow ratedLow(SpeedMode mode, double vdd, std::optional<double> iolMa = std::nullopt);

enum class Driver {
    // A part that meets the standard: it sinks its IOL at VOL and more above it (modelled as
    // the resistance VOL / IOL), and its slope control keeps its fall no faster than the mode's
    // tf minimum.
    Compliant,
    // A driver that sinks its rated IOL and nothing more at any voltage: the worst case the
    // rating alone guarantees.
    RatedCurrentOnly,
};

// A pulled-down line's voltage: from where it was, an exponential approach to `towardV` with
// the time constant `tauNs`, held at `lowV` (at or above towardV). tauNs 0: an instant fall.
struct Discharge {
    double towardV = 0;
    double tauNs = 0;
    double lowV = 0;
    std::optional<double> tfNs; // 70 % → 30 % of VDD; none where the line never falls to 30 %
    bool slopeLimited = false;  // slope control slowed the fall to tfMinNs
    std::optional<double> tfMinNs;
};

struct DischargeInput {
    const ModeLimits& limits;   // at the bus's supply and capacitance
    Driver driver = Driver::Compliant;
    double vdd = 3.3;           // V
    RatedLow rating;
    double cbPf = 200;
    std::optional<double> rpOhm; // none: the driver alone, no pull-up feeding current back
};

Discharge dischargeOf(const DischargeInput& in);

// The time from where a curve V(t) = toward + (v0 − toward) · e^(−t/τ) is at `from` to where it
// is at `to`, in ns.
double decayTime(double tauNs, double toward, double from, double to);

// "compliant", "weak" (command line and JSON).
std::string_view driverKey(Driver driver);
std::optional<Driver> driverFromKey(std::string_view key);

} // namespace i2c::bus
