#include "i2c/chart/chart_model.h"

#include <stdexcept>

namespace i2c {

namespace {

void writeMinimum(AxisRange& axis, double value) {
    if (value > axis.maximum) {
        throw AxisRangeRefused(true);
    }
    axis.minimum = value;
}

void writeMaximum(AxisRange& axis, double value) {
    if (value < axis.minimum) {
        throw AxisRangeRefused(false);
    }
    axis.maximum = value;
}

} // namespace

void setRange(AxisRange& axis, double minimum, double maximum) {
    if (minimum > maximum) {
        throw AxisRangeRefused(true);
    }
    if (minimum > axis.maximum) {
        writeMaximum(axis, maximum);
        writeMinimum(axis, minimum);
    } else {
        writeMinimum(axis, minimum);
        writeMaximum(axis, maximum);
    }
}

ChartModel::ChartModel(Style style) : style_(style) {}

Series& ChartModel::addSeries(std::string name, bool colourEachPoint, Colour seriesColour) {
    Series s;
    s.name = std::move(name);
    s.colourEachPoint = colourEachPoint;
    s.seriesColour = seriesColour;
    s.penWidth = style_ == Style::Signal ? 2 : 1;
    series_.push_back(std::move(s));
    return series_.back();
}

Series* ChartModel::findSeries(const std::string& name) {
    for (Series& s : series_) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

const Series* ChartModel::findSeries(const std::string& name) const {
    return const_cast<ChartModel*>(this)->findSeries(name);
}

void ChartModel::clearAllPoints() {
    for (Series& s : series_) {
        s.points.clear();
    }
}

void ChartModel::setBottomMinimum(double value) { writeMinimum(bottom_, value); }
void ChartModel::setBottomMaximum(double value) { writeMaximum(bottom_, value); }
void ChartModel::setLeftMinimum(double value) { writeMinimum(left_, value); }
void ChartModel::setLeftMaximum(double value) { writeMaximum(left_, value); }
void ChartModel::setBottomRange(double minimum, double maximum) {
    setRange(bottom_, minimum, maximum);
}
void ChartModel::setLeftRange(double minimum, double maximum) {
    setRange(left_, minimum, maximum);
}

void ChartModel::panBottom(double delta) {
    bottom_.minimum += delta;
    bottom_.maximum += delta;
}

} // namespace i2c
