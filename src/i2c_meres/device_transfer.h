// A recording's transfer as the device layer takes it.
#pragma once

#include "i2c/devices/device_layer.h"
#include "i2c_meres/capture_analysis.h"

namespace i2c::meres {

// `events`: the transfer's own events, from its START or repeated START on.
devices::BusTransfer busTransfer(const Transfer& t, const std::vector<bus::BusEvent>& events);

} // namespace i2c::meres
