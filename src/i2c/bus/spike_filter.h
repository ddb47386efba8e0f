// The input filter of a bus device: a pulse on SCL or SDA shorter than tSP is not seen at all
// (Fast-mode and Fast-mode Plus 50 ns, Hs and UFm 10 ns; Standard-mode asks for none).
// Recordings are read through it before they are decoded and checked.
#pragma once

#include "i2c/bus/edge_model.h"
#include "i2c/bus/speed_mode.h"

#include <array>
#include <cstddef>
#include <vector>

namespace i2c::bus {

// tSP of a mode; 0 where the mode has no filter.
Tick spikeLimit(SpeedMode mode);
// The longest tSP of any mode: a pulse narrower is a spike in some mode.
Tick widestSpikeLimit();

struct Spike {
    Tick at = 0;    // where the pulse begins
    bool scl = false;
    Tick width = 0;
    friend bool operator==(const Spike&, const Spike&) = default;
};

// Streaming: hand it the capture a part at a time; it gives back each part's changes without
// the pulses shorter than its limit, and lists the pulses (up to maxListed; all are counted).
// A pulse is as wide as it is where it leaves its level and comes back: from its first edge's
// begin to its second edge's end (for edges read from a voltage, at the threshold the line's
// level must not cross; for changes without a width, between the two changes).
class SpikeFilter {
public:
    explicit SpikeFilter(Tick shortest, std::size_t maxListed = 1000) : shortest_(shortest), maxListed_(maxListed) {}

    Tick shortest() const { return shortest_; }
    // The changes of `part` before `upTo`, less the pulses; those that begin at or after
    // `countFrom` are listed and counted (the ones before were, when their part was passed).
    // A pulse is decided by its second edge, which must lie in `part` when it is within the
    // limit of the first: `part` holds at least the limit's length of changes after upTo.
    TwoWireCapture pass(const TwoWireCapture& part, Tick upTo, Tick countFrom = INT64_MIN);
    // Whether `part` holds no pulse before `upTo` (nor the end of one taken before): passing it
    // would give its changes unchanged, and a caller may take them as they are, without a copy.
    bool leavesAsItIs(const TwoWireCapture& part, Tick upTo) const;
    // The same into `out`, whose storage is used again: a recording passed a part at a time
    // does not allocate (and return to the system) a part's worth of memory for each.
    void pass(const TwoWireCapture& part, Tick upTo, Tick countFrom, TwoWireCapture& out);

    const std::vector<Spike>& spikes() const { return spikes_; }
    std::size_t count() const { return count_[0] + count_[1]; }
    std::size_t count(bool scl) const { return count_[scl ? 0 : 1]; }

private:
    void passLine(const Line& in, Line& out, bool scl, Tick upTo, Tick countFrom);

    Tick shortest_;
    std::size_t maxListed_;
    std::vector<Spike> spikes_;
    std::array<std::size_t, 2> count_{}; // SCL's, SDA's
    // Per line (SCL, SDA): the second edge of the last pulse taken away; a part that begins
    // with it (its first edge already dropped) does not pass it on.
    std::array<Tick, 2> taken_{INT64_MIN, INT64_MIN};
};

// The whole capture less its pulses shorter than `shortest`.
TwoWireCapture withoutSpikes(const TwoWireCapture& capture, SpikeFilter& filter);

} // namespace i2c::bus
