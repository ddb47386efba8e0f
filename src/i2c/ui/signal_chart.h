// A chart widget: draws its ChartModel and, where allowed, pans the time axis by mouse drag.
// Configured with its lanes, it is also a measuring instrument: a readout under the pointer
// (time, the level of each lane, the protocol element and bit), two cursors with Δt and 1/Δt,
// Ctrl+wheel zoom around the pointer, Home or a double click to fit the run, and a highlighted
// bit that a bit table can choose.
#pragma once

#include "i2c/bus/annotations.h"
#include "i2c/bus/chart_reading.h"
#include "i2c/export/chart_export.h"
#include "i2c/chart/chart_model.h"
#include "i2c/chart/chart_geometry.h"
#include "i2c/chart_readout.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace i2c::ui {

// A lane the readout names: "SCL", "SDA", "MASTER"…, drawn by one series.
using ProbeLane = ExportWire;

struct ChartProbe {
    std::vector<ProbeLane> lanes;
    TimeBase base;
    bus::AnnotationOptions annotation;
};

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
    // The same around a time that stays where it is on screen (Ctrl+wheel).
    void zoomAround(double time, double factor);
    // Back to the axis last set from code: the whole run (Home, double click).
    void fitRun();
    void setLeftRange(double minimum, double maximum);
    void setTimeLabelsVisible(bool visible);
    void setPanningAllowed(bool allowed);
    void setBackground(Colour colour);
    // Straight segments instead of stairs for one series (finite edges, voltages).
    void setSloped(const QString& seriesName, bool sloped);
    // How one series is drawn: in each point's colour or its own, how wide.
    void setSeriesLook(const QString& seriesName, bool colourEachPoint, Colour seriesColour, int penWidth);
    void setMarkers(std::vector<DimensionMarker> markers);
    // The decoded row under the lanes, shown or not (a task that asks for what it would tell).
    void setDecodedRow(bool shown);

    // The lanes the measuring tools read, asked for when first needed (the page may not be
    // complete when the chart is made). Without it the chart only draws and pans.
    void setProbeSource(std::function<ChartProbe()> source);

    // The readout for a point of the widget, one line each: time, lane levels, element.
    QStringList readoutAt(QPointF position) const;
    // The readout shown now; empty when the pointer is not over the plot.
    QStringList readout() const;
    std::optional<double> measureCursor(int which) const { return which == 0 ? cursor1_ : cursor2_; }
    void setMeasureCursor(int which, std::optional<double> time);
    // "Δt = …   1/Δt = …" while both cursors stand; empty otherwise.
    QString cursorText() const;
    // The bus rows the chart shows, as read back from its SCL and SDA lanes.
    const std::vector<bus::ChartMark>& marks() const;
    // The decoded row under the lanes: read from the marks, or from the source a page gives
    // where its lanes show less than the bus said (a recording drawn one stroke a pixel).
    const std::vector<bus::Annotation>& annotations() const;
    void setAnnotationSource(std::function<std::vector<bus::Annotation>()> source);
    // The source reads otherwise now (another form of the addresses): it is asked again.
    void rereadAnnotations();
    // The highlighted mark, -1 for none; it stays while the lanes are redrawn (a recording's
    // view) and goes when the program sets a new axis (a new run).
    int highlightedMark() const;
    // Highlights a mark and pans it into view, keeping the zoom; -1 clears.
    void highlightMark(int index);
    double timeAtX(double x) const;
    double xOfTime(double time) const;

    // The chart as drawn on screen, at its on-screen size.
    QImage renderImage() const;
    // Where a level of the left axis is drawn, in pixels from the chart's top: for captions
    // that face their lanes.
    int yOfLevel(double level) const;

    // Shows what another chart shows: its lanes, markers and levels, and with `withAxis` its
    // run's time axis too (otherwise this chart keeps the part of the run it shows).
    void showRunOf(const SignalChart& source, bool withAxis);

signals:
    void viewChanged();
    // The program set a new run's axis.
    void runChanged();
    // What the chart draws changed: points, markers or levels (many times during a run).
    void contentChanged();
    // F11 on the chart: it wants a window of its own.
    void windowRequested();
    void cursorsChanged();
    // A click chose this mark (its bit or condition).
    void markClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // A chart made larger or smaller shows its view at another number of pixels.
    void resizeEvent(QResizeEvent* event) override;

private:
    Series& seriesNamed(const QString& name);
    const Series& seriesNamed(const QString& name) const;
    PlotMapping mapping() const;
    const ChartProbe& probe() const;
    void dataChanged();
    // The program set a new axis: the run's.
    void newRun();
    void clickAt(QPointF position, bool second);
    void stepCursor(int which, int step);
    void paintTools(QPainter& painter) const;

    ChartModel model_;
    bool dragging_ = false;
    bool dragMoved_ = false;
    double dragStartX_ = 0;
    AxisRange dragStartRange_;
    AxisRange home_;
    std::function<ChartProbe()> probeSource_;
    mutable std::optional<ChartProbe> probe_;
    mutable std::optional<std::vector<bus::ChartMark>> marks_;
    std::function<std::vector<bus::Annotation>()> annotationSource_;
    mutable std::optional<std::vector<bus::Annotation>> annotations_;
    std::optional<QPointF> hover_;
    std::optional<double> cursor1_;
    std::optional<double> cursor2_;
    std::optional<AxisRange> highlight_;
};

} // namespace i2c::ui
