// Decoding of single bytes in the Windows single-byte code pages, through glibc's iconv.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace i2c {

class SingleByteCodePage {
public:
    // An unknown code page decodes every byte to the code point of the same number.
    explicit SingleByteCodePage(int codePage);

    int number() const { return number_; }
    // Bytes the code page leaves unassigned decode to the code point of the same number,
    // as the window system's own conversion does.
    char16_t decode(std::uint8_t byte) const { return table_[byte]; }

private:
    int number_;
    std::array<char16_t, 256> table_{};
};

// The Central European code page (Windows 1250) of the user interface.
const SingleByteCodePage& cp1250();

// The UTF-8 text of one byte in code page 1250; 0 gives U+0000.
std::string decodeCp1250(std::uint8_t byte);

// UTF-8 of one code point of the Basic Multilingual Plane.
std::string utf8Of(char16_t codeUnit);

} // namespace i2c
