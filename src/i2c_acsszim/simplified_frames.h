// The six fixed frames of the simplified view, built from a half-bit time grid: the master's
// and the slave's drive of SDA, the resulting SDA line and SCL, for the given BIN texts and
// acknowledge choices.
#pragma once

#include "i2c_acsszim/frame_traces.h"
#include "i2c_acsszim/packet_type.h"

#include <string>
#include <string_view>

namespace i2c {

// Acknowledge groups: item 0 is "ACK", anything else "NACK". R/W groups: item 1 is "W",
// anything else "R".
struct SimplifiedInputs {
    std::string addressBin;    // "000 1000" or "00 0000 0000"
    std::string firstDataBin;  // the only byte, or the first transfer's byte
    std::string secondDataBin; // the second transfer's byte (transmitter/receiver frames)
    int ackItem = 1;           // the only acknowledge group, or ack1 of the 7-bit combined tab
    int ack2Item = 1;          // ack2 of the 7-bit combined tab
    int rw1Item = 1;           // rw1 of the 7-bit combined tab
    int rw2Item = 0;           // rw2 of the 7-bit combined tab
};

FrameTraces buildSimplifiedFrame(PacketType type, const SimplifiedInputs& inputs);

// The fixed end of a frame's time axis: 54, 54, 104, 75, 104 or 125.
double simplifiedFrameEnd(PacketType type);

} // namespace i2c
