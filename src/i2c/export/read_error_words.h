// Why a recording cannot be read, in the user's language: "run.vcd, 3. sor: …". The file's
// name and the text it stumbled on are the user's and pass as they are.
#pragma once

#include "i2c/capture/recording.h"

#include <QString>

namespace i2c::ui {

QString readErrorText(const capture::ReadError& error);

} // namespace i2c::ui
