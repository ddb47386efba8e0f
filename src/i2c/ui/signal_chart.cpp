#include "i2c/ui/signal_chart.h"

#include "i2c/chart_geometry.h"
#include "i2c/ui/chart_painter.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace i2c::ui {

SignalChart::SignalChart(ChartModel::Style style, QWidget* parent)
    : QWidget(parent), model_(style) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Series& SignalChart::addSeries(const QString& name, bool colourEachPoint, Colour seriesColour) {
    Series& s = model_.addSeries(name.toStdString(), colourEachPoint, seriesColour);
    update();
    return s;
}

const Series& SignalChart::seriesNamed(const QString& name) const {
    const Series* s = model_.findSeries(name.toStdString());
    if (s == nullptr) {
        throw std::out_of_range("A diagramnak nincs ilyen nevű jelsora: " + name.toStdString());
    }
    return *s;
}

Series& SignalChart::seriesNamed(const QString& name) {
    return const_cast<Series&>(std::as_const(*this).seriesNamed(name));
}

const Trace& SignalChart::points(const QString& seriesName) const {
    return seriesNamed(seriesName).points;
}

void SignalChart::appendPoint(const QString& seriesName, double level, Colour colour) {
    i2c::appendPoint(seriesNamed(seriesName).points, level, colour);
    update();
}

void SignalChart::setPoints(const QString& seriesName, Trace points) {
    seriesNamed(seriesName).points = std::move(points);
    update();
}

void SignalChart::clearPoints(const QString& seriesName) {
    seriesNamed(seriesName).points.clear();
    update();
}

void SignalChart::setSloped(const QString& seriesName, bool sloped) {
    seriesNamed(seriesName).sloped = sloped;
    update();
}

void SignalChart::setMarkers(std::vector<DimensionMarker> markers) {
    model_.setMarkers(std::move(markers));
    update();
}

void SignalChart::clearAllPoints() {
    model_.clearAllPoints();
    update();
}

void SignalChart::setBottomRange(double minimum, double maximum) {
    model_.setBottomRange(minimum, maximum);
    homeSpan_ = model_.bottomAxis().span();
    update();
    emit viewChanged();
}

void SignalChart::setBottomMinimum(double value) {
    model_.setBottomMinimum(value);
    homeSpan_ = model_.bottomAxis().span();
    update();
    emit viewChanged();
}

void SignalChart::setBottomMaximum(double value) {
    model_.setBottomMaximum(value);
    homeSpan_ = model_.bottomAxis().span();
    update();
    emit viewChanged();
}

void SignalChart::scaleBottomSpan(double factor) {
    const AxisRange axis = model_.bottomAxis();
    const double home = homeSpan_ > 0 ? homeSpan_ : axis.span();
    const double span = std::clamp(axis.span() * factor, home * 1e-6, home * 1e6);
    if (!(span > 0) || span == axis.span()) {
        return;
    }
    model_.setBottomMaximum(axis.minimum + span);
    update();
    emit viewChanged();
}

void SignalChart::setLeftRange(double minimum, double maximum) {
    model_.setLeftRange(minimum, maximum);
    update();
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

int SignalChart::yOfLevel(double level) const {
    const PlotMapping map{plotRectOf(width(), height(), model_.timeLabelsVisible(), QFontMetrics(font()).height()),
                          model_.bottomAxis(), model_.leftAxis()};
    return static_cast<int>(map.y(level));
}

QImage SignalChart::renderImage() const {
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(font());
    paintChart(painter, model_, image.rect());
    return image;
}

void SignalChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintChart(painter, model_, rect());
}

void SignalChart::mousePressEvent(QMouseEvent* event) {
    if (model_.panningAllowed() && event->button() == Qt::LeftButton) {
        dragging_ = true;
        dragStartX_ = event->position().x();
        dragStartRange_ = model_.bottomAxis();
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void SignalChart::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const PixelRect plot = plotRectOf(width(), height(), model_.timeLabelsVisible(),
                                      fontMetrics().height());
    const PlotMapping map{plot, dragStartRange_, model_.leftAxis()};
    // Dragging to the right brings earlier times into view.
    const double shift = -(event->position().x() - dragStartX_) * map.timePerPixel();
    const AxisRange current = model_.bottomAxis();
    model_.panBottom(dragStartRange_.minimum + shift - current.minimum);
    update();
    emit viewChanged();
    event->accept();
}

void SignalChart::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        setCursor(Qt::OpenHandCursor);
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace i2c::ui
