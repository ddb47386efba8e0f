// What the live fuzz target asks of any bytes as a capture's output arriving in pieces, cut off
// or not: the live reading keeps what it can, never more changes a line than it is allowed, in
// time order, within its end. Shared with the normal test suite, which runs the corpus through it.
#pragma once

#include "i2c/bus/decoder.h"
#include "i2c/capture/byte_feed.h"
#include "i2c/capture/live_vcd.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string_view>

namespace fuzzcheck {

// False where the reading broke one of its promises.
inline bool liveReadingHolds(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return true;
    }
    // The last bytes choose the pieces, the limits and whether the source ended well; the rest
    // is the output (so that the VCD seeds stay VCDs).
    const std::uint8_t* choice = data + size - 3;
    const std::size_t piece = 1 + choice[0] % 97;
    i2c::capture::LiveOptions options;
    options.edgeLimit = 1 + choice[1] % 64;
    options.chunkEdges = 1 + choice[2] % 16;
    const bool whole = (choice[0] & 0x80) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size - 3);
    i2c::capture::ByteFeed feed;
    for (std::size_t at = 0; at < text.size(); at += piece) {
        feed.push(text.substr(at, piece));
    }
    feed.close(whole);
    std::istream in(&feed);
    const i2c::capture::LiveReading r = i2c::capture::readLiveVcd(in, "fuzz.vcd", {}, options);
    if (!r.recording) {
        return true;
    }
    const i2c::bus::TwoWireCapture& c = r.recording->capture;
    for (const i2c::bus::Line* line : {&c.scl, &c.sda}) {
        const auto earlier = [](const i2c::bus::Edge& a, const i2c::bus::Edge& b) {
            return a.at() < b.at();
        };
        if (line->edges.size() > options.edgeLimit ||
            !std::is_sorted(line->edges.begin(), line->edges.end(), earlier) ||
            (!line->edges.empty() &&
             (line->edges.back().at() > c.end || line->edges.front().at() < c.begin)) ||
            (r.fullAt && !line->edges.empty() && line->edges.back().at() >= *r.fullAt)) {
            return false;
        }
    }
    i2c::bus::decode(c);
    return true;
}

} // namespace fuzzcheck
