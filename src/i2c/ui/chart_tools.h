// What the view tool buttons do to a chart: copy it to the clipboard, print it on one
// landscape page, and double or halve its visible time span.
#pragma once

class QPrinter;

namespace i2c::ui {

class SignalChart;

// A bitmap of the chart as drawn on screen, at its on-screen size.
void copyChartBitmap(const SignalChart& chart);

// One landscape page of the printer, the chart as large as fits with margins in proportion to
// its shape, the job named after the chart; the printer's orientation is restored afterwards.
// Throws std::runtime_error when the printer cannot be started.
void printChartLandscape(const SignalChart& chart, QPrinter& printer);

// Keeps the left end of the time axis and multiplies the visible span: 2 compresses the
// picture (twice the time in view), 0.5 stretches it. No limit either way.
void scaleTimeSpan(SignalChart& chart, double factor);

// Shows the print dialog and, when the user confirms it, prints the chart; the window
// implements it, since it owns the printer and the message boxes.
class ChartPrinting {
public:
    virtual ~ChartPrinting() = default;
    virtual void printChart(const SignalChart& chart) = 0;
};

} // namespace i2c::ui
