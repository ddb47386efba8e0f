#include "i2c/bus/voltage_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace i2c::bus {

namespace {

using Extremes = VoltageRecord::Extremes;

// The stretch of `a` followed by the stretch of `b`, as their lowest and highest in order.
Extremes joined(const Extremes& a, const Extremes& b) {
    if (!a.any || !b.any) {
        return a.any ? a : b;
    }
    const float values[] = {a.first, a.second, b.first, b.second};
    const auto low = std::min_element(std::begin(values), std::end(values));
    const auto high = std::max_element(std::begin(values), std::end(values));
    return low <= high ? Extremes{*low, *high, true} : Extremes{*high, *low, true};
}

Extremes one(float v) {
    return std::isfinite(v) ? Extremes{v, v, true} : Extremes{};
}

constexpr float none = std::numeric_limits<float>::quiet_NaN();

// joined(e, one(v)) for the run being filled, once a sample: a new extreme comes last.
void extend(Extremes& e, float v) {
    if (!std::isfinite(v)) {
        return;
    }
    if (!e.any) {
        e = {v, v, true};
        return;
    }
    const float low = std::min(e.first, e.second);
    const float high = std::max(e.first, e.second);
    if (v < low) {
        e = {high, v, true};
    } else if (v > high) {
        e = {low, v, true};
    }
}

} // namespace

VoltageRecord::VoltageRecord(const SampleTimes& times, std::size_t maxValues)
    : times_(times), maxValues_(std::max<std::size_t>(maxValues & ~std::size_t{1}, 4)) {}

void VoltageRecord::add(std::span<const float> block) {
    for (const float v : block) {
        ++samples_;
        if (run_ == 1) {
            values_.push_back(v);
            if (values_.size() >= maxValues_) {
                halve();
            }
            continue;
        }
        extend(pending_, v);
        if (++pendingCount_ == run_) {
            values_.push_back(pending_.any ? pending_.first : none);
            values_.push_back(pending_.any ? pending_.second : none);
            pending_ = {};
            pendingCount_ = 0;
            if (values_.size() >= maxValues_) {
                halve();
            }
        }
    }
}

// Twice the samples a unit: two samples (or two runs) become one run's extremes.
void VoltageRecord::halve() {
    const std::size_t kept = units() - (pendingCount_ > 0 ? 1 : 0);
    std::vector<float> out;
    out.reserve(values_.size() / 2 + 2);
    const auto put = [&out](const Extremes& e) {
        out.push_back(e.any ? e.first : none);
        out.push_back(e.any ? e.second : none);
    };
    std::size_t k = 0;
    for (; k + 1 < kept; k += 2) {
        put(joined(unit(k), unit(k + 1)));
    }
    // An odd unit left over begins the run that is still filling.
    Extremes rest = k < kept ? unit(k) : Extremes{};
    const std::size_t restCount = k < kept ? run_ : 0;
    rest = joined(rest, pending_);
    pendingCount_ += restCount;
    pending_ = rest;
    values_ = std::move(out);
    run_ *= 2;
}

std::size_t VoltageRecord::units() const {
    return (run_ == 1 ? values_.size() : values_.size() / 2) + (pendingCount_ > 0 ? 1 : 0);
}

VoltageRecord::Extremes VoltageRecord::unit(std::size_t k) const {
    if (run_ == 1) {
        return one(values_[k]);
    }
    if (2 * k + 1 < values_.size()) {
        const float a = values_[2 * k];
        const float b = values_[2 * k + 1];
        return std::isfinite(a) ? Extremes{a, b, true} : Extremes{};
    }
    return pending_;
}

Trace VoltageRecord::trace(double viewFrom, double viewTo, const VoltageLane& lane, int columns,
                           Colour colour) const {
    Trace out;
    const std::size_t n = units();
    if (n == 0 || !(viewTo > viewFrom)) {
        return out;
    }
    // The units the view touches, with one beyond either end so that the line leaves the view.
    const auto unitAt = [&](double us) {
        const long double sample =
            (static_cast<long double>(us) * ticksPerUs - static_cast<long double>(times_.start)) /
            times_.ticksPerSample;
        return std::clamp<long double>(std::floor(sample / static_cast<long double>(run_)), 0,
                                       static_cast<long double>(n - 1));
    };
    const auto first = static_cast<std::size_t>(std::max<long double>(unitAt(viewFrom) - 1, 0));
    const auto last = std::min(n, static_cast<std::size_t>(unitAt(viewTo)) + 2);
    const auto timeOf = [&](long double unitPosition) {
        return toUs(times_.at(unitPosition * static_cast<long double>(run_)));
    };
    const auto point = [&](long double at, float v) {
        out.push_back({timeOf(at), lane.base + static_cast<double>(v) * lane.scale, colour});
    };
    const std::size_t count = last - first;
    const std::size_t pointsPerUnit = run_ == 1 ? 1 : 2;
    const bool everyUnit =
        columns <= 0 || count * pointsPerUnit <= 2 * static_cast<std::size_t>(columns);
    const std::size_t groups = everyUnit ? count : static_cast<std::size_t>(columns);
    for (std::size_t g = 0; g < groups; ++g) {
        const std::size_t from = first + g * count / groups;
        const std::size_t to = std::max(from + 1, first + (g + 1) * count / groups);
        Extremes e;
        for (std::size_t k = from; k < to; ++k) {
            e = joined(e, unit(k));
        }
        if (!e.any) {
            continue;
        }
        const auto at = static_cast<long double>(from);
        if (run_ == 1 && to == from + 1) {
            point(at, e.first);
            continue;
        }
        const long double span = static_cast<long double>(to - from);
        point(at, e.first);
        point(at + span / 2, e.second);
    }
    return out;
}

} // namespace i2c::bus
