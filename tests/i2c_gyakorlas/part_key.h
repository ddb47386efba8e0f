// The key of a task about a part checked against the device layer itself (the frames handed to
// it as a recording would be) and against the part's rule worked by hand.
#pragma once

#include "i2c_gyakorlas/exercise.h"

namespace i2c::gyakorlas {

void expectKeyOfThePart(const Task& task);

} // namespace i2c::gyakorlas
