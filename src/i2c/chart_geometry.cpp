#include "i2c/chart_geometry.h"

#include <algorithm>
#include <cmath>

namespace i2c {

double PlotMapping::x(double time) const {
    const double span = bottom.span();
    // An empty range would divide by zero, so every time then lands on the left edge. Times
    // outside the range are not clamped and land outside the plot.
    if (span == 0) {
        return plot.left;
    }
    return plot.left + (time - bottom.minimum) / span * plot.width;
}

double PlotMapping::y(double level) const {
    const double span = left.span();
    if (span == 0) {
        return plot.top + plot.height;
    }
    // Pixel rows grow downwards, so the level's share is taken off the bottom edge: with top 4,
    // height 100 and range 0 to 1, level 0.25 gives 79.
    return plot.top + plot.height - (level - left.minimum) / span * plot.height;
}

double PlotMapping::timePerPixel() const {
    return plot.width > 0 ? bottom.span() / plot.width : 0;
}

PixelRect plotRectOf(double width, double height, bool timeLabelsVisible, double labelHeight) {
    constexpr double margin = 4;
    const double bottomRoom = timeLabelsVisible ? labelHeight + 6 : 0;
    // A 200 by 100 chart with labels 12 high gives {4, 4, 192, 74}. A chart smaller than its
    // margins gets size 0, not a negative one.
    return {margin, margin, std::max(0.0, width - 2 * margin),
            std::max(0.0, height - 2 * margin - bottomRoom)};
}

std::vector<double> tickPositions(const AxisRange& axis, double pixels, double minSpacing) {
    std::vector<double> ticks;
    const double span = axis.span();
    // The negated comparisons also catch NaN, which would otherwise reach log10 and the loop
    // below.
    if (!(span > 0) || !(pixels > 0) || !std::isfinite(span)) {
        return ticks;
    }
    const double rawStep = span * minSpacing / pixels;
    // Largest power of ten not above rawStep. Span 100 on 500 pixels with spacing 60 gives rawStep
    // 12 and power 10; factor 1 is too small, so the step becomes 20.
    const double power = std::pow(10.0, std::floor(std::log10(rawStep)));
    double step = power;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rawStep) {
            break;
        }
    }
    const double first = std::ceil(axis.minimum / step) * step;
    // The small allowance keeps the last tick when repeated addition has drifted just past the
    // maximum.
    for (double t = first; t <= axis.maximum + step * 1e-9; t += step) {
        // Drift near zero is snapped to a plain 0, which also removes a negative zero.
        ticks.push_back(std::abs(t) < step * 1e-9 ? 0.0 : t);
        // Ends the loop even where the step is too small to change t at that magnitude.
        if (ticks.size() > 1000) {
            break;
        }
    }
    return ticks;
}

std::string microsecondsLabel(double value) {
    const double rounded = std::round(value);
    // Tested before the cast to long long, which is undefined for values that do not fit.
    if (!std::isfinite(rounded) || std::abs(rounded) > 1e15) {
        return "µs";
    }
    const bool negative = rounded < 0;
    std::string digits = std::to_string(static_cast<long long>(std::abs(rounded)));
    std::string grouped;
    const auto n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Counts from the right: 1234567 has seven digits, so spaces go before indexes 1 and 4,
        // giving "1 234 567µs".
        if (i > 0 && (n - i) % 3 == 0) {
            grouped += ' ';
        }
        grouped += digits[i];
    }
    return (negative ? "-" : "") + grouped + "µs";
}

int decimalsForStep(double step) {
    int decimals = 0;
    // Multiplies by ten until s is whole within a relative tolerance, since 0.02 * 10 * 10 need
    // not be exactly 2. Six decimals is the limit.
    for (double s = step; decimals < 6 && s > 0 && std::abs(s - std::round(s)) > s * 1e-6; s *= 10) {
        ++decimals;
    }
    return decimals;
}

std::string microsecondsLabel(double value, double step) {
    const int decimals = decimalsForStep(step);
    if (decimals == 0 || !std::isfinite(value)) {
        return microsecondsLabel(value);
    }
    const double scale = std::pow(10.0, decimals);
    // Rounding comes before the split so that a carry reaches the whole part: 1.96 with one
    // decimal becomes 20, hence "2,0µs".
    const double scaled = std::round(value * scale);
    const std::string whole = microsecondsLabel(std::trunc(scaled / scale));
    std::string fraction = std::to_string(static_cast<long long>(std::abs(std::fmod(scaled, scale))));
    // Restores leading zeros: 3.05 at two decimals leaves 5 as the fraction, which must read "05".
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    // A whole part of zero loses its minus, so it is put back here: -0.25 reads "-0,25µs".
    const std::string sign = scaled < 0 && std::trunc(scaled / scale) == 0 ? "-" : "";
    // The unit is three bytes in UTF-8, two of them for µ.
    return sign + whole.substr(0, whole.size() - 3) + "," + fraction + "µs";
}

} // namespace i2c
