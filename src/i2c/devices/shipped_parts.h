// The parts the program ships, compiled in: the practice makes its tasks from them, so that a
// seed gives the same task on every machine whatever the user added to their own folder.
#pragma once

#include "i2c/devices/part.h"

#include <string_view>
#include <vector>

namespace i2c::devices {

struct ShippedDescription {
    std::string_view file;
    std::string_view text;
};

// The texts of resources/devices/*.json as built.
const std::vector<ShippedDescription>& shippedDescriptions();

// Every shipped part, read through the description reader; a description the reader refused
// leaves its parts out (the description tests keep every shipped file loading).
const std::vector<Part>& shippedParts();

// The shipped part of that name or alias; none where there is none.
const Part* shippedPart(const std::string& name);

} // namespace i2c::devices
