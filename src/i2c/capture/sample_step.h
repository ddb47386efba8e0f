// The sample period a recording's changes show where the file does not name one: a value change
// dump without a sample-rate comment writes its times in a timescale far finer than the
// analyser sampled (24 MHz in nanoseconds), and is judged at the sample its changes lie on.
#pragma once

#include "i2c/bus/edge_model.h"

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <map>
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
    // unit where fewer than `fewestGaps` gaps show one, or where SCL's median phase spans fewer
    // than eight such steps (a drawing's or a hand-written file's exact times, which no analyser
    // that could judge the bus would sample so coarsely).
    bus::Tick step() const;

    static constexpr std::size_t fewestGaps = 16;

private:
    bus::Tick unit_;
    std::vector<bus::Tick> shortest_; // the shortest distinct gaps, ascending
    bus::Tick common_ = 0;            // the greatest common divisor of every gap, while above the unit
    std::size_t gaps_ = 0;
    bus::Tick lastGap_ = 0;
    std::optional<bus::Tick> last_, lastScl_;
    // SCL's phase lengths, counted (coarser by `quantum_` where they are many): their median.
    std::map<bus::Tick, std::uint64_t> phaseLengths_;
    std::uint64_t phases_ = 0;
    bus::Tick quantum_ = 1;

    void phase(bus::Tick length);
    bus::Tick medianPhase() const;
};

// The step of a whole capture's changes (StepFinder::step).
bus::Tick finestStep(const bus::TwoWireCapture& capture, bus::Tick unit);

} // namespace i2c::capture
