#include "i2c/chart/chart_geometry.h"

#include <algorithm>
#include <utility>
#include <cmath>

namespace i2c {

double PlotMapping::x(double time) const {
    const double span = bottom.span();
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
    return plot.top + plot.height - (level - left.minimum) / span * plot.height;
}

double PlotMapping::timePerPixel() const {
    return plot.width > 0 ? bottom.span() / plot.width : 0;
}

namespace {
double decodedRowHeight(double labelHeight) { return labelHeight + 6; }
} // namespace

PixelRect decodedRowOf(const PixelRect& plot, double labelHeight) {
    return {plot.left, plot.top + plot.height + 2, plot.width, decodedRowHeight(labelHeight)};
}

PixelRect plotRectOf(double width, double height, bool timeLabelsVisible, double labelHeight, bool decodedRow) {
    constexpr double margin = 4;
    const double bottomRoom =
        (timeLabelsVisible ? labelHeight + 6 : 0) + (decodedRow ? decodedRowHeight(labelHeight) + 2 : 0);
    return {margin, margin, std::max(0.0, width - 2 * margin),
            std::max(0.0, height - 2 * margin - bottomRoom)};
}

std::vector<double> tickPositions(const AxisRange& axis, double pixels, double minSpacing) {
    std::vector<double> ticks;
    const double span = axis.span();
    if (!(span > 0) || !(pixels > 0) || !std::isfinite(span)) {
        return ticks;
    }
    const double rawStep = span * minSpacing / pixels;
    const double power = std::pow(10.0, std::floor(std::log10(rawStep)));
    double step = power;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rawStep) {
            break;
        }
    }
    const double first = std::ceil(axis.minimum / step) * step;
    for (double t = first; t <= axis.maximum + step * 1e-9; t += step) {
        ticks.push_back(std::abs(t) < step * 1e-9 ? 0.0 : t);
        if (ticks.size() > 1000) {
            break;
        }
    }
    return ticks;
}

std::string microsecondsLabel(double value) {
    const double rounded = std::round(value);
    if (!std::isfinite(rounded) || std::abs(rounded) > 1e15) {
        return "µs";
    }
    const bool negative = rounded < 0;
    std::string digits = std::to_string(static_cast<long long>(std::abs(rounded)));
    std::string grouped;
    const auto n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            grouped += ' ';
        }
        grouped += digits[i];
    }
    return (negative ? "-" : "") + grouped + "µs";
}

int decimalsForStep(double step) {
    int decimals = 0;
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
    const double scaled = std::round(value * scale);
    const std::string whole = microsecondsLabel(std::trunc(scaled / scale));
    std::string fraction = std::to_string(static_cast<long long>(std::abs(std::fmod(scaled, scale))));
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    const std::string sign = scaled < 0 && std::trunc(scaled / scale) == 0 ? "-" : "";
    return sign + whole.substr(0, whole.size() - 3) + "," + fraction + "µs";
}

namespace {

bool overlaps(const PixelRect& a, const PixelRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

} // namespace

std::vector<std::optional<PixelRect>> placeLabels(const std::vector<LabelRequest>& requests, double plotLeft,
                                                  double plotRight, const std::vector<PixelRect>& obstacles) {
    // The end ticks reach 4 px above the bracket: the text stands above them.
    constexpr double aboveTicks = 5;
    constexpr double gap = 4;
    std::vector<std::optional<PixelRect>> out;
    std::vector<PixelRect> placed;
    for (const LabelRequest& r : requests) {
        const double lowest = plotLeft + 2;
        const double highest = std::max(lowest, plotRight - r.width - 2);
        const double centred = std::clamp((r.x0 + r.x1) / 2 - r.width / 2, lowest, highest);
        const double top = r.y - aboveTicks - r.height;
        const auto clearOf = [&](double left, const std::vector<PixelRect>& others) {
            const PixelRect box{left, top, r.width, r.height};
            return std::none_of(others.begin(), others.end(), [&](const PixelRect& p) { return overlaps(box, p); });
        };
        // Beside each label or obstacle in the way, on either side: the free place nearest the
        // centre, clear of the obstacles too where one is.
        std::vector<double> candidates{centred};
        for (const std::vector<PixelRect>* others : {&std::as_const(placed), &obstacles}) {
            for (const PixelRect& p : *others) {
                candidates.push_back(std::clamp(p.left + p.width + gap, lowest, highest));
                candidates.push_back(std::clamp(p.left - r.width - gap, lowest, highest));
            }
        }
        const auto nearest = [&](bool avoidObstacles) {
            std::optional<double> best;
            for (double left : candidates) {
                const bool free = clearOf(left, placed) && (!avoidObstacles || clearOf(left, obstacles));
                if (free && (!best || std::abs(left - centred) < std::abs(*best - centred))) {
                    best = left;
                }
            }
            return best;
        };
        std::optional<double> best = nearest(true);
        if (!best) {
            best = nearest(false);
        }
        if (best) {
            placed.push_back({*best, top, r.width, r.height});
            out.push_back(placed.back());
        } else {
            out.push_back(std::nullopt);
        }
    }
    return out;
}

} // namespace i2c
