// Saving a chart as a file: PNG at the on-screen size or twice it, SVG, PDF (one landscape
// page), and through the Core part, VCD for logic-analyzer software and the bit table as CSV.
#pragma once

#include "i2c/export/chart_export.h"

#include <QFont>
#include <QPageLayout>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace i2c::ui {

// A chart that exists only as its model, drawn at the given size and font.
struct ChartPicture {
    const ChartModel& model;
    QSize size;
    QFont font;
    QString name;
    // The decoded row as the chart shows it; none given, it is read from the export's wires.
    const std::vector<bus::Annotation>* annotations = nullptr;
};
// Saved as a file; throws i2c::io::WriteError, in the program's words, when the file cannot
// be written.
void exportChart(const ChartPicture& picture, const ChartExport& what, ExportFormat format,
                 const QString& path);

// The picture a file holds: the title line and the settings above the chart, the date on the
// right, and the lane captions on the left facing their lanes.
QSize describedSize(const ChartPicture& chart, const ChartExport& what);
void paintDescribed(QPainter& painter, const ChartPicture& chart, const ChartExport& what,
                    const QString& date);

// Scales and centres a picture of the given size on the painter's page, with margins in
// proportion to its shape.
void fitOnPage(QPainter& painter, QSize size);
// A PDF of one landscape page in the given page layout, drawn by paint, written whole or not at
// all; throws std::runtime_error naming the file when it cannot be written.
void savePdf(const QString& path, const QString& title, QPageLayout layout,
             const std::function<void(QPainter&)>& paint);

} // namespace i2c::ui
