// Two kinds on the pull-up resistor: size it for a bus ("pull-up"), or tell whether a chosen
// one lets the lines rise in time ("rise-time").
#include "i2c_gyakorlas/task_support.h"

#include "i2c/bus/pull_up.h"

#include <algorithm>
#include <cmath>

namespace i2c::gyakorlas {

namespace {

bool near(double given, double right) {
    return std::abs(given - right) <= valueTolerance * std::abs(right);
}

long long tenths(double ohms) {
    return std::llround(ohms * 10);
}

} // namespace

PullUpTask pullUpTask(Dice& d, Level level) {
    PullUpTask p;
    using bus::SpeedMode;
    switch (level) {
    case Level::Easy:
        p.mode = d.chance(50) ? SpeedMode::Sm : SpeedMode::Fm;
        p.vdd = d.pick(std::array{2.5, 3.3, 5.0});
        p.cbPf = d.between(5, 40) * 10;
        p.iolMa = 3;
        break;
    case Level::Medium:
        p.mode = d.pick(std::array{SpeedMode::Sm, SpeedMode::Fm, SpeedMode::FmPlus});
        p.vdd = d.pick(std::array{1.8, 2.5, 3.3, 5.0});
        p.cbPf = d.between(5, p.mode == SpeedMode::FmPlus ? 55 : 40) * 10;
        p.iolMa = p.mode == SpeedMode::FmPlus ? 20 : 3;
        break;
    case Level::Hard:
        // Near the limits: a low supply (VOL follows it below 2 V), a bus near its largest
        // capacitance, a weaker driver; sometimes no resistor fits at all.
        p.mode = d.pick(std::array{SpeedMode::Sm, SpeedMode::Fm, SpeedMode::FmPlus});
        p.vdd = d.pick(std::array{1.2, 1.5, 1.8, 2.0, 2.5, 3.0, 3.6, 5.5});
        // Near the mode's largest bus capacitance, never above it.
        p.cbPf = d.between(p.mode == SpeedMode::FmPlus ? 45 : 30,
                           p.mode == SpeedMode::FmPlus ? 54 : 39) *
                     10 +
                 d.between(0, 9);
        p.iolMa = p.mode == SpeedMode::FmPlus ? d.pick(std::array{10.0, 15.0, 20.0})
                                              : d.pick(std::array{2.0, 3.0});
        break;
    }
    // At 2 V or less the standard rates an output at 2 mA (VOL2 = 0,2 · VDD), and gives
    // Standard-mode no rating there at all.
    if (p.vdd <= 2.0) {
        if (p.mode == SpeedMode::Sm) {
            p.mode = SpeedMode::Fm;
        }
        p.iolMa = bus::ratedLow(p.mode, p.vdd).iolMa;
    }
    return answeredPullUp(p.mode, p.vdd, p.cbPf, p.iolMa);
}

// A chosen E12 resistor on a bus of some capacitance: sometimes the rise holds, sometimes it is
// too slow for the mode.
RiseTimeTask riseTimeTask(Dice& d, Level level) {
    using bus::SpeedMode;
    static constexpr std::array<double, 12> e12{1000, 1200, 1500, 1800, 2200, 2700,
                                                3300, 3900, 4700, 5600, 6800, 8200};
    const bool easy = level == Level::Easy;
    const SpeedMode mode =
        easy ? d.pick(std::array{SpeedMode::Sm, SpeedMode::Fm})
             : d.pick(std::array{SpeedMode::Sm, SpeedMode::Fm, SpeedMode::FmPlus});
    const double vdd = d.pick(std::array{1.8, 2.5, 3.3, 5.0});
    const double cbPf = easy ? d.between(5, 40) * 10.0 : d.between(50, 400);
    const double decade = mode == SpeedMode::FmPlus ? 0.1 : 1.0;
    const double rpOhm = e12[static_cast<std::size_t>(d.between(0, 11))] * decade;
    return answeredRiseTime(mode, vdd, cbPf, rpOhm);
}

PullUpTask answeredPullUp(bus::SpeedMode mode, double vdd, double cbPf, double iolMa) {
    PullUpTask p;
    p.mode = mode;
    p.vdd = vdd;
    p.cbPf = cbPf;
    p.iolMa = iolMa;
    const bus::PullUpResult r = bus::sizePullUp({mode, vdd, cbPf, iolMa, std::nullopt});
    p.rpMinOhm = r.rpMin.value_or(0);
    p.rpMaxOhm = r.rpMax.value_or(0);
    p.e12 = bus::e12Between(p.rpMinOhm, p.rpMaxOhm);
    return p;
}

RiseTimeTask answeredRiseTime(bus::SpeedMode mode, double vdd, double cbPf, double rpOhm) {
    RiseTimeTask t{.mode = mode, .vdd = vdd, .cbPf = cbPf, .rpOhm = rpOhm};
    const bus::PullUpResult r = bus::sizePullUp({mode, vdd, cbPf, std::nullopt, rpOhm});
    t.trNs = r.trNs.value_or(0);
    t.trMaxNs = bus::limitsOf(mode).sclRise().max.value_or(0);
    // The mode's limit read as the limits table states it: the rise within tr(max).
    t.holds = t.trNs <= t.trMaxNs;
    return t;
}

Grade gradePullUp(const PullUpTask& t, const PullUpAnswer& a, bool hint) {
    std::vector<Feedback> wrong;
    if (!a.rpMinOhm || !near(*a.rpMinOhm, t.rpMinOhm)) {
        wrong.push_back({FeedbackSay::RpMinOff, {tenths(t.rpMinOhm)}});
    }
    if (!a.rpMaxOhm || !near(*a.rpMaxOhm, t.rpMaxOhm)) {
        wrong.push_back({FeedbackSay::RpMaxOff, {tenths(t.rpMaxOhm)}});
    }
    std::vector<double> given = a.e12;
    std::sort(given.begin(), given.end());
    if (given != t.e12) {
        wrong.push_back(t.e12.empty()
                            ? Feedback{FeedbackSay::NoneFits}
                            : Feedback{FeedbackSay::WrongE12,
                                       std::vector<long long>(t.e12.begin(), t.e12.end())});
    }
    return judged(std::move(wrong), {}, hint,
                  {{TaskPart::RpMin, a.rpMinOhm && near(*a.rpMinOhm, t.rpMinOhm)},
                   {TaskPart::RpMax, a.rpMaxOhm && near(*a.rpMaxOhm, t.rpMaxOhm)},
                   {TaskPart::E12, given == t.e12}});
}

Grade gradeRiseTime(const RiseTimeTask& t, const RiseTimeAnswer& a, bool hint) {
    std::vector<Feedback> wrong;
    const bool rise = a.trNs && near(*a.trNs, t.trNs);
    if (!rise) {
        wrong.push_back({FeedbackSay::WrongRiseTime, {std::llround(t.trNs * 1000)}});
    }
    if (a.holds != t.holds) {
        wrong.push_back(
            {FeedbackSay::WrongHolds, {t.holds ? 1 : 0, std::llround(t.trMaxNs * 1000)}});
    }
    return judged(std::move(wrong), {}, hint,
                  {{TaskPart::RiseTime, rise}, {TaskPart::ModeHolds, a.holds == t.holds}});
}

} // namespace i2c::gyakorlas
