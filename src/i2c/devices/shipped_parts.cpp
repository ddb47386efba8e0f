#include "i2c/devices/shipped_parts.h"

#include "i2c/devices/part_reader.h"

namespace i2c::devices {

namespace {

std::vector<Part> readShipped() {
    std::vector<Part> out;
    for (const ShippedDescription& d : shippedDescriptions()) {
        PartsRead read = readParts(d.text, std::string(d.file));
        if (auto* parts = std::get_if<std::vector<Part>>(&read)) {
            out.insert(out.end(), parts->begin(), parts->end());
        }
    }
    return out;
}

} // namespace

const std::vector<Part>& shippedParts() {
    // Read once and never changed after.
    static const std::vector<Part> parts = readShipped();
    return parts;
}

const Part* shippedPart(const std::string& name) {
    return findPart(shippedParts(), name);
}

} // namespace i2c::devices
