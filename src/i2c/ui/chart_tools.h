// What the view tool buttons do to a chart: copy it to the clipboard, print it on one
// landscape page, and double or halve its visible time span.
#pragma once

#include "i2c/bus/annotations.h"
#include "i2c/chart/chart_model.h"
#include "i2c/export/chart_export.h"

#include <QFont>
#include <QSize>
#include <QString>

class QPainter;
class QPrinter;

namespace i2c::ui {

class SignalChart;

// A bitmap of the chart as drawn on screen, at its on-screen size.
void copyChartBitmap(const SignalChart& chart);

// One landscape page of the printer, the chart as large as fits with margins in proportion to
// its shape, the job named after the chart; the printer's orientation is restored afterwards.
// Throws std::runtime_error when the printer cannot be started.
void printChartLandscape(const SignalChart& chart, QPrinter& printer);
void printChartLandscape(const ChartModel& model, QSize size, const QFont& font,
                         const QString& name, QPrinter& printer,
                         const std::vector<bus::Annotation>& annotations = {});


// Keeps the left end of the time axis and multiplies the visible span: 2 compresses the
// picture (twice the time in view), 0.5 stretches it, within a millionth and a million times the
// run's span.
void scaleTimeSpan(SignalChart& chart, double factor);

// Saves the chart as a file; throws i2c::io::WriteError, in the program's words, when the
// file cannot be written.
void exportChart(const SignalChart& chart, const ChartExport& what, ExportFormat format,
                 const QString& path);

// The actions of a chart's buttons that need the window: printing through its printer and
// print dialog, saving through a file dialog; failures go to its message boxes.
class ChartActions {
public:
    virtual ~ChartActions() = default;
    virtual void printChart(const SignalChart& chart) = 0;
    virtual void saveChart(const SignalChart& chart, const ChartExport& what) = 0;
};

} // namespace i2c::ui
