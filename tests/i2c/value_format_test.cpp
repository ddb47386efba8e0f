/*
 * Checks how bus values turn into text and pictures: hexadecimal and spaced binary strings, single
 * hex digits, a decoded character, and the stair trace drawn from a binary string. Most cases are
 * tables of input and expected output, so the accepted range of each kind can be read from them.
 * The last test chains the steps: a number becomes its pattern text, the text becomes a trace, and
 * levelsOf strips the trace down to its levels.
 */
#include "i2c/value_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace i2c {
namespace {

struct FormatCase {
    ValueKind kind;
    std::int32_t value;
    const char* hex;
    const char* bin;
};

TEST(ValueFormat, DisplayTextsByKind) {
    const std::vector<FormatCase> cases = {
        {ValueKind::Address7, 8, "08h", "000 1000"},
        {ValueKind::Address7, 119, "77h", "111 0111"},
        {ValueKind::Address7, 127, "77h", "111 0111"},   // typed, not yet clamped
        {ValueKind::Address7, 5, "05h", "000 0101"},     // below the field's minimum
        {ValueKind::Address7, -1, "77h", "111 0111"},    // negative reads as a huge unsigned
        {ValueKind::Byte, 0, "00h", "0000 0000"},
        {ValueKind::Byte, 65, "41h", "0100 0001"},
        {ValueKind::Byte, 165, "A5h", "1010 0101"},
        {ValueKind::Byte, 245, "F5h", "1111 0101"},
        {ValueKind::Byte, 300, "FFh", "1111 1111"},
        {ValueKind::Byte, -5, "FFh", "1111 1111"},
        {ValueKind::Byte, std::numeric_limits<std::int32_t>::min(), "FFh", "1111 1111"},
        {ValueKind::Address10, 0, "000h", "00 0000 0000"},
        {ValueKind::Address10, 512, "200h", "10 0000 0000"},
        {ValueKind::Address10, 677, "2A5h", "10 1010 0101"},
        {ValueKind::Address10, 1023, "3FFh", "11 1111 1111"},
        {ValueKind::Address10, 5000, "3FFh", "11 1111 1111"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.value);
        // Both texts must come from the same limited value, so 300 as a byte gives FFh together
        // with eight ones.
        EXPECT_EQ(formatValue(c.kind, c.value), (ValueTexts{c.hex, c.bin}));
    }
    EXPECT_EQ(formatAddress7(8), formatValue(ValueKind::Address7, 8));
    EXPECT_EQ(formatByte(165), formatValue(ValueKind::Byte, 165));
    EXPECT_EQ(formatAddress10(512), formatValue(ValueKind::Address10, 512));
}

TEST(ValueFormat, PatternLimitsSevenBitAddressAt127) {
    // A seven-bit address is limited to 127 for the pattern but to 119 for display, so 125 stays
    // 7Dh here and becomes 77h through formatValue below.
    EXPECT_EQ(formatPatternValue(ValueKind::Address7, 125), (ValueTexts{"7Dh", "111 1101"}));
    EXPECT_EQ(formatPatternValue(ValueKind::Address7, 127), (ValueTexts{"7Fh", "111 1111"}));
    EXPECT_EQ(formatPatternValue(ValueKind::Address7, 128), (ValueTexts{"7Fh", "111 1111"}));
    EXPECT_EQ(formatValue(ValueKind::Address7, 125), (ValueTexts{"77h", "111 0111"}));
    EXPECT_EQ(formatPatternValue(ValueKind::Byte, -3), (ValueTexts{"FFh", "1111 1111"}));
}

TEST(ValueFormat, HexDigits) {
    const std::string expected = "0123456789ABCDEF";
    for (int n = 0; n < 16; ++n) {
        EXPECT_EQ(hexDigit(n), expected[static_cast<std::size_t>(n)]);
    }
}

TEST(ValueFormat, AsciiDecodesLowByteInCodePage1250) {
    // Just the low byte counts: 300 is 0x12C, so 0x2C gives a comma. A low byte of zero gives
    // empty text, which is why 256 behaves like 0.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, ""},        {65, "A"},        {300, ","},        {245, "ő"},
        {213, "Ő"},     {251, "ű"},       {219, "Ű"},        {225, "á"},
        {138, "Š"},     {128, "€"},       {256, ""},         {-1, "˙"},
        {1, "\x01"},    {127, "\x7f"},    {0x81, "\xc2\x81"}, // unassigned: same code point
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(asciiText(value), text);
    }
}

TEST(ValueFormat, BitsSkipSeparators) {
    // Bits come out most significant first and the space takes no place, so the one in 000 1000
    // lands at index 3.
    EXPECT_EQ(bitsOf("000 1000"), (std::vector<bool>{0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(bitsOf("10 0000 0001").size(), 10u);
}

std::vector<double> levelsOf(const Trace& trace) {
    std::vector<double> levels;
    for (const TracePoint& p : trace) {
        levels.push_back(p.level);
    }
    return levels;
}

TEST(BitPattern, PointsRepeatTheFirstBitThenOnePerCell) {
    constexpr double L = 0.1;
    constexpr double H = 0.9;
    struct Case {
        ValueKind kind;
        std::int32_t value;
        std::vector<double> levels;
    };
    // Each list is one longer than the bit count because the first bit appears twice: 128 is 1000
    // 0000, hence two high levels and seven low ones.
    const std::vector<Case> cases = {
        {ValueKind::Address7, 8, {L, L, L, L, H, L, L, L}},
        {ValueKind::Address7, 119, {H, H, H, H, L, H, H, H}},
        {ValueKind::Address7, 125, {H, H, H, H, H, H, L, H}},
        {ValueKind::Address10, 1023, std::vector<double>(11, H)},
        {ValueKind::Address10, 0, std::vector<double>(11, L)},
        {ValueKind::Byte, 128, {H, H, L, L, L, L, L, L, L}},
        {ValueKind::Byte, 1, {L, L, L, L, L, L, L, L, H}},
        {ValueKind::Byte, -7, std::vector<double>(9, H)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Trace trace = patternTrace(formatPatternValue(c.kind, c.value).bin);
        EXPECT_EQ(levelsOf(trace), c.levels);
        for (std::size_t i = 0; i < trace.size(); ++i) {
            // Exact comparison works because the times are whole numbers counted from 0.
            EXPECT_EQ(trace[i].time, static_cast<double>(i));
            EXPECT_EQ(trace[i].colour, useSeriesColour);
        }
    }
}

} // namespace
} // namespace i2c
