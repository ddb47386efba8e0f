#include "i2c/bus/decoder.h"

#include "i2c/bus/reserved_address.h"

namespace i2c::bus {

void Decoder::step(Tick at, bool scl, bool sda) {
    // Needs the old levels, so it comes before they are overwritten.
    const LineCondition c = conditionOf(scl_, sda_, scl, sda);
    scl_ = scl;
    sda_ = sda;
    switch (c) {
    case LineCondition::SclRise:
        if (busy_) {
            bit(at, sda);
        }
        break;
    case LineCondition::Start:
        startCondition(at);
        break;
    case LineCondition::Stop:
        if (busy_ || underWay_) {
            underWay_ = false;
            events_.push_back({at, 0, EventKind::Stop});
            busy_ = false;
            lastTenBit_ = -1;
            pendingTenBit_ = -1;
        }
        break;
    case LineCondition::SclFall:
    case LineCondition::None:
        break;
    }
}

void Decoder::startCondition(Tick at) {
    // busy_ still tells here whether a transfer was open, which makes this START a repeated one.
    events_.push_back({at, 0, busy_ ? EventKind::RepeatedStart : EventKind::Start});
    underWay_ = false;
    busy_ = true;
    // The SCL rise leading up to a repeated START was already counted as a bit; this drops it.
    // lastTenBit_ is kept for a read header that may follow.
    bits_ = 0;
    byte_ = 0;
    bytesInFrame_ = 0;
    pendingTenBit_ = -1;
}

void Decoder::bit(Tick at, bool value) {
    ++bits_;
    if (bits_ <= 8) {
        byte_ = (byte_ << 1) | (value ? 1 : 0);
        if (bits_ == 8) {
            byteDone(at);
        }
        return;
    }
    events_.push_back({at, 0, value ? EventKind::Nack : EventKind::Ack});
    bits_ = 0;
    byte_ = 0;
}

void Decoder::byteDone(Tick at) {
    const int index = bytesInFrame_++;
    if (pendingTenBit_ >= 0 && index == 1) {
        BusEvent& address = events_[static_cast<std::size_t>(pendingTenBit_)];
        address.value = ((address.value & 0x03) << 8) | byte_;
        address.tenBit = true;
        lastTenBit_ = address.value;
        pendingTenBit_ = -1;
        return;
    }
    if (index > 0) {
        events_.push_back({at, byte_, EventKind::Data, rw_});
        return;
    }
    rw_ = (byte_ & 1) != 0 ? Direction::Read : Direction::Write;
    const int seven = byte_ >> 1;
    const bool tenBitHeader = isTenBitHeader(byte_);
    if (tenBitHeader && rw_ == Direction::Write) {
        pendingTenBit_ = static_cast<std::ptrdiff_t>(events_.size());
    } else if (tenBitHeader && lastTenBit_ >= 0 && (lastTenBit_ >> 8) == (seven & 0x03)) {
        events_.push_back({at, lastTenBit_, EventKind::Address, rw_, true});
        return;
    }
    events_.push_back({at, seven, EventKind::Address, rw_});
}

std::vector<BusEvent> decode(const TwoWireCapture& capture) {
    Decoder decoder(capture.scl.initial, capture.sda.initial);
    // A byte takes nine SCL pulses and yields two events.
    decoder.reserve(capture.scl.edges.size() / 9 + 8);
    bool scl = capture.scl.initial;
    bool sda = capture.sda.initial;
    forEachChange(capture, [&](Tick at, const Edge* c, const Edge* d) {
        if (c != nullptr) {
            scl = c->level;
        }
        if (d != nullptr) {
            sda = d->level;
        }
        decoder.step(at, scl, sda);
    });
    return decoder.take();
}

} // namespace i2c::bus
