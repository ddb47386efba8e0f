// Where the main window goes and how large it is on a screen's available area: at its designed
// size where that fits, else as large as the area allows with its content scrolling.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace foprogram {

struct WindowFit {
    QRect geometry;       // the window's own area, without the frame the window manager adds
    bool scrolls = false; // the content is larger than the window: it scrolls
};

// `area` is the screen's available area (without panels), `frame` what the window manager's
// frame adds on each side, `design` the window's designed size, `scrollBar` the width a scroll
// bar takes. The frame's top left corner never leaves the area, so that the title and the menu
// can be reached; a window that must scroll one way gets room for that scroll bar where the area
// has it, so that it need not scroll the other way too.
WindowFit fitWindow(const QRect& area, const QMargins& frame, const QSize& design, int scrollBar);

} // namespace foprogram
