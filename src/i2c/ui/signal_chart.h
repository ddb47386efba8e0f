// A chart widget: draws its ChartModel and, where allowed, pans the time axis by mouse drag.
#pragma once

#include "i2c/chart_model.h"

#include <QImage>
#include <QWidget>

namespace i2c::ui {

class SignalChart : public QWidget {
    Q_OBJECT

public:
    explicit SignalChart(ChartModel::Style style = ChartModel::Style::Signal,
                         QWidget* parent = nullptr);

    const ChartModel& model() const { return model_; }

    // Every write goes through here so that the widget repaints what changed.
    Series& addSeries(const QString& name, bool colourEachPoint, Colour seriesColour);
    const Trace& points(const QString& seriesName) const;
    void appendPoint(const QString& seriesName, double level, Colour colour);
    void setPoints(const QString& seriesName, Trace points);
    void clearPoints(const QString& seriesName);
    void clearAllPoints();
    void setBottomRange(double minimum, double maximum);
    void setBottomMinimum(double value);
    void setBottomMaximum(double value);
    // Keeps the left end and multiplies the visible span, within a millionth and a million times
    // the span last set from code (the run's), so that every zoom can be undone.
    void scaleBottomSpan(double factor);
    void setLeftRange(double minimum, double maximum);
    void setTimeLabelsVisible(bool visible);
    void setPanningAllowed(bool allowed);
    void setBackground(Colour colour);
    // Straight segments instead of stairs for one series (finite edges, voltages).
    void setSloped(const QString& seriesName, bool sloped);
    void setMarkers(std::vector<DimensionMarker> markers);

    // The chart as drawn on screen, at its on-screen size.
    QImage renderImage() const;
    // Where a level of the left axis is drawn, in pixels from the chart's top: for captions
    // that face their lanes.
    int yOfLevel(double level) const;

signals:
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Series& seriesNamed(const QString& name);
    const Series& seriesNamed(const QString& name) const;

    ChartModel model_;
    bool dragging_ = false;
    double dragStartX_ = 0;
    AxisRange dragStartRange_;
    double homeSpan_ = 0;
};

} // namespace i2c::ui
