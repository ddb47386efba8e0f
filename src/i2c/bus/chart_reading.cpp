#include "i2c/bus/chart_reading.h"

#include "i2c/bus/decoder.h"
#include "i2c/bus/edge_model.h"
#include "i2c/bus/frame_table.h"

#include <algorithm>
#include <cmath>

namespace i2c::bus {

namespace {

bool isCondition(const FrameRow& r) { return r.sample == noIndex; }

// The first fall after a time, or `otherwise`.
double fallAfter(const std::vector<Tick>& falls, Tick at, double otherwise) {
    // Strictly later: a fall exactly at the given time is passed over, as fallBefore() does in the
    // other direction.
    const auto f = std::upper_bound(falls.begin(), falls.end(), at);
    return f == falls.end() ? otherwise : toUs(*f);
}

double fallBefore(const std::vector<Tick>& falls, Tick at, double otherwise) {
    const auto f = std::lower_bound(falls.begin(), falls.end(), at);
    return f == falls.begin() ? otherwise : toUs(*(f - 1));
}

} // namespace

std::vector<ChartMark> chartMarks(const ChartLane& scl, const ChartLane& sda) {
    if (scl.trace == nullptr || sda.trace == nullptr || scl.trace->empty() || sda.trace->empty()) {
        return {};
    }
    TwoWireCapture capture;
    capture.scl = lineOfTrace(*scl.trace, scl.lane, scl.sloped);
    capture.sda = lineOfTrace(*sda.trace, sda.lane, sda.sloped);
    capture.end = std::max(fromUs(scl.trace->back().time), fromUs(sda.trace->back().time));
    return captureMarks(capture);
}

std::vector<ChartMark> captureMarks(const TwoWireCapture& capture) {
    const std::vector<Tick> falls = sclFalls(capture);
    const FrameTable table = frameTable(decode(capture), bitSamples(capture), falls, 0);
    const double end = toUs(capture.end);

    std::vector<ChartMark> out;
    out.reserve(table.rows.size());
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const FrameRow& r = table.rows[i];
        const double at = toUs(r.at);
        const double previousEnd = out.empty() ? 0.0 : out.back().to;
        ChartMark m{at, at, at, r.row, r.kind};
        if (!isCondition(r)) {
            m.from = std::max(previousEnd, fallBefore(falls, r.at, previousEnd));
            m.to = fallAfter(falls, r.at, end);
        } else if (r.row == stopRow()) {
            m.from = std::max(previousEnd, std::min(at, fallBefore(falls, r.at, at)));
            m.to = std::min(end, at + (at - m.from));
        } else {
            m.to = fallAfter(falls, r.at, end);
            m.from = std::max(previousEnd, at - (m.to - at));
        }
        // A row never reaches back over the one before it.
        m.from = std::max(m.from, previousEnd);
        m.to = std::max(m.to, m.from);
        out.push_back(std::move(m));
    }
    return out;
}

int markAt(const std::vector<ChartMark>& marks, double time) {
    // Finds the last mark starting at or before the time. On a shared border the later mark wins:
    // with 0 to 3 and 3 to 6, time 3 gives index 1.
    const auto after = std::upper_bound(marks.begin(), marks.end(), time,
                                        [](double t, const ChartMark& m) { return t < m.from; });
    if (after == marks.begin()) {
        return -1;
    }
    const auto m = after - 1;
    return time <= m->to ? static_cast<int>(m - marks.begin()) : -1;
}

// Both searches are strict, so a time standing exactly on a mark moves off it: with marks read at
// 2, 4 and 6, time 4 leads to index 2 forwards and index 0 backwards.
int markBeside(const std::vector<ChartMark>& marks, double time, int step) {
    if (step > 0) {
        const auto next = std::upper_bound(marks.begin(), marks.end(), time,
                                           [](double t, const ChartMark& m) { return t < m.at; });
        return next == marks.end() ? -1 : static_cast<int>(next - marks.begin());
    }
    const auto first = std::lower_bound(marks.begin(), marks.end(), time,
                                        [](const ChartMark& m, double t) { return m.at < t; });
    return first == marks.begin() ? -1 : static_cast<int>(first - marks.begin()) - 1;
}

std::optional<bool> levelAt(const Trace& trace, const LevelPair& lane, double time) {
    if (trace.empty() || time < trace.front().time || time > trace.back().time) {
        return std::nullopt;
    }
    // A stair point's level runs from the previous point's time up to its own.
    const auto p = std::lower_bound(trace.begin(), trace.end(), time,
                                    [](const TracePoint& q, double t) { return q.time < t; });
    const double level = p == trace.end() ? trace.back().level : p->level;
    // A level exactly in the middle reads as 0.
    return level > (lane.low + lane.high) / 2;
}

std::vector<int> rowMarks(const std::vector<ChartMark>& marks, const std::vector<TableRow>& rows) {
    std::vector<int> out(rows.size(), -1);
    std::size_t next = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].at) {
            const int m = markAt(marks, *rows[r].at);
            out[r] = m >= 0 && sameElement(marks[static_cast<std::size_t>(m)].row, rows[r].row) ? m : -1;
            continue;
        }
        // In order: the next mark of the same element, without passing more than one bit's
        // worth of rows the chart does not show.
        for (std::size_t k = next; k < marks.size() && k < next + 12; ++k) {
            if (sameElement(marks[k].row, rows[r].row)) {
                out[r] = static_cast<int>(k);
                next = k + 1;
                break;
            }
        }
    }
    return out;
}

} // namespace i2c::bus
