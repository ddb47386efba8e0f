// The kind on a planted timing fault (timing_task): made from the dice, graded by the
// parameter named and the place shown.
#include "i2c_gyakorlas/task_support.h"

#include <algorithm>
#include <cmath>

namespace i2c::gyakorlas {

// Easy: standard mode, a low or high phase far too short; harder: every plantable parameter,
// faster modes, faults nearer the limit.
TimingTask timingTask(Dice& d, Level level) {
    using bus::SpeedMode;
    const bool easy = level == Level::Easy;
    const SpeedMode mode = easy ? SpeedMode::Sm
                           : level == Level::Medium
                               ? d.pick(std::array{SpeedMode::Sm, SpeedMode::Fm})
                               : d.pick(std::array{SpeedMode::Fm, SpeedMode::FmPlus});
    const int rate = static_cast<int>(bus::limitsOf(mode).fSclMax()) / (easy ? 1 : d.between(1, 2));
    std::vector<int> bytes{sevenBitAddress(d, easy) << 1};
    for (int i = 0, n = easy ? 1 : d.between(1, level == Level::Hard ? 3 : 2); i < n; ++i) {
        bytes.push_back(d.between(0, 255));
    }
    const double share = easy ? 0.5 : level == Level::Medium ? 0.7 : d.between(85, 95) / 100.0;
    const int first = d.between(0, easy ? 8 : 12);
    const bus::Parameter chosen =
        easy ? (d.chance(50) ? bus::Parameter::TLow : bus::Parameter::THigh)
             : plantableParameters[static_cast<std::size_t>(
                   d.between(0, static_cast<int>(std::size(plantableParameters)) - 1))];
    // Where the chosen one cannot be broken alone, the next parameter is taken.
    for (std::size_t n = 0; n < std::size(plantableParameters); ++n) {
        const auto at =
            std::find(std::begin(plantableParameters), std::end(plantableParameters), chosen) -
            std::begin(plantableParameters);
        const bus::Parameter p = plantableParameters[(static_cast<std::size_t>(at) + n) %
                                                     std::size(plantableParameters)];
        if (auto t = plantedTiming(mode, rate, bytes, p, first, share)) {
            return *t;
        }
        if (auto t = plantedTiming(mode, rate, bytes, p, 0, share)) {
            return *t;
        }
    }
    return *plantedTiming(SpeedMode::Sm, 100000, {0xA0, 0x00}, bus::Parameter::TLow, 0, 0.5);
}

AxisRange faultWindowUs(const TimingTask& task) {
    const double bit = 1e6 / task.rate;
    return {task.fromUs - bit, task.toUs + bit};
}

Grade gradeTiming(const TimingTask& t, const TimingAnswer& a, bool hint) {
    std::vector<Feedback> wrong;
    if (a.parameter != t.parameter) {
        wrong.push_back({FeedbackSay::WrongParameter, {static_cast<long long>(t.parameter)}});
    }
    const AxisRange window = faultWindowUs(t);
    const bool placed = a.atUs && *a.atUs >= window.minimum && *a.atUs <= window.maximum;
    if (!placed) {
        wrong.push_back({FeedbackSay::WrongPlace,
                         {std::llround(t.fromUs * 1000), std::llround(t.toUs * 1000)}});
    }
    std::vector<Feedback> why;
    if (!wrong.empty()) {
        why.push_back({FeedbackSay::WhyTiming,
                       {static_cast<long long>(t.parameter), std::llround(t.measuredNs),
                        std::llround(t.limitNs)}});
    }
    return judged(std::move(wrong), std::move(why), hint,
                  {{TaskPart::Parameter, a.parameter == t.parameter}, {TaskPart::Place, placed}});
}

} // namespace i2c::gyakorlas
