#include "i2c/bus/reference_levels.h"

#include <tuple>

namespace i2c::bus {

namespace {

constexpr Colour referenceColour = 0x808080;
constexpr Colour thresholdColour = 0xA06020;

} // namespace

std::vector<ReferenceLine> referenceLines(const std::string& lane, const VoltageLane& place,
                                          double vdd, double fromUs, double toUs) {
    const std::tuple<const char*, double, Colour> levels[] = {{" VDD", 1.0, referenceColour},
                                                              {" VIH", 0.7, thresholdColour},
                                                              {" VIL", 0.3, thresholdColour}};
    std::vector<ReferenceLine> out;
    for (const auto& [name, fraction, colour] : levels) {
        const double level = place.base + fraction * vdd * place.scale;
        out.push_back(
            {lane + name, level, colour, {{fromUs, level, colour}, {toUs, level, colour}}});
    }
    return out;
}

} // namespace i2c::bus
