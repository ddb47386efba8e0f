// A sigrok session's "metadata" entry: what its [device 1] section says of the samples (where
// they are, their rate, width and channels) and who handed it in.
#pragma once

#include "i2c/capture/recording.h"

#include <string>
#include <utility>
#include <vector>

namespace i2c::capture {

struct SessionMetadata {
    std::string capturefile;
    double samplerate = 0;
    unsigned unitsize = 1;
    std::vector<std::string> probes; // the named channels, in the order of their numbers
    std::vector<unsigned> bits;      // each one's bit in a sample: its number less one
    // The channels recorded as voltages: each one's number (its samples are in
    // "analog-1-NUMBER-1", "-2", …) and name.
    std::vector<std::pair<unsigned, std::string>> analog;
    // "student" in the [global] section: who handed the session in (a key of this program's).
    std::string student;
};

// The metadata read from its text; every fault is a CaptureError naming `path`.
SessionMetadata parseSessionMetadata(const std::string& text, const std::string& path);

} // namespace i2c::capture
