/*
 * Builds a 256-entry table for a code page once, through iconv, so that decoding a byte is a plain
 * lookup. Bytes that cannot be converted stand for themselves, and so does the whole table when
 * iconv does not know the page. The helpers at the end turn an entry into UTF-8.
 */
#include "i2c/code_page.h"

#include <iconv.h>

namespace i2c {

namespace {

const iconv_t noConverter = reinterpret_cast<iconv_t>(-1);

char16_t convertOne(iconv_t converter, std::uint8_t byte) {
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[4] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    // Resets the converter's state, so that a failed byte cannot affect the next one.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    // Only a result of exactly one UTF-16 unit counts, since a table entry holds no more.
    if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        sizeof out - outLeft != 2) {
        return byte;
    }
    return static_cast<char16_t>(out[0] | (out[1] << 8));
}

} // namespace

SingleByteCodePage::SingleByteCodePage(int codePage) : number_(codePage) {
    const std::string name = "CP" + std::to_string(codePage);
    iconv_t converter = iconv_open("UTF-16LE", name.c_str());
    // An int counter, because an eight-bit one would wrap at 255 and never end the loop.
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        table_[byte] = converter == noConverter ? char16_t{byte} : convertOne(converter, byte);
    }
    if (converter != noConverter) {
        iconv_close(converter);
    }
}

const SingleByteCodePage& cp1250() {
    // Built on the first call and shared afterwards; C++ makes this initialisation thread-safe.
    static const SingleByteCodePage page(1250);
    return page;
}

std::string utf8Of(char16_t codeUnit) {
    const auto c = static_cast<std::uint32_t>(codeUnit);
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three-byte form: U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string decodeCp1250(std::uint8_t byte) { return utf8Of(cp1250().decode(byte)); }

} // namespace i2c
