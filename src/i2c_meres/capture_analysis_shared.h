// What the analysis of a recording (capture_analysis.cpp) and its streamed reading
// (capture_stream.cpp) share.
#pragma once

#include "i2c_meres/capture_analysis.h"

#include "i2c/bus/spike_filter.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace i2c::meres::analysis {

// The mode of a recording's measured rate, or Standard-mode without one. A period measured
// from samples may be one sample short: a clock within a sample of a mode's fastest is that
// mode's, as the check would judge it.
bus::SpeedMode guessedMode(std::optional<double> bitRate, bus::Tick samplePeriod);

struct SpikeReport {
    std::vector<bus::Spike> spikes;
    std::size_t count = 0;
};

// The spikes of a recording at the filter's tSP, in time order: on a line read at two levels
// those the filter took away; on a line read as a voltage those its voltage showed, measured
// where they cross the threshold the line's level must not cross (also the pulses that never
// reach the far threshold, which leave no edge for the filter to take).
SpikeReport spikesOf(const bus::SpikeFilter& filter, const capture::Recording& r);

} // namespace i2c::meres::analysis
