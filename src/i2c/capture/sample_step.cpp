#include "i2c/capture/sample_step.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace i2c::capture {

namespace {

// The shortest distinct gaps bound the step most closely; the longest of them fixes it finely.
constexpr std::size_t keptGaps = 256;
// A smallest gap of more samples than this tells no grid.
constexpr int mostSamplesInAGap = 1000;
// An analyser that can judge a bus samples each phase of its clock eight times or more: a grid
// that SCL's typical (median) phase spans fewer steps of is a drawing's or a hand-written file's
// exact times (an idealised transfer at a quarter bit, a High-speed bus in round nanoseconds),
// no sample.
constexpr double fewestStepsPerPhase = 8;
// Distinct SCL phase lengths kept for their median; beyond, the lengths are counted coarser.
constexpr std::size_t keptPhaseLengths = 4096;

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
    bus::forEachChangeIn(part, from, before, [this](bus::Tick at, const bus::Edge* scl, const bus::Edge*) {
        if (scl != nullptr) {
            if (lastScl_) {
                phase(at - *lastScl_);
            }
            lastScl_ = at;
        }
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

void StepFinder::phase(bus::Tick length) {
    ++phaseLengths_[length - length % quantum_];
    ++phases_;
    while (phaseLengths_.size() > keptPhaseLengths) {
        quantum_ *= 2;
        std::map<bus::Tick, std::uint64_t> coarser;
        for (const auto& [l, count] : phaseLengths_) {
            coarser[l - l % quantum_] += count;
        }
        phaseLengths_ = std::move(coarser);
    }
}

bus::Tick StepFinder::medianPhase() const {
    std::uint64_t seen = 0;
    for (const auto& [length, count] : phaseLengths_) {
        seen += count;
        if (seen > phases_ / 2) {
            return length;
        }
    }
    return 0;
}

bus::Tick StepFinder::step() const {
    if (gaps_ < fewestGaps) {
        return unit_;
    }
    const double rounded = roundedGrid(shortest_, unit_);
    const bus::Tick step = std::max({unit_, common_, static_cast<bus::Tick>(std::llround(rounded))});
    return static_cast<double>(medianPhase()) >= fewestStepsPerPhase * static_cast<double>(step) ? step : unit_;
}

bus::Tick finestStep(const bus::TwoWireCapture& capture, bus::Tick unit) {
    StepFinder finder(unit);
    finder.add(capture);
    return finder.step();
}

} // namespace i2c::capture
