// The sample period a recording's changes show where the file does not name one: a value change
// dump without a sample-rate comment writes its times in a timescale far finer than the
// analyser sampled (24 MHz in nanoseconds), and is judged at the sample its changes lie on.
#pragma once

#include "i2c/bus/edge_model.h"

#include <cstddef>
#include <optional>
#include <set>

namespace i2c::capture {

// Gathers the gaps between a recording's instants of change, a part at a time, in bounded
// memory, and tells the step they lie on.
class StepFinder {
public:
    // The instants of `part` before `before` that follow those already added.
    void add(const bus::TwoWireCapture& part, bus::Tick before = INT64_MAX);
    // The longest step every gap is a whole number of, within one `unit` (the timescale the
    // times were rounded to): their greatest common step where the times lie on a grid of one,
    // however finely written. At least `unit`; `unit` where fewer than `fewestGaps` gaps, or
    // gaps of hardly more than one step each (a drawing's exact times, not an analyser's
    // samples), show no grid finer than the bus's own.
    bus::Tick step(bus::Tick unit) const;

    static constexpr std::size_t fewestGaps = 16;

private:
    std::set<bus::Tick> shortest_; // the shortest distinct gaps
    bus::Tick common_ = 0;         // their greatest common divisor, of every gap
    std::size_t gaps_ = 0;
    std::optional<bus::Tick> first_, last_;
};

// The step of a whole capture's changes (StepFinder::step).
bus::Tick finestStep(const bus::TwoWireCapture& capture, bus::Tick unit);

} // namespace i2c::capture
