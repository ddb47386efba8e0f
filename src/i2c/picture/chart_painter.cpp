#include "i2c/picture/chart_painter.h"

#include "i2c/chart/chart_geometry.h"
#include "i2c/export/annotation_words.h"
#include "i2c/export/chart_words.h"
#include "i2c/picture/qt_colour.h"
#include "i2c/chart/time_axis.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace i2c::ui {

namespace {

PlotMapping mappingFor(const ChartModel& model, const QRect& target, int labelHeight) {
    PixelRect plot;
    if (model.style() == ChartModel::Style::MiniPattern) {
        plot = {1, 1, std::max(0.0, target.width() - 2.0), std::max(0.0, target.height() - 2.0)};
    } else {
        plot = plotRectOf(target.width(), target.height(), model.timeLabelsVisible(), labelHeight,
                          model.decodedRow());
    }
    plot.left += target.left();
    plot.top += target.top();
    return {plot, model.bottomAxis(), model.leftAxis()};
}

int pixel(double v, double lo, double hi) {
    if (!std::isfinite(v)) {
        return static_cast<int>(lo);
    }
    return static_cast<int>(std::lround(std::clamp(v, lo, hi)));
}

QRectF toQRectF(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }

void paintTimeAxis(QPainter& painter, const PlotMapping& map, const QRect& target, double labelTop) {
    const QFontMetrics metrics = painter.fontMetrics();
    const LabelWidth width = [&metrics](double value, int decimals, TimeUnit unit) {
        return static_cast<double>(metrics.horizontalAdvance(ui::timeAxisLabel(value, decimals, unit)));
    };
    const TimeAxis axis = timeAxisOf(map.bottom, map.plot.width, width, metrics.averageCharWidth() * 2.0);
    const double bottom = map.plot.top + map.plot.height;
    painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1, Qt::DotLine));
    for (double t : axis.ticks) {
        const double x = map.x(t);
        painter.drawLine(QPointF(x, map.plot.top), QPointF(x, bottom));
    }
    painter.setPen(Qt::black);
    const double perUnit = microsecondsPer(axis.unit);
    for (double t : axis.ticks) {
        const QString label = ui::timeAxisLabel(t / perUnit, axis.decimals, axis.unit);
        const double x = map.x(t);
        const double w = metrics.horizontalAdvance(label);
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + 3));
        // Labels at the ends stay inside the chart.
        const double left = std::clamp(x - w / 2, static_cast<double>(target.left()),
                                       target.right() - w);
        painter.drawText(QPointF(left, labelTop + metrics.ascent()), label);
    }
}

// A stroke of pen width w is drawn as a filled rectangle w thick, which the raster engine
// fills far faster than it strokes a wide pen. Strokes of one colour go to the painter in one
// batch, and a horizontal stroke that continues the previous one at its level and colour
// only lengthens it.
void paintSeries(QPainter& painter, const Series& series, const PlotMapping& map, bool clip) {
    const Trace& points = series.points;
    if (points.size() < 2) {
        return;
    }
    const int w = std::max(1, series.penWidth);
    const int half = w / 2;
    std::map<Colour, std::vector<QRect>> strokes;
    const double left = map.plot.left;
    const double right = map.plot.left + map.plot.width;
    // The last horizontal stroke, which the next one may continue.
    std::vector<QRect>* openRects = nullptr;
    Colour openColour = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TracePoint& prev = points[i - 1];
        const TracePoint& cur = points[i];
        const double fx0 = map.x(prev.time);
        const double fx1 = map.x(cur.time);
        if (clip && (std::max(fx0, fx1) < left - w || std::min(fx0, fx1) > right + w)) {
            openRects = nullptr;
            continue;
        }
        // Pixel positions are whole numbers so that the engine takes its fast fill path;
        // beyond the plot they are held just outside it, where the clip cuts them off.
        const int x0 = pixel(fx0, left - w, right + w);
        const int x1 = pixel(fx1, left - w, right + w);
        const int y0 = pixel(map.y(prev.level), -1e6, 1e6);
        const int y1 = pixel(map.y(cur.level), -1e6, 1e6);
        const Colour colour = series.colourEachPoint && cur.colour != useSeriesColour
                                  ? cur.colour
                                  : series.seriesColour;
        auto& rects = strokes[colour];
        if (y0 != y1) {
            rects.emplace_back(x0 - half, std::min(y0, y1) - half, w, std::abs(y1 - y0) + w);
            openRects = nullptr;
        }
        if (openRects == &rects && openColour == colour && rects.back().top() == y1 - half) {
            rects.back().setRight(x1 - half + w - 1);
            continue;
        }
        rects.emplace_back(x0 - half, y1 - half, std::max(0, x1 - x0) + w, w);
        openRects = &rects;
        openColour = colour;
    }
    painter.setPen(Qt::NoPen);
    for (const auto& [colour, rects] : strokes) {
        painter.setBrush(toQColor(colour));
        painter.drawRects(rects.data(), static_cast<int>(rects.size()));
    }
}

// Straight segments from point to point, each in the colour of the point it ends at, batched per
// colour; a dashed series is a thin reference line.
void paintSlopedSeries(QPainter& painter, const Series& series, const PlotMapping& map, bool clip) {
    const Trace& points = series.points;
    std::map<Colour, std::vector<QLineF>> lines;
    const double left = map.plot.left;
    const double right = map.plot.left + map.plot.width;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double x0 = map.x(points[i - 1].time);
        const double x1 = map.x(points[i].time);
        if (clip && (x1 < left || x0 > right)) {
            continue;
        }
        const Colour colour = series.colourEachPoint && points[i].colour != useSeriesColour
                                  ? points[i].colour
                                  : series.seriesColour;
        // Far beyond the plot a coordinate is held where the clip still cuts it cleanly.
        const double hold = map.plot.width * 4;
        lines[colour].emplace_back(std::clamp(x0, left - hold, right + hold), map.y(points[i - 1].level),
                                   std::clamp(x1, left - hold, right + hold), map.y(points[i].level));
    }
    painter.setRenderHint(QPainter::Antialiasing, !series.dashed);
    for (const auto& [colour, segments] : lines) {
        QPen pen(toQColor(colour), series.dashed ? 1 : std::max(1, series.penWidth),
                 series.dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawLines(segments.data(), static_cast<int>(segments.size()));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// A dimension line with end ticks and its label centred above, kept inside the plot.
// A marker whose interval lies off the visible axis is left out: its label would measure what
// cannot be seen, and pile up at the plot's edge with the others.
bool visible(const DimensionMarker& m, const PlotMapping& map) {
    return std::min(m.from, m.to) >= map.bottom.minimum && std::max(m.from, m.to) <= map.bottom.maximum;
}

void paintBracket(QPainter& painter, const DimensionMarker& m, const PlotMapping& map) {
    const double x0 = map.x(std::min(m.from, m.to));
    const double x1 = map.x(std::max(m.from, m.to));
    const double y = map.y(m.level);
    const QColor colour = toQColor(m.colour);
    // Extension lines from the bracket's ends to the crossings it measures.
    QPen extension(colour, 1, Qt::DotLine);
    painter.setPen(extension);
    const auto [first, last] = m.from <= m.to ? std::pair(m.fromLevel, m.toLevel) : std::pair(m.toLevel, m.fromLevel);
    if (first) {
        painter.drawLine(QPointF(x0, y), QPointF(x0, map.y(*first)));
    }
    if (last) {
        painter.drawLine(QPointF(x1, y), QPointF(x1, map.y(*last)));
    }
    painter.setPen(QPen(colour, 1));
    painter.drawLine(QPointF(x0, y), QPointF(x1, y));
    painter.drawLine(QPointF(x0, y - 4), QPointF(x0, y + 4));
    painter.drawLine(QPointF(x1, y - 4), QPointF(x1, y + 4));
}

// What a marker draws, as the rectangles a label must keep off: its bracket with its end ticks
// and its extension lines.
void addStrokesOf(const DimensionMarker& m, const PlotMapping& map, std::vector<PixelRect>& strokes) {
    const double x0 = map.x(std::min(m.from, m.to));
    const double x1 = map.x(std::max(m.from, m.to));
    const double y = map.y(m.level);
    strokes.push_back({x0, y - 4, x1 - x0 + 1, 9});
    const auto [first, last] = m.from <= m.to ? std::pair(m.fromLevel, m.toLevel) : std::pair(m.toLevel, m.fromLevel);
    for (const auto& [x, level] : {std::pair{x0, first}, std::pair{x1, last}}) {
        if (level) {
            const double end = map.y(*level);
            strokes.push_back({x, std::min(y, end), 1, std::abs(end - y) + 1});
        }
    }
}

// Each label on a band of the chart's background, so that no grid or threshold line runs
// through its text; placed off the other labels and the markers' strokes.
void paintMarkers(QPainter& painter, const std::vector<DimensionMarker>& markers, const PlotMapping& map,
                  const QColor& background) {
    const QFontMetrics metrics = painter.fontMetrics();
    std::vector<const DimensionMarker*> shown;
    std::vector<LabelRequest> labels;
    std::vector<PixelRect> strokes;
    for (const DimensionMarker& m : markers) {
        if (!visible(m, map)) {
            continue;
        }
        paintBracket(painter, m, map);
        addStrokesOf(m, map, strokes);
        if (!m.text.empty()) {
            shown.push_back(&m);
            labels.push_back({map.x(std::min(m.from, m.to)), map.x(std::max(m.from, m.to)), map.y(m.level),
                              static_cast<double>(metrics.horizontalAdvance(QString::fromStdString(m.text))),
                              static_cast<double>(metrics.height())});
        }
    }
    const std::vector<std::optional<PixelRect>> places =
        placeLabels(labels, map.plot.left, map.plot.left + map.plot.width, strokes);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (places[i]) {
            painter.fillRect(toQRectF(*places[i]).adjusted(-1, 0, 1, 0), background);
            painter.setPen(QPen(toQColor(shown[i]->colour), 1));
            painter.drawText(QPointF(places[i]->left, places[i]->top + metrics.ascent()),
                             QString::fromStdString(shown[i]->text));
        }
    }
}

// The annotation's text as long as its place allows: whole, shortened, or none.
QString fittingText(const bus::Annotation& a, double room, const QFontMetrics& metrics) {
    for (const AnnotationLength length : {AnnotationLength::Whole, AnnotationLength::Short}) {
        const QString text = annotationText(a, length);
        if (metrics.horizontalAdvance(text) + 4 <= room) {
            return text;
        }
    }
    return {};
}

// Each annotation a box over its bits in its element's colour, its text inside where it fits.
void paintDecodedRow(QPainter& painter, const std::vector<bus::Annotation>& annotations, const PlotMapping& map,
                     const PixelRect& row) {
    const QFontMetrics metrics = painter.fontMetrics();
    const double left = row.left;
    const double right = row.left + row.width;
    painter.save();
    painter.setClipRect(toQRectF(row).adjusted(0, 0, 1, 1));
    painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    painter.drawLine(QPointF(left, row.top + row.height / 2), QPointF(right, row.top + row.height / 2));
    const auto first = std::lower_bound(annotations.begin(), annotations.end(), map.bottom.minimum,
                                        [](const bus::Annotation& a, double t) { return a.to < t; });
    for (auto a = first; a != annotations.end() && a->from <= map.bottom.maximum; ++a) {
        const double x0 = std::max(left, map.x(a->from));
        const double x1 = std::min(right, map.x(a->to));
        if (x1 - x0 < 2) {
            continue;
        }
        const QRectF box(x0 + 0.5, row.top + 1.5, x1 - x0 - 1, row.height - 3);
        QColor fill = toQColor(colourOf(a->kind));
        const QColor edge = fill;
        fill.setAlpha(60);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(QColor(255, 255, 255));
        painter.drawRect(box);
        painter.setBrush(fill);
        painter.drawRect(box);
        const QString text = fittingText(*a, box.width(), metrics);
        if (!text.isEmpty()) {
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignCenter, text);
        }
    }
    painter.restore();
}

} // namespace

void paintChart(QPainter& painter, const ChartModel& model, const QRect& target,
                const std::vector<bus::Annotation>& annotations) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(target, toQColor(model.background()));
    const PlotMapping map = mappingFor(model, target, painter.fontMetrics().height());
    const bool signal = model.style() == ChartModel::Style::Signal;
    if (signal) {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        painter.drawRect(toQRectF(map.plot));
        const double labelHeight = painter.fontMetrics().height();
        const PixelRect row = decodedRowOf(map.plot, labelHeight);
        if (model.decodedRow()) {
            paintDecodedRow(painter, annotations, map, row);
        }
        if (model.timeLabelsVisible()) {
            paintTimeAxis(painter, map, target,
                          (model.decodedRow() ? row.top + row.height : map.plot.top + map.plot.height) + 4);
        }
        painter.setClipRect(toQRectF(map.plot).adjusted(0, 0, 1, 1));
    }
    for (const Series& series : model.series()) {
        if (series.sloped || series.dashed) {
            paintSlopedSeries(painter, series, map, signal);
        } else {
            paintSeries(painter, series, map, signal);
        }
    }
    paintMarkers(painter, model.markers(), map, toQColor(model.background()));
    painter.restore();
}

} // namespace i2c::ui
