// The real variables of a value change dump read as voltages: a chosen variable's changes kept
// as the dump holds them (each value until the next change), then sampled on the dump's grid (the
// longest step that divides the times between its changes; where that makes too many samples,
// the shortest of those times) and read through the receivers' hysteresis.
#pragma once

#include "i2c/capture/analog_channel.h"
#include "i2c/capture/voltage_csv_reader.h"

#include <optional>
#include <string>
#include <vector>

namespace i2c::capture {

// The changes of one real variable, in time order; several at one instant leave the last.
class RealChanges {
public:
    // False, and nothing kept, where the variable already holds maxVoltageSamples changes.
    bool add(bus::Tick at, float volts);
    bool empty() const { return at_.empty(); }
    // The times between changes: the shortest, and the longest that divides them all (the
    // dump's grid); empty and 0 with fewer than two changes.
    struct Steps {
        std::optional<bus::Tick> shortest;
        bus::Tick common = 0;
    };
    Steps steps() const;

    // The held voltage sampled from the first change to `end`, one sample each `step`.
    void samples(bus::Tick end, bus::Tick step, const SampleBlock& sink) const;
    bus::Tick first() const { return at_.front(); }

private:
    std::vector<bus::Tick> at_;
    std::vector<float> volts_;
};

// The sample step a real variable is read at: the dump's grid, else its shortest step, else (one
// change) the whole span. TooManyVoltageSamples where even the shortest step makes more than
// maxVoltageSamples samples up to `end`.
bus::Tick realSampleStep(const RealChanges& changes, bus::Tick end, const std::string& file);

// The variable `name` read as a voltage up to `end` (see readAnalogChannel).
AnalogChannel readRealChannel(const RealChanges& changes, bus::Tick end, bus::Tick step,
                              std::optional<double> vdd, const std::string& name,
                              const std::string& file, std::size_t edgeLimit,
                              std::size_t voltageValues = 0);

} // namespace i2c::capture
