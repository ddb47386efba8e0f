/*
 * Pairs the decoder's events with the SDA levels sampled at SCL rises and turns them into table
 * rows and colour spans. One cursor moves forward through the samples, and an event takes as many
 * of them as it has bits, so events, samples and falls must come from the same capture and be in
 * time order. A bit's row stands at its SCL rise, while its colour starts at the SCL fall before
 * it. Cutting a time window out of a capture is a separate job at the end.
 */
#include "i2c/bus/frame_table.h"

#include <algorithm>
#include <numeric>

namespace i2c::bus {

std::vector<BitSample> bitSamples(const TwoWireCapture& capture) {
    std::vector<BitSample> out;
    out.reserve(capture.scl.edges.size() / 2 + 1);
    bool sda = capture.sda.initial;
    forEachChange(capture, [&](Tick at, const Edge* c, const Edge* d) {
        // SDA is updated before the rise is recorded, so when both lines change at one instant the
        // sample holds the new SDA level.
        if (d != nullptr) {
            sda = d->level;
        }
        if (c != nullptr && c->level) {
            out.push_back({at, sda});
        }
    });
    return out;
}

std::vector<Tick> sclFalls(const TwoWireCapture& capture) {
    std::vector<Tick> out;
    out.reserve(capture.scl.edges.size() / 2 + 1);
    for (const Edge& e : capture.scl.edges) {
        if (!e.level) {
            out.push_back(e.at());
        }
    }
    return out;
}

namespace {

class Tabulator {
public:
    // Samples and falls are kept by reference and must outlive the object.
    Tabulator(const std::vector<BitSample>& samples, const std::vector<Tick>& falls, Tick idleAfterStop, bool keepRows)
        : samples_(samples), falls_(falls), idleAfterStop_(idleAfterStop), keepRows_(keepRows) {}

    void add(const BusEvent& e, std::size_t index) {
        event_ = index;
        switch (e.kind) {
        case EventKind::Start:
        case EventKind::RepeatedStart:
            pulsesBefore(e.at, e.kind == EventKind::RepeatedStart);
            // A START colours SDA from its own instant; a repeated START already from the SCL fall
            // that opens its clock.
            condition(e.at, e.kind == EventKind::Start ? startRow() : repeatedStartRow(),
                      e.kind == EventKind::Start ? e.at : fallBefore(e.at));
            secondAddressByte_ = false;
            break;
        case EventKind::Stop:
            pulsesBefore(e.at, true);
            condition(e.at, stopRow(), fallBefore(e.at), ElementKind::Stop);
            span(e.at + idleAfterStop_, ElementKind::Idle);
            secondAddressByte_ = false;
            break;
        case EventKind::Address:
            address(e);
            break;
        case EventKind::Data:
            // Bits arrive most significant first, so the row numbers run from 8 down to 1.
            bits(8, [&](int i, bool bit) { return std::pair{dataBitRow(e.rw, 8 - i, bit), ElementKind::Data}; });
            break;
        case EventKind::Ack:
        case EventKind::Nack:
            bits(1, [&](int, bool bit) { return std::pair{ackRow(bit), ElementKind::Ack}; });
            if (secondAddressByte_) {
                // The second byte of a 10-bit address has no event of its own.
                secondAddressByte_ = false;
                // These eight rows carry the index of the acknowledge event before them, as event_
                // is unchanged.
                bits(8, [&](int i, bool bit) {
                    return std::pair{addressBitRow(Direction::Write, 8 - i, bit), ElementKind::Address};
                });
            }
            break;
        }
    }

    FrameTable finish() {
        // With no condition left to own a rise, all remaining samples become plain pulses. The
        // tables are moved out, so this is the last call.
        pulsesBefore(INT64_MAX, false);
        return {std::move(rows_), std::move(spans_)};
    }

private:
    void address(const BusEvent& e) {
        if (!e.tenBit) {
            bits(8, [&](int i, bool bit) {
                return i < 7 ? std::pair{addressBitRow(e.rw, 7 - i, bit), ElementKind::Address}
                             : std::pair{readWriteRow(e.rw), ElementKind::ReadWrite};
            });
            return;
        }
        // Five prefix bits come first, then address bits 10 (i = 5) and 9 (i = 6), then the
        // read/write bit; bits 8 to 1 follow in the second byte.
        bits(8, [&](int i, bool bit) {
            if (i < 5) {
                return std::pair{fixedBitRow(bit), ElementKind::AddressPrefix};
            }
            return i < 7 ? std::pair{addressBitRow(e.rw, 10 - (i - 5), bit), ElementKind::Address}
                         : std::pair{readWriteRow(e.rw), ElementKind::ReadWrite};
        });
        // Only a write is followed by the low address byte; the flag makes the next acknowledge
        // take it from the samples.
        secondAddressByte_ = e.rw == Direction::Write;
    }

    void push(FrameRow row) {
        // Kept up to date even when rows are dropped, because condition() needs it to place spans.
        lastRowAt_ = row.at;
        if (keepRows_) {
            rows_.push_back(std::move(row));
        }
    }

    // The last fall strictly before `at`, or `at` itself when there is none. With falls at 10 and
    // 20, 20 gives 10 and 25 gives 20.
    Tick fallBefore(Tick at) const {
        const auto it = std::lower_bound(falls_.begin(), falls_.end(), at);
        return it == falls_.begin() ? at : *(it - 1);
    }

    void span(Tick begin, ElementKind kind) {
        if (spans_.empty()) {
            spans_.push_back({0, ElementKind::Idle});
        }
        ElementSpan& last = spans_.back();
        // Keeps the begins strictly ascending: a span at the same begin replaces the last one's
        // kind, one of the same kind extends it, and one that begins earlier is ignored.
        if (begin == last.begin) {
            last.kind = kind;
        } else if (begin > last.begin && kind != last.kind) {
            spans_.push_back({begin, kind});
        }
    }

    void condition(Tick at, BitRow row, Tick spanBegin, ElementKind kind = ElementKind::Start) {
        // A STOP straight after a START (a bus clear's) has no clock of its own: its colour
        // begins halfway between them.
        if (lastRowAt_ >= 0 && !spans_.empty() && spanBegin <= spans_.back().begin) {
            // For example, with a START at 1000, a STOP at 1400 and the last SCL fall before 1000,
            // the STOP's colour begins at 1200.
            spanBegin = std::midpoint(lastRowAt_, at);
        }
        push({at, std::move(row), kind, noIndex, event_});
        span(spanBegin, kind);
    }

    template <class RowOf>
    void bits(int count, RowOf rowOf) {
        // A recording that ends inside a byte gives only the rows it has samples for.
        for (int i = 0; i < count && next_ < samples_.size(); ++i, ++next_) {
            const BitSample& s = samples_[next_];
            auto [row, kind] = rowOf(i, s.sda);
            push({s.at, std::move(row), kind, next_, event_});
            span(fallBefore(s.at), kind);
        }
    }

    // SCL pulses that belong to no byte, such as a bus clear's before its START. The rise just
    // before a repeated START or a STOP is that condition's own and makes no row.
    void pulsesBefore(Tick at, bool conditionHasClock) {
        std::size_t end = next_;
        while (end < samples_.size() && samples_[end].at < at) {
            ++end;
        }
        // With next_ at 4 and samples 4 to 6 before `at`, a condition with a clock makes rows of 4
        // and 5 only; the cursor still moves on to 7, so sample 6 is not taken for a data bit.
        const std::size_t last = conditionHasClock && end > next_ ? end - 1 : end;
        for (; next_ < last; ++next_) {
            const BitSample& s = samples_[next_];
            push({s.at, sclPulseRow(s.sda), ElementKind::Plain, next_, noIndex});
            span(fallBefore(s.at), ElementKind::Plain);
        }
        next_ = end;
    }

    const std::vector<BitSample>& samples_;
    const std::vector<Tick>& falls_;
    Tick idleAfterStop_;
    bool keepRows_;
    Tick lastRowAt_ = -1;
    std::size_t next_ = 0;
    std::size_t event_ = noIndex;
    bool secondAddressByte_ = false;
    std::vector<FrameRow> rows_;
    std::vector<ElementSpan> spans_;
};

} // namespace

FrameTable frameTable(const std::vector<BusEvent>& events, const std::vector<BitSample>& samples,
                      const std::vector<Tick>& falls, Tick idleAfterStop, bool keepRows) {
    Tabulator t(samples, falls, idleAfterStop, keepRows);
    for (std::size_t i = 0; i < events.size(); ++i) {
        t.add(events[i], i);
    }
    FrameTable out = t.finish();
    // Without any row no span was made; this keeps the rule that the first span begins at 0.
    if (out.spans.empty()) {
        out.spans.push_back({0, ElementKind::Idle});
    }
    return out;
}

} // namespace i2c::bus

namespace i2c::bus {

namespace {

Line lineWindow(const Line& line, Tick from, Tick to) {
    // Changes after `from` and up to and including `to` are kept; one exactly at `from` goes into
    // the initial level. With edges at 10, 20 and 30, the window 10 to 30 keeps 20 and 30 and
    // starts at the level set at 10.
    const auto first = std::upper_bound(line.edges.begin(), line.edges.end(), from,
                                        [](Tick t, const Edge& e) { return t < e.at(); });
    const auto last = std::upper_bound(first, line.edges.end(), to, [](Tick t, const Edge& e) { return t < e.at(); });
    Line out;
    out.initial = first == line.edges.begin() ? line.initial : (first - 1)->level;
    out.edges.assign(first, last);
    return out;
}

} // namespace

TwoWireCapture captureWindow(const TwoWireCapture& capture, Tick from, Tick to) {
    TwoWireCapture out;
    out.scl = lineWindow(capture.scl, from, to);
    out.sda = lineWindow(capture.sda, from, to);
    out.end = to;
    return out;
}

} // namespace i2c::bus
