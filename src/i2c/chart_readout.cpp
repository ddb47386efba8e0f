/*
 * Composes the texts of the measuring tools: a time, the span between two cursors with its
 * frequency, and a frequency alone. The pixel resolution is turned into a decimal step by stepFor,
 * and microsecondsLabel formats to that step. On an axis counted in bits the same label is used
 * with its unit swapped.
 */
#include "i2c/chart_readout.h"

#include "i2c/chart_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace i2c {

namespace {

const std::string microseconds = "µs";

std::string withoutUnit(std::string label) { return label.substr(0, label.size() - microseconds.size()); }

// The round step (1, 0.1, 0.01 …) that tells one pixel from the next: as many decimals as the
// zoom needs, at most six.
double stepFor(double resolution) {
    if (!(resolution > 0) || !std::isfinite(resolution)) {
        return 1;
    }
    // Resolution 0.03 gives 1.52, rounded up to 2 decimals and so step 0.01; a resolution of 1 or
    // more gives step 1.
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(resolution))), 0, 6);
    return std::pow(10.0, -decimals);
}

} // namespace

std::string readoutTime(double time, double resolution, TimeBase base) {
    if (!base.inBits()) {
        return microsecondsLabel(time, stepFor(resolution));
    }
    // Time and resolution are both converted to bits, so the decimals still match a pixel: at 2
    // units per bit, time 7 and resolution 0.1 read "3,50 bitidő".
    return withoutUnit(microsecondsLabel(time / base.unitsPerBit, stepFor(resolution / base.unitsPerBit))) +
           " bitidő";
}

std::string cursorSpanText(double from, double to, double resolution, TimeBase base) {
    const double span = std::abs(to - from);
    std::string text = "Δt = " + readoutTime(span, resolution, base);
    if (!base.inBits() && span > 0) {
        // The span is in µs, hence 1e6: 2.5 µs gives 400 kHz. A zero span gets no frequency.
        text += "   1/Δt = " + frequencyText(1e6 / span);
    }
    return text;
}

std::string frequencyText(double hertz) {
    if (!std::isfinite(hertz) || hertz <= 0) {
        return "–";
    }
    static const char* const units[] = {"Hz", "kHz", "MHz", "GHz"};
    int unit = 0;
    // Switches at 999.5, where rounding would show 1000: 999.7 Hz reads "1,00 kHz".
    while (hertz >= 999.5 && unit < 3) {
        hertz /= 1000;
        ++unit;
    }
    // Three significant digits; the limits allow for rounding, so 9.996 reads "10,0" and not
    // "10,00".
    const int decimals = hertz >= 99.95 ? 0 : hertz >= 9.995 ? 1 : 2;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, hertz);
    std::string number = buffer;
    for (char& c : number) {
        if (c == '.') {
            c = ',';
        }
    }
    return number + " " + units[unit];
}

} // namespace i2c
