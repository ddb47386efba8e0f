// libFuzzer target for the description reader: any bytes must parse without a crash, a hang
// or unbounded memory, and plain text must come out of whatever was read.
#include "foprogram/rtf_parser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const foprogram::RtfDocument doc = foprogram::parseRtf(bytes);
    const std::string text = foprogram::plainText(doc);
    // Every output character comes from at least one input byte.
    if (text.size() > 4 * size + 16) {
        __builtin_trap();
    }
    return 0;
}
