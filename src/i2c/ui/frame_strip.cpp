/*
 * Paints a row of labelled cells whose widths follow their weights. cellRects does the geometry on
 * its own, and paintEvent pairs its rectangles with the cells by index. Positions, fonts and
 * translations are worked out at every paint, so a new size or language needs no more than a
 * repaint.
 */
#include "i2c/ui/frame_strip.h"

#include "i2c/colour.h"
#include "i2c/ui/labels.h"
#include "i2c/picture/qt_colour.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

namespace i2c::ui {

namespace {

constexpr Colour cellColour = rgbColour(190, 222, 250);

} // namespace

FrameStrip::FrameStrip(std::vector<StripCell> cells, QWidget* parent)
    : QWidget(parent), cells_(std::move(cells)) {}

// Divides the area's width by weight and returns one rectangle per cell in the same order, or an
// empty list when there are no cells.
std::vector<QRect> FrameStrip::cellRects(const std::vector<StripCell>& cells, const QRect& area) {
    std::vector<QRect> rects;
    int total = 0;
    for (const StripCell& c : cells) {
        // A weight below 1 counts as 1, so each cell gets a share and the total is 0 only for an
        // empty list. The second loop must apply the same bound, or the last edge would miss the
        // area's end.
        total += std::max(1, c.weight);
    }
    if (total == 0) {
        return rects;
    }
    int used = 0;
    int x = area.left();
    for (const StripCell& c : cells) {
        used += std::max(1, c.weight);
        // Each edge comes from the running sum instead of adding rounded widths, so rounding
        // errors do not pile up. Three equal cells in a width of 100 end at 33, 66 and 100, giving
        // widths of 33, 33 and 34.
        const int right = area.left() + area.width() * used / total;
        rects.emplace_back(x, area.top(), right - x, area.height());
        x = right;
    }
    return rects;
}

void FrameStrip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(windowBackground));
    const std::vector<QRect> rects = cellRects(cells_, rect().adjusted(1, 1, -1, -1));
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const StripCell& cell = cells_[i];
        const QRect r = rects[i];
        painter.fillRect(r, toQColor(cell.gap ? windowBackground : cellColour));
        painter.setPen(QColor(0x70, 0x70, 0x70));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is
        // drawn one smaller to stay inside the cell.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        // A narrow cell sets its text smaller rather than cutting it ("(N)ACK", "Ismételt start").
        const QRect box = r.adjusted(2, 2, -2, -2);
        // The same flags serve measuring and drawing, so the text wraps as it was measured.
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        const QString label = QCoreApplication::translate(stripContext, cell.label);
        // Each cell starts again from the widget's own font, so a label made small does not shrink
        // the next one.
        painter.setFont(fittingFont(font(), label, box.size(), flags));
        painter.drawText(box, flags, label);
    }
}

void FrameStrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Labels are translated while painting, so scheduling a repaint is enough to show the new
        // language.
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace i2c::ui
