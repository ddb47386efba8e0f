// Where a chart's values land in pixels, where its time ticks stand and how they read.
#pragma once

#include "i2c/chart/chart_model.h"

#include <string>
#include <optional>
#include <vector>

namespace i2c {

struct PixelRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// A linear map from the axis ranges onto a plot rectangle; the level axis points up.
struct PlotMapping {
    PixelRect plot;
    AxisRange bottom;
    AxisRange left;

    double x(double time) const;
    double y(double level) const;
    // Time per pixel, for turning a mouse drag into an axis shift.
    double timePerPixel() const;
};

// A dimension marker's label to place: its bracket from x0 to x1 at height y, the text's size.
struct LabelRequest {
    double x0 = 0, x1 = 0, y = 0;
    double width = 0, height = 0;
};

// Where each label goes: centred over its bracket and clear of its end ticks, kept inside the
// plot, and moved sideways off the labels placed before it and off the obstacles (the markers'
// brackets and extension lines), as near its bracket as a free place allows. Where every place
// in its row crosses an obstacle it stands clear of the other labels only (the painter clears
// its band); none where its row has no room left among the labels.
std::vector<std::optional<PixelRect>> placeLabels(const std::vector<LabelRequest>& requests, double plotLeft,
                                                  double plotRight, const std::vector<PixelRect>& obstacles = {});

// The plot rectangle inside a chart of the given size: a thin frame, and room at the
// bottom for the decoded row and the time labels when they are shown.
PixelRect plotRectOf(double width, double height, bool timeLabelsVisible, double labelHeight,
                     bool decodedRow = false);
// The decoded row's strip, right under the plot; the time labels stand under it.
PixelRect decodedRowOf(const PixelRect& plot, double labelHeight);

// Tick values at a round step (1, 2 or 5 times a power of ten) so that neighbouring ticks
// stand at least minSpacing pixels apart.
std::vector<double> tickPositions(const AxisRange& axis, double pixels, double minSpacing);

// "#,##0µs": the value rounded to a whole number (halves away from zero), thousands
// grouped with a space, then "µs".
std::string microsecondsLabel(double value);

// The same with as many decimals (comma-separated) as a tick step below 1 µs needs:
// 0.5 → 1 decimal, 0.02 → 2.
std::string microsecondsLabel(double value, double step);
int decimalsForStep(double step);

} // namespace i2c
