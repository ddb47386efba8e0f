#include "i2c/bus/decoder.h"

#include "bus_script.h"

#include <gtest/gtest.h>

namespace i2c::bus {
namespace {

using test::BusScript;
using K = EventKind;

// Events without their times, for comparing whole sequences.
struct Seen {
    K kind;
    int value = 0;
    // The defaults let a table write {K::Ack} alone. They also demand that such events carry value
    // 0, Write and no 10-bit flag, even after a read address.
    Direction rw = Direction::Write;
    bool tenBit = false;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Lets a failed comparison print readable events: 10-bit address 677 read shows as its kind
// number, then ":677R/10".
std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << static_cast<int>(s.kind) << ':' << s.value << (s.rw == Direction::Read ? 'R' : 'W')
              << (s.tenBit ? "/10" : "");
}

std::vector<Seen> seen(const TwoWireCapture& c) {
    std::vector<Seen> out;
    for (const BusEvent& e : decode(c)) {
        out.push_back({e.kind, e.value, e.rw, e.tenBit});
    }
    return out;
}

constexpr Direction W = Direction::Write;
constexpr Direction R = Direction::Read;

TEST(Decoder, TableOfSmallCaptures) {
    struct Case {
        const char* name;
        TwoWireCapture capture;
        std::vector<Seen> expected;
    };
    const Case cases[] = {
        {"start and stop with no bits", BusScript().start().stop().capture(),
         {{K::Start}, {K::Stop}}},
        {"a stop inside a byte",
         BusScript().start().bit(true).bit(false).bit(true).stop().capture(),
         {{K::Start}, {K::Stop}}},
        {"write with acknowledge",
         BusScript().start().byte(0x50 << 1).byte(0x3C, true).stop().capture(),
         {{K::Start}, {K::Address, 0x50, W}, {K::Ack}, {K::Data, 0x3C, W}, {K::Nack}, {K::Stop}}},
        {"repeated start turns to reading",
         BusScript().start().byte(0x50 << 1).byte(0x00).repeatedStart().byte((0x50 << 1) | 1)
             .byte(0xFF, true).stop().capture(),
         {{K::Start}, {K::Address, 0x50, W}, {K::Ack}, {K::Data, 0, W}, {K::Ack}, {K::RepeatedStart},
          {K::Address, 0x50, R}, {K::Ack}, {K::Data, 0xFF, R}, {K::Nack}, {K::Stop}}},
        {"10-bit address 677 written, then read after a repeated start",
         BusScript().start().byte(0xF0 | (2 << 1)).byte(0xA5).byte(0x11).repeatedStart()
             .byte(0xF0 | (2 << 1) | 1).byte(0x22, true).stop().capture(),
         {{K::Start}, {K::Address, 677, W, true}, {K::Ack}, {K::Ack}, {K::Data, 0x11, W}, {K::Ack},
          {K::RepeatedStart}, {K::Address, 677, R, true}, {K::Ack}, {K::Data, 0x22, R}, {K::Nack},
          {K::Stop}}},
        {"a 10-bit header with no second byte stays a 7-bit reserved address",
         BusScript().start().byte(0xF2, true).stop().capture(),
         {{K::Start}, {K::Address, 0x79, W}, {K::Nack}, {K::Stop}}},
        {"1111 1XX is a device ID, not a 10-bit header: its next byte is data",
         BusScript().start().byte(0xF8).byte(0xA5).stop().capture(),
         {{K::Start}, {K::Address, 0x7C, W}, {K::Ack}, {K::Data, 0xA5, W}, {K::Ack}, {K::Stop}}},
        {"1111 0XX is a 10-bit header whatever its two address bits",
         BusScript().start().byte(0xF6).byte(0x01).stop().capture(),
         {{K::Start}, {K::Address, 0x301, W, true}, {K::Ack}, {K::Ack}, {K::Stop}}},
        {"a read header after a STOP does not continue the 10-bit address written before it",
         BusScript().start().byte(0xF0 | (2 << 1)).byte(0xA5).stop().start().byte(0xF0 | (2 << 1) | 1)
             .byte(0x22, true).stop().capture(),
         {{K::Start}, {K::Address, 677, W, true}, {K::Ack}, {K::Ack}, {K::Stop}, {K::Start},
          {K::Address, 0x7A, R}, {K::Ack}, {K::Data, 0x22, R}, {K::Nack}, {K::Stop}}},
        {"bits before the first start are ignored",
         BusScript().scl(false).wait(2500).bit(false).bit(true).stop().start().byte(0x10).stop().capture(),
         {{K::Start}, {K::Address, 8, W}, {K::Ack}, {K::Stop}}},
        {"begun inside a transfer: its bits cannot be placed, its stop ends it",
         BusScript().sdaLowAtStart().scl(false).wait(2500).bit(false).bit(false).stop().start().byte(0x10).stop().capture(),
         {{K::Stop}, {K::Start}, {K::Address, 8, W}, {K::Ack}, {K::Stop}}},
        {"begun inside a transfer and a start comes first",
         BusScript().sdaLowAtStart().scl(false).wait(2500).bit(false).repeatedStart().byte(0x10).stop().capture(),
         {{K::Start}, {K::Address, 8, W}, {K::Ack}, {K::Stop}}},
        {"a start in the middle of a byte begins a new address",
         BusScript().start().bit(true).bit(true).repeatedStart().byte(0x20).stop().capture(),
         {{K::Start}, {K::RepeatedStart}, {K::Address, 0x10, W}, {K::Ack}, {K::Stop}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seen(c.capture), c.expected) << c.name;
    }
}

TEST(Decoder, ChangesAtOneInstantAreAppliedTogether) {
    // SCL rises while SDA falls: the rise samples the new SDA (a 0 bit), no START.
    BusScript a;
    // Seven 1 bits make address 0x7F and leave SDA high, so the sda(true) that follows adds no
    // edge.
    a.start().bit(true).bit(true).bit(true).bit(true).bit(true).bit(true).bit(true);
    a.sda(true).wait(2500).both(true, false).wait(5000).scl(false).wait(2500).bit(false).stop();
    EXPECT_EQ(seen(a.capture()),
              (std::vector<Seen>{{K::Start}, {K::Address, 0x7F, W}, {K::Ack}, {K::Stop}}));

    // SCL falls while SDA rises: no STOP.
    BusScript b;
    b.start().bit(false).bit(false).bit(false).bit(false).bit(false).bit(false).bit(true);
    // The eighth bit is sampled as 0 (write) at the rise. Taken one at a time, SDA rising before
    // SCL fell would look like a STOP.
    b.sda(false).wait(2500).scl(true).wait(5000).both(false, true).wait(2500).bit(false).stop();
    EXPECT_EQ(seen(b.capture()),
              (std::vector<Seen>{{K::Start}, {K::Address, 0x01, W}, {K::Ack}, {K::Stop}}));
}

TEST(Decoder, EventTimes) {
    BusScript s(5000);
    s.start();
    const Tick startAt = 0;
    s.byte(0x20);
    s.stop();
    const std::vector<BusEvent> events = decode(s.capture());
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].at, startAt);
    // The eighth SCL rise: START (5 µs), first half low (2.5 µs), then 10 µs a bit.
    EXPECT_EQ(events[1].at, fromNs(5000 + 2500 + 2500 + 7 * 10000));
    // The acknowledge is sampled one bit period after the address completes: 80 µs, then 90 µs.
    EXPECT_EQ(events[2].at, events[1].at + fromNs(10000));
}

TEST(Decoder, StreamingGivesTheSameEvents) {
    const TwoWireCapture c = BusScript().start().byte(0xA0).byte(0x55).stop().capture();
    Decoder d(c.scl.initial, c.sda.initial);
    // Both start high to match the script's idle bus. A null edge keeps the line's last level, so
    // at the START, where just SDA changes, SCL is still passed as high.
    bool scl = true;
    bool sda = true;
    forEachChange(c, [&](Tick at, const Edge* e1, const Edge* e2) {
        scl = e1 != nullptr ? e1->level : scl;
        sda = e2 != nullptr ? e2->level : sda;
        d.step(at, scl, sda);
    });
    EXPECT_EQ(d.events(), decode(c));
}

} // namespace
} // namespace i2c::bus
