// How the timing chart describes itself in a saved file, in the user's language (the file
// name it proposes stays the same in every language).
#pragma once

#include "i2c/export_label.h"
#include "i2c_idozites/timing_scene.h"

namespace i2c::idozites {

ExportLabel timingLabel(const TimingSettings& settings);

} // namespace i2c::idozites
