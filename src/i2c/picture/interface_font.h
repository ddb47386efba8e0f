// The interface font: Tahoma 8 point (11 pixels high), from the system or from the copy that
// Debian's wine fonts carry; DejaVu Sans where neither is there. Pictures a file holds are
// drawn in it too.
#pragma once

#include <QFont>

namespace i2c::ui {

QFont interfaceFont();

// The bold of an interface font. Wine's Tahoma has no bold face of its own, and Qt's thickened
// regular face loses the double acute of "ő" and "ű" at the interface's size ("Küldendo"):
// bold text is drawn in DejaVu Sans Condensed Bold then, of the same design and about Tahoma
// Bold's width, where it is installed.
QFont boldOf(QFont font);

} // namespace i2c::ui
