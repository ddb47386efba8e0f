// The drawn bus's timing in the user's language: its verdict, which the lines themselves may
// decide before any timing. Shared by the timing page and the command line.
#pragma once

#include "i2c_idozites/timing_scene.h"

#include <QString>

namespace i2c::idozites {

QString sceneVerdictText(const TimingScene& scene);

} // namespace i2c::idozites
