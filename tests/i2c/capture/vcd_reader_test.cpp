#include "i2c/bus/decoder.h"
#include "i2c/capture/vcd_reader.h"
#include "i2c/chart/vcd.h"

#include <gtest/gtest.h>

#include <sstream>

namespace i2c::capture {
namespace {

// The name is not opened as a file; it only starts the messages, and the tests for broken input
// look for it there.
Recording read(const std::string& text, const ChannelChoice& choice = {}) {
    std::istringstream in(text);
    return readVcd(in, "felvetel.vcd", choice);
}

// "no error" contains none of the expected keys, so a broken text that is read without complaint
// fails its check.
std::string failure(const std::string& text, const ChannelChoice& choice = {}) {
    try {
        read(text, choice);
    } catch (const CaptureError& e) {
        return e.what();
    }
    return "no error";
}

// Holds things the reader has to pass over without losing its place: nested scopes, an 8-bit bus,
// a real value (r1.5), and x and z levels. One identifier, %#, contains the # that otherwise
// starts a time. SDA is declared before SCL, so the two must be found by name.
const char* const analyserDump = R"($date today $end
$version some analyser $end
$timescale 10 us $end
$scope module top $end
$scope module bus $end
$var wire 1 %# clock $end
$var wire 8 ab data_bus [7:0] $end
$var wire 1 sD Sda $end
$var wire 1 sC Scl $end
$upscope $end
$upscope $end
$enddefinitions $end
#0
$dumpvars
1sC
x%#
bxxxxxxxx ab
1sD
$end
#5
0sD
b1010 ab
#7
0sC
1sC
0sC
#9
1sD
z%#
r1.5 ab
#11
1sC
)";

TEST(VcdReader, AnalyserStyleDump) {
    const Recording r = read(analyserDump);
    EXPECT_EQ(r.channels, (std::vector<std::string>{"clock", "Sda", "Scl"}));
    EXPECT_EQ(r.sclName, "Scl");
    EXPECT_EQ(r.sdaName, "Sda");
    EXPECT_DOUBLE_EQ(r.samplePeriodUs, 10);
    EXPECT_TRUE(r.capture.scl.initial);
    EXPECT_TRUE(r.capture.sda.initial);
    // Three SCL changes at #7: the last one stands.
    EXPECT_EQ(r.capture.scl.edges,
              (std::vector<bus::Edge>{{bus::fromUs(70), 0, false}, {bus::fromUs(110), 0, true}}));
    EXPECT_EQ(r.capture.sda.edges,
              (std::vector<bus::Edge>{{bus::fromUs(50), 0, false}, {bus::fromUs(90), 0, true}}));
    EXPECT_EQ(r.capture.end, bus::fromUs(110));
}

// Values written before the first timestamp belong to the first instant: the last of them is the
// level a line begins with, and no change lies before the recording's beginning.
TEST(VcdReader, ValuesBeforeTheFirstTimestampAreTheFirstInstants) {
    const Recording r =
        read("$var wire 1 ! SDA $end\n$var wire 1 \" SCL $end\n$enddefinitions $end\n"
             "1!\n0!\n0\"\n#100\n1!\n#200\n0!\n1\"\n#300\n");
    EXPECT_EQ(r.capture.begin, 100 * bus::ticksPerNs);
    EXPECT_TRUE(r.capture.sda.initial);
    EXPECT_FALSE(r.capture.scl.initial);
    EXPECT_EQ(r.capture.sda.edges, (std::vector<bus::Edge>{{200 * bus::ticksPerNs, 0, false}}));
    EXPECT_EQ(r.capture.scl.edges, (std::vector<bus::Edge>{{200 * bus::ticksPerNs, 0, true}}));
}

TEST(VcdReader, ChannelsByNameAndPosition) {
    const Recording chosen = read(analyserDump, {"clock", "scl"});
    EXPECT_EQ(chosen.sclName, "clock");
    EXPECT_EQ(chosen.sdaName, "Scl");
    // x reads as high: the clock stays released.
    EXPECT_TRUE(chosen.capture.scl.initial);
    EXPECT_TRUE(chosen.capture.scl.edges.empty());
    const Recording first =
        read("$var wire 1 a X $end $var wire 1 b Y $end $enddefinitions $end #0 0a 1b #3 1a");
    EXPECT_EQ(first.sclName, "X");
    EXPECT_EQ(first.sdaName, "Y");
    EXPECT_FALSE(first.capture.scl.initial);
    EXPECT_EQ(first.capture.scl.edges.size(), 1u); // the default timescale is 1 ns
    EXPECT_EQ(first.capture.scl.edges[0].begin, bus::fromNs(3));
}

TEST(VcdReader, TimescalesDownToFemtoseconds) {
    const std::pair<const char*, bus::Tick> scales[] = {{"1 s", 1000000000000},
                                                        {"100ms", 100000000000},
                                                        {"1 us", 1000000},
                                                        {"10 ns", 10000},
                                                        {"1ps", 1}};
    for (const auto& [scale, ps] : scales) {
        const Recording r = read(std::string("$timescale ") + scale +
                                 " $end $var wire 1 a SCL $end $var wire 1 b SDA $end "
                                 "$enddefinitions $end #0 1a 1b #2 0b");
        EXPECT_EQ(r.capture.sda.edges.at(0).begin, 2 * ps) << scale;
    }
    const Recording fs =
        read("$timescale 100 fs $end $var wire 1 a SCL $end $var wire 1 b SDA $end "
             "$enddefinitions $end #0 1a 1b #30 0b");
    EXPECT_EQ(fs.capture.sda.edges.at(0).begin, 3);
}

// A sample is one timescale unit, or one period of the rate sigrok names in its comment where
// that is longer: sigrok writes 24 MHz samples in a 100 ps timescale.
TEST(VcdReader, ASampleIsThePeriodSigrokNamesOrTheTimescale) {
    struct Case {
        const char* header;
        double samplePeriodUs;
    };
    const Case cases[] = {
        {"$comment\n  Acquisition with 2/13 channels at 24 MHz\n$end $timescale 100 ps $end",
         1 / 24.0},
        {"$comment Acquisition with 2/8 channels at 500 kHz $end $timescale 1 us $end", 2},
        {"$comment Acquisition with 2/8 channels at 1 GHz $end $timescale 10 ns $end", 0.01},
        {"$comment recorded at 24 MHz $end $timescale 100 ps $end", 1e-4},
        {"$comment Acquisition with 2/8 channels at fast MHz $end $timescale 1 ns $end", 1e-3},
        {"$comment Acquisition with 2/8 channels at 24 $end $timescale 1 ns $end", 1e-3},
        {"$timescale 1 ns $end", 1e-3},
    };
    for (const Case& c : cases) {
        const Recording r =
            read(std::string(c.header) +
                 " $var wire 1 a SCL $end $var wire 1 b SDA $end $enddefinitions $end #0 1a 1b");
        EXPECT_NEAR(r.samplePeriodUs, c.samplePeriodUs, 1e-12) << c.header;
    }
    EXPECT_NE(failure("$comment Acquisition with 2/8 channels at 24 MHz"), "no error");
}

TEST(VcdReader, ReadsBackWhatTheProgramWrites) {
    const LevelPair lane{0.1, 0.9};
    const Trace scl = {{0, 0.9, 0}, {10, 0.9, 0}, {15, 0.1, 0}, {20, 0.9, 0}};
    const Trace sda = {{0, 0.9, 0}, {5, 0.9, 0}, {25, 0.1, 0}};
    const Recording r = read(writeVcd({{"SCL", &scl, lane}, {"SDA", &sda, lane}}, {1000, 25, ""}));
    EXPECT_EQ(r.capture.scl.edges,
              (std::vector<bus::Edge>{{bus::fromUs(10), 0, false}, {bus::fromUs(15), 0, true}}));
    EXPECT_EQ(r.capture.sda.edges, (std::vector<bus::Edge>{{bus::fromUs(5), 0, false}}));
    EXPECT_EQ(r.capture.end, bus::fromUs(25));
}

TEST(VcdReader, BrokenFilesGiveOneMessageWithFileAndLine) {
    const std::string header =
        "$var wire 1 a SCL $end\n$var wire 1 b SDA $end\n$enddefinitions $end\n";
    const std::pair<std::string, std::string> cases[] = {
        {"hello world", "felvetel.vcd, line 1: not-vcd"},
        {"", "felvetel.vcd: not-vcd"},
        {"$var wire 1 a SCL $end\n$var wire 1 b SDA", "felvetel.vcd, line 2: var-not-closed"},
        {"$var wire 1 a SCL $end\n$var wire 1 b SDA $end\n", "header-not-ended"},
        {"$timescale 3 ns $end\n", "timescale-invalid"},
        {header + "#10\n1a\n#5\n", "felvetel.vcd, line 6: time-goes-back"},
        {header + "#1x\n", "felvetel.vcd, line 4: timestamp-invalid"},
        {header + "#99999999999999999999\n", "timestamp-too-large"},
        {header + "#\n", "timestamp-invalid"},
        {header + "#-5\n", "timestamp-invalid"},
        {header + "#+5\n", "timestamp-invalid"},
        // 2^63 ps is past the last instant a recording can hold
        {header + "#9223372036854776\n", "timestamp-too-large"},
        {header + "#1\nhello\n", "value-change-invalid"},
        {header + "#1\nb1010\n", "vector-without-id"},
        // A word after b that is no binary number is no vector: said as the word it is.
        {header + "#1\nbogus\n", "felvetel.vcd, line 5: value-change-invalid \"bogus\""},
        // SCL named, but as a vector: said so, not taken for two other wires.
        {"$var wire 8 a SCL $end\n$var wire 1 b SDA $end\n$var wire 1 c D2 $end\n$enddefinitions $end\n",
         "channel-not-one-bit \"SCL\", \"8\""},
        {"$var wire 1 a SCL $end $enddefinitions $end", "two-channels-needed"},
    };
    for (const auto& [text, expected] : cases) {
        const std::string message = failure(text);
        EXPECT_NE(message.find(expected), std::string::npos) << message;
        EXPECT_EQ(message.rfind("felvetel.vcd", 0), 0u) << message;
    }
    EXPECT_NE(failure(header, {"CLK", ""}).find("no-such-channel \"CLK\", \"SCL\", \"SDA\""),
              std::string::npos);
    EXPECT_NE(failure(header, {"SDA", "SDA"}).find("same-channel \"SDA\""), std::string::npos);
}

// x is a level not known: the line keeps the one it had; z a line no one drives, which its
// pull-up holds high. Scalar and vector forms alike.
TEST(VcdReader, UnknownKeepsTheLevelUndrivenIsHigh) {
    const Recording r = read("$var wire 1 a SCL $end\n$var wire 1 b SDA $end\n$enddefinitions $end\n"
                             "#0\n1a\n0b\n#5\nxa\n#6\n0a\n#7\nzb\n#8\nbx a\n#9\nbz a\n#10\nXb\n");
    EXPECT_TRUE(r.capture.scl.initial);
    ASSERT_EQ(r.capture.scl.edges.size(), 2u);
    EXPECT_EQ(r.capture.scl.edges[0].begin, 6'000);
    EXPECT_FALSE(r.capture.scl.edges[0].level);
    EXPECT_EQ(r.capture.scl.edges[1].begin, 9'000);
    EXPECT_TRUE(r.capture.scl.edges[1].level);
    EXPECT_FALSE(r.capture.sda.initial);
    ASSERT_EQ(r.capture.sda.edges.size(), 1u);
    EXPECT_EQ(r.capture.sda.edges[0].begin, 7'000);
    EXPECT_TRUE(r.capture.sda.edges[0].level);
}

TEST(VcdReader, HostileSizesAreRefusedWithTheLimit) {
    std::string many;
    for (std::size_t i = 0; i <= maxVcdVariables; ++i) {
        many += "$var wire 8 v" + std::to_string(i) + " x $end\n";
    }
    EXPECT_NE(failure(many).find("too-many-signals \"4096\""), std::string::npos);
    EXPECT_NE(failure(std::string(maxVcdToken + 10, 'a')).find("word-too-long"), std::string::npos);
}

// The reader takes the file a block at a time: a word cut by a block's end reads as the same
// word, wherever the cut falls. Leading zeros are only zeros.
TEST(VcdReader, WordsAcrossBlockEndsReadWhole) {
    const std::string header =
        "$var wire 1 ab SCL $end $var wire 1 cd SDA $end $enddefinitions $end\n";
    const std::string changes =
        "#0 1ab 1cd #00000000000000000000000010 0cd #20 0ab #9223372036854 1ab\n";
    const Recording plain = read(header + changes, {});
    ASSERT_EQ(plain.capture.sda.edges.size(), 1u);
    EXPECT_EQ(plain.capture.sda.edges[0].begin, bus::fromNs(10));
    EXPECT_EQ(plain.capture.scl.edges.back().begin, bus::Tick{9223372036854} * 1000);
    for (std::size_t pad = 65536 - header.size() - 40; pad < 65536 - header.size() + 2; ++pad) {
        const Recording r = read(header + std::string(pad, ' ') + changes, {});
        EXPECT_EQ(r.capture.scl.edges, plain.capture.scl.edges) << pad;
        EXPECT_EQ(r.capture.sda.edges, plain.capture.sda.edges) << pad;
    }
}

// Most words are read in place a block at a time: a fault many blocks in is still told with its
// own line, whatever the line ends ("\n", "\r\n", several words on a line).
TEST(VcdReader, AFaultManyBlocksInIsToldWithItsLine) {
    const std::string header =
        "$var wire 1 a SCL $end\n$var wire 1 b SDA $end\n$enddefinitions $end\n";
    for (const std::string ending : {"\n", "\r\n"}) {
        std::string text = header;
        std::size_t lines = 3;
        for (int i = 0; i < 40000; ++i) {
            text += "#" + std::to_string(10 * i) + ending + (i % 2 == 0 ? "1a 0b" : "0a") + ending;
            lines += 2;
        }
        for (const auto& [fault, key] : {std::pair{"#1x", "timestamp-invalid"},
                                         {"#5", "time-goes-back"},
                                         {"hello", "value-change-invalid"},
                                         {"0", "value-without-id"}}) {
            const std::string message = failure(text + "1b" + ending + fault + ending);
            EXPECT_NE(message.find("line " + std::to_string(lines + 2) + ": " + key),
                      std::string::npos)
                << message;
        }
    }
}

TEST(VcdReader, DecodesAfterReading) {
    // SDA falls at #10 while SCL is high, which starts the transfer, and rises at #270 while SCL
    // is high, which stops it. In between SDA changes only while SCL is low. The eight SCL rises
    // from #40 to #210 find 1010 0000, and the one at #230 finds the acknowledge.
    const std::string text =
        "$var wire 1 c SCL $end $var wire 1 d SDA $end $enddefinitions $end\n"
        "#0 1c 1d #10 0d #20 0c "
        // eight bits 1010 0000 (address 50h, W), then the acknowledge 0
        "#30 1d #40 1c #50 0c #60 0d #70 1c #80 0c #90 1d #100 1c #110 0c #120 0d #130 1c #140 0c "
        "#150 1c #160 0c #170 1c #180 0c #190 1c #200 0c #210 1c #220 0c #230 1c #240 0c "
        "#260 1c #270 1d\n";
    const std::vector<bus::BusEvent> events = bus::decode(read(text).capture);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].kind, bus::EventKind::Address);
    // The byte is A0h; without its lowest bit, which tells read from write, the address is 50h.
    EXPECT_EQ(events[1].value, 0x50);
    EXPECT_EQ(events[2].kind, bus::EventKind::Ack);
    EXPECT_EQ(events[3].kind, bus::EventKind::Stop);
}

} // namespace
} // namespace i2c::capture
