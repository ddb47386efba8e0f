#include "cli/stream_writer.h"

#include <cstdio>

namespace cli {

void appendItem(std::string& out, std::size_t& count) {
    using namespace std::string_view_literals;
    out += count++ > 0 ? ",\n    "sv : "\n    "sv;
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace cli
