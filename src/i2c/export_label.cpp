#include "i2c/export_label.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

namespace i2c {

std::string hexBytesText(const std::vector<int>& bytes) {
    std::string out;
    for (int b : bytes) {
        char text[8];
        // The mask keeps the low byte, so the text is two digits and an "h" even for a negative or
        // larger int.
        std::snprintf(text, sizeof text, "%02Xh", b & 0xFF);
        out += (out.empty() ? "" : " ") + std::string(text);
    }
    return out;
}

std::string rateStem(double bitsPerSecond) {
    const auto whole = static_cast<long long>(std::llround(bitsPerSecond));
    // Kilobits only when nothing is lost: 400000 gives "400kbps", 12345 stays "12345bps".
    return whole % 1000 == 0 ? std::to_string(whole / 1000) + "kbps" : std::to_string(whole) + "bps";
}

std::string stemOf(const std::string& text) {
    // The Hungarian accented letters in UTF-8; other bytes above 127 become separators.
    static const std::pair<std::string_view, char> accents[] = {
        {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ö", 'o'}, {"ő", 'o'}, {"ú", 'u'}, {"ü", 'u'},
        {"ű", 'u'}, {"Á", 'a'}, {"É", 'e'}, {"Í", 'i'}, {"Ó", 'o'}, {"Ö", 'o'}, {"Ő", 'o'}, {"Ú", 'u'},
        {"Ü", 'u'}, {"Ű", 'u'}};
    std::string out;
    bool gap = false;
    for (std::size_t i = 0; i < text.size();) {
        char letter = 0;
        std::size_t length = 1;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) {
            letter = static_cast<char>(c);
        } else if (c >= 'A' && c <= 'Z') {
            letter = static_cast<char>(c - 'A' + 'a');
        } else {
            // A match also sets the length, so both bytes of the letter are skipped together and
            // the second is not read as a separator.
            for (const auto& [accented, plain] : accents) {
                if (std::string_view(text).substr(i, accented.size()) == accented) {
                    letter = plain;
                    length = accented.size();
                    break;
                }
            }
        }
        if (letter == 0) {
            // A separator is only remembered, and the hyphen is written before the next letter.
            // Runs therefore give one hyphen and the ends none: " Run  2." becomes "run-2". A text
            // with no usable character gives an empty stem.
            gap = !out.empty();
        } else {
            if (gap) {
                out += '-';
            }
            out += letter;
            gap = false;
        }
        i += length;
    }
    return out;
}

} // namespace i2c
