#include "i2c/bus/speed_mode.h"

#include <algorithm>

namespace i2c::bus {

namespace {

using P = Parameter;

constexpr std::optional<double> none = std::nullopt;

// A parameter that is not listed keeps an empty limit on both sides, so neither below nor above
// ever reports it. The entries may come in any order, as each is stored by its own index.
ModeLimits make(std::initializer_list<std::pair<P, Limit>> entries, double cbMax, double iol,
                bool pushPull = false, bool tfScales = false) {
    ModeLimits m;
    for (const auto& [p, l] : entries) {
        m.limits[indexOf(p)] = l;
    }
    m.cbMaxPf = cbMax;
    m.iolMa = iol;
    m.pushPull = pushPull;
    m.tfMinScalesWithSupply = tfScales;
    return m;
}

const std::array<ModeLimits, 5> table = {
    // Standard-mode
    make({{P::FScl, {0.0, 100e3}}, {P::THdSta, {4000.0, none}}, {P::TLow, {4700.0, none}},
          {P::THigh, {4000.0, none}}, {P::TSuSta, {4700.0, none}}, {P::THdDat, {0.0, none}},
          {P::TSuDat, {250.0, none}}, {P::TR, {none, 1000.0}}, {P::TF, {none, 300.0}},
          {P::TSuSto, {4000.0, none}}, {P::TBuf, {4700.0, none}}, {P::TVdDat, {none, 3450.0}},
          {P::TVdAck, {none, 3450.0}}},
         400, 3),
    // Fast-mode
    make({{P::FScl, {0.0, 400e3}}, {P::THdSta, {600.0, none}}, {P::TLow, {1300.0, none}},
          {P::THigh, {600.0, none}}, {P::TSuSta, {600.0, none}}, {P::THdDat, {0.0, none}},
          {P::TSuDat, {100.0, none}}, {P::TR, {20.0, 300.0}}, {P::TF, {none, 300.0}},
          {P::TSuSto, {600.0, none}}, {P::TBuf, {1300.0, none}}, {P::TVdDat, {none, 900.0}},
          {P::TVdAck, {none, 900.0}}},
         400, 3, false, true),
    // Fast-mode Plus
    make({{P::FScl, {0.0, 1e6}}, {P::THdSta, {260.0, none}}, {P::TLow, {500.0, none}},
          {P::THigh, {260.0, none}}, {P::TSuSta, {260.0, none}}, {P::THdDat, {0.0, none}},
          {P::TSuDat, {50.0, none}}, {P::TR, {none, 120.0}}, {P::TF, {none, 120.0}},
          {P::TSuSto, {260.0, none}}, {P::TBuf, {500.0, none}}, {P::TVdDat, {none, 450.0}},
          {P::TVdAck, {none, 450.0}}},
         550, 20, false, true),
    // High-speed mode at Cb = 100 pF; the bus is free again in Fast-mode after its STOP.
    make({{P::FScl, {0.0, 3.4e6}}, {P::THdSta, {160.0, none}}, {P::TLow, {160.0, none}},
          {P::THigh, {60.0, none}}, {P::TSuSta, {160.0, none}}, {P::THdDat, {0.0, 70.0}},
          {P::TSuDat, {10.0, none}}, {P::TrCl, {10.0, 40.0}}, {P::TrCl1, {10.0, 80.0}},
          {P::TfCl, {10.0, 40.0}}, {P::TrDa, {10.0, 80.0}}, {P::TfDa, {10.0, 80.0}},
          {P::TSuSto, {160.0, none}}, {P::TBuf, {none, none}}},
         400, 3),
    // Ultra Fast-mode: push-pull, write only, no acknowledge. Its data valid time is a
    // minimum: USDA may not change sooner than 10 ns after USCL has fallen.
    make({{P::FScl, {0.0, 5e6}}, {P::THdSta, {50.0, none}}, {P::TLow, {50.0, none}},
          {P::THigh, {50.0, none}}, {P::TSuSta, {50.0, none}}, {P::THdDat, {10.0, none}},
          {P::TSuDat, {30.0, none}}, {P::TR, {none, 50.0}}, {P::TF, {none, 50.0}},
          {P::TSuSto, {50.0, none}}, {P::TBuf, {80.0, none}}, {P::TVdDat, {10.0, none}}},
         400, 0, true),
};

// In the order of the Parameter values.
constexpr std::array<std::string_view, parameterCount> names = {
    "fSCL", "tHD;STA", "tLOW", "tHIGH", "tSU;STA", "tHD;DAT", "tSU;DAT", "tr", "tf", "tSU;STO", "tBUF",
    "tVD;DAT", "tVD;ACK", "trCL", "trCL1", "tfCL", "trDA", "tfDA"};

// High-speed mode at Cb = 400 pF: half the rate, twice the low, high, hold and edge times.
const ModeLimits hsAt400pF =
    make({{P::FScl, {0.0, 1.7e6}}, {P::THdSta, {160.0, none}}, {P::TLow, {320.0, none}},
          {P::THigh, {120.0, none}}, {P::TSuSta, {160.0, none}}, {P::THdDat, {0.0, 150.0}},
          {P::TSuDat, {10.0, none}}, {P::TrCl, {20.0, 80.0}}, {P::TrCl1, {20.0, 160.0}},
          {P::TfCl, {20.0, 80.0}}, {P::TrDa, {20.0, 160.0}}, {P::TfDa, {20.0, 160.0}},
          {P::TSuSto, {160.0, none}}, {P::TBuf, {none, none}}},
         400, 3);

// Share 0 gives a and share 1 gives b. When either end is missing, a is returned as it is, so an
// absent limit in the 100 pF row stays absent.
std::optional<double> between(std::optional<double> a, std::optional<double> b, double share) {
    return a && b ? std::optional<double>(*a + (*b - *a) * share) : a;
}

constexpr std::array<std::string_view, 5> keys = {"sm", "fm", "fmplus", "hs", "ufm"};

} // namespace

const ModeLimits& limitsOf(SpeedMode mode) { return table[static_cast<std::size_t>(mode)]; }

ModeLimits limitsAt(SpeedMode mode, std::optional<double> vdd, double cbPf) {
    ModeLimits m = limitsOf(mode);
    if (m.tfMinScalesWithSupply && vdd) {
        // A 3.3 V supply gives 20 · 3.3 / 5.5 = 12 ns; a negative supply counts as 0 V.
        m.limits[indexOf(P::TF)].min = tfMinAt5V5 * std::max(0.0, *vdd) / 5.5;
    }
    if (mode == SpeedMode::Hs && cbPf > 100) {
        // A bus of 250 pF gets share 0.5, so trCL's maximum lands at 60 ns, halfway between 40 and
        // 80. From 400 pF on the share stays 1.
        const double share = std::min(1.0, (cbPf - 100) / 300);
        for (std::size_t i = 0; i < parameterCount; ++i) {
            m.limits[i] = {between(m.limits[i].min, hsAt400pF.limits[i].min, share),
                           between(m.limits[i].max, hsAt400pF.limits[i].max, share)};
        }
        // The clock's period is what the times between add up to, so it is the period that
        // lies between the two, not the frequency.
        const double light = limitsOf(SpeedMode::Hs).fSclMax();
        const double heavy = hsAt400pF.fSclMax();
        // Replaces the linear value the loop has just written, so it has to follow the loop. At
        // share 0.5 the result is about 2.27 MHz, where interpolating the frequency would have
        // given 2.55 MHz.
        m.limits[indexOf(P::FScl)].max = light * heavy / ((1 - share) * heavy + share * light);
    }
    return m;
}

bool isEdgeTime(Parameter p) {
    return p == P::TR || p == P::TF || p == P::TrCl || p == P::TrCl1 || p == P::TfCl || p == P::TrDa ||
           p == P::TfDa;
}

bool judgedIn(Parameter p, const ModeLimits& limits) {
    if (p == P::TVdAck) {
        return !limits.pushPull; // Ultra Fast-mode has no acknowledge
    }
    if (p == P::TR || p == P::TF) {
        return !limits.perEdge();
    }
    return !isEdgeTime(p) || limits.perEdge();
}

std::string_view parameterName(Parameter p) { return names[indexOf(p)]; }

std::optional<Parameter> parameterNamed(std::string_view name) {
    for (Parameter p : allParameters) {
        if (parameterName(p) == name) {
            return p;
        }
    }
    return std::nullopt;
}

bool isFrequency(Parameter p) { return p == Parameter::FScl; }

// tHD;DAT counts as worst when smallest, although High-speed mode also gives it a maximum.
bool worstIsLargest(Parameter p) {
    return p == Parameter::FScl || isEdgeTime(p) || p == Parameter::TVdDat || p == Parameter::TVdAck;
}

std::string_view modeKey(SpeedMode mode) { return keys[static_cast<std::size_t>(mode)]; }

std::optional<SpeedMode> modeFromKey(std::string_view key) {
    for (SpeedMode m : allSpeedModes) {
        if (modeKey(m) == key) {
            return m;
        }
    }
    return std::nullopt;
}

// The modes are tried from slowest to fastest and a rate equal to the maximum still belongs to the
// mode: 400 kHz gives Fm, slightly more gives FmPlus. Hs is judged by its 100 pF limit, and
// everything above that becomes UFm, even beyond UFm's own maximum.
SpeedMode modeForRate(double bitsPerSecond) {
    for (SpeedMode m : {SpeedMode::Sm, SpeedMode::Fm, SpeedMode::FmPlus, SpeedMode::Hs}) {
        if (bitsPerSecond <= limitsOf(m).fSclMax()) {
            return m;
        }
    }
    return SpeedMode::UFm;
}

} // namespace i2c::bus
