/*
 * Draws a chart model into a target rectangle with any QPainter. paintChart computes one
 * PlotMapping for the rectangle and hands it to the axis and series helpers, so grid, labels and
 * traces agree on their coordinates. The layers go down in a fixed order: background, frame, time
 * axis, then the traces. The label height and tick spacing come from the painter's font, so a
 * caller sets the font before calling.
 */
#include "i2c/ui/chart_painter.h"

#include "i2c/chart_geometry.h"
#include "i2c/ui/qt_colour.h"

#include <QFontMetrics>
#include <QPainter>

#include <map>
#include <vector>

namespace i2c::ui {

namespace {

// The mini pattern style has no axis and keeps one pixel free on each side: a 102 × 22 target
// gives a 100 × 20 plot. The lower bound of 0 keeps a target under two pixels from giving a
// negative size.
PlotMapping mappingFor(const ChartModel& model, const QRect& target, int labelHeight) {
    PixelRect plot;
    if (model.style() == ChartModel::Style::MiniPattern) {
        plot = {1, 1, std::max(0.0, target.width() - 2.0), std::max(0.0, target.height() - 2.0)};
    } else {
        plot = plotRectOf(target.width(), target.height(), model.timeLabelsVisible(),
                          labelHeight);
    }
    // Up to here the plot is relative to the target's corner, since only the width and height went
    // in. Without this shift a target that does not start at 0, 0 would get its plot in the wrong
    // place.
    plot.left += target.left();
    plot.top += target.top();
    return {plot, model.bottomAxis(), model.leftAxis()};
}

QRectF toQRectF(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }

void paintTimeAxis(QPainter& painter, const PlotMapping& map) {
    const QFontMetrics metrics = painter.fontMetrics();
    // A long sample label plus 12 pixels sets the least distance between ticks, which keeps
    // neighbouring labels apart.
    const double minSpacing = metrics.horizontalAdvance(QStringLiteral("0 000 000µs")) + 12.0;
    const std::vector<double> ticks = tickPositions(map.bottom, map.plot.width, minSpacing);
    const double bottom = map.plot.top + map.plot.height;
    painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1, Qt::DotLine));
    for (double t : ticks) {
        const double x = map.x(t);
        painter.drawLine(QPointF(x, map.plot.top), QPointF(x, bottom));
    }
    painter.setPen(Qt::black);
    for (double t : ticks) {
        const QString label = QString::fromStdString(microsecondsLabel(t));
        const double x = map.x(t);
        const double w = metrics.horizontalAdvance(label);
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + 3));
        // drawText takes the baseline, so adding the ascent puts the top of the text 4 pixels
        // under the plot, just below the 3-pixel tick mark.
        painter.drawText(QPointF(x - w / 2, bottom + 4 + metrics.ascent()), label);
    }
}

// Strokes of one colour go to the painter in one batch.
void paintSeries(QPainter& painter, const Series& series, const PlotMapping& map, bool clip) {
    const Trace& points = series.points;
    // A stroke needs two points, so an empty or one-point trace draws nothing.
    if (points.size() < 2) {
        return;
    }
    std::map<Colour, std::vector<QLineF>> strokes;
    const double left = map.plot.left;
    const double right = map.plot.left + map.plot.width;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TracePoint& prev = points[i - 1];
        const TracePoint& cur = points[i];
        const double x0 = map.x(prev.time);
        const double x1 = map.x(cur.time);
        // Only a segment lying wholly more than 2 pixels to one side is skipped; one that starts
        // left of the plot and ends right of it still crosses the view and is kept.
        if (clip && (std::max(x0, x1) < left - 2 || std::min(x0, x1) > right + 2)) {
            continue;
        }
        const double y0 = map.y(prev.level);
        const double y1 = map.y(cur.level);
        // A segment takes the colour of the point it ends at, not of the one it starts from.
        const Colour colour = series.colourEachPoint && cur.colour != useSeriesColour
                                  ? cur.colour
                                  : series.seriesColour;
        auto& lines = strokes[colour];
        // A point's level holds for the time leading up to it, so the edge stands at the segment's
        // start. From (0, 1) to (10, 0) the trace drops at time 0 and then runs low until 10.
        if (y0 != y1) {
            lines.emplace_back(x0, y0, x0, y1);
        }
        lines.emplace_back(x0, y1, x1, y1);
    }
    // Batches are drawn in the map's colour order, not in time order; where strokes of two colours
    // overlap, the later key lies on top.
    for (const auto& [colour, lines] : strokes) {
        painter.setPen(QPen(toQColor(colour), series.penWidth, Qt::SolidLine, Qt::SquareCap,
                            Qt::MiterJoin));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
}

} // namespace

void paintChart(QPainter& painter, const ChartModel& model, const QRect& target) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(target, toQColor(model.background()));
    const PlotMapping map = mappingFor(model, target, painter.fontMetrics().height());
    const bool signal = model.style() == ChartModel::Style::Signal;
    if (signal) {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        painter.drawRect(toQRectF(map.plot));
        if (model.timeLabelsVisible()) {
            paintTimeAxis(painter, map);
        }
        // Clipping starts only after the axis is drawn, because the labels lie outside the plot.
        // The extra pixel to the right and below keeps strokes on those edges visible.
        painter.setClipRect(toQRectF(map.plot).adjusted(0, 0, 1, 1));
    }
    for (const Series& series : model.series()) {
        paintSeries(painter, series, map, signal);
    }
    painter.restore();
}

} // namespace i2c::ui
