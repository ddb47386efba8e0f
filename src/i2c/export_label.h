// What an exported picture or recording says about itself: a title, the settings it was made
// with, and the file name the save dialog proposes.
#pragma once

#include <string>
#include <vector>

namespace i2c {

struct ExportLabel {
    std::string title;    // "Adatátvitel szimuláció: Master / Slave"
    std::string settings; // "Master cím: 08h, 4 bájt: 00h 00h 00h 00h, 400 000 bit/s"
    std::string stem;     // "adasvetel-400kbps": ASCII, no extension
};

// "12h 34h"
std::string hexBytesText(const std::vector<int>& bytes);
// "400kbps", "3400kbps", "12345bps": a part of a file name.
std::string rateStem(double bitsPerSecond);
// Lower-case ASCII letters and digits of a text, the rest as single hyphens ("MasterTx7" →
// "mastertx7", "run 2.vcd" → "run-2-vcd"); accented letters lose their accents.
std::string stemOf(const std::string& text);

} // namespace i2c
