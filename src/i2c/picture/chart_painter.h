// The one routine that draws a chart, for the screen, the clipboard, the printer and files.
#pragma once

#include "i2c/bus/annotations.h"
#include "i2c/chart/chart_model.h"

#include <QRect>

class QPainter;

namespace i2c::ui {

// The decoded row, where the model has one, shows `annotations`.
void paintChart(QPainter& painter, const ChartModel& model, const QRect& target,
                const std::vector<bus::Annotation>& annotations = {});

} // namespace i2c::ui
