#include "i2c_meres/capture_analysis.h"

#include "i2c/capture/voltage_csv_reader.h"

#include "../i2c/capture/scope_csv.h"

#include <gtest/gtest.h>

#include <sstream>

namespace i2c::meres {
namespace {

using capture::test::addPulse;
using capture::test::scopeVdd;

constexpr double low = 0.2;

CaptureAnalysis analysedCsv(const capture::test::ScopeLines& lines, bus::SpeedMode mode) {
    std::istringstream in(capture::test::scopeCsv(lines));
    return analyse(capture::readCsvExport(in, "scope.csv", {}), mode);
}

// On lines read as voltages a spike is as wide as it is where it crosses the threshold the
// line's level must not cross: in a low phase of SCL a 40 ns pulse to VDD and one of 40 ns that
// only passes VIL are spikes in Fast-mode; a 60 ns dip of the idle SDA is a pulse, though its
// width at its middle (47 ns, its ramps 30 ns long) is less than tSP.
TEST(AnalogSpikes, MeasuredAtTheNearThresholdAndJudgedAgainstTheModesTsp) {
    capture::test::ScopeLines pulse = capture::test::fastTransferVolts();
    addPulse(pulse.sda, pulse.samplesPerUs, 1.0, 60, 30, scopeVdd, low);
    capture::test::ScopeLines spiked = pulse;
    addPulse(spiked.scl, spiked.samplesPerUs, 11.3, 40, 10, low, scopeVdd);
    addPulse(spiked.scl, spiked.samplesPerUs, 11.45, 40, 10, low, 1.6);
    struct Case {
        bus::SpeedMode mode;
        std::size_t spikes;
    };
    for (const Case& c : {Case{bus::SpeedMode::Fm, 2}, Case{bus::SpeedMode::FmPlus, 2},
                          Case{bus::SpeedMode::Hs, 0}, Case{bus::SpeedMode::Sm, 0}}) {
        SCOPED_TRACE(bus::modeKey(c.mode));
        const CaptureAnalysis a = analysedCsv(spiked, c.mode);
        ASSERT_EQ(a.spikeCount, c.spikes);
        ASSERT_EQ(a.spikes.size(), c.spikes);
        if (c.spikes == 0) {
            continue;
        }
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(a.spikes[i].scl);
            EXPECT_NEAR(bus::toNs(a.spikes[i].width), 40, 2);
        }
        EXPECT_NEAR(bus::toUs(a.spikes[0].at), 11.3, 0.002);
        EXPECT_NEAR(bus::toUs(a.spikes[1].at), 11.45, 0.002);
        // What the devices see: the transfer as without the spikes, with the 60 ns pulse.
        const CaptureAnalysis seen = analysedCsv(pulse, c.mode);
        EXPECT_TRUE(seen.spikes.empty());
        EXPECT_EQ(a.events, seen.events);
        EXPECT_EQ(a.transfers.size(), seen.transfers.size());
    }
    // The 60 ns pulse is seen: a START and a STOP before the transfer's.
    const CaptureAnalysis clean =
        analysedCsv(capture::test::fastTransferVolts(), bus::SpeedMode::Fm);
    const CaptureAnalysis seen = analysedCsv(pulse, bus::SpeedMode::Fm);
    EXPECT_EQ(seen.events.size(), clean.events.size() + 2);
    EXPECT_EQ(seen.events.front().kind, bus::EventKind::Start);
}

// A check again in another mode picks that mode's spikes from the same reading.
TEST(AnalogSpikes, ACheckAgainInAnotherModeListsItsOwn) {
    capture::test::ScopeLines lines = capture::test::fastTransferVolts();
    addPulse(lines.scl, lines.samplesPerUs, 11.3, 8, 2, low, scopeVdd);
    addPulse(lines.scl, lines.samplesPerUs, 11.45, 30, 5, low, scopeVdd);
    CaptureAnalysis a = analysedCsv(lines, bus::SpeedMode::Fm);
    EXPECT_EQ(a.spikeCount, 2u);
    checkAgain(a, bus::SpeedMode::Hs);
    ASSERT_EQ(a.spikeCount, 1u);
    EXPECT_NEAR(bus::toNs(a.spikes.at(0).width), 8, 2);
}

} // namespace
} // namespace i2c::meres
