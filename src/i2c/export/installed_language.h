// Which language the interface is installed in, for what is chosen by language rather than
// translated: the signs of numbers, a picture or a description that has its own version.
// Shared by the window and the command line.
#pragma once

#include <QString>

namespace i2c::ui {

// Whether a language other than Hungarian (the language the texts are written in) is installed.
bool translating();

// A file's own version in the installed language: "i2c_topologia.rtf" becomes
// "i2c_topologia.en.rtf" and "topology" "topology.en" in English; in Hungarian the name itself.
QString localisedFileName(const QString& name);

} // namespace i2c::ui
