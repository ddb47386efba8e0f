// Display texts of addresses and data bytes: HEX, grouped BIN and the ASCII character.
#pragma once

#include "i2c/trace.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace i2c {

enum class ValueKind { Address7, Byte, Address10 };

struct ValueTexts {
    std::string hex;
    std::string bin;

    friend bool operator==(const ValueTexts&, const ValueTexts&) = default;
};

// "0" … "9", "A" … "F" for 0 … 15.
char hexDigit(int n);

// The value, taken as an unsigned 32-bit number, is limited to 119, 255 or 1023 by kind,
// so a negative value shows as the limit.
ValueTexts formatAddress7(std::int32_t value);
ValueTexts formatByte(std::int32_t value);
ValueTexts formatAddress10(std::int32_t value);
ValueTexts formatValue(ValueKind kind, std::int32_t value);

// As formatValue, but a 7-bit address is limited to 127: a pattern shows a typed value
// of 120 … 127 with its own bits.
ValueTexts formatPatternValue(ValueKind kind, std::int32_t value);

// The ASCII display: the low eight bits of the value in code page 1250; 0 gives "".
std::string asciiText(std::int32_t value);

// The bits of a BIN text, most significant first, separators skipped.
std::vector<bool> bitsOf(std::string_view binText);

// A bit-pattern mini chart: n + 1 points at x = 0 … n, levels 0.1 and 0.9, the first
// repeating the most significant bit, every point in the series colour.
Trace patternTrace(std::string_view binText);

} // namespace i2c
