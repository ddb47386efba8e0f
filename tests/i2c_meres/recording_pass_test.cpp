#include "i2c_meres/capture_analysis.h"

#include "i2c/bus/clock_plan.h"
#include "i2c/bus/frame_table.h"
#include "i2c/capture/recording.h"

#include "../support/bus_writer.h"
#include "../support/row_key.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

namespace i2c::meres {
namespace {

using test::BusWriter;
using test::TempFile;

// Writes, repeated starts with reads, 10-bit addresses, a refused address, a clock slower than
// the rest (tHIGH varies, so the checks find violations), and a transfer left open at the end.
BusWriter manyTransfersWriter(int count);

std::string manyTransfers(int count) { return manyTransfersWriter(count).vcd(); }

BusWriter manyTransfersWriter(int count) {
    BusWriter w;
    for (int i = 0; i < count; ++i) {
        w.start();
        if (i % 7 == 3) {
            w.byte(0xF2, true); // 11110 10 W: a 10-bit address
            w.byte(0x34, true);
            w.byte(i & 0xFF, true);
        } else {
            w.byte((0x50 + i % 4) << 1, i % 11 != 5, 3000 + (i % 5) * 400);
            if (i % 11 != 5) {
                w.byte(i & 0xFF, true);
                if (i % 5 == 2) {
                    w.repeatedStart();
                    w.byte(((0x50 + i % 4) << 1) | 1, true);
                    w.byte(0xA5, false);
                }
            }
        }
        w.stop();
    }
    w.start();
    w.byte(0xA0, true);
    w.bit(true);
    return w;
}

struct Streamed {
    std::vector<bus::BusEvent> events;
    std::vector<Transfer> transfers;
    std::vector<std::vector<std::vector<std::string>>> rows;
    StreamedRecording done;
};

// With `bits`, every transfer's bit table, which keeps the reader waiting for the pass;
// without, the reader and the pass run side by side.
Streamed streamed(const std::string& path, std::optional<bus::SpeedMode> mode, std::size_t chunk,
                  const capture::TimeWindow& window = {}, bool bits = true) {
    Streamed s;
    RecordingPass::Sinks sinks;
    sinks.bits = bits;
    sinks.event = [&](const bus::BusEvent& e) { s.events.push_back(e); };
    sinks.transfer = [&](const Transfer& t, const std::vector<bus::BusEvent>& events,
                         const bus::TwoWireCapture& part) {
        s.transfers.push_back(t);
        if (bits) {
            s.rows.push_back(transferRows(events, part, {}, rowKey));
        }
    };
    s.done = streamRecording(path, {}, mode, sinks, window, chunk);
    return s;
}

void expectSameTransfers(const std::vector<Transfer>& a, const std::vector<Transfer>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].start, b[i].start);
        EXPECT_EQ(a[i].end, b[i].end);
        EXPECT_EQ(a[i].address, b[i].address);
        EXPECT_EQ(a[i].addressed, b[i].addressed);
        EXPECT_EQ(a[i].tenBit, b[i].tenBit);
        EXPECT_EQ(a[i].bytes, b[i].bytes);
        EXPECT_EQ(a[i].acks, b[i].acks);
        EXPECT_EQ(a[i].firstEvent, b[i].firstEvent);
        EXPECT_EQ(a[i].endEvent, b[i].endEvent);
    }
}

void expectSameReport(const bus::TimingReport& a, const bus::TimingReport& b) {
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(a.violationCount, b.violationCount);
    ASSERT_EQ(a.violations.size(), b.violations.size());
    for (std::size_t i = 0; i < a.violations.size(); ++i) {
        EXPECT_EQ(a.violations[i].measurement.parameter, b.violations[i].measurement.parameter);
        EXPECT_EQ(a.violations[i].measurement.from, b.violations[i].measurement.from);
        EXPECT_EQ(a.violations[i].measurement.to, b.violations[i].measurement.to);
    }
    for (std::size_t i = 0; i < a.worst.size(); ++i) {
        ASSERT_EQ(a.worst[i].has_value(), b.worst[i].has_value());
        if (a.worst[i]) {
            EXPECT_EQ(a.worst[i]->from, b.worst[i]->from);
            EXPECT_EQ(a.worst[i]->to, b.worst[i]->to);
        }
    }
}

// A pass that fails while the reader reads on (a full disk under the output) stops the reading
// with its own failure, wherever it happens, and nothing waits for ever.
// A period measured from samples may be a sample short: a clock within one sample of a mode's
// fastest is guessed to be that mode, as the check judges it; two samples faster is the next.
TEST(RecordingPass, AClockWithinASampleOfItsModesFastestIsThatMode) {
    struct Case {
        int periodNs; // at a 1 ns timescale
        bus::SpeedMode guessed;
    };
    for (const Case c : {Case{10000, bus::SpeedMode::Sm}, Case{9999, bus::SpeedMode::Sm}, Case{9998, bus::SpeedMode::Fm}}) {
        BusWriter w;
        w.start();
        w.byte(0xA0, true, c.periodNs - 2500);
        w.byte(0x55, true, c.periodNs - 2500);
        w.stop();
        const TempFile file(w.vcd());
        const CaptureAnalysis whole = analyse(capture::readRecordingFile(file.path(), {}), std::nullopt);
        ASSERT_TRUE(whole.bitRate) << c.periodNs;
        EXPECT_EQ(whole.mode, c.guessed) << c.periodNs << " ns: " << *whole.bitRate;
        EXPECT_EQ(streamed(file.path(), std::nullopt, 7, {}, false).done.mode, c.guessed) << c.periodNs;
    }
}

TEST(RecordingPass, AFailureOfThePassBesideTheReaderEndsTheReading) {
    struct Full {};
    const TempFile file(manyTransfers(60));
    for (const std::size_t failAt : {std::size_t{0}, std::size_t{1}, std::size_t{100}, std::size_t{408}}) {
        for (const std::size_t chunk : {std::size_t{7}, std::size_t{64}, std::size_t{1} << 16}) {
            SCOPED_TRACE(std::to_string(failAt) + " events, parts of " + std::to_string(chunk));
            std::size_t seen = 0;
            RecordingPass::Sinks sinks;
            sinks.event = [&](const bus::BusEvent&) {
                if (seen++ == failAt) {
                    throw Full{};
                }
            };
            EXPECT_THROW(streamRecording(file.path(), {}, std::nullopt, sinks, {}, chunk), Full);
            EXPECT_EQ(seen, failAt + 1);
        }
    }
}

// The command line reads a recording a chunk at a time; whatever the chunk, it finds what the
// window finds in the whole.
TEST(RecordingPass, AStreamedRecordingDecodesAndChecksAsTheWholeDoes) {
    // Sampled at 1 GHz by the analyser's own word: its lows 50 ns short of Fast-mode's 1.3 µs
    // are violations, not a sample of its 50 ns grid.
    const TempFile file("$comment Acquisition with 2/2 channels at 1 GHz $end\n" + manyTransfers(60));
    const CaptureAnalysis whole =
        analyse(capture::readRecordingFile(file.path(), {}), std::nullopt);
    ASSERT_GT(whole.transfers.size(), 60u);
    ASSERT_GT(whole.timing.violationCount, 0u);
    ASSERT_TRUE(whole.bitRate);
    const std::size_t edges = whole.recording.capture.scl.edges.size();
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{7}, std::size_t{64},
                                    std::size_t{333}, edges, std::size_t{1} << 20}) {
        SCOPED_TRACE(chunk);
        const Streamed s = streamed(file.path(), std::nullopt, chunk);
        EXPECT_EQ(s.events, whole.events);
        expectSameTransfers(s.transfers, whole.transfers);
        ASSERT_EQ(s.rows.size(), whole.transfers.size());
        for (std::size_t t = 0; t < s.rows.size(); ++t) {
            EXPECT_EQ(s.rows[t], transferTable(whole, t, {}, rowKey)) << "transfer " << t;
        }
        EXPECT_EQ(s.done.bitRate, whole.bitRate);
        EXPECT_EQ(s.done.mode, whole.mode);
        EXPECT_TRUE(s.done.modeGuessed);
        expectSameReport(s.done.timing, whole.timing);
        // What is left at the end is only the last part, not the recording.
        if (chunk < edges / 4) {
            EXPECT_LT(s.done.recording.capture.scl.edges.size(), edges / 2);
        }
        // The same read and passed side by side.
        const Streamed beside = streamed(file.path(), std::nullopt, chunk, {}, false);
        EXPECT_EQ(beside.events, whole.events);
        expectSameTransfers(beside.transfers, whole.transfers);
        EXPECT_EQ(beside.done.bitRate, whole.bitRate);
        EXPECT_EQ(beside.done.mode, whole.mode);
        expectSameReport(beside.done.timing, whole.timing);
    }
    // A chosen mode is checked as chosen.
    const Streamed fm = streamed(file.path(), bus::SpeedMode::Fm, 50);
    expectSameReport(fm.done.timing, bus::checkTiming(whole.recording.capture, bus::SpeedMode::Fm));
    EXPECT_FALSE(fm.done.modeGuessed);
}

// A VCD that names no sample rate is judged at the finest step its changes show, streamed as
// whole: a Fast-mode clock exactly at its limits, sampled at 24 MHz and written in nanoseconds,
// does not fail tLOW by the fraction of a sample its sampled lows fall short; named, the rate
// is the sample.
TEST(RecordingPass, ARecordingWithoutARateIsJudgedAtTheStepItsChangesShow) {
    bus::ClockPlan plan = bus::planClock(bus::SpeedMode::Fm, 400000, 0, 0);
    plan.high += plan.low - bus::fromNs(1300);
    plan.low = bus::fromNs(1300);
    plan.hdSta = plan.suSto = plan.suSta = bus::fromNs(600);
    plan.buf = bus::fromNs(1300);
    std::vector<bool> bits;
    for (int byte : {0xA0, 0x5A, 0xC3, 0x96}) {
        bus::appendFrame(bits, byte, false);
    }
    const bus::TwoWireCapture ideal = bus::synthesiseTransfer(bits, plan, true);
    // The changes as an analyser at `rateHz` writes them: each at the first sample after it.
    const auto vcd = [&ideal](double rateHz, const std::string& header) {
        std::map<long long, std::string> at;
        for (const auto& [line, id] : {std::pair{&ideal.scl, '!'}, std::pair{&ideal.sda, '"'}}) {
            for (const bus::Edge& e : line->edges) {
                const double ns = rateHz > 0 ? std::ceil(bus::toNs(e.at()) * rateHz / 1e9) * 1e9 / rateHz : bus::toNs(e.at());
                at[std::llround(ns)] += std::string(e.level ? "1" : "0") + id + "\n";
            }
        }
        std::string out = header + "$timescale 1 ns $end\n$var wire 1 ! SCL $end\n$var wire 1 \" SDA $end\n"
                                   "$enddefinitions $end\n#0\n1!\n1\"\n";
        for (const auto& [t, changes] : at) {
            out += "#" + std::to_string(t + 1000) + "\n" + changes;
        }
        return out;
    };
    struct Case {
        const char* name;
        std::string text;
        double sampleNs;
        bool tLowBroken;
    };
    const Case cases[] = {
        {"24 MHz, no rate named", vcd(24e6, ""), 1e3 / 24, false},
        {"24 MHz, named", vcd(24e6, "$comment Acquisition with 2/2 channels at 24 MHz $end\n"), 1e3 / 24, false},
        // Its times lie on 100 ns: no file tells them from a 10 MHz analyser's samples.
        {"the drawing's own times", vcd(0, ""), 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFile file(c.text);
        const CaptureAnalysis whole = analyse(capture::readRecordingFile(file.path(), {}), bus::SpeedMode::Fm);
        EXPECT_NEAR(bus::toNs(whole.samplePeriod), c.sampleNs, 1);
        EXPECT_NEAR(bus::toNs(whole.timing.samplePeriod), c.sampleNs, 1);
        EXPECT_EQ(whole.timing.countOf[bus::indexOf(bus::Parameter::TLow)] > 0, c.tLowBroken);
        EXPECT_TRUE(whole.timing.clean()) << whole.timing.violations.front().measurement.value;
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 16}) {
            expectSameReport(streamed(file.path(), bus::SpeedMode::Fm, chunk).done.timing, whole.timing);
        }
    }
    // The sampled lows fall short of 1.3 µs by less than a sample: judged at the timescale they
    // would break it.
    const TempFile file(vcd(24e6, ""));
    const CaptureAnalysis whole = analyse(capture::readRecordingFile(file.path(), {}), bus::SpeedMode::Fm);
    ASSERT_TRUE(whole.timing.worstOf(bus::Parameter::TLow));
    EXPECT_LT(whole.timing.worstOf(bus::Parameter::TLow)->value, 1299);
    bus::CheckOptions timescale;
    timescale.samplePeriod = bus::fromNs(1);
    EXPECT_GT(bus::checkTiming(whole.recording.capture, bus::SpeedMode::Fm, timescale).countOf[bus::indexOf(bus::Parameter::TLow)], 0u);
}

// Pulses under tSP are taken away by a stream as from the whole, whether a part holds one, a
// part's end cuts one, or a part holds none and passes as it was read.
TEST(RecordingPass, AStreamTakesAwayThePulsesTheWholeDoes) {
    BusWriter w;
    for (int i = 0; i < 40; ++i) {
        w.start();
        w.byte(0xA0, true);
        if (i % 3 == 0) {
            w.pulse(true, 20); // an SCL pulse while it is low: a clock without the filter
        }
        if (i % 3 == 1) {
            w.pulse(true, 20); // and one on each line, the second within tSP of the first's end
            w.pulse(false, 20, 30 + i);
        }
        w.byte(i, true);
        w.stop();
    }
    const TempFile file(w.vcd());
    const CaptureAnalysis whole = analyse(capture::readRecordingFile(file.path(), {}), bus::SpeedMode::Fm);
    ASSERT_GT(whole.spikeCount, 10u);
    ASSERT_EQ(whole.transfers.size(), 40u);
    EXPECT_NE(streamed(file.path(), bus::SpeedMode::Sm, 64).events, whole.events); // Sm keeps them
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{64}, std::size_t{333},
                                    std::size_t{1} << 20}) {
        SCOPED_TRACE(chunk);
        for (const bool bits : {true, false}) {
            const Streamed s = streamed(file.path(), bus::SpeedMode::Fm, chunk, {}, bits);
            EXPECT_EQ(s.events, whole.events);
            EXPECT_EQ(s.done.spikeCount, whole.spikeCount);
            expectSameReport(s.done.timing, whole.timing);
        }
    }
}

TEST(RecordingPass, ARecordingTooLongForTheWindowSaysWhereItStoppedAndOpensInPart) {
    const TempFile file(manyTransfers(20));
    const capture::Recording whole = capture::readRecordingFile(file.path(), {});
    const std::size_t limit = 100;
    ASSERT_GT(whole.capture.scl.edges.size(), limit);
    capture::ReadOptions small;
    small.edgeLimit = limit;
    bus::Tick reached = 0;
    try {
        capture::readRecordingFile(file.path(), {}, small);
        FAIL() << "read whole";
    } catch (const capture::TooManyEdges& e) {
        reached = e.reached;
        EXPECT_NE(std::string(e.what()).find("too-many-edges \"100\""), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(reached, whole.capture.scl.edges[limit].at());

    // The first part that fits, and a part in the middle: the lines as the whole has them there.
    struct Case {
        bus::Tick from, to;
    };
    for (const Case& c :
         {Case{INT64_MIN, reached - 1}, Case{300'000'000, 500'000'000}, Case{0, 0}}) {
        SCOPED_TRACE(c.from);
        capture::ReadOptions part = small;
        part.window = {c.from, c.to};
        const capture::Recording r = capture::readRecordingFile(file.path(), {}, part);
        const bus::Tick from = std::max<bus::Tick>(c.from, 0);
        const bus::TwoWireCapture expected = bus::captureWindow(whole.capture, from - 1, c.to);
        EXPECT_EQ(r.capture.scl.initial, expected.scl.initial);
        EXPECT_EQ(r.capture.sda.initial, expected.sda.initial);
        EXPECT_EQ(r.capture.scl.edges, expected.scl.edges);
        EXPECT_EQ(r.capture.sda.edges, expected.sda.edges);
        EXPECT_EQ(r.capture.begin, c.from == INT64_MIN ? 0 : c.from);
        EXPECT_EQ(r.capture.end, c.to);
    }
}

// Channels named by their analyser (D0, D1) rather than SCL and SDA: the busier one is the
// clock, in the window and in a stream alike.
TEST(RecordingPass, UnnamedChannelsAreToldApartByActivity) {
    const BusWriter w = manyTransfersWriter(12);
    const TempFile named(w.vcd());
    const TempFile unnamed(w.vcd("D1", "D0", true));
    const CaptureAnalysis reference = analyse(capture::readRecordingFile(named.path(), {}), std::nullopt);
    const CaptureAnalysis whole = analyse(capture::readRecordingFile(unnamed.path(), {}), std::nullopt);
    EXPECT_EQ(whole.recording.sclName, "D1");
    EXPECT_EQ(whole.recording.sdaName, "D0");
    EXPECT_EQ(whole.events, reference.events);
    for (const std::size_t chunk : {std::size_t{16}, std::size_t{1} << 16}) {
        const Streamed s = streamed(unnamed.path(), std::nullopt, chunk);
        EXPECT_EQ(s.done.recording.sclName, "D1") << chunk;
        EXPECT_EQ(s.events, reference.events) << chunk;
    }
    // Asked for by name, the channels are what was asked.
    const CaptureAnalysis asked = analyse(capture::readRecordingFile(unnamed.path(), {"D0", "D1"}), std::nullopt);
    EXPECT_EQ(asked.recording.sclName, "D0");
}

} // namespace
} // namespace i2c::meres
