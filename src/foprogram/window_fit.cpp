#include "foprogram/window_fit.h"

#include <algorithm>

namespace foprogram {

WindowFit fitWindow(const QRect& area, const QMargins& frame, const QSize& design, int scrollBar) {
    const int roomWidth = std::max(1, area.width() - frame.left() - frame.right());
    const int roomHeight = std::max(1, area.height() - frame.top() - frame.bottom());
    bool tall = design.height() > roomHeight;
    bool wide = design.width() > roomWidth;
    // A scroll bar one way takes room the other way.
    wide = wide || (tall && design.width() + scrollBar > roomWidth);
    tall = tall || (wide && design.height() + scrollBar > roomHeight);
    const QSize size(std::min(design.width() + (tall ? scrollBar : 0), roomWidth),
                     std::min(design.height() + (wide ? scrollBar : 0), roomHeight));
    const QSize outer = size.grownBy(frame);
    const int x = area.left() + std::max(0, (area.width() - outer.width()) / 2);
    const int y = area.top() + std::max(0, (area.height() - outer.height()) / 2);
    return {QRect(QPoint(x + frame.left(), y + frame.top()), size), tall || wide};
}

} // namespace foprogram
