// How the packet charts describe themselves in a saved file, in the user's language (the file name
// they propose stays the same in every language).
#pragma once

#include "i2c/export_label.h"

#include <QString>

#include "i2c_acsszim/composite_frame.h"
#include "i2c_acsszim/simplified_frames.h"

namespace i2c {

// The frame type's name in the installed language ("Master adó (cím 7 bit)").
QString packetTypeName(PacketType type);

ExportLabel simplifiedLabel(PacketType type, const SimplifiedInputs& inputs);
ExportLabel packetLabel(const PacketSettings& settings);

} // namespace i2c
