// The drawn bus's timing in the user's language: its verdict, which the lines themselves may
// decide before any timing, the faults of the lines, the notes beside the picture. Shared by the timing page and the command line.
#pragma once

#include "i2c_idozites/timing_scene.h"

#include <QString>

namespace i2c::idozites {

QString sceneVerdictText(const TimingScene& scene);
// "VOL: az alacsony szint 0,9 V (legfeljebb 0,4 V)", …
QString lineFaultText(const LineFault& fault);
QString sceneNoteText(const SceneNote& note);
QString slowedClockText(const SlowedClock& clock);

} // namespace i2c::idozites
