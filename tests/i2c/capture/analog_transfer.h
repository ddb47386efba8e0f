// What the tests of the voltage readers share: a short transfer whose lines they write as
// voltages, and its events compared without their times.
#pragma once

#include "../bus/bus_script.h"
#include "i2c/bus/decoder.h"

#include <vector>

namespace i2c::capture::test {

// A write of one byte after the address, its last byte answered NACK, at 100 kbit/s.
inline bus::TwoWireCapture analogTransfer() {
    return bus::test::BusScript(5000)
        .wait(3000)
        .start()
        .byte(0xA0)
        .byte(0x3C, true)
        .stop()
        .wait(3000)
        .capture();
}

inline std::vector<bus::BusEvent> withoutTimes(std::vector<bus::BusEvent> events) {
    for (bus::BusEvent& e : events) {
        e.at = 0;
    }
    return events;
}

} // namespace i2c::capture::test
