// The cells of each simplified frame's format strip.
#pragma once

#include "i2c/ui/frame_strip.h"
#include "i2c_acsszim/packet_type.h"

#include <vector>

namespace i2c::acsszim {

// For the 7-bit transmitter/receiver frame, readFirst picks the read-then-write strip.
std::vector<ui::StripCell> stripCells(PacketType type, bool readFirst = false);

} // namespace i2c::acsszim
