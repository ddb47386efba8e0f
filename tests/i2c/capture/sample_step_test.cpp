#include "i2c/capture/sample_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace i2c::capture {
namespace {

// One line changing at each time, in ps.
bus::TwoWireCapture changesAt(const std::vector<bus::Tick>& times) {
    bus::TwoWireCapture c;
    bool level = true;
    for (const bus::Tick t : times) {
        level = !level;
        c.scl.edges.push_back({t, 0, level});
    }
    c.end = times.empty() ? 0 : times.back();
    return c;
}

// The times of samples n0, n1, … of a rate, as a file written in `unit` ps rounds them.
std::vector<bus::Tick> sampled(const std::vector<int>& samples, double rateHz, bus::Tick unit) {
    std::vector<bus::Tick> out;
    for (const int n : samples) {
        out.push_back(std::llround(n * 1e12 / rateHz / static_cast<double>(unit)) * unit);
    }
    return out;
}

// Sample counts of a bus's changes: gaps of 1 to 40 samples, irregular, as a clock with its data
// lands on an analyser's samples.
std::vector<int> analyserSamples() {
    std::vector<int> out{0};
    const int gaps[] = {7, 31, 1, 15, 36, 8, 23, 2, 40, 12, 29, 5, 17, 33, 9, 26, 3, 38, 11, 20};
    for (int round = 0; round < 3; ++round) {
        for (const int g : gaps) {
            out.push_back(out.back() + g + round);
        }
    }
    return out;
}

TEST(SampleStep, TheStepTheChangesLieOn) {
    struct Case {
        const char* name;
        std::vector<bus::Tick> times;
        bus::Tick unit;
        double step; // ps
        double within;
    };
    const std::vector<int> samples = analyserSamples();
    std::vector<bus::Tick> drawn; // a drawing's quarter-bit times at 400 kbit/s: no analyser's
    for (int i = 0; i < 80; ++i) {
        drawn.push_back(i * 625000);
    }
    std::vector<bus::Tick> hs; // 200 ns low, 100 ns high: a grid of 100 ns no analyser samples at
    for (int i = 0; i < 60; ++i) {
        hs.push_back((i / 2) * 300000 + (i % 2) * 200000);
    }
    std::vector<bus::Tick> exact; // a simulation's own times, to the picosecond
    for (int i = 0; i < 60; ++i) {
        exact.push_back(i * 1000003 + (i * i) % 997);
    }
    const Case cases[] = {
        {"24 MHz written in ns", sampled(samples, 24e6, 1000), 1000, 1e6 / 24, 1000},
        {"24 MHz written in ps", sampled(samples, 24e6, 1), 1, 1e6 / 24, 1},
        {"25 MHz written in ns: an exact grid", sampled(samples, 25e6, 1000), 1000, 40000, 0},
        {"1 MHz written in 10 ns", sampled(samples, 1e6, 10000), 10000, 1e6, 0},
        {"a drawing's exact quarter bits", drawn, 1000, 1000, 0},
        {"a High-speed clock in round nanoseconds", hs, 1000, 1000, 0},
        {"a simulation's picoseconds", exact, 1, 1, 2},
        {"too few changes to tell", sampled({0, 3, 7, 12, 20}, 24e6, 1000), 1000, 1000, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(static_cast<double>(finestStep(changesAt(c.times), c.unit)), c.step, c.within) << c.name;
    }
}

// A streamed reading adds its parts one at a time and finds what the whole shows.
TEST(SampleStep, PartsAddUpToTheWhole) {
    const std::vector<bus::Tick> times = sampled(analyserSamples(), 24e6, 1000);
    const bus::TwoWireCapture whole = changesAt(times);
    for (const std::size_t part : {std::size_t{1}, std::size_t{7}, times.size()}) {
        StepFinder finder(1000);
        for (std::size_t from = 0; from < times.size(); from += part) {
            const std::size_t to = std::min(times.size(), from + part);
            finder.add(changesAt(std::vector<bus::Tick>(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(to))),
                       to < times.size() ? times[to] : INT64_MAX);
        }
        EXPECT_EQ(finder.step(), finestStep(whole, 1000)) << part;
    }
}

} // namespace
} // namespace i2c::capture
