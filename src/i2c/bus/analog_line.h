// A line recorded as voltages, read as the bus's receivers read it: with hysteresis between
// VIL = 30 % and VIH = 70 % of VDD (a level changes only where the voltage crosses the far
// threshold), into the edge model's edges, whose begin and end are the 30 % and 70 % crossings;
// and what the voltage tells beyond the levels: the low level, the pulses a receiver must not
// see, the excursions beyond the rails.
#pragma once

#include "i2c/bus/edge_model.h"
#include "i2c/bus/spike_filter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace i2c::bus {

struct AnalogThresholds {
    double vdd = 3.3;
    double vil() const { return 0.3 * vdd; }
    double vih() const { return 0.7 * vdd; }
    // The highest low level that keeps the low-level noise margin of 0,1 VDD below VIL.
    double lowLevelLimit() const { return vil() - 0.1 * vdd; }
};

// The time of every sample: the first at `start`, then one each `ticksPerSample` picoseconds.
struct SampleTimes {
    Tick start = 0;
    long double ticksPerSample = 1;
    // Held within what a tick keeps: a reader refuses samples beyond it before they come here.
    Tick at(long double sample) const {
        constexpr long double far = 4e18L;
        return start +
               static_cast<Tick>(std::llroundl(std::clamp(sample * ticksPerSample, -far, far)));
    }
};

// The settled voltage of one low phase, between the fall's 30 % point and the next rise's.
struct LowPhaseLevel {
    Tick from = 0;
    Tick to = 0;
    double volts = 0;
};

// The farthest the voltage went, and when.
struct Extreme {
    Tick at = 0;
    double volts = 0;
};

struct AnalogMeasures {
    std::vector<LowPhaseLevel> lows; // the first maxListed low phases; all are counted
    std::size_t lowCount = 0;
    std::optional<LowPhaseLevel> highestLow;
    // Pulses narrower than the filter's limit, measured where they cross the threshold the
    // line's level must not cross (VIL from low, VIH from high): the first maxListed.
    std::vector<Spike> spikes;
    std::size_t spikeCount = 0;
    // The spikes counted by their width in whole nanoseconds: [n] those n to n + 1 ns wide.
    std::vector<std::size_t> spikesByNs;
    std::optional<Extreme> highest, lowest; // the sample farthest up and down
    std::size_t samples = 0;

    // How far the voltage went above VDD and below ground (0 where it did not).
    double overshoot(double vdd) const {
        return highest ? std::max(0.0, highest->volts - vdd) : 0.0;
    }
    double undershoot() const { return lowest ? std::max(0.0, -lowest->volts) : 0.0; }
    // The peaks of an overshoot above VDD and an undershoot below ground: where the voltage went
    // beyond the rail by more than railMargin of VDD (less is the noise on a settled level).
    static constexpr double railMargin = 0.05;
    std::optional<Extreme> overshootPeak(double vdd) const {
        return highest && highest->volts > vdd * (1 + railMargin) ? highest : std::nullopt;
    }
    std::optional<Extreme> undershootPeak(double vdd) const {
        return lowest && lowest->volts < -vdd * railMargin ? lowest : std::nullopt;
    }
    // The spikes narrower than `limit` (whole nanoseconds, at most the receiver's spikeShortest):
    // those of a mode whose tSP is shorter than the widest.
    std::size_t spikesNarrowerThan(Tick limit) const {
        std::size_t n = 0;
        for (std::size_t ns = 0; ns < spikesByNs.size() && static_cast<Tick>(ns) * ticksPerNs < limit; ++ns) {
            n += spikesByNs[ns];
        }
        return n;
    }
};

struct AnalogOptions {
    Tick spikeShortest = 0; // pulses narrower than this are listed as spikes (tSP); 0: none
    bool scl = false;       // the line the spikes are listed for
    std::size_t maxListed = 1000;
};

// Streaming: hand it the samples a block at a time, in order; the edges found so far are in
// line() (the caller may take them away between blocks), what else was measured in measures().
// Memory stays bounded whatever the length: each low phase is kept as at most a few thousand
// evenly spread samples.
class AnalogReceiver {
public:
    AnalogReceiver(const AnalogThresholds& thresholds, const SampleTimes& times,
                   const AnalogOptions& options = {});
    ~AnalogReceiver();
    AnalogReceiver(AnalogReceiver&&) noexcept;
    AnalogReceiver& operator=(AnalogReceiver&&) noexcept;

    void feed(std::span<const float> block);
    // The samples have ended: an edge the last samples were passing through is taken where
    // they got to.
    void finish();

    Line& line();
    const AnalogMeasures& measures() const;
    const AnalogThresholds& thresholds() const;
    // The time of the sample after the last one fed.
    Tick reached() const;

private:
    class Reader;
    std::unique_ptr<Reader> reader_;
};

// VDD as the recording shows it: the settled high level, the median of the samples within the
// top twentieth of the range the voltage spans (its extremes, a thousandth at each end, left out).
// Streaming, in 1 mV steps from -1 V to 30 V.
class SupplyEstimate {
public:
    SupplyEstimate();
    void add(std::span<const float> block);
    // Empty before any sample in range.
    std::optional<double> vdd() const;

private:
    std::vector<std::uint64_t> bins_;
    std::uint64_t count_ = 0;
};

struct AnalogReading {
    Line line;
    AnalogMeasures measures;
    AnalogThresholds thresholds;
    bool vddMeasured = false; // VDD was taken from the settled high level, not given
};

// A whole line at once: VDD given, or taken from its settled high level; empty where none is
// given and the samples show none (a line that never rises to 1 V).
std::optional<AnalogReading> readAnalogLine(std::span<const float> samples,
                                            const SampleTimes& times, std::optional<double> vdd,
                                            const AnalogOptions& options = {});

} // namespace i2c::bus
