// Conversion of the window system's 0x00BBGGRR colours to Qt colours.
#pragma once

#include "i2c/colour.h"

#include <QColor>

namespace i2c::ui {

inline QColor toQColor(Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

} // namespace i2c::ui
