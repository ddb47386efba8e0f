#include "i2c/code_page.h"

#include <array>
#include <iconv.h>

namespace i2c {

namespace {

std::string utf8Of(char32_t codePoint) {
    std::string out;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

std::string convertWith(iconv_t converter, std::uint8_t byte) {
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    if (converter == reinterpret_cast<iconv_t>(-1) ||
        iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        return utf8Of(byte);
    }
    return std::string(out, static_cast<std::size_t>(outPtr - out));
}

// The table is built once, through glibc's converter, and never changes afterwards.
std::array<std::string, 256> buildTable() {
    std::array<std::string, 256> table;
    iconv_t converter = iconv_open("UTF-8", "CP1250");
    for (int b = 0; b < 256; ++b) {
        table[static_cast<std::size_t>(b)] = convertWith(converter, static_cast<std::uint8_t>(b));
        if (converter != reinterpret_cast<iconv_t>(-1)) {
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
    }
    if (converter != reinterpret_cast<iconv_t>(-1)) {
        iconv_close(converter);
    }
    return table;
}

} // namespace

const std::string& decodeCp1250(std::uint8_t byte) {
    static const std::array<std::string, 256> table = buildTable();
    return table[byte];
}

} // namespace i2c
