// Reads the rich text (RTF) that common word processors write into paragraphs of styled
// runs. No packaged C++ RTF reader exists in Debian, so this one is our own; it knows groups,
// paragraphs, line breaks, tabs, bold, italic, underline, font size, colour, alignment, code
// page bytes and Unicode escapes, and skips every destination it does not show.
#pragma once

#include "i2c/colour.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foprogram {

inline constexpr std::size_t maxRtfBytes = 4 * 1024 * 1024;
inline constexpr int maxRtfDepth = 256;
// Bounds on the work a description gives the viewer: characters, lines (paragraphs and line
// breaks), the code pages built, and the length of a word without a break opportunity (a
// zero-width space is put in after so many units).
inline constexpr std::size_t maxRtfUnits = 400'000;
inline constexpr std::size_t maxRtfLines = 10'000;
inline constexpr std::size_t maxCodePages = 16;
inline constexpr std::size_t maxWordUnits = 64;

struct RtfRun {
    std::u16string text; // tabs as '\t', line breaks as U+2028
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int fontSizeHalfPoints = 24;
    std::optional<i2c::Colour> colour; // 0x00BBGGRR; empty for the default colour
};

enum class RtfAlignment { Left, Centre, Right, Justify };

struct RtfParagraph {
    RtfAlignment alignment = RtfAlignment::Left;
    std::vector<RtfRun> runs;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    bool isRtf = false;      // the input began with "{\rtf"
    bool wellFormed = false; // braces balanced, nothing cut off, no stray binary bytes
};

// Never throws for any input; input beyond maxRtfBytes, or beyond maxRtfUnits characters or
// maxRtfLines lines, is ignored and makes the document not well formed; groups nested deeper
// than maxRtfDepth are skipped.
RtfDocument parseRtf(std::string_view bytes);

// The document's text in UTF-8, paragraphs separated by '\n'.
std::string plainText(const RtfDocument& document);

} // namespace foprogram
