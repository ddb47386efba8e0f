#include "i2c/capture/vcd_reader.h"

#include "../bus/analog_samples.h"
#include "analog_transfer.h"
#include "i2c/bus/decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace i2c::capture {
namespace {

using test::analogTransfer;
using test::withoutTimes;

constexpr double samplesPerUs = 10;

// The transfer as a dump in nanoseconds: each line a real variable sampled at 10 MS/s (a change
// written only where the value changes) or a wire of its levels.
std::string dump(bool sclReal, bool sdaReal) {
    const bus::TwoWireCapture c = analogTransfer();
    const std::vector<float> scl = bus::test::drivenVolts(c.scl, c.end, samplesPerUs, 1, 0.2);
    const std::vector<float> sda = bus::test::drivenVolts(c.sda, c.end, samplesPerUs, 2, 0.2);
    std::string out = "$timescale 1 ns $end\n$scope module bus $end\n";
    out += sclReal ? "$var real 64 c SCL $end\n" : "$var wire 1 c SCL $end\n";
    out += sdaReal ? "$var real 64 d SDA $end\n" : "$var wire 1 d SDA $end\n";
    out += "$var real 64 v VCC $end\n$upscope $end\n$enddefinitions $end\n";
    std::optional<float> lastScl, lastSda;
    std::optional<bool> levelScl, levelSda;
    const auto write = [&out](bool real, char id, float volts, std::optional<float>& last,
                              std::optional<bool>& level, bool logic) {
        char text[64];
        if (real && last != volts) {
            std::snprintf(text, sizeof text, "r%.4f %c\n", static_cast<double>(volts), id);
            out += text;
            last = volts;
        } else if (!real && level != logic) {
            out += std::string(logic ? "1" : "0") + id + "\n";
            level = logic;
        }
    };
    for (std::size_t i = 0; i < scl.size(); ++i) {
        const double us = static_cast<double>(i) / samplesPerUs;
        out += "#" + std::to_string(i * 100) + "\n";
        write(sclReal, 'c', scl[i], lastScl, levelScl, bus::test::levelAt(c.scl, us));
        write(sdaReal, 'd', sda[i], lastSda, levelSda, bus::test::levelAt(c.sda, us));
        if (i == 0) {
            out += "r3.3 v\n";
        }
    }
    return out;
}

Recording read(const std::string& text, const ReadOptions& options = {}) {
    std::istringstream in(text);
    return readVcd(in, "abra.vcd", {}, options);
}

std::string failure(const std::string& text) {
    try {
        read(text);
    } catch (const CaptureError& e) {
        return e.what();
    }
    return "read";
}

TEST(VcdAnalog, RealVariablesDecodeAsTheLogicTwin) {
    const std::vector<bus::BusEvent> expected = withoutTimes(bus::decode(analogTransfer()));
    ASSERT_EQ(expected.size(), 6u);
    struct Case {
        const char* name;
        bool sclReal, sdaReal;
        std::optional<double> vdd;
        std::vector<std::string> analog;
    };
    const Case cases[] = {
        {"both voltages, VDD measured", true, true, std::nullopt, {"SCL", "SDA", "VCC"}},
        {"SCL a voltage, SDA a wire", true, false, std::nullopt, {"SCL", "VCC"}},
        {"SDA a voltage at the VDD given", false, true, 3.3, {"SDA", "VCC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadOptions options;
        options.vdd = c.vdd;
        const Recording r = read(dump(c.sclReal, c.sdaReal), options);
        EXPECT_EQ(withoutTimes(bus::decode(r.capture)), expected);
        EXPECT_EQ(r.sclAnalog.has_value(), c.sclReal);
        EXPECT_EQ(r.sdaAnalog.has_value(), c.sdaReal);
        EXPECT_EQ(r.analogChannels, c.analog);
        EXPECT_DOUBLE_EQ(r.samplePeriodUs, 0.1);
        const std::optional<AnalogLineRead>& line = c.sclReal ? r.sclAnalog : r.sdaAnalog;
        ASSERT_TRUE(line);
        EXPECT_EQ(line->vddMeasured, !c.vdd);
        EXPECT_NEAR(line->thresholds.vdd, 3.3, 0.02);
        EXPECT_NEAR(line->measures.highestLow->volts, 0.2, 0.03);
        // The rise of the RC drawing (300 ns · ln(7/3)) measured within a sample.
        for (const bus::Edge& e : (c.sclReal ? r.capture.scl : r.capture.sda).edges) {
            if (e.level) {
                EXPECT_NEAR(bus::toNs(e.width), 254.2, 100);
            }
        }
    }
}

TEST(VcdAnalog, ATimeWindowCutsTheVoltagesToo) {
    ReadOptions options;
    options.window = {bus::fromUs(20), bus::fromUs(60)};
    const Recording r = read(dump(true, true), options);
    EXPECT_EQ(r.capture.begin, bus::fromUs(20));
    EXPECT_LE(r.capture.end, bus::fromUs(60) + 100'000);
    for (const bus::Edge& e : r.capture.scl.edges) {
        EXPECT_GE(e.at(), bus::fromUs(20));
        EXPECT_LE(e.at(), bus::fromUs(60));
    }
    EXPECT_FALSE(r.capture.scl.edges.empty());
}

TEST(VcdAnalog, BrokenVoltagesSayWhatAndWhere) {
    const std::string header = "$timescale 1 ns $end\n$var real 64 c SCL $end\n"
                               "$var real 64 d SDA $end\n$enddefinitions $end\n";
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {header + "#0\nr3.3 c\nr3.3 d\n#10\nrhigh c\n", "line 9: value-change-invalid \"rhigh\""},
        {header + "#0\nr3.3 c\nr3.3 d\n#10\nrnan c\n", "line 9: value-change-invalid \"rnan\""},
        {header + "#0\nr3.3 c\nr3.3 d\n#10\nr1e300 c\n", "line 9: value-change-invalid \"r1e300\""},
        {header + "#0\nr3.3 c\n#10\nr0 c\n", "no-supply-level \"SDA\""},
        {header + "#0\nr0.1 c\nr3.3 d\n#10\nr0.2 c\n", "no-supply-level \"SCL\""},
        // Two changes a picosecond apart in a dump of a second: too many samples to hold.
        {"$timescale 1 ps $end\n$var real 64 c SCL $end\n$var real 64 d SDA $end\n"
         "$enddefinitions $end\n#0\nr3.3 c\nr3.3 d\n#1\nr3.2 c\n#1000000000000\nr3.3 c\n",
         "too-many-voltage-samples \"50\""},
    };
    for (const Case& c : cases) {
        const std::string message = failure(c.text);
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

} // namespace
} // namespace i2c::capture
