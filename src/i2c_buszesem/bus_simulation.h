// Runs masters and slaves on one open-drain bus until every device is idle: each reacts to
// the lines at the instants they change, and the bus records every drive and both lines.
#pragma once

#include "i2c_buszesem/bus_devices.h"

#include <cstdint>
#include <vector>

namespace i2c::buszesem {

// One rise of SCL: the level of SDA read there and the devices that put it there (bit i for
// device i: those pulling SDA low when it reads 0, those sending when it reads 1).
struct Sample {
    Tick at = 0;
    bool sda = true;
    std::uint32_t by = 0;
};

struct BusRecording {
    std::vector<bus::TwoWireCapture> drives; // masters first, then slaves
    bus::TwoWireCapture lines;
    std::vector<Sample> samples;
    bool settled = true; // false when the run was cut short (a device that never rests)
};

// Devices are taken by reference so that their outcome can be read afterwards. The record
// ends `tail` after the last change.
BusRecording simulate(std::vector<Master>& masters, std::vector<Slave>& slaves, Tick tail);

} // namespace i2c::buszesem
