// The colour legend's word for each protocol element, in the user's language: the one place
// these captions are kept.
#pragma once

#include "i2c/element_kind.h"

#include <QString>

namespace i2c::ui {

// "start", "cím", "adat", "R/W", "ACK/NACK", "busz tétlen/vár", "stop"; empty for the kinds a
// legend does not show.
QString legendCaption(ElementKind kind);

} // namespace i2c::ui
