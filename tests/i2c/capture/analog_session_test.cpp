#include "i2c/capture/recording.h"
#include "i2c/capture/sr_reader.h"

#include "../bus/analog_samples.h"
#include "../bus/bus_script.h"
#include "i2c/bus/decoder.h"
#include "session_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace i2c::capture {
namespace {

using test::session;

constexpr double samplesPerUs = 10;
constexpr double vdd = 3.3;

// A short transfer, and the lines' voltages and levels sampled at 10 MS/s.
bus::TwoWireCapture transfer() {
    return bus::test::BusScript(5000)
        .wait(3000)
        .start()
        .byte(0xA0)
        .byte(0x3C)
        .stop()
        .wait(3000)
        .capture();
}

std::vector<float> volts(const bus::Line& drive, bus::Tick end, unsigned seed) {
    return bus::test::drivenVolts(drive, end, samplesPerUs, seed, 0.3);
}

std::string float32Bytes(const std::vector<float>& samples, std::size_t from = 0,
                         std::size_t to = SIZE_MAX) {
    std::string out;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
        char b[4];
        std::memcpy(b, &samples[i],
                    4); // the machines this runs on are little-endian, as the format
        out.append(b, 4);
    }
    return out;
}

// D0 is SCL's logic twin, D1 SDA's; the analog channels "SCL analog" and "SDA analog".
std::map<std::string, std::string> entries(const bus::TwoWireCapture& c, std::size_t samples) {
    std::string logic;
    for (std::size_t i = 0; i < samples; ++i) {
        const double us = static_cast<double>(i) / samplesPerUs;
        logic += static_cast<char>((bus::test::levelAt(c.scl, us) ? 1 : 0) |
                                   (bus::test::levelAt(c.sda, us) ? 2 : 0));
    }
    const std::vector<float> scl = volts(c.scl, c.end, 1);
    const std::vector<float> sda = volts(c.sda, c.end, 2);
    const std::size_t half =
        scl.size() / 2 + 1; // a sample's bytes never cut: entries hold whole samples
    return {{"logic-1-1", logic},
            {"analog-1-3-1", float32Bytes(scl, 0, half)},
            {"analog-1-3-2", float32Bytes(scl, half)},
            {"analog-1-4-1", float32Bytes(sda)}};
}

const std::string mixedMetadata =
    "[global]\nsigrok version=0.5.2\n\n[device 1]\ncapturefile=logic-1\n"
    "total probes=2\nsamplerate=10 MHz\ntotal analog=2\nprobe1=D0\nprobe2=D1\n"
    "analog3=SCL analog\nanalog4=SDA analog\nunitsize=1\n";

std::vector<bus::BusEvent> withoutTimes(std::vector<bus::BusEvent> events) {
    for (bus::BusEvent& e : events) {
        e.at = 0;
    }
    return events;
}

TEST(AnalogSession, VoltagesDecodeAsTheirLogicTwins) {
    const bus::TwoWireCapture c = transfer();
    const std::size_t samples = volts(c.scl, c.end, 1).size();
    const std::string path = session(mixedMetadata, entries(c, samples));
    const std::vector<bus::BusEvent> logic =
        withoutTimes(bus::decode(readSrFile(path, {"D0", "D1"}).capture));
    ASSERT_EQ(logic.size(), 6u);
    struct Case {
        ChannelChoice choice;
        bool sclAnalog, sdaAnalog;
    };
    for (const Case& k :
         {Case{{"SCL analog", "D1"}, true, false}, Case{{"D0", "SDA analog"}, false, true},
          Case{{"SCL analog", "SDA analog"}, true, true}}) {
        SCOPED_TRACE(k.choice.scl + " / " + k.choice.sda);
        const Recording r = readSrFile(path, k.choice);
        EXPECT_EQ(r.channels, (std::vector<std::string>{"D0", "D1", "SCL analog", "SDA analog"}));
        EXPECT_EQ(r.analogChannels, (std::vector<std::string>{"SCL analog", "SDA analog"}));
        EXPECT_EQ(withoutTimes(bus::decode(r.capture)), logic);
        ASSERT_EQ(r.sclAnalog.has_value(), k.sclAnalog);
        ASSERT_EQ(r.sdaAnalog.has_value(), k.sdaAnalog);
        const AnalogLineRead& a = r.sclAnalog ? *r.sclAnalog : *r.sdaAnalog;
        EXPECT_TRUE(a.vddMeasured);
        // The drawn charge reaches VDD in a straight line from five time constants on.
        EXPECT_NEAR(a.thresholds.vdd, vdd, 0.02);
        ASSERT_TRUE(a.measures.highestLow);
        EXPECT_NEAR(a.measures.highestLow->volts, 0.3, 0.02);
        const bus::Line& line = r.sclAnalog ? r.capture.scl : r.capture.sda;
        ASSERT_FALSE(line.edges.empty());
        // 300 ns · ln(7/3) rising, 20 ns falling, to within a sample.
        for (const bus::Edge& e : line.edges) {
            EXPECT_NEAR(bus::toNs(e.width), e.level ? 254.2 : 20, 100);
        }
        EXPECT_EQ(r.capture.end, bus::fromUs(static_cast<double>(samples) / samplesPerUs));
    }
    ReadOptions given;
    given.vdd = 5.0;
    const Recording five = readSrFile(path, {"SCL analog", "D1"}, given);
    ASSERT_TRUE(five.sclAnalog);
    EXPECT_FALSE(five.sclAnalog->vddMeasured);
    EXPECT_DOUBLE_EQ(five.sclAnalog->thresholds.vdd, 5.0);
    std::filesystem::remove(path);
}

TEST(AnalogSession, ReadAPartAtATimeAsWhole) {
    const bus::TwoWireCapture c = transfer();
    const std::string path = session(mixedMetadata, entries(c, volts(c.scl, c.end, 1).size()));
    const Recording whole = readSrFile(path, {"SCL analog", "D1"});
    bus::TwoWireCapture parts;
    ReadOptions options;
    options.chunkEdges = 4;
    options.stream = [&parts](bus::TwoWireCapture& read, bus::Tick settled) {
        bus::TwoWireCapture taken;
        takeEdgesBefore(read, taken, settled);
        for (int k = 0; k < 2; ++k) {
            bus::Line& from = k == 0 ? taken.scl : taken.sda;
            bus::Line& to = k == 0 ? parts.scl : parts.sda;
            to.edges.insert(to.edges.end(), from.edges.begin(), from.edges.end());
        }
        return settled;
    };
    Recording rest = readSrFile(path, {"SCL analog", "D1"}, options);
    for (int k = 0; k < 2; ++k) {
        const bus::Line& from = k == 0 ? rest.capture.scl : rest.capture.sda;
        bus::Line& to = k == 0 ? parts.scl : parts.sda;
        to.edges.insert(to.edges.end(), from.edges.begin(), from.edges.end());
    }
    EXPECT_EQ(parts.scl.edges, whole.capture.scl.edges);
    EXPECT_EQ(parts.sda.edges, whole.capture.sda.edges);
    std::filesystem::remove(path);
}

TEST(AnalogSession, BrokenAnalogDataIsRefusedWithItsPlace) {
    const std::string onlyAnalog =
        "[device 1]\nsamplerate=1 MHz\ntotal analog=2\nanalog1=SCL\nanalog2=SDA\n";
    const std::string flat = float32Bytes(std::vector<float>(100, 0.0f));
    const std::string high = float32Bytes(std::vector<float>(100, 3.3f));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {session(onlyAnalog, {{"analog-1-1-1", high}}), "entry-missing \"analog-1-2-1\""},
        {session(onlyAnalog, {{"analog-1-1-1", high}, {"analog-1-2-1", high.substr(0, 5)}}),
         "chunk-corrupt \"analog-1-2-1\""},
        {session(onlyAnalog, {{"analog-1-1-1", flat}, {"analog-1-2-1", high}}),
         "no-supply-level \"SCL\""},
    };
    for (const auto& [path, expected] : cases) {
        std::string message = "read";
        try {
            readSrFile(path, {});
        } catch (const CaptureError& e) {
            message = e.what();
        }
        EXPECT_NE(message.find(expected), std::string::npos) << message;
        std::filesystem::remove(path);
    }
    const std::string good = session(onlyAnalog, {{"analog-1-1-1", high}, {"analog-1-2-1", high}});
    const Recording r = readSrFile(good, {});
    EXPECT_EQ(r.capture.end, bus::fromUs(100));
    EXPECT_TRUE(r.capture.scl.initial);
    std::filesystem::remove(good);
}

// Each pass over the data (two over a voltage whose VDD is found in it, one over the logic data)
// has its share of the progress, which only grows; the reading can be stopped in any of them.
TEST(AnalogSession, ProgressGrowsOverEveryPassAndCanStop) {
    const bus::TwoWireCapture c = transfer();
    const std::string path = session(mixedMetadata, entries(c, volts(c.scl, c.end, 1).size()));
    for (const ChannelChoice& choice :
         {ChannelChoice{"SCL analog", "D1"}, ChannelChoice{"SCL analog", "SDA analog"}}) {
        std::vector<double> seen;
        readSrFile(path, choice, ReadOptions([&seen](double p) {
                       seen.push_back(p);
                       return true;
                   }));
        ASSERT_GE(seen.size(), 3u);
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_LT(seen.front(), 0.5);
        EXPECT_NEAR(seen.back(), 1.0, 1e-9);
        for (const std::size_t stopAt : {std::size_t{0}, seen.size() - 1}) {
            std::size_t calls = 0;
            EXPECT_THROW(
                readSrFile(path, choice, ReadOptions([&](double) { return calls++ < stopAt; })),
                CaptureCancelled);
        }
    }
    std::filesystem::remove(path);
}

} // namespace
} // namespace i2c::capture
