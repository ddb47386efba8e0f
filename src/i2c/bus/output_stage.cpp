#include "i2c/bus/output_stage.h"

#include <algorithm>
#include <cmath>

namespace i2c::bus {

namespace {

// The shortest fall the mode allows, which a slope-controlled output keeps to. A High-speed
// device's output serves F/S mode too (its master code is sent in it): it keeps Fast-mode's
// slope control (20 ns · VDD / 5,5 V) as well as its own minimum.
std::optional<double> shortestFall(const ModeLimits& limits, double vdd) {
    if (limits.perEdge()) {
        return std::max(*limits[Parameter::TfCl].min, tfMinAt5V5 * std::max(vdd, 0.0) / 5.5);
    }
    return limits[Parameter::TF].min;
}

} // namespace

RatedLow ratedLow(SpeedMode mode, double vdd, std::optional<double> iolMa) {
    RatedLow r;
    r.iolMa = limitsOf(mode).iolMa;
    const bool lowSupply = vdd <= 2.0;
    if (lowSupply) {
        r.vol = 0.2 * std::max(vdd, 0.0);
        r.lowSupply = true;
        if (mode != SpeedMode::Hs) {
            r.iolMa = 2;
            r.borrowed = mode == SpeedMode::Sm;
        }
    }
    if (iolMa) {
        r.iolMa = std::max(0.0, *iolMa);
        if (mode == SpeedMode::Fm && !lowSupply && r.iolMa >= 6) {
            r.vol = 0.6;
        }
    }
    return r;
}

double decayTime(double tauNs, double toward, double from, double to) {
    return tauNs * std::log((from - toward) / (to - toward));
}

Discharge dischargeOf(const DischargeInput& in) {
    Discharge d;
    const double vdd = std::max(in.vdd, 0.0);
    const double cb = std::max(in.cbPf, 0.0) * 1e-12;
    const double iol = in.rating.iolMa * 1e-3;
    const bool resistor = in.rpOhm && *in.rpOhm > 0;
    if (iol <= 0 || vdd <= 0) {
        d.lowV = vdd;
        d.towardV = vdd;
        return d;
    }
    if (in.driver == Driver::Compliant) {
        const double ron = in.rating.vol / iol;
        const double r = resistor ? ron * *in.rpOhm / (ron + *in.rpOhm) : ron;
        d.towardV = resistor ? vdd * ron / (ron + *in.rpOhm) : 0.0;
        d.tauNs = r * cb * 1e9;
        d.lowV = d.towardV;
    } else if (resistor) {
        d.towardV = vdd - iol * *in.rpOhm;
        d.tauNs = *in.rpOhm * cb * 1e9;
        d.lowV = std::max(in.rating.vol, d.towardV);
    } else {
        // A constant current alone: a straight fall, drawn as the start of a very slow decay
        // towards far below ground, whose slope is IOL / Cb.
        d.towardV = -1000 * vdd;
        d.tauNs = (vdd - d.towardV) * cb / iol * 1e9;
        d.lowV = 0;
    }
    if (d.lowV >= 0.3 * vdd) {
        return d;
    }
    const bool straight = in.driver == Driver::RatedCurrentOnly && !resistor;
    d.tfNs = straight ? 0.4 * vdd * cb / iol * 1e9
                      : (d.tauNs <= 0 ? 0.0 : decayTime(d.tauNs, d.towardV, 0.7 * vdd, 0.3 * vdd));
    d.tfMinNs = shortestFall(in.limits, vdd);
    if (d.tfMinNs && cb > 0 && *d.tfNs < *d.tfMinNs) {
        d.tauNs *= *d.tfMinNs / *d.tfNs;
        d.tfNs = d.tfMinNs;
        d.slopeLimited = true;
    }
    return d;
}

std::string_view driverKey(Driver driver) { return driver == Driver::Compliant ? "compliant" : "weak"; }

std::optional<Driver> driverFromKey(std::string_view key) {
    if (key == "compliant") {
        return Driver::Compliant;
    }
    if (key == "weak") {
        return Driver::RatedCurrentOnly;
    }
    return std::nullopt;
}

} // namespace i2c::bus
