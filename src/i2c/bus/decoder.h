// Reads the two lines as a sampling logic analyser does: START, repeated START and STOP, the
// address and data bytes with their direction, and every acknowledge, each with its time.
#pragma once

#include "i2c/bit_rows.h"
#include "i2c/bus/edge_model.h"

#include <cstdint>
#include <vector>

namespace i2c::bus {

enum class EventKind : std::uint8_t { Start, RepeatedStart, Stop, Address, Data, Ack, Nack };

// 16 bytes, so that the events of a long recording stay compact.
struct BusEvent {
    Tick at = 0;
    int value = 0; // the 7-bit or 10-bit address, or the data byte
    EventKind kind = EventKind::Start;
    Direction rw = Direction::Write;
    bool tenBit = false;

    friend bool operator==(const BusEvent&, const BusEvent&) = default;
};

// What the lines do at one instant, all their changes there applied together.
enum class LineCondition { None, SclRise, SclFall, Start, Stop };

// An SCL rise samples SDA and so wins over a START or STOP in the same sample; START and STOP
// need SCL high before and after.
constexpr LineCondition conditionOf(bool sclBefore, bool sdaBefore, bool scl, bool sda) {
    if (!sclBefore && scl) {
        return LineCondition::SclRise;
    }
    if (sclBefore && !scl) {
        return LineCondition::SclFall;
    }
    if (sclBefore && scl && sdaBefore != sda) {
        return sda ? LineCondition::Stop : LineCondition::Start;
    }
    return LineCondition::None;
}

// Streaming: hand it the levels after every instant of change. Anything before the first
// START is ignored; a byte is reported after its eighth bit, its acknowledge after the ninth;
// the first byte after a START or repeated START is the address, 10-bit when it is 11110xx W
// and a second byte follows (the event stands at the first byte and takes the full address
// when the second arrives). A 11110xx R byte after a repeated START continues the 10-bit
// address written before it in the same transfer.
class Decoder {
public:
    // SDA low before anything happens: a transfer is under way whose START came earlier. Its
    // bits cannot be placed in their bytes, but the STOP that ends it is reported.
    explicit Decoder(bool scl = true, bool sda = true) : scl_(scl), sda_(sda), underWay_(!sda) {}

    void step(Tick at, bool scl, bool sda);
    void reserve(std::size_t events) { events_.reserve(events); }
    const std::vector<BusEvent>& events() const { return events_; }
    std::vector<BusEvent> take() { return std::move(events_); }
    // Hands every event that can no longer change to `out` (in order) and forgets it: all but a
    // 10-bit address waiting for its second byte and what followed it.
    template <class Out>
    void takeSettled(Out&& out) {
        const std::size_t settled = pendingTenBit_ >= 0 ? static_cast<std::size_t>(pendingTenBit_) : events_.size();
        for (std::size_t i = 0; i < settled; ++i) {
            out(events_[i]);
        }
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(settled));
        if (pendingTenBit_ >= 0) {
            pendingTenBit_ = 0;
        }
    }

private:
    void startCondition(Tick at);
    void bit(Tick at, bool value);
    void byteDone(Tick at);

    bool scl_, sda_;
    bool busy_ = false;
    bool underWay_ = false; // in a transfer begun before the first instant
    int bits_ = 0;
    int byte_ = 0;
    int bytesInFrame_ = 0;        // bytes since the last START or repeated START
    Direction rw_ = Direction::Write;
    std::ptrdiff_t pendingTenBit_ = -1; // the address event waiting for its second byte
    int lastTenBit_ = -1;         // the 10-bit address written in this transfer
    std::vector<BusEvent> events_;
};

std::vector<BusEvent> decode(const TwoWireCapture& capture);

} // namespace i2c::bus
