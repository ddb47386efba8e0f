// Colours as the window system stores them: 0x00BBGGRR, blue in the high byte.
#pragma once

#include <cstdint>

namespace i2c {

using Colour = std::uint32_t;

// A point carrying this marker is painted in its series' own colour.
inline constexpr Colour useSeriesColour = 0x20000000;

constexpr Colour rgbColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Colour{red} | (Colour{green} << 8) | (Colour{blue} << 16);
}
constexpr std::uint8_t redOf(Colour c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t greenOf(Colour c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t blueOf(Colour c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

// Fixed colours of the window and its charts.
inline constexpr Colour windowBackground = 0xC8D0D4;
inline constexpr Colour readOnlyFieldBackground = 0xFFF9F4;
inline constexpr Colour clockSeriesColour = 0x935620;
inline constexpr Colour sampleSeriesColour = 0x000000;
inline constexpr Colour patternSeriesColour = 0xB78709;

// The contrast of two colours as the web's accessibility guidelines measure it (1 to 21; text
// wants 4.5 at least), and black or white, whichever reads better on a background.
double contrastRatio(Colour a, Colour b);
Colour readableOn(Colour background);

} // namespace i2c
