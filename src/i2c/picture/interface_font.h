// The interface font: Tahoma 8 point (11 pixels high), from the system or from the copy that
// Debian's wine fonts carry; DejaVu Sans where neither is there. Pictures a file holds are
// drawn in it too.
#pragma once

#include <QFont>

namespace i2c::ui {

QFont interfaceFont();

} // namespace i2c::ui
