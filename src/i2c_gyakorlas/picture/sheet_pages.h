// Paper filled from the top: blocks of a known height placed one under the other within the
// printable area, a group of them kept on one page where a page can hold it. Charts are drawn as
// lines (not pictures) across the whole printable width, in black and greys that print on any
// printer, and where each landed is kept, so that a sheet can be checked to hold what it shows.
#pragma once

#include "i2c/bus/annotations.h"
#include "i2c/chart/chart_geometry.h"
#include "i2c/chart/chart_model.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPagedPaintDevice;

namespace i2c::gyakorlas {

struct SheetBlock {
    double height = 0; // in the device's pixels
    std::function<void(QPainter&, const QRectF&)> paint;
};

// Where a chart landed: its page (from 0), its box and its plot's mapping, in the device's pixels.
struct PlacedChart {
    int page = 0;
    QRectF box;
    PlotMapping plot;
};

struct SheetLayout {
    QRectF printable; // the page's printable area, in the device's pixels
    int pages = 1;
    std::vector<PlacedChart> charts;
};

class SheetPages {
public:
    // Paints on `device` from its first page; the painter ends with the object.
    explicit SheetPages(QPagedPaintDevice& device);
    double width() const { return layout_.printable.width(); }
    double mm(double millimetres) const;
    QPainter& painter() { return painter_; }

    // Rich text across the width (or `width` where given) in the sheet's font.
    SheetBlock text(const QString& html, double width = 0) const;
    // The chart across the width, printable in black and white; `annotations` fill its decoded
    // row where it has one; `marked` (from, to on its time axis) is shaded and framed, at least
    // a few strokes wide, so that a short interval is seen on paper.
    SheetBlock chart(const ChartModel& model, const std::vector<bus::Annotation>& annotations,
                     std::optional<AxisRange> marked = std::nullopt);
    SheetBlock gap(double millimetres) const;

    // The blocks one under the other; on a new page where they do not fit under what is there
    // (and then split only if a whole page cannot hold them).
    void place(const std::vector<SheetBlock>& group);
    void newPage();
    const SheetLayout& layout() const { return layout_; }

    static QFont font();

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    SheetLayout layout_;
    double y_ = 0;
};

// The chart's colours as greys and its lines widened for paper: SDA black, SCL dark grey, the
// sampling marks light grey.
ChartModel printableChart(ChartModel model);

// The decoded row a task chart shows (none where it has no decoded row).
std::vector<bus::Annotation> decodedRowOf(const ChartModel& model);
// The chart as an image at the sheet's layout, `scale` times its pixels, in its screen colours
// with its decoded row: what a quiz shows beside the question.
QImage chartImage(const ChartModel& model, double scale);

} // namespace i2c::gyakorlas
