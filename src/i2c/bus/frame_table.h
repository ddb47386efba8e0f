// The bit table of a capture, read off the decoder's events and the bits sampled at every SCL
// rise: each bit of an address or data byte, its acknowledge, START, repeated START, STOP, and
// any SCL pulse that belongs to no byte; and from where on SDA belongs to which protocol
// element (for its colours).
#pragma once

#include "i2c/bit_rows.h"
#include "i2c/bus/decoder.h"
#include "i2c/element_kind.h"

#include <cstddef>
#include <vector>

namespace i2c::bus {

// One rise of SCL and the level of SDA read there.
struct BitSample {
    Tick at = 0;
    bool sda = true;
};

std::vector<BitSample> bitSamples(const TwoWireCapture& capture);
// The times at which SCL falls.
std::vector<Tick> sclFalls(const TwoWireCapture& capture);

inline constexpr std::size_t noIndex = static_cast<std::size_t>(-1);

struct FrameRow {
    Tick at = 0;
    BitRow row;
    ElementKind kind = ElementKind::Plain;
    std::size_t sample = noIndex; // the bit's sample, for bits and pulses
    std::size_t event = noIndex;  // the event the row belongs to
};

// From `begin` on, SDA belongs to this element.
struct ElementSpan {
    Tick begin = 0;
    ElementKind kind = ElementKind::Idle;
};

struct FrameTable {
    std::vector<FrameRow> rows;
    std::vector<ElementSpan> spans; // begins strictly ascending, the first at 0
};

// `idleAfterStop`: how long after a STOP its colour lasts before the bus is idle again. Without
// `keepRows` only the spans are made (a long recording's rows would not fit in memory).
FrameTable frameTable(const std::vector<BusEvent>& events, const std::vector<BitSample>& samples,
                      const std::vector<Tick>& falls, Tick idleAfterStop, bool keepRows = true);

// The part of a capture between two times, its lines starting at their levels at `from`.
TwoWireCapture captureWindow(const TwoWireCapture& capture, Tick from, Tick to);

} // namespace i2c::bus
