// The sample period a recording's changes show where the file does not name one: a value change
// dump without a sample-rate comment writes its times in a timescale far finer than the
// analyser sampled (24 MHz in nanoseconds), and is judged at the sample its changes lie on.
#pragma once

#include "i2c/bus/edge_model.h"

#include <cstddef>
#include <algorithm>
#include <optional>
#include <vector>

namespace i2c::capture {

// Gathers the gaps between a recording's instants of change, a part at a time, in bounded
// memory, and tells the step they lie on.
class StepFinder {
public:
    // `unit`: the timescale the times were rounded to.
    explicit StepFinder(bus::Tick unit) : unit_(std::max<bus::Tick>(unit, 1)) {}
    // The instants of `part` before `before` that follow those already added.
    void add(const bus::TwoWireCapture& part, bus::Tick before = INT64_MAX);
    // The longest step every gap is a whole number of, within one unit: their greatest common
    // step where the times lie on a grid of one, however finely written. At least the unit; the
    // unit where fewer than `fewestGaps` gaps, or gaps of hardly more than one step each (a
    // drawing's exact times, not an analyser's samples), show no grid finer than the bus's own.
    bus::Tick step() const;

    static constexpr std::size_t fewestGaps = 16;

private:
    bus::Tick unit_;
    std::vector<bus::Tick> shortest_; // the shortest distinct gaps, ascending
    bus::Tick common_ = 0;            // the greatest common divisor of every gap, while above the unit
    std::size_t gaps_ = 0;
    bus::Tick lastGap_ = 0;
    std::optional<bus::Tick> first_, last_;
};

// The step of a whole capture's changes (StepFinder::step).
bus::Tick finestStep(const bus::TwoWireCapture& capture, bus::Tick unit);

} // namespace i2c::capture
