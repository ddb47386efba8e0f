#include "i2c/bus/analog_line.h"

#include "analog_samples.h"
#include "bus_script.h"
#include "i2c/bus/decoder.h"
#include "i2c/bus/line_voltage.h"
#include "i2c/bus/spike_filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace i2c::bus {
namespace {

using test::AnalogSamples;

constexpr double vdd = 3.3;
constexpr double ln7over3 = 0.8473; // ln(0.7 / 0.3): an RC rise's 30 % → 70 % in τ

AnalogReading read(const AnalogSamples& s, std::optional<double> supply = vdd,
                   const AnalogOptions& options = {}) {
    const std::optional<AnalogReading> r = readAnalogLine(s.volts, s.times(), supply, options);
    EXPECT_TRUE(r.has_value());
    return r ? *r : AnalogReading{};
}

TEST(AnalogLine, RcRisesMeasureTheirTimeConstantWithinOneSample) {
    struct Case {
        double tauUs, samplesPerUs;
    };
    for (const Case c : {Case{0.2, 10}, Case{0.5, 10}, Case{1, 10}, Case{0.2, 100}, Case{0.5, 100},
                         Case{1, 100}}) {
        for (const std::optional<double> supply :
             {std::optional<double>(vdd), std::optional<double>()}) {
            SCOPED_TRACE(testing::Message() << "tau " << c.tauUs << " µs at " << c.samplesPerUs
                                            << " MS/s" << (supply ? "" : ", VDD measured"));
            AnalogSamples s(c.samplesPerUs, 42);
            s.hold(0, 2).rcRise(vdd, c.tauUs, 30 * c.tauUs).noise(0.020);
            const AnalogReading r = read(s, supply);
            ASSERT_EQ(r.line.edges.size(), 1u);
            EXPECT_FALSE(r.line.initial);
            EXPECT_TRUE(r.line.edges[0].level);
            EXPECT_NEAR(toNs(r.line.edges[0].width), ln7over3 * c.tauUs * 1000,
                        1000 / c.samplesPerUs);
            EXPECT_EQ(r.vddMeasured, !supply);
            EXPECT_NEAR(r.thresholds.vdd, vdd, 0.01);
        }
    }
}

TEST(AnalogLine, StraightFallsMeasureTheirSlope) {
    struct Case {
        double fallNs, samplesPerUs; // 100 % → 0 %
    };
    for (const Case c : {Case{50, 100}, Case{250, 100}, Case{250, 10}, Case{1000, 10}}) {
        SCOPED_TRACE(testing::Message() << c.fallNs << " ns fall at " << c.samplesPerUs << " MS/s");
        AnalogSamples s(c.samplesPerUs, 7);
        s.hold(vdd, 3).ramp(vdd, 0, c.fallNs / 1000).hold(0, 3).noise(0.020);
        const AnalogReading r = read(s);
        ASSERT_EQ(r.line.edges.size(), 1u);
        EXPECT_FALSE(r.line.edges[0].level);
        EXPECT_NEAR(toNs(r.line.edges[0].width), 0.4 * c.fallNs, 1000 / c.samplesPerUs);
        EXPECT_NEAR(toUs(r.line.edges[0].begin), 3 + 0.3 * c.fallNs / 1000 - s.phaseUs(),
                    1 / c.samplesPerUs);
    }
}

TEST(AnalogLine, TheLowLevelIsWhereALowPhaseSettles) {
    AnalogSamples s(100, 3);
    s.hold(vdd, 2).ramp(vdd, 0.2, 0.05).hold(0.2, 5).rcRise(vdd, 0.3, 3);
    s.ramp(vdd, 0.62, 0.05).hold(0.62, 5).rcRise(vdd, 0.3, 3).noise(0.020);
    const AnalogReading r = read(s);
    ASSERT_EQ(r.measures.lowCount, 2u);
    EXPECT_NEAR(r.measures.lows[0].volts, 0.2, 0.01);
    EXPECT_NEAR(r.measures.lows[1].volts, 0.62, 0.01);
    ASSERT_TRUE(r.measures.highestLow);
    EXPECT_NEAR(r.measures.highestLow->volts, 0.62, 0.01);
    EXPECT_NEAR(toUs(r.measures.highestLow->from),
                2 + 0.05 + 5 + 3 + 0.05 * (vdd - 0.3 * vdd) / (vdd - 0.62) - s.phaseUs(), 0.002);
}

// Fast-mode's filter takes away pulses shorter than 50 ns; they are measured where they cross
// the threshold the line's level must not cross.
TEST(AnalogLine, SpikesAreMeasuredFromTheVoltage) {
    struct Case {
        const char* name;
        double from, to,
            widthNs; // the pulse's base level, its top, its width at the near threshold
        std::size_t edges;
        bool spike;
    };
    const Case cases[] = {
        {"40 ns high pulse", 0, vdd, 40, 2, true},
        {"60 ns high pulse", 0, vdd, 60, 2, false},
        {"40 ns pulse only past VIL", 0, 0.5 * vdd, 40, 0, true},
        {"40 ns dip of a high line", vdd, 0, 40, 2, true},
        {"60 ns dip past VIH only", vdd, 0.5 * vdd, 60, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalogSamples s(1000, 1);
        const double near = c.from < c.to ? 0.3 * vdd : 0.7 * vdd;
        const double rampUs = 0.004; // base to top
        // The ramps cross the near threshold this far from their ends.
        const double toNear = rampUs * (near - c.from) / (c.to - c.from);
        const double top = c.widthNs / 1000 - 2 * (rampUs - toNear);
        s.hold(c.from, 1)
            .ramp(c.from, c.to, rampUs)
            .hold(c.to, top)
            .ramp(c.to, c.from, rampUs)
            .hold(c.from, 1);
        AnalogOptions options;
        options.spikeShortest = spikeLimit(SpeedMode::Fm);
        const AnalogReading r = read(s, vdd, options);
        EXPECT_EQ(r.line.edges.size(), c.edges);
        ASSERT_EQ(r.measures.spikeCount, c.spike ? 1u : 0u);
        if (c.spike) {
            EXPECT_NEAR(toNs(r.measures.spikes[0].width), c.widthNs, 1);
            EXPECT_NEAR(toUs(r.measures.spikes[0].at), 1 + toNear - s.phaseUs(), 0.001);
        }
    }
}

TEST(AnalogLine, HysteresisReadsASlowNoisyEdgeOnce) {
    AnalogSamples s(10, 11);
    s.hold(0, 5).ramp(0, vdd, 1000).hold(vdd, 5).noise(0.020);
    std::size_t singleThreshold = 0;
    for (std::size_t i = 1; i < s.volts.size(); ++i) {
        singleThreshold += (s.volts[i - 1] < 0.5 * vdd) != (s.volts[i] < 0.5 * vdd) ? 1 : 0;
    }
    EXPECT_GE(singleThreshold, 2u);
    const AnalogReading r = read(s);
    ASSERT_EQ(r.line.edges.size(), 1u);
    EXPECT_NEAR(toUs(r.line.edges[0].width), 400, 2);
}

TEST(AnalogLine, OvershootAndUndershootBeyondTheRails) {
    AnalogSamples s(100, 5);
    s.hold(0, 1).ramp(0, vdd + 0.4, 0.05).ramp(vdd + 0.4, vdd, 0.05).hold(vdd, 2);
    s.ramp(vdd, -0.3, 0.05).ramp(-0.3, 0, 0.05).hold(0, 2);
    const AnalogReading r = read(s);
    // The peaks lie between two samples: the highest sample is up to a sample's slope below.
    EXPECT_NEAR(r.measures.overshoot(vdd), 0.4, 0.08);
    EXPECT_NEAR(r.measures.undershoot(), 0.3, 0.07);
    EXPECT_GT(r.measures.overshoot(vdd), 0.3);
    EXPECT_NEAR(toUs(r.measures.highest->at), 1.05, 0.01);
    EXPECT_NEAR(toUs(r.measures.lowest->at), 1.1 + 2 + 0.05, 0.01);
}

TEST(AnalogLine, BlocksOfAnySizeReadAsOne) {
    AnalogSamples s(100, 9);
    s.hold(vdd, 1);
    for (int i = 0; i < 20; ++i) {
        s.ramp(vdd, 0, 0.03).hold(0, 1).rcRise(vdd, 0.2, 2);
    }
    s.noise(0.020);
    const AnalogReading whole = read(s);
    AnalogReceiver parts({vdd}, s.times());
    std::mt19937 sizes(1);
    for (std::size_t at = 0; at < s.volts.size();) {
        const std::size_t n = std::min<std::size_t>(s.volts.size() - at, sizes() % 300);
        parts.feed(std::span<const float>(s.volts).subspan(at, n));
        at += n;
    }
    parts.finish();
    EXPECT_EQ(whole.line.edges.size(), 40u);
    EXPECT_EQ(parts.line().edges, whole.line.edges);
    EXPECT_EQ(parts.measures().lowCount, 20u);
}

TEST(AnalogLine, NoSupplyFoundOnALineThatNeverRises) {
    AnalogSamples s(10, 2);
    s.hold(0, 10).noise(0.020);
    EXPECT_FALSE(readAnalogLine(s.volts, s.times(), std::nullopt).has_value());
    EXPECT_TRUE(readAnalogLine(s.volts, s.times(), vdd).has_value());
}

std::vector<BusEvent> withoutTimes(std::vector<BusEvent> events) {
    for (BusEvent& e : events) {
        e.at = 0;
    }
    return events;
}

// The voltage of a line driven as `drive` says, sampled and read back.
Line analogTwin(const Line& drive, Tick end, double samplesPerUs, unsigned seed) {
    LineElectrics e;
    e.vdd = vdd;
    e.rcNs = 300;
    e.fallNs = 20;
    e.lowV = 0.25;
    AnalogSamples s(samplesPerUs, seed);
    s.trace(drivenVoltageTrace(drive, e, {}, 0, end), toUs(end)).noise(0.020);
    return read(s, std::nullopt).line;
}

TEST(AnalogLine, AnAnalogLineDecodesAsItsLogicTwin) {
    const TwoWireCapture logic = test::BusScript(5000)
                                     .wait(3000)
                                     .start()
                                     .byte(0xA0)
                                     .byte(0x3C)
                                     .repeatedStart()
                                     .byte(0xA1)
                                     .byte(0x5A, true)
                                     .stop()
                                     .wait(3000)
                                     .capture();
    const std::vector<BusEvent> expected = withoutTimes(decode(logic));
    ASSERT_EQ(expected.size(), 11u);
    for (const double samplesPerUs : {10.0, 100.0}) {
        SCOPED_TRACE(samplesPerUs);
        TwoWireCapture analog = logic;
        analog.scl = analogTwin(logic.scl, logic.end, samplesPerUs, 1);
        EXPECT_EQ(withoutTimes(decode(analog)), expected);
        analog.sda = analogTwin(logic.sda, logic.end, samplesPerUs, 2);
        EXPECT_EQ(withoutTimes(decode(analog)), expected);
    }
}

} // namespace
} // namespace i2c::bus
