// A capture read as it streams in: fed from another thread in pieces of any size it reads as the
// file does; cut off, malformed or too long, it keeps what came before and says why.
#include "i2c/capture/byte_feed.h"
#include "i2c/capture/live_vcd.h"
#include "i2c/capture/vcd_reader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace i2c::capture {
namespace {

// sigrok-cli's output: a header, then an instant a line, both wires changing in a pattern. With
// `sdaBusy` SDA changes at every instant, written after SCL's change at the same instant.
std::string sigrokVcd(int instants, bool sdaBusy = false) {
    std::string out =
        "$date today $end\n$version libsigrok 0.5.2 $end\n$comment\n  Acquisition with 2/8 "
        "channels at 1 MHz\n$end\n$timescale 1 us $end\n$scope module libsigrok $end\n"
        "$var wire 1 ! SCL $end\n$var wire 1 \" SDA $end\n$upscope $end\n$enddefinitions $end\n"
        "#0 1! 1\"\n";
    const char* busy = sdaBusy ? "\"" : "!";
    const char* rare = sdaBusy ? "!" : "\"";
    for (int i = 1; i <= instants; ++i) {
        const std::string busyChange = std::string(i % 2 == 0 ? " 1" : " 0") + busy;
        const std::string rareChange =
            i % 5 == 0 ? std::string(i % 10 == 0 ? " 1" : " 0") + rare : "";
        out += "#" + std::to_string(i * 3) +
               (sdaBusy ? rareChange + busyChange : busyChange + rareChange) + "\n";
    }
    return out + "#" + std::to_string(instants * 3 + 7) + "\n";
}

Recording whole(const std::string& text) {
    std::istringstream in(text);
    return readVcd(in, "rogzites.vcd", {});
}

// Pushes `text` in pieces of `piece` bytes from a thread of its own, as a process's output comes,
// then ends the source.
LiveReading fed(const std::string& text, std::size_t piece, bool whole,
                const LiveOptions& options = {}, std::vector<bus::Tick>* reached = nullptr) {
    ByteFeed feed;
    std::thread source([&] {
        for (std::size_t at = 0; at < text.size(); at += piece) {
            feed.push(std::string_view(text).substr(at, piece));
        }
        feed.close(whole);
    });
    std::istream in(&feed);
    LiveOptions o = options;
    if (reached != nullptr) {
        o.reached = [reached](bus::Tick t) { reached->push_back(t); };
    }
    LiveReading r = readLiveVcd(in, "rogzites.vcd", {}, o);
    source.join();
    return r;
}

void expectSameLines(const bus::TwoWireCapture& got, const bus::TwoWireCapture& want) {
    EXPECT_EQ(got.scl.initial, want.scl.initial);
    EXPECT_EQ(got.sda.initial, want.sda.initial);
    EXPECT_EQ(got.scl.edges, want.scl.edges);
    EXPECT_EQ(got.sda.edges, want.sda.edges);
    EXPECT_EQ(got.begin, want.begin);
    EXPECT_EQ(got.end, want.end);
}

// Kept a chunk at a time, whichever line fills a chunk first: every change once, in order.
TEST(LiveVcd, ChunksKeepEveryChangeOnce) {
    for (const bool sdaBusy : {false, true}) {
        const std::string text = sigrokVcd(20000, sdaBusy);
        const Recording file = whole(text);
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
            SCOPED_TRACE(std::to_string(chunk) + (sdaBusy ? ", SDA busy" : ", SCL busy"));
            LiveOptions options;
            options.chunkEdges = chunk;
            const LiveReading live = fed(text, 4096, true, options);
            ASSERT_TRUE(live.recording.has_value());
            expectSameLines(live.recording->capture, file.capture);
        }
    }
}

TEST(LiveVcd, FedInPiecesOfAnySizeItReadsAsTheFileDoes) {
    const std::string text = sigrokVcd(100000);
    const Recording file = whole(text);
    ASSERT_GT(file.capture.scl.edges.size(), 90000u);
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{7}, std::size_t{4096}, std::size_t{100000}, text.size()}) {
        SCOPED_TRACE(piece);
        std::vector<bus::Tick> reached;
        const LiveReading live = fed(text, piece, true, {}, piece >= 4096 ? &reached : nullptr);
        ASSERT_TRUE(live.recording.has_value());
        EXPECT_FALSE(live.error.has_value());
        EXPECT_FALSE(live.fullAt.has_value());
        expectSameLines(live.recording->capture, file.capture);
        EXPECT_EQ(live.recording->sclName, "SCL");
        EXPECT_EQ(live.recording->sdaName, "SDA");
        EXPECT_EQ(live.recording->channels, file.channels);
        EXPECT_DOUBLE_EQ(live.recording->samplePeriodUs, 1.0);
        if (piece >= 4096) {
            // The time read so far, told as the blocks came, ends at the recording's end.
            ASSERT_GT(reached.size(), 1u);
            EXPECT_TRUE(std::is_sorted(reached.begin(), reached.end()));
            EXPECT_EQ(reached.back(), file.capture.end);
        }
    }
}

// `want`'s changes before `dropped`, ending at `end`.
bus::TwoWireCapture before(const bus::TwoWireCapture& want, bus::Tick dropped, bus::Tick end) {
    bus::TwoWireCapture c = want;
    for (bus::Line* line : {&c.scl, &c.sda}) {
        std::erase_if(line->edges, [dropped](const bus::Edge& e) { return e.at() >= dropped; });
    }
    c.end = end;
    return c;
}

TEST(LiveVcd, AStreamCutInALineKeepsTheLinesBeforeIt) {
    // "#30003" cut after "#300" would be an instant long past; "0!" cut to "0" a change of no wire.
    const std::string text = sigrokVcd(20000);
    for (const std::string cutAfter : {"\n#300", "\n#30003 0"}) {
        SCOPED_TRACE(cutAfter);
        const std::size_t at = text.find("\n#30003 ") + cutAfter.size();
        const LiveReading live = fed(text.substr(0, at), 4096, false);
        ASSERT_TRUE(live.recording.has_value());
        EXPECT_FALSE(live.error.has_value()) << readSayKey(live.error->say);
        // The last whole line is the instant 30 000 µs.
        const bus::Tick last = 30000 * bus::ticksPerUs;
        expectSameLines(live.recording->capture, before(whole(text).capture, last + 1, last));
    }
}

TEST(LiveVcd, MalformedOutputKeepsWhatSettledBeforeItAndSaysWhere) {
    std::string text = sigrokVcd(20000);
    const std::size_t fault = text.find("\n#45000 ") + 1;
    text.insert(fault, "#45000 ?garbage\n");
    const auto line = static_cast<std::size_t>(
                          std::count(text.begin(), text.begin() + static_cast<long>(fault), '\n')) +
                      1;
    LiveOptions options;
    options.chunkEdges = 64;
    const LiveReading live = fed(text, 1000, true, options);
    ASSERT_TRUE(live.error.has_value());
    EXPECT_EQ(live.error->say, ReadSay::ValueChangeInvalid);
    EXPECT_EQ(live.error->line, line);
    ASSERT_TRUE(live.recording.has_value());
    const bus::TwoWireCapture& got = live.recording->capture;
    // Every change before the fault's instant.
    EXPECT_EQ(got.end, 45000 * bus::ticksPerUs);
    expectSameLines(got, before(whole(sigrokVcd(20000)).capture, got.end, got.end));
}

TEST(LiveVcd, AFullLineEndsTheReadingAtItsFirstChangeLeftOut) {
    const std::string text = sigrokVcd(20000);
    const Recording file = whole(text);
    for (const std::size_t limit : {std::size_t{10}, std::size_t{5000}, std::size_t{19999}}) {
        SCOPED_TRACE(limit);
        LiveOptions options;
        options.edgeLimit = limit;
        options.chunkEdges = 1000;
        const LiveReading live = fed(text, 4096, true, options);
        ASSERT_TRUE(live.fullAt.has_value());
        EXPECT_FALSE(live.error.has_value());
        // SCL, the busier line, fills first: its change number limit + 1 is left out.
        EXPECT_EQ(*live.fullAt, file.capture.scl.edges[limit].at());
        ASSERT_TRUE(live.recording.has_value());
        EXPECT_EQ(live.recording->capture.scl.edges.size(), limit);
        expectSameLines(live.recording->capture, before(file.capture, *live.fullAt, *live.fullAt));
    }
}

TEST(LiveVcd, AHeaderCutOffIsAnErrorWithNoRecording) {
    const std::string text = sigrokVcd(10);
    const LiveReading live = fed(text.substr(0, text.find("$enddefinitions")), 16, false);
    EXPECT_FALSE(live.recording.has_value());
    ASSERT_TRUE(live.error.has_value());
    EXPECT_EQ(live.error->say, ReadSay::HeaderNotEnded);
    const LiveReading nothing = fed("", 16, true);
    EXPECT_FALSE(nothing.recording.has_value());
    ASSERT_TRUE(nothing.error.has_value());
    EXPECT_EQ(nothing.error->say, ReadSay::NotVcd);
}

TEST(ByteFeed, AnAbandonedFeedDropsWhatComesAndEnds) {
    ByteFeed feed;
    feed.push("#1 1!\n#2");
    EXPECT_EQ(feed.waiting(), 8u);
    feed.abandon();
    feed.push("more\n");
    EXPECT_EQ(feed.waiting(), 0u);
    std::istream in(&feed);
    std::string word;
    EXPECT_FALSE(in >> word);
}

} // namespace
} // namespace i2c::capture
