#include "i2c_idozites/timing_vcd.h"

#include "i2c/bus/timing_checker.h"
#include "i2c/capture/vcd_reader.h"
#include "i2c_meres/capture_analysis.h"

#include <gtest/gtest.h>

#include <sstream>

namespace i2c::idozites {
namespace {

using bus::Parameter;
using bus::SpeedMode;

struct RoundTrip {
    TimingScene scene;
    capture::Recording recording;
    bus::TimingReport report;
};

RoundTrip roundTrip(const TimingSettings& settings) {
    RoundTrip out{buildTimingScene(settings), {}, {}};
    std::istringstream in(timingVoltageVcd(out.scene, "i2csim timing"));
    out.recording = capture::readVcd(in, "idozites.vcd", {});
    bus::CheckOptions options = meres::recordingCheckOptions(out.recording);
    options.cbPf = settings.mode == SpeedMode::Hs ? settings.cbPf : 0;
    options.keepMeasurements = true;
    out.report = bus::checkTiming(out.recording.capture, settings.mode, options);
    return out;
}

TEST(TimingVcd, TheDrawnVoltagesReadBackToThePagesVerdict) {
    struct Case {
        SpeedMode mode;
        double cbPf;
    };
    const Case cases[] = {{SpeedMode::Sm, 200},
                          {SpeedMode::Fm, 200},
                          {SpeedMode::FmPlus, 200},
                          {SpeedMode::Hs, 100},
                          {SpeedMode::UFm, 200}};
    for (const Case& c : cases) {
        TimingSettings settings;
        settings.mode = c.mode;
        settings.cbPf = c.cbPf;
        settings.bitRate = bus::limitsAt(c.mode, settings.vdd, c.cbPf).fSclMax();
        SCOPED_TRACE(std::string(bus::modeKey(c.mode)));
        const RoundTrip t = roundTrip(settings);
        ASSERT_TRUE(t.recording.sclAnalog && t.recording.sdaAnalog);
        EXPECT_NEAR(t.recording.sclAnalog->thresholds.vdd, settings.vdd, 0.005);
        const double sampleNs = static_cast<double>(timingVcdStep(t.scene)) / 1000;
        EXPECT_DOUBLE_EQ(t.recording.samplePeriodUs * 1000, sampleNs);
        EXPECT_EQ(t.report.violationCount, t.scene.report.violationCount);
        for (const Parameter p : bus::allParameters) {
            SCOPED_TRACE(std::string(bus::parameterName(p)));
            EXPECT_EQ(t.report.countOf[bus::indexOf(p)], t.scene.report.countOf[bus::indexOf(p)]);
            const auto& drawn = t.scene.report.worstOf(p);
            const auto& read = t.report.worstOf(p);
            ASSERT_EQ(read.has_value(), drawn.has_value());
            if (drawn && p != Parameter::FScl) {
                EXPECT_NEAR(read->value, drawn->value, sampleNs) << sampleNs;
            } else if (drawn) {
                EXPECT_NEAR(read->value, drawn->value, drawn->value * 0.01);
            }
        }
    }
}

} // namespace
} // namespace i2c::idozites
