/*
 * Composes the title, the settings line and the file name stem of a saved timing chart, with the
 * optional Rp and IOL named only where they are given.
 */
#include "i2c_idozites/export_labels.h"

#include "i2c/bus/speed_mode.h"

#include <cstdio>

namespace i2c::idozites {

namespace {

std::string number(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    std::string out = text;
    for (char& c : out) {
        // "%g" writes 3.3, the label shows "3,3".
        c = c == '.' ? ',' : c;
    }
    return out;
}

} // namespace

ExportLabel timingLabel(const TimingSettings& s) {
    // A rate of 0 or less falls back to the mode's maximum, as in buildTimingScene, so label and
    // picture agree.
    const double rate = s.bitRate > 0 ? s.bitRate : bus::limitsAt(s.mode, s.vdd, s.cbPf).fSclMax();
    std::string settings = bitRateText(rate) + ", VDD " + number("%g", s.vdd) + " V, Cb " +
                           number("%g", s.cbPf) + " pF";
    if (s.rpOhm) {
        settings += ", Rp " + number("%g", *s.rpOhm) + " Ω";
    }
    if (s.iolMa) {
        settings += ", IOL " + number("%g", *s.iolMa) + " mA";
    }
    return {"Időzítés: " + std::string(bus::modeCaption(s.mode)), settings,
            "idozites-" + std::string(bus::modeKey(s.mode)) + "-" + rateStem(rate)};
}

} // namespace i2c::idozites
