// How the timing chart describes itself in a saved file.
#pragma once

#include "i2c/export_label.h"
#include "i2c_idozites/timing_scene.h"

namespace i2c::idozites {

ExportLabel timingLabel(const TimingSettings& settings);

} // namespace i2c::idozites
