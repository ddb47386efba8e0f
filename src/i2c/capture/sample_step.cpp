#include "i2c/capture/sample_step.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace i2c::capture {

namespace {

// The shortest distinct gaps bound the step most closely; the longest of them fixes it finely.
constexpr std::size_t keptGaps = 256;
// A smallest gap of more samples than this tells no grid.
constexpr int mostSamplesInAGap = 1000;
// An analyser samples a bus many times a bit: a grid the changes span only one or two steps of
// on average is a drawing's exact times (an idealised transfer at a quarter bit), no sample.
constexpr double fewestStepsPerGap = 4;

// The largest step s, the smallest gap spanning k of them, for which every gap lies within a
// unit of a whole number of steps: the steps that fit are narrowed gap by gap. 0 where none
// of at least three units fits.
double roundedGrid(const std::vector<bus::Tick>& gaps, bus::Tick unit) {
    const double u = static_cast<double>(unit);
    const double smallest = static_cast<double>(gaps.front());
    for (int k = 1; k <= mostSamplesInAGap && smallest / k >= 3 * u; ++k) {
        double lo = (smallest - u) / k;
        double hi = (smallest + u) / k;
        bool fits = true;
        for (std::size_t i = 1; i < gaps.size() && fits; ++i) {
            const double gap = static_cast<double>(gaps[i]);
            const double steps = std::round(gap / ((lo + hi) / 2));
            lo = std::max(lo, (gap - u) / steps);
            hi = std::min(hi, (gap + u) / steps);
            fits = steps >= 1 && lo <= hi;
        }
        if (fits) {
            return (lo + hi) / 2;
        }
    }
    return 0;
}

} // namespace

void StepFinder::add(const bus::TwoWireCapture& part, bus::Tick before) {
    const bus::Tick from = last_ ? *last_ + 1 : INT64_MIN;
    bus::forEachChangeIn(part, from, before, [this](bus::Tick at, const bus::Edge*, const bus::Edge*) {
        first_ = first_ ? first_ : at;
        if (last_) {
            const bus::Tick gap = at - *last_;
            ++gaps_;
            // Within the unit the common step tells nothing more: no division per gap.
            if (common_ == 0 || (common_ > unit_ && gap % common_ != 0)) {
                common_ = std::gcd(common_, gap);
            }
            // A sampled bus repeats its few lengths: the one before is the likeliest.
            if (gap != lastGap_ && (shortest_.size() < keptGaps || gap < shortest_.back())) {
                const auto place = std::lower_bound(shortest_.begin(), shortest_.end(), gap);
                if (place == shortest_.end() || *place != gap) {
                    shortest_.insert(place, gap);
                    if (shortest_.size() > keptGaps) {
                        shortest_.pop_back();
                    }
                }
            }
            lastGap_ = gap;
        }
        last_ = at;
    });
}

bus::Tick StepFinder::step() const {
    if (gaps_ < fewestGaps) {
        return unit_;
    }
    const double rounded = roundedGrid(shortest_, unit_);
    const bus::Tick step = std::max({unit_, common_, static_cast<bus::Tick>(std::llround(rounded))});
    const double meanGap = static_cast<double>(*last_ - *first_) / static_cast<double>(gaps_);
    return meanGap >= fewestStepsPerGap * static_cast<double>(step) ? step : unit_;
}

bus::Tick finestStep(const bus::TwoWireCapture& capture, bus::Tick unit) {
    StepFinder finder(unit);
    finder.add(capture);
    return finder.step();
}

} // namespace i2c::capture
