#include "i2c/capture/csv_reader.h"
#include "i2c/capture/recording.h"
#include "i2c/capture/sr_reader.h"
#include "i2c/capture/vcd_reader.h"

#include "i2c/bus/decoder.h"
#include "i2c_meres/capture_analysis.h"

#include "session_file.h"

#include <zip.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <unistd.h>

namespace i2c::capture {
namespace {

const std::string data = I2CSIM_TEST_DATA;
using test::session;

// The empty choice leaves it to the reader to pick the SCL and SDA channels, so a wrong pick shows
// up as different events.
std::vector<bus::BusEvent> eventsOf(const std::string& file) {
    return bus::decode(readRecordingFile(data + "/" + file, {}).capture);
}

TEST(RecordingFiles, TheThreeFormatsOfOneRecordingDecodeAlike) {
    // One arbitration, exported by this program as VCD and converted by sigrok-cli.
    const std::vector<bus::BusEvent> vcd = eventsOf("arbitration.vcd");
    // The VCD events are the measure for the other two files. Without a fixed count, an empty list
    // from all three would pass with nothing compared.
    ASSERT_EQ(vcd.size(), 8U);
    for (const char* file : {"arbitration.sr", "arbitration.csv"}) {
        SCOPED_TRACE(file);
        const std::vector<bus::BusEvent> other = eventsOf(file);
        // ASSERT leaves the test on a mismatch, so other[i] can't run past the end in the loop
        // below.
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
    // 10 MHz is one sample every 0.1 µs.
    EXPECT_DOUBLE_EQ(sr.samplePeriodUs, 0.1);
    // A channel is chosen without regard to case, and the recording keeps the file's own spelling:
    // "m1_sda" gives "M1_SDA" below.
    const Recording csv = readRecordingFile(data + "/arbitration.csv", {"M1_SCL", "m1_sda"});
    EXPECT_EQ(csv.format, RecordingFormat::Csv);
    EXPECT_EQ(csv.sclName, "M1_SCL");
    EXPECT_EQ(csv.sdaName, "M1_SDA");
}

// No file is opened: "t.csv" is only the name the reader puts at the start of its messages, which
// the failure tests rely on.
Recording csvText(const std::string& text, const ChannelChoice& choice = {}) {
    std::istringstream in(text);
    return readCsv(in, "t.csv", choice);
}

// Returns "read" when nothing was thrown, so a broken text that is accepted fails the comparison
// in the caller and shows why. Only CaptureError is caught; another exception ends the test as a
// failure.
std::string csvFailure(const std::string& text, const ChannelChoice& choice = {}) {
    try {
        csvText(text, choice);
    } catch (const CaptureError& e) {
        return e.what();
    }
    return "read";
}

TEST(CsvReader, BothForms) {
    // SDA stands before SCL here, so the columns must be matched by their header names. The times
    // are in seconds: 1e-6 is 1 µs.
    const Recording timed = csvText("Time [s], SDA, SCL\n0, 1, 1\n1e-6, 0, 1\n2.5e-6, 0, 0\n2.5e-6, 1, 0\n4e-6, 1, 1\n");
    // Rows with their own times have no fixed rate, which is told as a period of 0.
    EXPECT_EQ(timed.samplePeriodUs, 0);
    EXPECT_TRUE(timed.capture.sda.initial);
    // Two rows at 2.5 µs: the last one stands.
    ASSERT_EQ(timed.capture.sda.edges.size(), 2U);
    EXPECT_EQ(timed.capture.sda.edges[0].at(), bus::fromUs(1));
    EXPECT_EQ(timed.capture.sda.edges[1].at(), bus::fromUs(2.5));
    ASSERT_EQ(timed.capture.scl.edges.size(), 2U);
    EXPECT_EQ(timed.capture.scl.edges[0].at(), bus::fromUs(2.5));
    EXPECT_EQ(timed.capture.end, bus::fromUs(4));

    // At 2 MHz the rows lie 0.5 µs apart: SDA falls in the second row (0.5 µs) and SCL in the
    // third (1 µs). The "\r" before each line end must not become part of a level.
    const Recording sampled = csvText("; Samplerate: 2 MHz\n; Channels (2/2): SCL, SDA\n1,1\r\n1,0\r\n0,0\r\n");
    EXPECT_EQ(sampled.samplePeriodUs, 0.5);
    ASSERT_EQ(sampled.capture.sda.edges.size(), 1U);
    EXPECT_EQ(sampled.capture.sda.edges[0].at(), bus::fromUs(0.5));
    EXPECT_EQ(sampled.capture.scl.edges[0].at(), bus::fromUs(1));
    // The last sample lasts a full period, so three rows end at 3 × 0.5 = 1.5 µs. With timed rows,
    // as above, the end is the time of the last row.
    EXPECT_EQ(sampled.capture.end, bus::fromUs(1.5));
    // A header row of names instead of sigrok's comment.
    EXPECT_EQ(csvText("META samplerate: 1000\nclk,dat\n1,1\n0,1\n", {"clk", "dat"}).sclName, "clk");
}

TEST(CsvReader, BrokenFilesSayWhatAndWhere) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "no-data"},
        {"; only comments\n", "no-data"},
        {"1,1\n0,1\n", "no-sample-rate-no-time"},
        {"Time,SCL,SDA\n0,1,1\n1e-6,1\n", "line 3: column-count \"3\", \"2\""},
        {"Time,SCL,SDA\n0,1,1\n1e-6,1,2\n", "level-not-binary"},
        {"Time,SCL,SDA\n1e-6,1,1\n0,1,0\n", "time-goes-back"},
        {"Time,SCL,SDA\nx,1,1\n", "time-invalid"},
        {"Time,SCL,SDA\n0,1,1\n1e300,1,1\n", "time-too-large"},
        {"Time,SCL\n0,1\n", "two-channels-needed \"1\""},
        {std::string(70000, 'a') + "\n", "line-too-long"},
    };
    for (const auto& [text, expected] : cases) {
        const std::string message = csvFailure(text);
        EXPECT_NE(message.find(expected), std::string::npos) << text.substr(0, 40) << " → " << message;
        // rfind from position 0 can only match at the very start, so this asks whether the message
        // begins with the file name.
        EXPECT_EQ(message.rfind("t.csv", 0), 0U) << message;
    }
    EXPECT_NE(csvFailure("Time,SCL,SDA\n0,1,1\n", {"CLK", ""}).find("no-such-channel \"CLK\""), std::string::npos);
}

std::string srFailure(const std::string& path, const ChannelChoice& choice = {}) {
    try {
        readSrFile(path, choice);
    } catch (const CaptureError& e) {
        return e.what();
    }
    return "read";
}

// Tests swap "samplerate=1 MHz" (16 characters) and "unitsize=1" (10 characters) for other values
// by searching for exactly this text. If the spelling changes here, find() gives npos and
// replace() throws.
const std::string goodMetadata =
    "[global]\nsigrok version=0.5.2\n\n[device 1]\ncapturefile=logic-1\ntotal probes=3\nsamplerate=1 MHz\n"
    "probe1=D0\nprobe2=SCL\nprobe3=SDA\nunitsize=1\n";

TEST(SrReader, ChunksInOrderAndChannelBits) {
    // SCL is bit 1, SDA bit 2; the samples run over two chunks.
    const std::string path = session(goodMetadata, {{"logic-1-1", std::string("\x06\x06\x02", 3)},
                                                    {"logic-1-2", std::string("\x00\x06", 2)}});
    // The five samples 06 06 02 00 06 give SCL 1 1 1 0 1 and SDA 1 1 0 0 1, one every 1 µs. SDA
    // falls at 2, in the last byte of the first chunk, and SCL at 3, in the first byte of the
    // second, so the time must run on across the chunks.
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
    // The first byte of the first sample is FF: bits of the low probes must not leak into SCL and
    // SDA, which are bits 8 and 9.
    const Recording w = readSrFile(wide, {});
    // Only the channels the session names, each at its own bit.
    EXPECT_EQ(w.channels, (std::vector<std::string>{"SCL", "SDA"}));
    // Samples 03xx, 01xx, 02xx: SCL 1 1 0, SDA 1 0 1.
    ASSERT_EQ(w.capture.scl.edges.size(), 1U);
    EXPECT_EQ(w.capture.scl.edges[0].at(), bus::fromUs(1));
    ASSERT_EQ(w.capture.sda.edges.size(), 2U);
    EXPECT_EQ(w.capture.sda.edges[0].at(), bus::fromUs(0.5));
    EXPECT_EQ(w.capture.sda.edges[1].at(), bus::fromUs(1));
    EXPECT_EQ(w.capture.end, bus::fromUs(1.5));
    std::filesystem::remove(wide);
}

TEST(SrReader, OtherChannelsChangingLeaveTheEdgesWhereTheyAre) {
    // D0 changes with every sample; SCL falls at sample 21, SDA falls at 37 and rises at 38,
    // and falls again at the last sample: edges inside, between and at the ends of the runs
    // read eight samples at a time.
    std::string samples;
    for (int i = 0; i < 100; ++i) {
        const bool scl = i < 21;
        const bool sda = i < 37 || (i >= 38 && i < 99);
        samples += static_cast<char>((i % 2) | (scl ? 2 : 0) | (sda ? 4 : 0));
    }
    const std::string path = session(goodMetadata, {{"logic-1-1", samples}});
    const Recording r = readSrFile(path, {});
    ASSERT_EQ(r.capture.scl.edges.size(), 1U);
    EXPECT_EQ(r.capture.scl.edges[0].at(), bus::fromUs(21));
    ASSERT_EQ(r.capture.sda.edges.size(), 3U);
    EXPECT_EQ(r.capture.sda.edges[0].at(), bus::fromUs(37));
    EXPECT_EQ(r.capture.sda.edges[1].at(), bus::fromUs(38));
    EXPECT_EQ(r.capture.sda.edges[2].at(), bus::fromUs(99));
    EXPECT_EQ(r.capture.end, bus::fromUs(100));
    std::filesystem::remove(path);
}

TEST(SampleClock, TimesAreRoundedToTheNearestPicosecond) {
    struct Case {
        double rate;
        std::uint64_t sample;
        std::optional<bus::Tick> at;
    };
    const std::vector<Case> cases = {
        {24e6, 1, 41667},                          // 41 666.67 ps
        {24e6, 3, 125000},                         // exact
        {3, 1, 333'333'333'333},                   // .33 down
        {3, 2, 666'666'666'667},                   // .67 up
        {1, 8'999'999, 8'999'999'000'000'000'000}, // near the end of what a time holds
        {1, 9'000'000, std::nullopt},              // beyond it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SampleClock(c.rate, "f").at(c.sample), c.at) << c.rate << " Hz, sample " << c.sample;
    }
}

TEST(SrReader, BrokenSessionsSayWhat) {
    std::string noRate = goodMetadata;
    noRate.replace(noRate.find("samplerate=1 MHz"), 16, "samplerate=fast");
    std::string badUnit = goodMetadata;
    badUnit.replace(badUnit.find("unitsize=1"), 10, "unitsize=9");
    // The sessions are written while this table is built, so the loop has to remove each file
    // after its check.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {session("", {{"logic-1-1", "\x01"}}), "entry-missing \"metadata\""},
        {session(noRate, {{"logic-1-1", "\x01"}}), "no-session-sample-rate"},
        {session(badUnit, {{"logic-1-1", "\x01"}}), "unitsize-invalid \"9\""},
        {session(goodMetadata, {}), "no-logic-data \"logic-1-1\""},
        {session(goodMetadata, {{"logic-1-1", ""}}), "logic-data-empty"},
    };
    for (const auto& [path, expected] : cases) {
        const std::string message = srFailure(path);
        EXPECT_NE(message.find(expected), std::string::npos) << message;
        std::filesystem::remove(path);
    }
    const std::string good = session(goodMetadata, {{"logic-1-1", "\x06"}});
    EXPECT_NE(srFailure(good, {"nope", ""}).find("no-such-channel \"nope\""), std::string::npos);
    // Cut in the middle of its data: libzip finds the zip broken.
    std::string bytes;
    {
        // The block closes the input stream before the same file is written again.
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The directory of a zip stands at its end, so half the bytes lose it. The unnamed stream is
    // closed at the end of the statement, before the file is read again.
    std::ofstream(good, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
    EXPECT_NE(srFailure(good).find("not-zip"), std::string::npos);
    std::filesystem::remove(good);
}

// A deflated chunk whose bytes or CRC were changed after it was written: read whole or a block
// at a time, it is found corrupt, never read as samples.
TEST(SrReader, ACorruptChunkIsSaid) {
    std::string samples;
    for (int i = 0; i < 4000; ++i) {
        samples += static_cast<char>(((i / 7) % 2 != 0 ? 2 : 0) | ((i / 50) % 2 != 0 ? 4 : 0));
    }
    const std::string good = session(goodMetadata, {{"logic-1-1", samples}});
    EXPECT_EQ(srFailure(good), "read");
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::remove(good);
    // The entry's headers, local and central, name it after their fixed part (30 and 46 bytes).
    const auto header = [&bytes](const std::string& signature, std::size_t fixed) {
        for (std::size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 1)) {
            if (bytes.compare(at + fixed, 9, "logic-1-1") == 0) {
                return at;
            }
        }
        ADD_FAILURE() << "no header of logic-1-1";
        return std::size_t{0};
    };
    const std::size_t local = header(std::string("PK\x03\x04", 4), 30);
    const std::size_t central = header(std::string("PK\x01\x02", 4), 46);
    ASSERT_EQ(bytes[local + 8], 8) << "deflated";
    std::string wrongCrc = bytes;
    wrongCrc[local + 14] = static_cast<char>(wrongCrc[local + 14] ^ 1);
    wrongCrc[central + 16] = static_cast<char>(wrongCrc[central + 16] ^ 1);
    std::string wrongData = bytes;
    const std::size_t data = local + 30 + 9 + static_cast<unsigned char>(bytes[local + 28]);
    wrongData[data + 4] = static_cast<char>(wrongData[data + 4] ^ 0x55);
    for (const std::string& broken : {wrongCrc, wrongData}) {
        const std::string path = session(goodMetadata, {});
        std::ofstream(path, std::ios::binary | std::ios::trunc) << broken;
        const std::string message = srFailure(path);
        EXPECT_NE(message.find("chunk-corrupt \"logic-1-1\""), std::string::npos) << message;
        std::filesystem::remove(path);
    }
}

TEST(RecordingFiles, ProgressIsReportedAndCanCancel) {
    for (const char* file : {"arbitration.vcd", "arbitration.sr", "arbitration.csv"}) {
        double last = 0;
        // The callback answers whether to go on: true reads to the end, where the last report must
        // be exactly 1.0, and false ends the reading with CaptureCancelled.
        readRecordingFile(data + "/" + file, {}, [&](double f) {
            last = f;
            return true;
        });
        EXPECT_DOUBLE_EQ(last, 1.0) << file;
        EXPECT_THROW(readRecordingFile(data + "/" + file, {}, [](double) { return false; }), CaptureCancelled) << file;
    }
    EXPECT_THROW(readRecordingFile(data + "/missing.vcd", {}), CaptureError);
}


// Older sigrok versions write "key = value"; channels not recorded leave gaps in the probe
// numbers, and a probe's number is its bit (as sigrok-cli reads it).
TEST(SrReader, OlderMetadataAndProbeGaps) {
    // The samples are in one entry "logic-1" without a chunk number, which must be read just like
    // numbered chunks.
    const std::string path = session("[global]\nsigrok version = 0.2.0\n\n[device 1]\ncapturefile = logic-1\n"
                                     "total probes = 8\nsamplerate = 1 MHz\nprobe1 = D0\nprobe3 = SCL\n"
                                     "probe6 = SDA\nunitsize = 1\n",
                                     // SCL is bit 2, SDA bit 5: 24h both high, 20h SCL low, 04h SDA low.
                                     {{"logic-1", std::string("\x24\x20\x24\x04\x24", 5)}});
    const Recording r = readSrFile(path, {});
    EXPECT_EQ(r.channels, (std::vector<std::string>{"D0", "SCL", "SDA"}));
    // SCL over the five samples is 1 0 1 1 1, so it changes at 1 and 2 µs; SDA is 1 1 1 0 1 and
    // changes at 3 and 4 µs.
    ASSERT_EQ(r.capture.scl.edges.size(), 2U);
    EXPECT_EQ(r.capture.scl.edges[0].at(), bus::fromUs(1));
    ASSERT_EQ(r.capture.sda.edges.size(), 2U);
    EXPECT_EQ(r.capture.sda.edges[0].at(), bus::fromUs(3));
    std::filesystem::remove(path);
}

TEST(RecordingFiles, SampleRatesBeyondWhatTimesHoldAreRefused) {
    // Removes the session on both ways out, so that the large file of the first case doesn't stay
    // behind.
    const auto failure = [](const std::string& path) {
        try {
            readRecordingFile(path, {});
        } catch (const CaptureError& e) {
            std::filesystem::remove(path);
            return std::string(e.what());
        }
        std::filesystem::remove(path);
        return std::string("read");
    };
    // At 1 Hz, ten million samples run past what a time in picoseconds holds.
    std::string samples(10'000'000, '\x06');
    // SDA falls in the last sample, at 9,999,999 s. A signed 64-bit count of picoseconds ends near
    // 9,223,372 s, so this edge has no time that could be stored.
    samples[9'999'999] = '\x02';
    std::string slow = goodMetadata;
    slow.replace(slow.find("samplerate=1 MHz"), 16, "samplerate=1 Hz");
    EXPECT_NE(failure(session(slow, {{"logic-1-1", samples}})).find("too-long-for-sample-rate"),
              std::string::npos);
    // 1e308 GHz is 1e317 Hz, more than a double can hold (about 1.8e308).
    std::string fast = goodMetadata;
    fast.replace(fast.find("samplerate=1 MHz"), 16, "samplerate=1e308 GHz");
    EXPECT_NE(failure(session(fast, {{"logic-1-1", "\x06"}})).find("sample-rate"), std::string::npos);
    // 2000 GHz is a period of 0.5 ps, less than the one picosecond that times are counted in.
    std::string tooFast = goodMetadata;
    tooFast.replace(tooFast.find("samplerate=1 MHz"), 16, "samplerate=2000 GHz");
    EXPECT_NE(failure(session(tooFast, {{"logic-1-1", "\x06"}})).find("sample-rate-too-high"), std::string::npos);
}

TEST(CsvReader, AbsoluteClockTimesKeepEveryPicosecond) {
    // 100 ps after a whole second of the Unix clock, then 350 ps, 1250.5 ps and 2.4 µs after it.
    const Recording r = csvText("Time,SCL,SDA\n1700000000.000000000100,1,1\n1700000000.000000000350,1,0\n"
                                "1700000000.0000000012505,0,0\n1.7000000000000024e9,1,0\n");
    ASSERT_EQ(r.capture.sda.edges.size(), 1U);
    EXPECT_EQ(r.capture.sda.edges[0].at(), 250);
    ASSERT_EQ(r.capture.scl.edges.size(), 2U);
    EXPECT_EQ(r.capture.scl.edges[0].at(), 1151); // rounded to the picosecond
    // 2.4 µs is 2,400,000 ps, less the 100 ps of the first row.
    EXPECT_EQ(r.capture.scl.edges[1].at(), 2'399'900);
}

// Content, not the name, tells the format; each thing that is no recording is named.
TEST(RecordingFiles, WhatIsNoRecordingIsNamed) {
    const std::string dir = testing::TempDir() + "/kinds" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    std::string vcd;
    {
        std::ifstream in(data + "/arbitration.vcd", std::ios::binary);
        vcd.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Case {
        std::string name, bytes, expected; // expected: a part of the message, or "" for a clean read
    };
    // Texts with zero bytes are given with their length, or they would end at the first zero.
    // "\x7F" stands apart from "ELF" because the E would otherwise be read as another hex digit.
    const std::vector<Case> cases = {
        {"bom.vcd", "\xEF\xBB\xBF" + vcd, ""},
        {"utf16.csv", std::string("\xFF\xFET\0i\0m\0e\0", 10), "utf16"},
        {"garbage.vcd", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10), "binary"},
        {"semicolon.csv", "Time;SCL;SDA\n0;1;1\n", "semicolon-separated"},
        {"empty.vcd", "", "empty"},
        {"none.vcd", "$enddefinitions $end\n#0\n", "two-channels-needed \"0\""},
        {"one.vcd", "$var wire 1 ! SCL $end $enddefinitions $end\n#0\n1!\n", "two-channels-needed \"1\""},
        {"vector.vcd",
         "$timescale 1 us $end $var wire 1 ! SCL $end $var wire 1 \" SDA $end $enddefinitions $end\n"
         "#0\nb1 !\nb1 \"\n#10\nb0 \"\n#20\nb0 !\n",
         ""},
        {"long-name.vcd", "$var wire 1 ! " + std::string(5000, 'n') + " $end\n", "name-too-long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/" + c.name;
        // The unnamed stream is closed at the end of the statement, so the whole file is on disk
        // before it is read.
        std::ofstream(path, std::ios::binary) << c.bytes;
        try {
            const Recording r = readRecordingFile(path, {});
            // Reached only when nothing was thrown, so a case that expects a message fails here.
            EXPECT_EQ(c.expected, "") << "read";
            if (c.name == "vector.vcd") {
                ASSERT_EQ(r.capture.sda.edges.size(), 1U);
                EXPECT_EQ(r.capture.sda.edges[0].at(), bus::fromUs(10));
                ASSERT_EQ(r.capture.scl.edges.size(), 1U);
            }
        } catch (const CaptureError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            // Needed beside the search above: an empty text is found in every message, so a clean
            // case that threw would pass without this.
            EXPECT_NE(c.expected, "") << e.what();
            EXPECT_EQ(std::string(e.what()).rfind(path, 0), 0U) << e.what();
        }
    }
    try {
        readRecordingFile(dir, {});
        ADD_FAILURE() << "a folder was read";
    } catch (const CaptureError& e) {
        EXPECT_NE(std::string(e.what()).find("directory"), std::string::npos);
    }
    std::filesystem::remove_all(dir);
}

TEST(VcdReader, AHeaderBeyondItsLimitIsRefusedWithItsLine) {
    std::string header = "$comment\n";
    const std::string words(1 << 20, 'x');
    while (header.size() <= maxVcdHeader) {
        header += words + "\n";
    }
    std::istringstream in(header + " $end\n$var wire 1 ! SCL $end\n");
    try {
        readVcd(in, "big.vcd", {});
        ADD_FAILURE() << "read";
    } catch (const CaptureError& e) {
        EXPECT_NE(std::string(e.what()).find("header-too-large"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("big.vcd, line 6"), std::string::npos) << e.what();
    }
}

// Standard input ("-") and pipes are read once, whatever the format.
TEST(RecordingFiles, StandardInputIsReadOnce) {
    for (const char* file : {"arbitration.vcd", "arbitration.sr", "arbitration.csv"}) {
        SCOPED_TRACE(file);
        std::ifstream source(data + "/" + file, std::ios::binary);
        std::stringstream bytes;
        bytes << source.rdbuf();
        // std::cin reads from `bytes` for this one call. Its own buffer is put back afterwards,
        // because `bytes` is gone at the end of each round.
        std::streambuf* saved = std::cin.rdbuf(bytes.rdbuf());
        const Recording piped = readRecordingFile("-", {});
        std::cin.rdbuf(saved);
        const Recording whole = readRecordingFile(data + "/" + file, {});
        EXPECT_EQ(piped.capture.scl.edges, whole.capture.scl.edges);
        EXPECT_EQ(piped.capture.sda.edges, whole.capture.sda.edges);
        EXPECT_EQ(piped.channels, whole.channels);
    }
}

} // namespace
} // namespace i2c::capture

namespace i2c::capture {
namespace {

std::string fileOf(const std::string& text) {
    static int made = 0;
    const std::string path = testing::TempDir() + "/blank" + std::to_string(::getpid()) + "-" +
                             std::to_string(++made);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string readFailure(const std::string& path) {
    try {
        readRecordingFile(path, {});
    } catch (const CaptureError& e) {
        return e.what();
    }
    return "read";
}

// Blank lines say nothing of the format, however many come before the first word: a VCD after
// them is a VCD, and a file of nothing else is empty (not a CSV without its rate).
TEST(RecordingFile, BlankLinesBeforeTheFirstWord) {
    EXPECT_NE(readFailure(fileOf(std::string(100000, '\n'))).find(": empty"), std::string::npos);
    EXPECT_NE(readFailure(fileOf(" \t\r\n")).find(": empty"), std::string::npos);
    const std::string vcd = std::string(5000, ' ') +
                            "$var wire 1 a SCL $end\n$var wire 1 b SDA $end\n$enddefinitions $end\n#0\n1a\n1b\n";
    EXPECT_EQ(readFailure(fileOf(vcd)), "read");
}

// The student a recording is handed in by, where its file names one: a VCD's header comment
// "student: NAME" (the first such comment; sigrok's own comments beside it), a CSV's comment line
// "; student: NAME", a session's "student" in its [global] section; nothing otherwise.
TEST(RecordingFiles, TheStudentIsReadFromTheMetadata) {
    const std::string lines = "$var wire 1 a SCL $end\n$var wire 1 b SDA $end\n$enddefinitions $end\n#0\n1a\n1b\n";
    const std::string device = "\n[device 1]\ncapturefile=logic-1\ntotal probes=2\nsamplerate=1 MHz\n"
                               "probe1=SCL\nprobe2=SDA\nunitsize=1\n";
    const std::map<std::string, std::string> samples{{"logic-1-1", "\x03\x02\x03"}};
    const struct {
        std::string path, student;
    } cases[] = {
        {fileOf("$comment student: Kovács Anna $end\n" + lines), "Kovács Anna"},
        {fileOf("$comment\n  Acquisition with 2/8 channels at 1 MHz\n$end\n$comment student:  Kiss\tBéla\n$end\n"
                "$comment student: Second $end\n" + lines),
         "Kiss Béla"},
        {fileOf("$comment the student: not a name $end\n" + lines), ""},
        {fileOf("$comment student: $end\n" + lines), ""},
        {fileOf(lines), ""},
        {fileOf("; student: Tóth Dani\n; CSV generated by a logic analyser\ntime,SCL,SDA\n0,1,1\n1e-6,0,1\n"),
         "Tóth Dani"},
        {fileOf(";student:X\ntime,SCL,SDA\n0,1,1\n"), "X"},
        {fileOf("; the student: Y\ntime,SCL,SDA\n0,1,1\n"), ""},
        {session("[global]\nsigrok version=0.5.2\nstudent = Nagy Cili\n" + device, samples), "Nagy Cili"},
        {session("[global]\nsigrok version=0.5.2\n" + device + "student=Not Global\n", samples), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readRecordingFile(c.path, {}).student, c.student) << c.path;
        // A streamed reading keeps it too, as grading reads a recording.
        EXPECT_EQ(withoutChanges(readRecordingFile(c.path, {})).student, c.student) << c.path;
    }
}

// A small session that expands into changes without a transfer (a clock that never starts
// one, 4 MB of samples in a few kilobytes) is stopped long before its end, and says so.
TEST(RecordingFile, ChangesWithoutATransferAreBoundedByTheFileSize) {
    std::string samples(std::size_t{4} << 20, '\x02');
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        samples[i] = '\x03'; // SCL toggles every sample, SDA stays high
    }
    const std::string path = session(
        "[global]\nsigrok version=0.5.2\n\n[device 1]\ncapturefile=logic-1\ntotal probes=2\n"
        "samplerate=1 MHz\nprobe1=SCL\nprobe2=SDA\nunitsize=1\n",
        {{"logic-1-1", samples}});
    ASSERT_LT(std::filesystem::file_size(path), std::size_t{64} << 10);
    try {
        meres::streamRecording(path, {}, bus::SpeedMode::Sm, {});
        ADD_FAILURE() << "read to its end";
    } catch (const CaptureError& e) {
        EXPECT_EQ(e.error().say, ReadSay::NoTransfer) << e.what();
        ASSERT_EQ(e.error().values.size(), 1u);
        EXPECT_LT(std::stoull(e.error().values[0]), std::size_t{1} << 20);
    }
}

} // namespace
} // namespace i2c::capture
