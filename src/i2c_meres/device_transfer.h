// A recording's transfer as the device layer takes it.
#pragma once

#include "i2c/devices/device_layer.h"
#include "i2c_meres/capture_analysis.h"

namespace i2c::meres {

// `events`: the transfer's own events, from its START or repeated START on; `lines`, where given,
// hold the transfer's edges, from which SCL's longest low time inside it is measured.
devices::BusTransfer busTransfer(const Transfer& t, const std::vector<bus::BusEvent>& events,
                                 const bus::TwoWireCapture* lines = nullptr);
// The longest time `scl` stays low between the two times.
bus::Tick longestLow(const bus::Line& scl, bus::Tick from, bus::Tick to);

// A whole recording read by its parts: the operations (their transfers numbered as the
// analysis's) and what each part holds at the end.
struct DeviceReading {
    std::vector<devices::Operation> operations;
    std::vector<devices::PartState> states;
};
DeviceReading readDevices(const CaptureAnalysis& a, const std::vector<devices::ChosenPart>& parts);

} // namespace i2c::meres
