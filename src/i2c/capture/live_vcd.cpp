#include "i2c/capture/live_vcd.h"

#include "i2c/capture/vcd_reader.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace i2c::capture {

namespace {

// A line reached the limit: the time of the first change that did not fit.
struct Full {
    bus::Tick at;
};

// The first of `edges` at or after `t`.
std::vector<bus::Edge>::const_iterator firstFrom(const std::vector<bus::Edge>& edges, bus::Tick t) {
    return std::lower_bound(edges.begin(), edges.end(), t,
                            [](const bus::Edge& e, bus::Tick at) { return e.at() < at; });
}

// Appends a chunk's changes before `before` (later than every change `into` holds) up to
// `limit` a line; where one does not fit, the changes from its time on are left out on both
// lines and Full is thrown.
void append(bus::TwoWireCapture& into, const bus::TwoWireCapture& chunk, bus::Tick before,
            bool first, std::size_t limit) {
    if (first) {
        into.scl.initial = chunk.scl.initial;
        into.sda.initial = chunk.sda.initial;
    }
    const std::pair<bus::Line*, const bus::Line*> lines[] = {{&into.scl, &chunk.scl},
                                                             {&into.sda, &chunk.sda}};
    bus::Tick cut = INT64_MAX;
    for (const auto& [line, more] : lines) {
        const auto count =
            static_cast<std::size_t>(firstFrom(more->edges, before) - more->edges.begin());
        const std::size_t room = limit - std::min(limit, line->edges.size());
        if (count > room) {
            cut = std::min(cut, more->edges[room].at());
        }
    }
    for (const auto& [line, more] : lines) {
        line->edges.insert(line->edges.end(), more->edges.begin(),
                           firstFrom(more->edges, std::min(before, cut)));
    }
    if (cut != INT64_MAX) {
        throw Full{cut};
    }
}

// Where a stream that ended early begins and ends: from its first instant (0 for sigrok's) to
// the last one known whole.
void endAt(bus::TwoWireCapture& c, bus::Tick end) {
    c.begin = std::min<bus::Tick>(0, std::min(c.scl.edges.empty() ? 0 : c.scl.edges.front().at(),
                                              c.sda.edges.empty() ? 0 : c.sda.edges.front().at()));
    c.end = std::max({end, c.begin, bus::lastChange(c)});
}

} // namespace

LiveReading readLiveVcd(std::istream& in, const std::string& name, const ChannelChoice& choice,
                        const LiveOptions& live) {
    LiveReading out;
    Recording kept;
    bool known = false;
    bool anyChunk = false;
    bus::Tick settledUntil = 0;
    bus::TwoWireCapture chunk;
    ReadOptions options;
    options.reached = live.reached;
    options.chunkEdges = live.chunkEdges;
    options.started = [&](const Recording& r) {
        kept = withoutChanges(r);
        known = true;
    };
    options.stream = [&](bus::TwoWireCapture& read, bus::Tick settled) {
        takeEdgesBefore(read, chunk, settled);
        append(kept.capture, chunk, settled, !anyChunk, live.edgeLimit);
        anyChunk = true;
        settledUntil = settled;
        return settled;
    };
    try {
        Recording rest = readVcd(in, name, choice, options);
        if (!known) {
            options.started(rest);
        }
        kept.capture.begin = rest.capture.begin;
        kept.capture.end = rest.capture.end;
        append(kept.capture, rest.capture, INT64_MAX, !anyChunk, live.edgeLimit);
    } catch (const Full& full) {
        out.fullAt = full.at;
        endAt(kept.capture, full.at);
    } catch (const CaptureError& e) {
        out.error = e.error();
        endAt(kept.capture, settledUntil);
    }
    if (known) {
        out.recording = std::move(kept);
    }
    return out;
}

} // namespace i2c::capture
