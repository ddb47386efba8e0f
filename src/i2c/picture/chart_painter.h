// The one routine that draws a chart, for the screen, the clipboard, the printer and files.
#pragma once

#include "i2c/chart_model.h"

#include <QRect>

class QPainter;

namespace i2c::ui {

void paintChart(QPainter& painter, const ChartModel& model, const QRect& target);

} // namespace i2c::ui
