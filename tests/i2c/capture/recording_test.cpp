#include "i2c/capture/csv_reader.h"
#include "i2c/capture/recording.h"
#include "i2c/capture/sr_reader.h"

#include "i2c/bus/decoder.h"

#include <zip.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

namespace i2c::capture {
namespace {

const std::string data = I2CSIM_TEST_DATA;

std::vector<bus::BusEvent> eventsOf(const std::string& file) {
    return bus::decode(readRecordingFile(data + "/" + file, {}).capture);
}

TEST(RecordingFiles, TheThreeFormatsOfOneRecordingDecodeAlike) {
    // One arbitration, exported by this program as VCD and converted by sigrok-cli.
    const std::vector<bus::BusEvent> vcd = eventsOf("arbitration.vcd");
    ASSERT_EQ(vcd.size(), 8U);
    for (const char* file : {"arbitration.sr", "arbitration.csv"}) {
        SCOPED_TRACE(file);
        const std::vector<bus::BusEvent> other = eventsOf(file);
        ASSERT_EQ(other.size(), vcd.size());
        for (std::size_t i = 0; i < vcd.size(); ++i) {
            EXPECT_EQ(other[i].kind, vcd[i].kind);
            EXPECT_EQ(other[i].value, vcd[i].value);
            // Sampled at 10 MHz: within one sample of the exact time.
            EXPECT_NEAR(bus::toUs(other[i].at), bus::toUs(vcd[i].at), 0.1);
        }
    }
    const Recording sr = readRecordingFile(data + "/arbitration.sr", {});
    EXPECT_EQ(sr.format, RecordingFormat::Sr);
    EXPECT_EQ(sr.channels.size(), 10U);
    EXPECT_EQ(sr.sclName, "SCL");
    EXPECT_DOUBLE_EQ(sr.samplePeriodUs, 0.1);
    const Recording csv = readRecordingFile(data + "/arbitration.csv", {"M1_SCL", "m1_sda"});
    EXPECT_EQ(csv.format, RecordingFormat::Csv);
    EXPECT_EQ(csv.sclName, "M1_SCL");
    EXPECT_EQ(csv.sdaName, "M1_SDA");
}

Recording csvText(const std::string& text, const ChannelChoice& choice = {}) {
    std::istringstream in(text);
    return readCsv(in, "t.csv", choice);
}

std::string csvFailure(const std::string& text, const ChannelChoice& choice = {}) {
    try {
        csvText(text, choice);
    } catch (const CaptureError& e) {
        return e.what();
    }
    return "read";
}

TEST(CsvReader, BothForms) {
    const Recording timed = csvText("Time [s], SDA, SCL\n0, 1, 1\n1e-6, 0, 1\n2.5e-6, 0, 0\n2.5e-6, 1, 0\n4e-6, 1, 1\n");
    EXPECT_EQ(timed.samplePeriodUs, 0);
    EXPECT_TRUE(timed.capture.sda.initial);
    // Two rows at 2.5 µs: the last one stands.
    ASSERT_EQ(timed.capture.sda.edges.size(), 2U);
    EXPECT_EQ(timed.capture.sda.edges[0].at(), bus::fromUs(1));
    EXPECT_EQ(timed.capture.sda.edges[1].at(), bus::fromUs(2.5));
    ASSERT_EQ(timed.capture.scl.edges.size(), 2U);
    EXPECT_EQ(timed.capture.scl.edges[0].at(), bus::fromUs(2.5));
    EXPECT_EQ(timed.capture.end, bus::fromUs(4));

    const Recording sampled = csvText("; Samplerate: 2 MHz\n; Channels (2/2): SCL, SDA\n1,1\r\n1,0\r\n0,0\r\n");
    EXPECT_EQ(sampled.samplePeriodUs, 0.5);
    ASSERT_EQ(sampled.capture.sda.edges.size(), 1U);
    EXPECT_EQ(sampled.capture.sda.edges[0].at(), bus::fromUs(0.5));
    EXPECT_EQ(sampled.capture.scl.edges[0].at(), bus::fromUs(1));
    EXPECT_EQ(sampled.capture.end, bus::fromUs(1.5));
    // A header row of names instead of sigrok's comment.
    EXPECT_EQ(csvText("META samplerate: 1000\nclk,dat\n1,1\n0,1\n", {"clk", "dat"}).sclName, "clk");
}

TEST(CsvReader, BrokenFilesSayWhatAndWhere) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "nincs adat"},
        {"; only comments\n", "nincs adat"},
        {"1,1\n0,1\n", "mintavételi frekvencia"},
        {"Time,SCL,SDA\n0,1,1\n1e-6,1\n", "3. sor: 3 oszlop kell"},
        {"Time,SCL,SDA\n0,1,1\n1e-6,1,2\n", "0 vagy 1"},
        {"Time,SCL,SDA\n1e-6,1,1\n0,1,0\n", "visszafelé"},
        {"Time,SCL,SDA\nx,1,1\n", "érvénytelen idő"},
        {"Time,SCL,SDA\n0,1,1\n1e300,1,1\n", "túl nagy"},
        {"Time,SCL\n0,1\n", "két egybites jel kell"},
        {std::string(70000, 'a') + "\n", "túl hosszú sor"},
    };
    for (const auto& [text, expected] : cases) {
        const std::string message = csvFailure(text);
        EXPECT_NE(message.find(expected), std::string::npos) << text.substr(0, 40) << " → " << message;
        EXPECT_EQ(message.rfind("t.csv", 0), 0U) << message;
    }
    EXPECT_NE(csvFailure("Time,SCL,SDA\n0,1,1\n", {"CLK", ""}).find("nincs \"CLK\""), std::string::npos);
}

// A session written as sigrok writes one, with the given metadata and sample bytes.
std::string session(const std::string& metadata, const std::map<std::string, std::string>& entries) {
    // Named by the process and a count: ctest runs the tests of this file side by side, each in its own
    // process, so a name from rand() (the same sequence in every process) made them share one file.
    static int made = 0;
    const std::string path =
        testing::TempDir() + "/t" + std::to_string(::getpid()) + "-" + std::to_string(++made) + ".sr";
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    std::vector<std::string> keep{metadata};
    for (const auto& [name, bytes] : entries) {
        keep.push_back(bytes);
    }
    auto add = [&](const std::string& name, const std::string& bytes) {
        zip_source_t* s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE);
    };
    if (!metadata.empty()) {
        add("metadata", keep[0]);
    }
    std::size_t i = 1;
    for (const auto& [name, bytes] : entries) {
        add(name, keep[i++]);
    }
    zip_close(z);
    return path;
}

std::string srFailure(const std::string& path, const ChannelChoice& choice = {}) {
    try {
        readSrFile(path, choice);
    } catch (const CaptureError& e) {
        return e.what();
    }
    return "read";
}

const std::string goodMetadata =
    "[global]\nsigrok version=0.5.2\n\n[device 1]\ncapturefile=logic-1\ntotal probes=3\nsamplerate=1 MHz\n"
    "probe1=D0\nprobe2=SCL\nprobe3=SDA\nunitsize=1\n";

TEST(SrReader, ChunksInOrderAndChannelBits) {
    // SCL is bit 1, SDA bit 2; the samples run over two chunks.
    const std::string path = session(goodMetadata, {{"logic-1-1", std::string("\x06\x06\x02", 3)},
                                                    {"logic-1-2", std::string("\x00\x06", 2)}});
    const Recording r = readSrFile(path, {});
    EXPECT_EQ(r.channels, (std::vector<std::string>{"D0", "SCL", "SDA"}));
    EXPECT_TRUE(r.capture.scl.initial);
    ASSERT_EQ(r.capture.sda.edges.size(), 2U);
    EXPECT_EQ(r.capture.sda.edges[0].at(), bus::fromUs(2));
    EXPECT_EQ(r.capture.scl.edges[0].at(), bus::fromUs(3));
    EXPECT_EQ(r.capture.end, bus::fromUs(5));
    std::filesystem::remove(path);

    // Two bytes a sample, SCL and SDA in the second byte, a sample cut between two chunks.
    const std::string wide = session(
        "[device 1]\ncapturefile=logic-1\ntotal probes=10\nsamplerate=2 MHz\nprobe9=SCL\nprobe10=SDA\nunitsize=2\n",
        {{"logic-1-1", std::string("\xFF\x03\x00", 3)}, {"logic-1-2", std::string("\x01\x00\x02", 3)}});
    const Recording w = readSrFile(wide, {});
    EXPECT_EQ(w.channels.size(), 10U);
    EXPECT_EQ(w.channels[0], "D0");
    // Samples 03xx, 01xx, 02xx: SCL 1 1 0, SDA 1 0 1.
    ASSERT_EQ(w.capture.scl.edges.size(), 1U);
    EXPECT_EQ(w.capture.scl.edges[0].at(), bus::fromUs(1));
    ASSERT_EQ(w.capture.sda.edges.size(), 2U);
    EXPECT_EQ(w.capture.sda.edges[0].at(), bus::fromUs(0.5));
    EXPECT_EQ(w.capture.sda.edges[1].at(), bus::fromUs(1));
    EXPECT_EQ(w.capture.end, bus::fromUs(1.5));
    std::filesystem::remove(wide);
}

TEST(SrReader, BrokenSessionsSayWhat) {
    std::string noRate = goodMetadata;
    noRate.replace(noRate.find("samplerate=1 MHz"), 16, "samplerate=fast");
    std::string badUnit = goodMetadata;
    badUnit.replace(badUnit.find("unitsize=1"), 10, "unitsize=9");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {session("", {{"logic-1-1", "\x01"}}), "metadata"},
        {session(noRate, {{"logic-1-1", "\x01"}}), "samplerate"},
        {session(badUnit, {{"logic-1-1", "\x01"}}), "unitsize"},
        {session(goodMetadata, {}), "nincs benne logikai adat"},
        {session(goodMetadata, {{"logic-1-1", ""}}), "üres"},
    };
    for (const auto& [path, expected] : cases) {
        const std::string message = srFailure(path);
        EXPECT_NE(message.find(expected), std::string::npos) << message;
        std::filesystem::remove(path);
    }
    const std::string good = session(goodMetadata, {{"logic-1-1", "\x06"}});
    EXPECT_NE(srFailure(good, {"nope", ""}).find("nincs \"nope\""), std::string::npos);
    // Cut in the middle of its data: libzip finds the zip broken.
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(good, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
    EXPECT_NE(srFailure(good).find("nem olvasható sigrok munkamenet"), std::string::npos);
    std::filesystem::remove(good);
}

TEST(RecordingFiles, ProgressIsReportedAndCanCancel) {
    for (const char* file : {"arbitration.vcd", "arbitration.sr", "arbitration.csv"}) {
        double last = 0;
        readRecordingFile(data + "/" + file, {}, [&](double f) {
            last = f;
            return true;
        });
        EXPECT_DOUBLE_EQ(last, 1.0) << file;
        EXPECT_THROW(readRecordingFile(data + "/" + file, {}, [](double) { return false; }), CaptureCancelled) << file;
    }
    EXPECT_THROW(readRecordingFile(data + "/missing.vcd", {}), CaptureError);
}

} // namespace
} // namespace i2c::capture
