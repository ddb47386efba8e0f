#include "i2c/bus/spike_filter.h"

#include <algorithm>

namespace i2c::bus {

Tick spikeLimit(SpeedMode mode) {
    switch (mode) {
    case SpeedMode::Sm:
        return 0;
    case SpeedMode::Fm:
    case SpeedMode::FmPlus:
        return fromNs(50);
    case SpeedMode::Hs:
    case SpeedMode::UFm:
        return fromNs(10);
    }
    return 0;
}

Tick widestSpikeLimit() {
    Tick widest = 0;
    for (const SpeedMode mode : allSpeedModes) {
        widest = std::max(widest, spikeLimit(mode));
    }
    return widest;
}

namespace {

// The width of the pulse edges i and i + 1 make: where the line leaves its level to where it is
// back.
Tick pulseWidth(const std::vector<Edge>& e, std::size_t i) {
    return e[i + 1].end() - e[i].begin;
}

} // namespace

void SpikeFilter::passLine(const Line& in, Line& out, bool scl, Tick upTo, Tick countFrom) {
    const std::vector<Edge>& e = in.edges;
    Tick& taken = taken_[scl ? 0 : 1];
    out.initial = in.initial;
    out.edges.clear();
    std::size_t i = 0;
    if (!e.empty() && e.front().at() == taken) {
        // The pulse this edge ends was taken away with its first edge: the level before it holds.
        out.initial = e.front().level;
        i = 1;
    }
    out.edges.reserve(e.size() - i);
    for (; i < e.size() && e[i].at() < upTo; ++i) {
        const bool pulse = shortest_ > 0 && i + 1 < e.size() && pulseWidth(e, i) < shortest_;
        if (!pulse) {
            out.edges.push_back(e[i]);
            continue;
        }
        if (e[i].at() >= countFrom) {
            ++count_[scl ? 0 : 1];
            if (spikes_.size() < maxListed_) {
                spikes_.push_back({e[i].begin, scl, pulseWidth(e, i)});
            }
        }
        taken = e[i + 1].at();
        ++i; // its second edge goes with it
    }
}

bool SpikeFilter::leavesAsItIs(const TwoWireCapture& part, Tick upTo) const {
    const auto lineClean = [&](const Line& line, Tick taken) {
        const std::vector<Edge>& e = line.edges;
        if (!e.empty() && e.front().at() == taken) {
            return false;
        }
        for (std::size_t i = 0; i + 1 < e.size() && e[i].at() < upTo; ++i) {
            if (pulseWidth(e, i) < shortest_) {
                return false;
            }
        }
        return true;
    };
    return shortest_ <= 0 || (lineClean(part.scl, taken_[0]) && lineClean(part.sda, taken_[1]));
}

TwoWireCapture SpikeFilter::pass(const TwoWireCapture& part, Tick upTo, Tick countFrom) {
    TwoWireCapture out;
    pass(part, upTo, countFrom, out);
    return out;
}

void SpikeFilter::pass(const TwoWireCapture& part, Tick upTo, Tick countFrom, TwoWireCapture& out) {
    out.begin = part.begin;
    out.end = part.end;
    passLine(part.scl, out.scl, true, upTo, countFrom);
    passLine(part.sda, out.sda, false, upTo, countFrom);
}

TwoWireCapture withoutSpikes(const TwoWireCapture& capture, SpikeFilter& filter) {
    // The largest instant as upTo keeps the end of the capture from being cut off.
    return filter.pass(capture, INT64_MAX);
}

} // namespace i2c::bus
