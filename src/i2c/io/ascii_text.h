// Text for files whose standard is ASCII (a VCD): accented letters lose their accents
// ("Adásvétel" → "Adasvetel"), µ becomes u, other characters that ASCII lacks are dropped.
#pragma once

#include <QString>

namespace i2c::io {

QString asciiText(const QString& text);

} // namespace i2c::io
