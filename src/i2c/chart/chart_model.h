// What a signal or mini chart shows: named series of points and fixed axis ranges.
#pragma once

#include "i2c/bus/timing_checker.h"
#include "i2c/colour.h"
#include "i2c/trace.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace i2c {

struct Series {
    std::string name;
    bool colourEachPoint = true; // false: points carry useSeriesColour and take seriesColour
    Colour seriesColour = 0x000000;
    int penWidth = 2;
    // Straight segments from point to point (voltages, finite edges) instead of stairs; each
    // segment in the colour of the point it ends at.
    bool sloped = false;
    bool dashed = false; // a thin dashed line, for reference levels
    Trace points;
};

// What a marker names, where it names a bus event rather than a measurement.
enum class MarkerEvent { Arbitration };

// A dimension line between two times at one level, labelled (e.g. "tLOW 1,48 µs ≥ 1,3 µs").
struct DimensionMarker {
    double from = 0;
    double to = 0;
    double level = 0;
    std::string text;
    Colour colour = 0x000000;
    // Where the measured crossings lie (chart levels): thin extension lines run from the
    // bracket's ends down to them.
    std::optional<double> fromLevel = std::nullopt;
    std::optional<double> toLevel = std::nullopt;
    // A measurement's marker: its label ("tLOW 1,476 µs (≥ 1,3 µs)") is composed in the user's
    // language from these where it is shown, and `text` stays empty.
    std::optional<bus::Measurement> measured = std::nullopt;
    bus::Limit limit = {};
    // An event's marker: its name is composed in the user's language where it is shown.
    std::optional<MarkerEvent> event = std::nullopt;

    friend bool operator==(const DimensionMarker&, const DimensionMarker&) = default;
};

// An axis write refused because it would put the minimum above the maximum; what() is a line
// for logs, the window says it in the interface's language.
struct AxisRangeRefused : std::invalid_argument {
    explicit AxisRangeRefused(bool minimumWritten)
        : std::invalid_argument(minimumWritten ? "axis minimum above its maximum" : "axis maximum below its minimum"),
          minimumWritten(minimumWritten) {}
    bool minimumWritten; // the minimum was written (else the maximum)
};

struct AxisRange {
    double minimum = 0;
    double maximum = 0;

    double span() const { return maximum - minimum; }
    friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

class ChartModel {
public:
    // Signal charts clip at the axis range, carry pen width 2 and may show time labels;
    // mini charts draw one thin pattern series and never clip.
    enum class Style { Signal, MiniPattern };

    explicit ChartModel(Style style = Style::Signal);

    Style style() const { return style_; }
    bool clipsToAxes() const { return style_ == Style::Signal; }

    Series& addSeries(std::string name, bool colourEachPoint, Colour seriesColour);
    Series* findSeries(const std::string& name);
    const Series* findSeries(const std::string& name) const;
    std::vector<Series>& series() { return series_; }
    const std::vector<Series>& series() const { return series_; }
    void clearAllPoints();
    const std::vector<DimensionMarker>& markers() const { return markers_; }
    void setMarkers(std::vector<DimensionMarker> markers) { markers_ = std::move(markers); }

    const AxisRange& bottomAxis() const { return bottom_; }
    const AxisRange& leftAxis() const { return left_; }
    // Each write is refused (std::invalid_argument, range unchanged) when it would put the
    // minimum above the maximum.
    void setBottomMinimum(double value);
    void setBottomMaximum(double value);
    void setLeftMinimum(double value);
    void setLeftMaximum(double value);
    // Writes both ends in the order that keeps every step valid.
    void setBottomRange(double minimum, double maximum);
    void setLeftRange(double minimum, double maximum);
    // Moves both bottom-axis ends by the same amount.
    void panBottom(double delta);

    bool timeLabelsVisible() const { return timeLabelsVisible_; }
    void setTimeLabelsVisible(bool visible) { timeLabelsVisible_ = visible; }
    bool panningAllowed() const { return panningAllowed_; }
    void setPanningAllowed(bool allowed) { panningAllowed_ = allowed; }
    // A row of what the bus says under the lanes, read from the chart's SCL and SDA.
    bool decodedRow() const { return decodedRow_; }
    void setDecodedRow(bool shown) { decodedRow_ = shown; }
    Colour background() const { return background_; }
    void setBackground(Colour colour) { background_ = colour; }

private:
    Style style_;
    std::vector<Series> series_;
    std::vector<DimensionMarker> markers_;
    AxisRange bottom_{0, 100};
    AxisRange left_{0, 1};
    bool timeLabelsVisible_ = false;
    bool panningAllowed_ = false;
    bool decodedRow_ = false;
    Colour background_ = 0xFFFFFF;
};

// Writes an axis range through the model's ordered writes.
void setRange(AxisRange& axis, double minimum, double maximum);

} // namespace i2c
