// The streamed reading that decode and check use against the whole reading the window uses:
// any bytes, read through the format detection either way, handed on in parts of any size,
// gather to the same lines, instants and names, or fail with the same message at the same line.
// Shared by the differential fuzz target and the normal test suite.
#pragma once

#include "i2c/capture/recording.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace fuzzcheck {

struct Reading {
    bool failed = false;
    i2c::capture::ReadError error;
    i2c::capture::Recording recording;
};

inline Reading readWhole(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    Reading out;
    try {
        out.recording = i2c::capture::readRecording(in, "fuzz", {});
    } catch (const i2c::capture::CaptureError& e) {
        out.failed = true;
        out.error = e.error();
    }
    return out;
}

// The edges of `from` before `before`: a part handed on holds the edges from its settled time on
// too, which stay in the reading for the next part.
inline void appendEdges(i2c::bus::Line& to, const i2c::bus::Line& from,
                        i2c::bus::Tick before = INT64_MAX) {
    for (const i2c::bus::Edge& e : from.edges) {
        if (e.at() < before) {
            to.edges.push_back(e);
        }
    }
}

// The parts handed on gathered into one recording, its lines exchanged where the whole reading
// would exchange them (by activity, which a streamed reading leaves to its caller).
inline Reading readStreamed(std::string_view bytes, std::size_t chunkEdges) {
    std::istringstream in{std::string(bytes)};
    i2c::capture::ReadOptions options;
    options.chunkEdges = chunkEdges;
    i2c::bus::TwoWireCapture gathered;
    i2c::bus::TwoWireCapture part;
    bool anyPart = false;
    options.stream = [&](i2c::bus::TwoWireCapture& read, i2c::bus::Tick settled) {
        i2c::capture::takeEdgesBefore(read, part, settled);
        if (!anyPart) {
            gathered.scl.initial = part.scl.initial;
            gathered.sda.initial = part.sda.initial;
            anyPart = true;
        }
        appendEdges(gathered.scl, part.scl, settled);
        appendEdges(gathered.sda, part.sda, settled);
        return settled;
    };
    Reading out;
    try {
        out.recording = i2c::capture::readRecording(in, "fuzz", {}, options);
    } catch (const i2c::capture::CaptureError& e) {
        out.failed = true;
        out.error = e.error();
        return out;
    }
    i2c::bus::TwoWireCapture& rest = out.recording.capture;
    if (!anyPart) {
        gathered.scl.initial = rest.scl.initial;
        gathered.sda.initial = rest.sda.initial;
    }
    appendEdges(gathered.scl, rest.scl);
    appendEdges(gathered.sda, rest.sda);
    gathered.begin = rest.begin;
    gathered.end = rest.end;
    rest = std::move(gathered);
    if (!out.recording.namedChannels && rest.sda.edges.size() > rest.scl.edges.size()) {
        i2c::capture::swapLines(out.recording);
    }
    return out;
}

inline std::string lineDifference(const char* name, const i2c::bus::Line& whole,
                                  const i2c::bus::Line& streamed) {
    if (whole.initial != streamed.initial) {
        return std::string(name) + ": initial level";
    }
    if (whole.edges.size() != streamed.edges.size()) {
        return std::string(name) + ": " + std::to_string(whole.edges.size()) + " changes whole, " +
               std::to_string(streamed.edges.size()) + " streamed";
    }
    for (std::size_t i = 0; i < whole.edges.size(); ++i) {
        if (!(whole.edges[i] == streamed.edges[i])) {
            return std::string(name) + ": change " + std::to_string(i) + " differs";
        }
    }
    return {};
}

// Empty where the two agree; else what differs. A recording too long to keep whole is not
// compared (the streamed reading has no such limit).
inline std::string streamedDiffersFromWhole(std::string_view bytes, std::size_t chunkEdges) {
    const Reading whole = readWhole(bytes);
    if (whole.failed && whole.error.say == i2c::capture::ReadSay::TooManyEdges) {
        return {};
    }
    const Reading streamed = readStreamed(bytes, chunkEdges);
    if (whole.failed || streamed.failed) {
        if (whole.failed != streamed.failed || whole.error.say != streamed.error.say ||
            whole.error.line != streamed.error.line || whole.error.values != streamed.error.values) {
            return "failure: whole " + (whole.failed ? std::string(readSayKey(whole.error.say)) : "none") +
                   ", streamed " + (streamed.failed ? std::string(readSayKey(streamed.error.say)) : "none");
        }
        return {};
    }
    const i2c::capture::Recording& a = whole.recording;
    const i2c::capture::Recording& b = streamed.recording;
    if (a.channels != b.channels || a.sclName != b.sclName || a.sdaName != b.sdaName ||
        a.format != b.format || a.samplePeriodUs != b.samplePeriodUs) {
        return "channels or names";
    }
    if (a.capture.begin != b.capture.begin || a.capture.end != b.capture.end) {
        return "first or last instant";
    }
    const std::string scl = lineDifference("SCL", a.capture.scl, b.capture.scl);
    return scl.empty() ? lineDifference("SDA", a.capture.sda, b.capture.sda) : scl;
}

} // namespace fuzzcheck
