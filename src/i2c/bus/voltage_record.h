// A line's voltage kept for drawing, in bounded memory: every sample while they fit, else the
// lowest and highest of each run of samples (in the order they came), the runs doubling in
// length as the line goes on; and the part of it a view shows, as straight segments in a lane.
#pragma once

#include "i2c/bus/analog_line.h"
#include "i2c/bus/line_voltage.h"
#include "i2c/trace.h"

#include <cstddef>
#include <span>
#include <vector>

namespace i2c::bus {

class VoltageRecord {
public:
    // 4 Mi values: 16 MB a line.
    static constexpr std::size_t defaultValues = std::size_t{1} << 22;

    explicit VoltageRecord(const SampleTimes& times, std::size_t maxValues = defaultValues);

    void add(std::span<const float> block);

    // The voltage between two times (µs) as straight segments in the lane, in `colour`: every
    // kept value where the view holds at most two a column, else the lowest and highest of each
    // of `columns` columns (0: every kept value). Samples that are no number are left out.
    Trace trace(double viewFrom, double viewTo, const VoltageLane& lane, int columns,
                Colour colour) const;

    std::size_t samples() const { return samples_; }
    // The samples a kept unit stands for: 1 while every sample is kept, else a power of two.
    std::size_t run() const { return run_; }

    // Two extremes of a stretch of samples, in the order they came (equal for one sample).
    struct Extremes {
        float first = 0, second = 0;
        bool any = false; // some sample was a number
    };

private:
    std::size_t units() const;
    Extremes unit(std::size_t k) const;
    void halve();

    SampleTimes times_;
    std::size_t maxValues_;
    std::size_t run_ = 1;
    std::size_t samples_ = 0;
    // run_ == 1: one value a sample; else two a run, its extremes in order. The run still
    // filling is kept apart until whole.
    std::vector<float> values_;
    Extremes pending_;
    std::size_t pendingCount_ = 0;
};

} // namespace i2c::bus
