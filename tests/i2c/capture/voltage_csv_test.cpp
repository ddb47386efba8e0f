#include "i2c/capture/voltage_csv_reader.h"

#include "i2c/capture/csv_reader.h"

#include "../bus/analog_samples.h"
#include "analog_transfer.h"
#include "i2c/bus/decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace i2c::capture {
namespace {

using test::analogTransfer;
using test::withoutTimes;

constexpr double samplesPerUs = 10;

std::vector<float> volts(const bus::Line& drive, bus::Tick end, unsigned seed) {
    return bus::test::drivenVolts(drive, end, samplesPerUs, seed, 0.2);
}

// The transfer as a CSV of voltages: `preamble`, the header, then a row a sample, written with
// the separator and decimal sign given.
std::string voltageCsv(const std::string& preamble, const std::string& header, char separator,
                       char decimal) {
    const bus::TwoWireCapture c = analogTransfer();
    const std::vector<float> scl = volts(c.scl, c.end, 1);
    const std::vector<float> sda = volts(c.sda, c.end, 2);
    std::string out = preamble + header + "\n";
    for (std::size_t i = 0; i < scl.size(); ++i) {
        char row[128];
        std::snprintf(row, sizeof row, "%.9f%c%.4f%c%.4f\n", static_cast<double>(i) * 1e-7,
                      separator, scl[i], separator, sda[i]);
        for (char* p = row; *p != '\0'; ++p) {
            *p = *p == '.' ? decimal : *p;
        }
        out += row;
    }
    return out;
}

Recording readText(const std::string& text, const ChannelChoice& choice = {}) {
    std::istringstream in(text);
    return readCsvExport(in, "scope.csv", choice);
}

std::string failureOf(const std::string& text) {
    try {
        readText(text);
    } catch (const CaptureError& e) {
        return e.what();
    }
    return "read";
}

TEST(VoltageCsv, ScopeAndAnalyserExportsDecodeAsTheLogicTwin) {
    const std::vector<bus::BusEvent> expected = withoutTimes(bus::decode(analogTransfer()));
    ASSERT_EQ(expected.size(), 6u);
    struct Case {
        const char* name;
        std::string text;
        ChannelChoice choice;
    };
    const Case cases[] = {
        {"scope, preamble, decimal point",
         voltageCsv("Model,DSO-X 1102G\nRecord Length,2000\nSample Interval,1E-07\n\n",
                    "Time [s],SCL,SDA", ',', '.'),
         {}},
        {"scope, semicolons, decimal comma",
         voltageCsv("Gerät;Oszi\n", "Zeit;SCL;SDA", ';', ','),
         {}},
        {"analyser's analog export",
         voltageCsv("", "Time [s],Channel 0,Channel 1", ',', '.'),
         {"Channel 0", "Channel 1"}},
        {"tabs", voltageCsv("", "Time\tSCL\tSDA", '\t', '.'), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(isVoltageCsv(c.text.substr(0, 4096)));
        const Recording r = readText(c.text, c.choice);
        EXPECT_EQ(withoutTimes(bus::decode(r.capture)), expected);
        ASSERT_TRUE(r.sclAnalog && r.sdaAnalog);
        EXPECT_TRUE(r.sclAnalog->vddMeasured);
        EXPECT_NEAR(r.sclAnalog->thresholds.vdd, 3.3, 0.02);
        EXPECT_NEAR(r.sdaAnalog->measures.highestLow->volts, 0.2, 0.02);
        EXPECT_DOUBLE_EQ(r.samplePeriodUs, 0.1);
        EXPECT_EQ(r.analogChannels.size(), 2u);
        for (const bus::Edge& e : r.capture.scl.edges) {
            EXPECT_NEAR(bus::toNs(e.width), e.level ? 254.2 : 20, 100);
        }
    }
}

TEST(VoltageCsv, FoundByItsContent) {
    const std::string path = testing::TempDir() + "/scope-" + std::to_string(::getpid()) + ".csv";
    std::ofstream(path) << voltageCsv("Model,X\n", "Time [s],SCL,SDA", ',', '.');
    const Recording r = readRecordingFile(path, {});
    EXPECT_TRUE(r.sclAnalog.has_value());
    std::filesystem::remove(path);
    // Levels of 0 and 1 are a logic analyser's: read as levels.
    EXPECT_FALSE(isVoltageCsv("Time [s],Channel 0,Channel 1\n0.000000000,1,1\n0.000001000,0,1\n"));
    EXPECT_FALSE(
        readText("Time [s],SCL,SDA\n0.000000000,1,1\n0.000001000,0,1\n").sclAnalog.has_value());
}

TEST(VoltageCsv, BrokenFilesSayWhatAndWhere) {
    const std::string header = "Time [s],SCL,SDA\n";
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {header + "0,3.3,3.3\n1e-7,3.3,high\n", "line 3: voltage-invalid \"high\""},
        {header + "0,3.3,3.3\n1e-7,3.3\n", "line 3: column-count \"3\", \"2\""},
        {header + "0,3.3,3.3\n0,3.3,3.3\n", "line 3: time-invalid \"0\""},
        {header + "0,0.01,3.3\n1e-7,0.02,3.3\n", "no-supply-level \"SCL\""},
        {header + "0,3.3,3.3\n" + std::string(maxCsvLine + 10, '1') + "\n",
         "line 3: line-too-long"},
        // Three samples a million seconds apart run past what a time holds.
        {header + "0,3.3,3.3\n2e6,0.1,3.3\n4e6,3.3,3.3\n", "too-long-for-sample-rate"},
    };
    for (const Case& c : cases) {
        const std::string message = failureOf(c.text);
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

// A waveform export: the time from the trigger, then the time from the start, a row a sample;
// the second waveform begins 1 µs after the first ended (the bus idle after its STOP), and SDA
// has no data for 0.5 µs before that.
std::string waveformCsv() {
    const bus::TwoWireCapture c = analogTransfer();
    const std::vector<float> scl = volts(c.scl, c.end, 1);
    const std::vector<float> sda = volts(c.sda, c.end, 2);
    const std::size_t gap = scl.size() - 25;
    const std::size_t after = gap + 10;
    std::string out = "Trigger [s],Time [s],SCL,SDA\n";
    for (std::size_t i = 0; i < scl.size(); ++i) {
        if (i >= gap && i < after) {
            continue;
        }
        const std::size_t fromTrigger = i < gap ? i : i - after;
        char row[160];
        if (i + 5 >= gap && i < gap) {
            std::snprintf(row, sizeof row, "%.12f,%.12f,%.6f,\n", static_cast<double>(fromTrigger) * 1e-7,
                          static_cast<double>(i) * 1e-7, scl[i]);
        } else {
            std::snprintf(row, sizeof row, "%.12f,%.12f,%.6f,%.6f\n", static_cast<double>(fromTrigger) * 1e-7,
                          static_cast<double>(i) * 1e-7, scl[i], sda[i]);
        }
        out += row;
    }
    return out;
}

TEST(VoltageCsv, AWaveformExportWithGapsDecodesAsTheLogicTwin) {
    const std::string text = waveformCsv();
    ASSERT_TRUE(isVoltageCsv(text.substr(0, 4096)));
    const Recording r = readText(text);
    EXPECT_EQ(r.channels, (std::vector<std::string>{"SCL", "SDA"}));
    EXPECT_EQ(withoutTimes(bus::decode(r.capture)), withoutTimes(bus::decode(analogTransfer())));
    EXPECT_DOUBLE_EQ(r.samplePeriodUs, 0.1);
    ASSERT_TRUE(r.sdaAnalog.has_value());
    EXPECT_NEAR(r.sdaAnalog->thresholds.vdd, 3.3, 0.02);
    // The last waveform's samples end where the recording does.
    EXPECT_EQ(r.capture.end, analogTransfer().end);
    const std::string header = "Trigger [s],Time [s],SCL,SDA\n";
    EXPECT_NE(failureOf(header + "0,0,3.3,3.3\n1e-7,1e-7,3.3,3.3\n0,0,3.3,3.3\n").find("line 4: time-invalid \"0\""),
              std::string::npos);
    EXPECT_NE(failureOf(header + "0,0,3.3,3.3\n1e-7,,3.3,3.3\n").find("line 3: time-invalid"), std::string::npos);
}

// A logic analyser's export of levels ends with a row of X: no data from there on.
TEST(VoltageCsv, ARowOfXInALogicExportIsNoData) {
    const std::string levels = "Time [s],SCL,SDA\n0.000000000,1,1\n0.000010000,1,0\n0.000020000,0,0\n";
    const Recording r = readText(levels + "0.000050000,X,X\n");
    EXPECT_EQ(r.capture.end, bus::fromUs(50));
    EXPECT_EQ(r.capture.scl.edges.size(), 1u);
    EXPECT_EQ(r.capture.sda.edges.size(), 1u);
    EXPECT_NE(failureOf(levels + "0.000050000,X,1\n").find("line 5: level-not-binary"), std::string::npos);
}

} // namespace
} // namespace i2c::capture
