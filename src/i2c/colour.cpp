#include "i2c/colour.h"

#include <algorithm>
#include <cmath>

namespace i2c {

namespace {

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Colour c) {
    return 0.2126 * linear(redOf(c)) + 0.7152 * linear(greenOf(c)) + 0.0722 * linear(blueOf(c));
}

} // namespace

double contrastRatio(Colour a, Colour b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour readableOn(Colour background) {
    constexpr Colour black = 0x000000;
    constexpr Colour white = 0xFFFFFF;
    return contrastRatio(background, white) > contrastRatio(background, black) ? white : black;
}

} // namespace i2c
