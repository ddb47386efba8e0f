#include "i2c_meres/capture_analysis.h"

#include "i2c/bus/spike_filter.h"

#include "../i2c/bus/bus_script.h"
#include "../support/row_key.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace i2c::meres {
namespace {

using bus::Tick;

// A Fast-mode transfer at about 357 kbit/s, clean but for one bit whose low phase is too short
// (a real tLOW violation late in the transfer).
bus::TwoWireCapture fastTransfer() {
    bus::test::BusScript s(1400);
    s.wait(3000).start().byte(0xA0);
    s.bit(true).bit(false).bit(true);
    s.sda(false).wait(500).scl(true).wait(1400).scl(false).wait(700); // tLOW 700 + 500 ns
    s.bit(true).bit(false).bit(true).bit(false).bit(false).bit(false).stop();
    return s.capture();
}

// The same capture with a pulse of `width` on one line at `at`.
bus::TwoWireCapture withPulse(bus::TwoWireCapture c, bool scl, Tick at, Tick width) {
    bus::Line& line = scl ? c.scl : c.sda;
    auto place = std::lower_bound(line.edges.begin(), line.edges.end(), at,
                                  [](const bus::Edge& e, Tick t) { return e.at() < t; });
    const bool level = place == line.edges.begin() ? line.initial : (place - 1)->level;
    place = line.edges.insert(place, bus::Edge{at, 0, !level});
    line.edges.insert(place + 1, bus::Edge{at + width, 0, level});
    return c;
}

CaptureAnalysis analysed(const bus::TwoWireCapture& c, bus::SpeedMode mode) {
    capture::Recording r;
    r.capture = c;
    r.channels = {"SCL", "SDA"};
    r.samplePeriodUs = 0.001;
    return analyse(std::move(r), mode, true);
}

std::vector<std::pair<bus::Parameter, Tick>> violationsOf(const CaptureAnalysis& a) {
    std::vector<std::pair<bus::Parameter, Tick>> out;
    for (const bus::Violation& v : a.timing.violations) {
        out.emplace_back(v.measurement.parameter, v.measurement.from);
    }
    return out;
}

// Every Fast-mode input ignores pulses under tSP = 50 ns: the decode and the violations of a
// recording with such a pulse are those of the recording without it; Standard-mode asks for no
// filter, and a pulse of 51 ns is a pulse.
TEST(SpikeFilter, PulsesShorterThanTspAreNotSeen) {
    const bus::TwoWireCapture clean = fastTransfer();
    const CaptureAnalysis reference = analysed(clean, bus::SpeedMode::Fm);
    ASSERT_EQ(reference.transfers.size(), 1u);
    ASSERT_FALSE(reference.timing.violations.empty()); // the planted tLOW
    // Places inside the address byte: SCL high and SCL low in its third bit.
    const Tick high = bus::fromNs(3000 + 1400 + 700 + 2 * 2800 + 700 + 700);
    const Tick low = bus::fromNs(3000 + 1400 + 700 + 2 * 2800 + 2400);
    struct Case {
        bus::SpeedMode mode;
        bool scl;
        Tick at;
        double widthNs;
        bool filtered;
    };
    const std::vector<Case> cases = {
        {bus::SpeedMode::Fm, false, high, 20, true},  {bus::SpeedMode::Fm, false, high, 49, true},
        {bus::SpeedMode::Fm, false, high, 51, false}, {bus::SpeedMode::Fm, false, low, 30, true},
        {bus::SpeedMode::Fm, true, high, 20, true},   {bus::SpeedMode::Fm, true, low, 49, true},
        {bus::SpeedMode::Fm, true, low, 51, false},   {bus::SpeedMode::Sm, false, high, 20, false},
        {bus::SpeedMode::Sm, true, low, 20, false},   {bus::SpeedMode::FmPlus, true, high, 30, true},
        {bus::SpeedMode::Hs, true, high, 9, true},    {bus::SpeedMode::Hs, true, high, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(bus::modeKey(c.mode)) + (c.scl ? " SCL " : " SDA ") + std::to_string(c.widthNs) + " ns" +
                     (c.at == high ? " while SCL is high" : " while SCL is low"));
        const CaptureAnalysis spiked = analysed(withPulse(clean, c.scl, c.at, bus::fromNs(c.widthNs)), c.mode);
        const CaptureAnalysis plain = analysed(clean, c.mode);
        EXPECT_EQ(spiked.spikeCount, c.filtered ? 1u : 0u);
        if (c.filtered) {
            ASSERT_EQ(spiked.spikes.size(), 1u);
            EXPECT_EQ(spiked.spikes[0], (bus::Spike{c.at, c.scl, bus::fromNs(c.widthNs)}));
            EXPECT_EQ(spiked.events, plain.events);
            EXPECT_EQ(violationsOf(spiked), violationsOf(plain));
            EXPECT_EQ(transferTable(spiked, 0, {}, rowKey), transferTable(plain, 0, {}, rowKey));
        } else {
            EXPECT_NE(spiked.events, plain.events);
        }
    }
}

// A stream meets its pulses a part at a time; a pulse cut by a part's end is decided whole.
TEST(SpikeFilter, AStreamFindsEveryPulseWhereverThePartsEnd) {
    bus::TwoWireCapture c = fastTransfer();
    for (Tick at = bus::fromNs(5000); at < c.end - bus::fromNs(3000); at += bus::fromNs(1700)) {
        c = withPulse(c, (at / bus::fromNs(1700)) % 2 == 0, at, bus::fromNs(20));
    }
    bus::SpikeFilter whole(bus::fromNs(50));
    const bus::TwoWireCapture expected = bus::withoutSpikes(c, whole);
    for (const Tick step : {bus::fromNs(37), bus::fromNs(1000), bus::fromNs(7000)}) {
        bus::SpikeFilter parts(bus::fromNs(50));
        bus::TwoWireCapture out;
        Tick done = INT64_MIN;
        for (Tick settled = step; done < c.end; settled += step) {
            const Tick upTo = settled >= c.end ? INT64_MAX : settled - parts.shortest();
            const bus::TwoWireCapture part = parts.pass(c, upTo, done);
            for (const bus::Edge& e : part.scl.edges) {
                if (e.at() >= done) {
                    out.scl.edges.push_back(e);
                }
            }
            for (const bus::Edge& e : part.sda.edges) {
                if (e.at() >= done) {
                    out.sda.edges.push_back(e);
                }
            }
            done = upTo;
        }
        EXPECT_EQ(out.scl.edges, expected.scl.edges) << step;
        EXPECT_EQ(out.sda.edges, expected.sda.edges) << step;
        EXPECT_EQ(parts.count(), whole.count()) << step;
    }
}

} // namespace
} // namespace i2c::meres
