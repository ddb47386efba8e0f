// The decoded row under a chart's lanes: what the bus says, one annotation for each condition,
// address, byte and acknowledge, spanning its bits, read from the chart's own rows.
#pragma once

#include "i2c/bus/chart_reading.h"

#include <cstdint>
#include <vector>

namespace i2c::bus {

enum class AnnotationKind : std::uint8_t {
    Start,
    RepeatedStart,
    Stop,
    Address,      // a 7-bit address, or a whole 10-bit one (tenBit) on its second byte or its read
                  // header
    TenBitHeader, // 11110xx with R/W: `value` holds the two address bits it carries
    Data,
    Ack,
    Nack,
    StartByte,  // 0000 0001, which wakes slow receivers
    MasterCode, // 0000 1xxx before High-speed mode; `value` the whole byte
    Pec,        // the SMBus packet error code
};

struct Annotation {
    double from = 0;
    double to = 0;
    AnnotationKind what = AnnotationKind::Start;
    int value = 0;
    Direction rw = Direction::Write;
    bool tenBit = false;
    ElementKind kind = ElementKind::Plain; // whose colour it takes
    // A 7-bit address told as the byte on the bus (the address and its R/W bit: A1h for 50h R).
    bool busByte = false;

    friend bool operator==(const Annotation&, const Annotation&) = default;
};

struct AnnotationOptions {
    // The last data byte before each STOP is the packet error code (an SMBus transfer with PEC).
    bool pecBeforeStop = false;
    // 7-bit addresses told as the byte on the bus (Annotation::busByte), as the student reads a
    // datasheet's "A0h/A1h"; 10-bit addresses stay as they are.
    bool addressByte = false;
};

// A byte cut short by a condition, and the clock pulses of a bus clear, get no annotation: the
// row tells only what the lines show whole.
std::vector<Annotation> annotationsOf(const std::vector<ChartMark>& marks,
                                      AnnotationOptions options = {});

} // namespace i2c::bus
