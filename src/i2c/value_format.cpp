/*
 * Turns addresses and data bytes into hex and grouped binary text, and turns binary text back into
 * bits and a small stepped trace. A value is first cut to the limit of its kind, then written out
 * digit by digit from one layout record, so both texts show the same number. The way back starts
 * from the binary text alone, so its grouping must stay something the bit reader can skip.
 */
#include "i2c/value_format.h"

#include "i2c/code_page.h"
#include "i2c/levels.h"

#include <array>

namespace i2c {

namespace {

// The two limits differ only for a 7-bit address: 120 displays as 77h (119) but keeps its own
// bits, 111 1000, in a pattern.
struct KindLayout {
    std::uint32_t displayLimit;
    std::uint32_t patternLimit;
    int hexDigits;
    std::array<int, 3> binGroups; // from the most significant group; 0 ends the list
};

KindLayout layoutOf(ValueKind kind) {
    switch (kind) {
    case ValueKind::Address7:
        return {119, 127, 2, {3, 4, 0}};
    case ValueKind::Byte:
        return {255, 255, 2, {4, 4, 0}};
    case ValueKind::Address10:
        return {1023, 1023, 3, {2, 4, 4}};
    }
    return {255, 255, 2, {4, 4, 0}};
}

// Expects a value already limited, as bits beyond the layout's width are dropped. For a 10-bit 677
// the digits are 2, A, 5, giving "2A5h", and the groups 2, 4, 4 give "10 1010 0101".
ValueTexts formatLimited(const KindLayout& layout, std::uint32_t v) {
    ValueTexts texts;
    for (int digit = layout.hexDigits - 1; digit >= 0; --digit) {
        texts.hex += hexDigit(static_cast<int>((v >> (4 * digit)) & 15));
    }
    texts.hex += 'h';

    // The total width is needed first because the bits are taken from the top down.
    int bitsLeft = 0;
    for (int group : layout.binGroups) {
        bitsLeft += group;
    }
    for (int group : layout.binGroups) {
        if (group == 0) {
            break;
        }
        if (!texts.bin.empty()) {
            texts.bin += ' ';
        }
        for (int i = 0; i < group; ++i) {
            --bitsLeft;
            texts.bin += ((v >> bitsLeft) & 1) != 0 ? '1' : '0';
        }
    }
    return texts;
}

std::uint32_t limited(std::int32_t value, std::uint32_t limit) {
    const auto v = static_cast<std::uint32_t>(value);
    return v > limit ? limit : v;
}

} // namespace

char hexDigit(int n) { return "0123456789ABCDEF"[n & 15]; }

ValueTexts formatValue(ValueKind kind, std::int32_t value) {
    const KindLayout layout = layoutOf(kind);
    return formatLimited(layout, limited(value, layout.displayLimit));
}

ValueTexts formatPatternValue(ValueKind kind, std::int32_t value) {
    const KindLayout layout = layoutOf(kind);
    return formatLimited(layout, limited(value, layout.patternLimit));
}

ValueTexts formatAddress7(std::int32_t value) { return formatValue(ValueKind::Address7, value); }
ValueTexts formatByte(std::int32_t value) { return formatValue(ValueKind::Byte, value); }
ValueTexts formatAddress10(std::int32_t value) { return formatValue(ValueKind::Address10, value); }

std::string asciiText(std::int32_t value) {
    const auto code = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFF);
    // The test follows the masking, so 256 gives an empty text just as 0 does.
    return code == 0 ? std::string() : decodeCp1250(code);
}

std::vector<bool> bitsOf(std::string_view binText) {
    std::vector<bool> bits;
    bits.reserve(binText.size());
    for (char c : binText) {
        if (c == '0' || c == '1') {
            bits.push_back(c == '1');
        }
    }
    return bits;
}

Trace patternTrace(std::string_view binText) {
    const LevelPair levels = *levelsOf(ChartFamily::MiniPattern).pattern;
    const std::vector<bool> bits = bitsOf(binText);
    Trace trace;
    if (bits.empty()) {
        return trace;
    }
    trace.reserve(bits.size() + 1);
    // A level is drawn back to the previous point, so n bits need n + 1 points: "10" becomes high,
    // high, low.
    appendPoint(trace, levels.of(bits.front()), useSeriesColour);
    for (bool bit : bits) {
        appendPoint(trace, levels.of(bit), useSeriesColour);
    }
    return trace;
}

} // namespace i2c
