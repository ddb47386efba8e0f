// A VCD read as a capture process writes it (sigrok-cli's output, through a ByteFeed): its edges
// kept as they settle, so that a stream that breaks off or goes wrong still leaves the recording
// up to there, and the reading ends, its rest unread, once a line holds as many changes as the
// window keeps.
#pragma once

#include "i2c/capture/recording.h"

#include <functional>
#include <istream>
#include <optional>
#include <string>

namespace i2c::capture {

struct LiveOptions {
    // The time the recording has come to, as its blocks arrive.
    std::function<void(bus::Tick)> reached;
    std::size_t edgeLimit = maxEdges;              // the most changes a line keeps
    std::size_t chunkEdges = std::size_t{1} << 14; // kept a chunk at a time
};

struct LiveReading {
    // What was read: everything, or up to the fault or the limit. Empty where the header was
    // not read whole (nothing is known of its channels).
    std::optional<Recording> recording;
    std::optional<ReadError> error;  // why the stream could not be read on
    std::optional<bus::Tick> fullAt; // a line was full: the first change left out
};

LiveReading readLiveVcd(std::istream& in, const std::string& name, const ChannelChoice& choice,
                        const LiveOptions& options = {});

} // namespace i2c::capture
