/*
 * Turns a line's edges into chart points, either exactly or reduced to a few points per pixel
 * column. Both ways find their starting level by binary search and then walk edges and colour
 * spans forward together, so edges and spans must be in time order. The reduced way hands over to
 * the exact one when there are few changes. A point's level holds from the previous point's time,
 * so a stretch is written when it ends.
 */
#include "i2c/bus/line_trace.h"

#include <algorithm>

namespace i2c::bus {

namespace {

// The element colours in time order, read forwards only.
class ColourWalk {
public:
    explicit ColourWalk(const std::vector<ElementSpan>& spans) : spans_(spans) {}

    // Times must not decrease from call to call, as the position never moves back.
    Colour at(Tick t) {
        if (spans_.empty()) {
            return useSeriesColour;
        }
        while (s_ + 1 < spans_.size() && spans_[s_ + 1].begin <= t) {
            ++s_;
        }
        return colourOf(spans_[s_].kind);
    }
    // After at(t) this lies later than t, unless the fallback is returned.
    Tick nextBegin(Tick fallback) const { return s_ + 1 < spans_.size() ? spans_[s_ + 1].begin : fallback; }

private:
    const std::vector<ElementSpan>& spans_;
    std::size_t s_ = 0;
};

// The first edge after `from`, and the level up to it.
std::size_t firstAfter(const Line& line, Tick from, bool& level) {
    // A change exactly at `from` counts as done: with edges at 10 and 20, `from` = 10 gives index
    // 1 and the level set at 10.
    const auto it = std::upper_bound(line.edges.begin(), line.edges.end(), from,
                                     [](Tick t, const Edge& e) { return t < e.at(); });
    const auto i = static_cast<std::size_t>(it - line.edges.begin());
    level = i == 0 ? line.initial : line.edges[i - 1].level;
    return i;
}

} // namespace

Trace colouredTrace(const Line& line, const LevelPair& lane, const std::vector<ElementSpan>& spans, Tick from,
                    Tick to) {
    Trace out;
    ColourWalk colours(spans);
    bool level = true;
    std::size_t e = firstAfter(line, from, level);
    Tick at = from;
    Colour colour = colours.at(at);
    out.push_back({toUs(from), lane.of(level), colour});
    // Up to the next boundary, a change of the line or the start of the next element, the
    // level and the colour stay.
    while (at < to) {
        const Tick edgeAt = e < line.edges.size() ? line.edges[e].at() : to;
        const Tick next = std::min({edgeAt, colours.nextBegin(to), to});
        // Written before the level is updated: a low line rising at 40 in a view of 0 to 100 gives
        // low at 0, low at 40 and high at 100.
        out.push_back({toUs(next), lane.of(level), colour});
        // Takes every edge at this instant, so the last one's level counts and the next boundary
        // is later.
        for (; e < line.edges.size() && line.edges[e].at() == next; ++e) {
            level = line.edges[e].level;
        }
        at = next;
        colour = colours.at(at);
    }
    return out;
}

Trace decimatedTrace(const Line& line, const LevelPair& lane, const std::vector<ElementSpan>& spans, Tick from,
                     Tick to, int columns) {
    if (columns <= 0 || to <= from) {
        return colouredTrace(line, lane, spans, from, to);
    }
    bool level = true;
    std::size_t e = firstAfter(line, from, level);
    const auto end = std::upper_bound(line.edges.begin() + static_cast<std::ptrdiff_t>(e), line.edges.end(), to,
                                      [](Tick t, const Edge& x) { return t < x.at(); });
    // For 800 columns, up to 1600 changes are still drawn exactly.
    if (end - (line.edges.begin() + static_cast<std::ptrdiff_t>(e)) <= 2 * columns) {
        return colouredTrace(line, lane, spans, from, to);
    }
    Trace out;
    out.reserve(static_cast<std::size_t>(columns) * 3 + 2);
    ColourWalk colours(spans);
    const double width = static_cast<double>(to - from) / columns;
    out.push_back({toUs(from), lane.of(level), colours.at(from)});
    for (int c = 0; c < columns; ++c) {
        const Tick begin = from + static_cast<Tick>(width * c);
        // Neighbouring columns use the same formula for their shared bound, so no edge falls
        // between them; the last ends at `to` despite rounding. A span of 1000 in 3 columns splits
        // at 333 and 666.
        const Tick stop = c + 1 == columns ? to : from + static_cast<Tick>(width * (c + 1));
        const Colour colour = colours.at(begin);
        std::size_t changes = 0;
        const bool before = level;
        Tick firstChange = 0;
        for (; e < line.edges.size() && line.edges[e].at() < stop; ++e) {
            if (changes++ == 0) {
                firstChange = line.edges[e].at();
            }
            level = line.edges[e].level;
        }
        // A quiet column needs no point, since the next point written carries the unchanged level
        // across it.
        if (changes == 0) {
            continue;
        }
        if (changes == 1) {
            out.push_back({toUs(firstChange), lane.of(before), colour});
            continue;
        }
        // Both levels within one column: a stroke over the whole lane where it begins.
        out.push_back({toUs(begin), lane.of(before), colour});
        // Starting low, two changes give low, high, low and three give low, high, high, all at one
        // time: the stroke covers both levels and ends on the level the column leaves.
        out.push_back({toUs(begin), lane.of(!before), colour});
        out.push_back({toUs(begin), lane.of(level), colour});
    }
    out.push_back({toUs(to), lane.of(level), colours.at(to)});
    return out;
}

} // namespace i2c::bus
