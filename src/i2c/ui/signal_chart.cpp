#include "i2c/ui/signal_chart.h"

#include "i2c/chart/chart_geometry.h"
#include "i2c/picture/chart_painter.h"
#include "i2c/export/bit_row_words.h"
#include "i2c/export/chart_words.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace i2c::ui {

SignalChart::SignalChart(ChartModel::Style style, QWidget* parent)
    : QWidget(parent), model_(style) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A signal chart reads its bus and tells it in a row under its lanes.
    model_.setDecodedRow(style == ChartModel::Style::Signal);
}

Series& SignalChart::addSeries(const QString& name, bool colourEachPoint, Colour seriesColour) {
    Series& s = model_.addSeries(name.toStdString(), colourEachPoint, seriesColour);
    update();
    return s;
}

// An unknown name throws std::out_of_range, and so do the methods that change or return a series'
// points through here.
const Series& SignalChart::seriesNamed(const QString& name) const {
    const Series* s = model_.findSeries(name.toStdString());
    if (s == nullptr) {
        throw std::out_of_range("A diagramnak nincs ilyen nevű jelsora: " + name.toStdString());
    }
    return *s;
}

// The const_cast is sound because this overload runs on a non-const chart. Points changed directly
// through the reference bypass dataChanged, leaving cached marks as they were.
Series& SignalChart::seriesNamed(const QString& name) {
    return const_cast<Series&>(std::as_const(*this).seriesNamed(name));
}

const Trace& SignalChart::points(const QString& seriesName) const {
    return seriesNamed(seriesName).points;
}

void SignalChart::appendPoint(const QString& seriesName, double level, Colour colour) {
    i2c::appendPoint(seriesNamed(seriesName).points, level, colour);
    dataChanged();
}

void SignalChart::setPoints(const QString& seriesName, Trace points) {
    seriesNamed(seriesName).points = std::move(points);
    dataChanged();
}

void SignalChart::clearPoints(const QString& seriesName) {
    seriesNamed(seriesName).points.clear();
    dataChanged();
}

// The slope is an input of chartMarks, so the cached marks have to go as they do for new points.
void SignalChart::setSloped(const QString& seriesName, bool sloped) {
    seriesNamed(seriesName).sloped = sloped;
    dataChanged();
}

void SignalChart::setSeriesLook(const QString& seriesName, bool colourEachPoint, Colour seriesColour, int penWidth) {
    Series& s = seriesNamed(seriesName);
    if (s.colourEachPoint == colourEachPoint && s.seriesColour == seriesColour && s.penWidth == penWidth) {
        return;
    }
    s.colourEachPoint = colourEachPoint;
    s.seriesColour = seriesColour;
    s.penWidth = penWidth;
    dataChanged();
}

void SignalChart::setMarkers(std::vector<DimensionMarker> markers) {
    model_.setMarkers(std::move(markers));
    update();
    emit contentChanged();
}

void SignalChart::setDecodedRow(bool shown) {
    model_.setDecodedRow(shown);
    update();
}

void SignalChart::clearAllPoints() {
    model_.clearAllPoints();
    // The highlight is a span of time taken from a mark that goes with the points.
    highlight_.reset();
    dataChanged();
}

void SignalChart::setBottomRange(double minimum, double maximum) {
    model_.setBottomRange(minimum, maximum);
    newRun();
    update();
    emit viewChanged();
}

void SignalChart::setBottomMinimum(double value) {
    model_.setBottomMinimum(value);
    newRun();
    update();
    emit viewChanged();
}

void SignalChart::setBottomMaximum(double value) {
    model_.setBottomMaximum(value);
    newRun();
    update();
    emit viewChanged();
}

void SignalChart::newRun() {
    highlight_.reset();
    home_ = model_.bottomAxis();
    // A run may bring other lanes, or another way of reading the bus: the page is asked again.
    probe_.reset();
    marks_.reset();
    annotations_.reset();
    emit runChanged();
}

void SignalChart::showRunOf(const SignalChart& source, bool withAxis) {
    const AxisRange shown = model_.bottomAxis();
    model_ = source.model_;
    if (withAxis) {
        home_ = source.home_;
        highlight_.reset();
    } else {
        model_.setBottomRange(shown.minimum, shown.maximum);
    }
    probe_.reset();
    marks_.reset();
    annotations_.reset();
    setCursor(model_.panningAllowed() ? Qt::OpenHandCursor : Qt::ArrowCursor);
    update();
    if (withAxis) {
        emit viewChanged();
    }
}

// Anchored at the left edge: a factor of 2 turns 10 to 20 into 10 to 30.
void SignalChart::scaleBottomSpan(double factor) { zoomAround(model_.bottomAxis().minimum, factor); }

void SignalChart::setLeftRange(double minimum, double maximum) {
    model_.setLeftRange(minimum, maximum);
    dataChanged();
}

void SignalChart::setTimeLabelsVisible(bool visible) {
    model_.setTimeLabelsVisible(visible);
    update();
}

void SignalChart::setPanningAllowed(bool allowed) {
    model_.setPanningAllowed(allowed);
    setCursor(allowed ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void SignalChart::setBackground(Colour colour) {
    model_.setBackground(colour);
    update();
}

int SignalChart::yOfLevel(double level) const { return static_cast<int>(mapping().y(level)); }

void SignalChart::setProbeSource(std::function<ChartProbe()> source) {
    probeSource_ = std::move(source);
    probe_.reset();
    marks_.reset();
    annotations_.reset();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// The source is asked once and its answer kept until setProbeSource is called again; without a
// source the probe is empty.
const ChartProbe& SignalChart::probe() const {
    if (!probe_) {
        probe_ = probeSource_ ? probeSource_() : ChartProbe{};
    }
    return *probe_;
}

void SignalChart::dataChanged() {
    marks_.reset();
    annotations_.reset();
    emit contentChanged();
    update();
}

// The highlight is stored as times, not as an index, so the mark is looked up at its middle in the
// current list. Gives -1 without a highlight.
int SignalChart::highlightedMark() const {
    return highlight_ ? bus::markAt(marks(), (highlight_->minimum + highlight_->maximum) / 2) : -1;
}

const std::vector<bus::ChartMark>& SignalChart::marks() const {
    if (!marks_) {
        marks_ = wireMarks(model_, probe().lanes);
    }
    return *marks_;
}

const std::vector<bus::Annotation>& SignalChart::annotations() const {
    if (!annotations_) {
        annotations_ = annotationSource_ ? annotationSource_() : bus::annotationsOf(marks(), probe().annotation);
    }
    return *annotations_;
}

void SignalChart::rereadAnnotations() {
    annotations_.reset();
    update();
}

void SignalChart::setAnnotationSource(std::function<std::vector<bus::Annotation>()> source) {
    annotationSource_ = std::move(source);
    annotations_.reset();
    update();
}

PlotMapping SignalChart::mapping() const {
    return {plotRectOf(width(), height(), model_.timeLabelsVisible(), QFontMetrics(font()).height(),
                       model_.decodedRow()),
            model_.bottomAxis(), model_.leftAxis()};
}

// The inverse of xOfTime. With the plot's left edge at 50, a minimum of 2 and 0.01 per pixel, x =
// 150 gives 2 + 100 * 0.01 = 3. Positions outside the plot are not clamped and give times beyond
// the axis.
double SignalChart::timeAtX(double x) const {
    const PlotMapping map = mapping();
    return map.bottom.minimum + (x - map.plot.left) * map.timePerPixel();
}

double SignalChart::xOfTime(double time) const { return mapping().x(time); }

// Lines come in the order time, levels, mark. The last two are left out when there is nothing to
// say; outside the plot, or without a probe source, the list is empty.
QStringList SignalChart::readoutAt(QPointF position) const {
    const PlotMapping map = mapping();
    const bool inside = position.x() >= map.plot.left && position.x() <= map.plot.left + map.plot.width &&
                        position.y() >= map.plot.top && position.y() <= map.plot.top + map.plot.height;
    if (!probeSource_ || !inside) {
        return {};
    }
    const ChartProbe& p = probe();
    const double time = timeAtX(position.x());
    QStringList lines{readoutLine(time, map.timePerPixel(), p.base)};
    QStringList levels;
    for (const ProbeLane& lane : p.lanes) {
        const Series* s = model_.findSeries(lane.series.toStdString());
        // Without a series or a known level at this time the lane is left out of the line.
        const std::optional<bool> level = s ? bus::levelAt(s->points, lane.lane, time) : std::nullopt;
        if (level) {
            levels << lane.name + QStringLiteral(" = ") + (*level ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    if (!levels.isEmpty()) {
        lines << levels.join(QStringLiteral("   "));
    }
    const int m = bus::markAt(marks(), time);
    if (m >= 0) {
        lines << markText(marks()[static_cast<std::size_t>(m)].row);
    }
    return lines;
}

QStringList SignalChart::readout() const { return hover_ ? readoutAt(*hover_) : QStringList{}; }

// 0 is the first cursor and any other value the second; an empty time removes it.
void SignalChart::setMeasureCursor(int which, std::optional<double> time) {
    (which == 0 ? cursor1_ : cursor2_) = time;
    update();
    emit cursorsChanged();
}

// Empty until both cursors are placed.
QString SignalChart::cursorText() const {
    if (!cursor1_ || !cursor2_) {
        return {};
    }
    return cursorSpanWords(*cursor1_, *cursor2_, mapping().timePerPixel(), probe().base);
}

// An index outside the list just removes the highlight. This emits no markClicked; callers that
// act for the user do so themselves.
void SignalChart::highlightMark(int index) {
    const std::vector<bus::ChartMark>& all = marks();
    highlight_.reset();
    if (index >= 0 && index < static_cast<int>(all.size())) {
        const bus::ChartMark& m = all[static_cast<std::size_t>(index)];
        highlight_ = AxisRange{m.from, m.to};
        const AxisRange axis = model_.bottomAxis();
        // A mark partly out of view is brought to the middle: for a mark from 30 to 32 in a view
        // from 0 to 20, the pan is 31 - 10 = 21.
        if (m.from < axis.minimum || m.to > axis.maximum) {
            model_.panBottom((m.from + m.to) / 2 - (axis.minimum + axis.maximum) / 2);
            emit viewChanged();
        }
    }
    update();
}

// A plain click places the first cursor and picks the mark under it; one for the second cursor
// leaves the highlight alone. If no mark is hit, the earlier highlight stays.
void SignalChart::clickAt(QPointF position, bool second) {
    const double time = timeAtX(position.x());
    setMeasureCursor(second ? 1 : 0, time);
    if (second) {
        return;
    }
    const int m = bus::markAt(marks(), time);
    if (m >= 0) {
        const bus::ChartMark& mark = marks()[static_cast<std::size_t>(m)];
        highlight_ = AxisRange{mark.from, mark.to};
        update();
        emit markClicked(m);
    }
}

void SignalChart::stepCursor(int which, int step) {
    const std::optional<double> now = which == 0 ? cursor1_ : cursor2_;
    // Without a cursor yet, a step right starts from the left edge of the view and a step left
    // from the right edge.
    const double from = now.value_or(step > 0 ? model_.bottomAxis().minimum : model_.bottomAxis().maximum);
    const int m = bus::markBeside(marks(), from, step);
    if (m < 0) {
        return;
    }
    // The cursor lands on the mark's `at`, not on its start or middle.
    setMeasureCursor(which, marks()[static_cast<std::size_t>(m)].at);
    if (which == 0) {
        highlightMark(m);
        emit markClicked(m);
    }
}

// Scales the visible span while `time` keeps its place on the screen. From 0 to 100 around 25 with
// factor 0.5, the span is 50 and the share 0.25, so the view becomes 12.5 to 62.5.
void SignalChart::zoomAround(double time, double factor) {
    const AxisRange axis = model_.bottomAxis();
    const double home = home_.span() > 0 ? home_.span() : axis.span();
    // Limits the span to between a millionth and a million times the home span, or the current
    // span while no home range is set.
    const double span = std::clamp(axis.span() * factor, home * 1e-6, home * 1e6);
    // Written as !(span > 0) so that NaN is caught as well. An unchanged span, as at a zoom limit,
    // emits nothing.
    if (!(span > 0) || span == axis.span() || !std::isfinite(time)) {
        return;
    }
    const double share = axis.span() > 0 ? (time - axis.minimum) / axis.span() : 0.5;
    model_.setBottomRange(time - share * span, time - share * span + span);
    update();
    emit viewChanged();
}

void SignalChart::fitRun() {
    // home_ has no span until a range is set, and then there is nothing to return to.
    if (home_.span() > 0) {
        model_.setBottomRange(home_.minimum, home_.maximum);
        update();
        emit viewChanged();
    }
}


QImage SignalChart::renderImage() const {
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(font());
    paintChart(painter, model_, image.rect(), annotations());
    return image;
}

void SignalChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintChart(painter, model_, rect(), annotations());
    if (probeSource_) {
        paintTools(painter);
    }
}

void SignalChart::paintTools(QPainter& painter) const {
    const PlotMapping map = mapping();
    const QRectF plot(map.plot.left, map.plot.top, map.plot.width, map.plot.height);
    painter.save();
    // Highlight and cursors may lie partly or wholly outside the view and are cut at the plot's
    // edges. The restore below lifts the clip before the boxes are drawn.
    painter.setClipRect(plot);
    if (highlight_) {
        const double left = map.x(highlight_->minimum);
        // At least 2 pixels wide, so that a short mark stays visible when zoomed far out.
        painter.fillRect(QRectF(left, plot.top(), std::max(2.0, map.x(highlight_->maximum) - left), plot.height()),
                         QColor(255, 200, 0, 70));
    }
    const std::pair<const std::optional<double>*, QColor> cursors[] = {{&cursor1_, QColor(0, 90, 200)},
                                                                       {&cursor2_, QColor(200, 0, 120)}};
    for (const auto& [time, colour] : cursors) {
        // `time` points to an optional: one star tests whether the cursor is set, two give its
        // time.
        if (*time) {
            painter.setPen(QPen(colour, 1, Qt::DashLine));
            const double x = map.x(**time);
            painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
    }
    painter.restore();
    const QFontMetrics metrics(font());
    const auto box = [&](const QStringList& lines, QPointF at) {
        int w = 0;
        for (const QString& line : lines) {
            w = std::max(w, metrics.horizontalAdvance(line));
        }
        const QSizeF size(w + 10, metrics.height() * lines.size() + 6);
        // The box stays inside the chart, beside the pointer.
        QPointF corner = at + QPointF(14, 14);
        // Flips to the pointer's other side when it would stick out. In a chart 400 wide, a box of
        // 100 at 380 would end at 494, so it starts at 380 - 14 - 100 = 266.
        if (corner.x() + size.width() > width()) {
            corner.setX(at.x() - 14 - size.width());
        }
        if (corner.y() + size.height() > height()) {
            corner.setY(at.y() - 14 - size.height());
        }
        // If the flipped box would start before the left or top edge, it is pushed back to 0.
        corner = QPointF(std::max(0.0, corner.x()), std::max(0.0, corner.y()));
        const QRectF r(corner, size);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.setBrush(QColor(255, 255, 225, 235));
        painter.drawRect(r);
        painter.setPen(Qt::black);
        for (int i = 0; i < lines.size(); ++i) {
            painter.drawText(QPointF(r.left() + 5, r.top() + 3 + metrics.ascent() + i * metrics.height()), lines[i]);
        }
    };
    const QString span = cursorText();
    if (!span.isEmpty()) {
        // Allows for what box adds: 14 of offset and 10 of padding against the 40 here put the
        // right edge 16 pixels inside the plot, and the top 4 below its top.
        box({span}, QPointF(plot.right() - metrics.horizontalAdvance(span) - 40, plot.top() - 10));
    }
    const QStringList lines = readout();
    if (!lines.isEmpty()) {
        // Lines exist only while hover_ is set, so it can be dereferenced.
        box(lines, *hover_);
    }
}

void SignalChart::mousePressEvent(QMouseEvent* event) {
    // With a probe source a press is tracked even when panning is off, because the release decides
    // whether it was a click.
    if (event->button() == Qt::LeftButton && (model_.panningAllowed() || probeSource_)) {
        dragging_ = true;
        dragMoved_ = false;
        dragStartX_ = event->position().x();
        dragStartRange_ = model_.bottomAxis();
        if (model_.panningAllowed()) {
            setCursor(Qt::ClosedHandCursor);
        }
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void SignalChart::mouseMoveEvent(QMouseEvent* event) {
    if (probeSource_) {
        // Updated during a drag too, so the readout follows the pointer.
        hover_ = event->position();
        update();
    }
    if (!dragging_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // A few pixels of play keep a click a click.
    dragMoved_ = dragMoved_ || std::abs(event->position().x() - dragStartX_) > 3;
    if (!dragMoved_ || !model_.panningAllowed()) {
        return;
    }
    // Uses the range at the press rather than the current one, so the shift is measured from a
    // fixed start.
    const PlotMapping map{mapping().plot, dragStartRange_, model_.leftAxis()};
    // Dragging to the right brings earlier times into view.
    const double shift = -(event->position().x() - dragStartX_) * map.timePerPixel();
    const AxisRange current = model_.bottomAxis();
    // panBottom takes a difference from the current view. Started at 100 and dragged right by 20
    // pixels of 0.5, the minimum should be 90; if it is already 94, this pans by -4. Steps
    // therefore do not add up errors.
    model_.panBottom(dragStartRange_.minimum + shift - current.minimum);
    update();
    emit viewChanged();
    event->accept();
}

void SignalChart::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        if (model_.panningAllowed()) {
            setCursor(Qt::OpenHandCursor);
        }
        // A press that never moved beyond the play is a click; Shift chooses the second cursor.
        if (!dragMoved_ && probeSource_) {
            clickAt(event->position(), event->modifiers().testFlag(Qt::ShiftModifier));
        }
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// Qt delivers the first press and release beforehand, so that click has already placed a cursor
// when the view returns to its home range.
void SignalChart::mouseDoubleClickEvent(QMouseEvent* event) {
    if (probeSource_ && event->button() == Qt::LeftButton) {
        fitRun();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void SignalChart::wheelEvent(QWheelEvent* event) {
    // Turning up gives positive steps and zooms in: 120 makes the factor 0.8, -120 makes it 1.25.
    // Without Ctrl the event goes to QWidget, leaving plain scrolling to a parent.
    const int steps = event->angleDelta().y();
    if (!probeSource_ || !event->modifiers().testFlag(Qt::ControlModifier) || steps == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    // One notch (120) halves or doubles nothing too abruptly: a factor of 1.25 per notch.
    zoomAround(timeAtX(event->position().x()), std::pow(1.25, -steps / 120.0));
    event->accept();
}

void SignalChart::keyPressEvent(QKeyEvent* event) {
    if (!probeSource_) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The arrows move the first cursor from bit to bit; with Shift, the second.
    const int which = event->modifiers().testFlag(Qt::ShiftModifier) ? 1 : 0;
    switch (event->key()) {
    case Qt::Key_Right:
        stepCursor(which, 1);
        break;
    case Qt::Key_Left:
        stepCursor(which, -1);
        break;
    case Qt::Key_Home:
        fitRun();
        break;
    case Qt::Key_F11:
        emit windowRequested();
        break;
    case Qt::Key_Escape:
        cursor1_.reset();
        cursor2_.reset();
        update();
        emit cursorsChanged();
        break;
    case Qt::Key_Plus:
        zoomAround(cursor1_.value_or((model_.bottomAxis().minimum + model_.bottomAxis().maximum) / 2), 0.5);
        break;
    case Qt::Key_Minus:
        zoomAround(cursor1_.value_or((model_.bottomAxis().minimum + model_.bottomAxis().maximum) / 2), 2.0);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SignalChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    annotations_.reset();
    emit viewChanged();
}

void SignalChart::leaveEvent(QEvent* event) {
    // Without a hover position readout() is empty and its box disappears; the measuring cursors
    // stay.
    hover_.reset();
    update();
    QWidget::leaveEvent(event);
}

} // namespace i2c::ui
