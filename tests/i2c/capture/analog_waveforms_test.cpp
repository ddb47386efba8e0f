#include "i2c/capture/analog_channel.h"

#include "i2c/bus/spike_filter.h"

#include <gtest/gtest.h>

#include <vector>

namespace i2c::capture {
namespace {

constexpr double vdd = 3.3;
constexpr long double ticksPerSample = 10'000; // 10 ns

// An idle line held at VDD, with a dip of three samples to near ground (a spike narrower than
// any mode's tSP) at sample `dipAt` where it is given.
std::vector<float> idleVolts(std::size_t count, std::optional<std::size_t> dipAt) {
    std::vector<float> out(count, static_cast<float>(vdd));
    if (dipAt) {
        for (std::size_t i = *dipAt; i < *dipAt + 3; ++i) {
            out[i] = 0.2F;
        }
    }
    return out;
}

Waveform waveformOf(const std::vector<float>& volts, bus::Tick start) {
    return {[&volts](const SampleBlock& sink) { sink(volts); }, {start, ticksPerSample}};
}

// A spike in any waveform of a channel recorded in several is counted where the spikes are
// counted by their width, as it is where they are listed.
TEST(AnalogWaveforms, ASpikeInALaterWaveformIsCountedByItsWidth) {
    const std::vector<float> clean = idleVolts(400, std::nullopt);
    const std::vector<float> spiked = idleVolts(400, 200);
    struct Case {
        const char* name;
        std::vector<Waveform> waveforms;
    };
    const std::vector<Case> cases = {
        {"first", {waveformOf(spiked, 0), waveformOf(clean, bus::fromUs(10))}},
        {"second", {waveformOf(clean, 0), waveformOf(spiked, bus::fromUs(10))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AnalogChannel channel = readAnalogWaveforms(c.waveforms, vdd, "SDA", "scope.csv", 1000);
        const bus::AnalogMeasures& m = channel.read.measures;
        ASSERT_EQ(m.spikeCount, 1u);
        EXPECT_EQ(m.spikes.size(), 1u);
        EXPECT_EQ(m.spikesNarrowerThan(bus::widestSpikeLimit()), 1u);
    }
}

} // namespace
} // namespace i2c::capture
