#include "foprogram/tform1.h"

#include "foprogram/window_fit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

// The window's place on the screen: checked, fitted and kept inside the available area.
namespace foprogram {

void TForm1::checkScreen() {
    // On a smaller area the fitted window scrolls and works; below this it cannot be used.
    const QSize usable(1024, 600);
    const QSize area = environment_.availableArea ? environment_.availableArea().size()
                       : environment_.screenSize  ? environment_.screenSize()
                                                  : QSize();
    if (area.width() < usable.width() || area.height() < usable.height()) {
        environment_.messages->error(
            tr("A képernyő felbontás nem megfelelő! A program működéséhez minimálisan "
               "szükséges: 1280x1024 vagy 1440x900 (16 bit) képernyőfelbontás."));
    }
}

QSize TForm1::designedSize() const {
    return {clientWidth, menuBar()->sizeHint().height() + clientHeight};
}

bool TForm1::contentScrolls() const {
    const auto* scroll = findChild<QScrollArea*>("Form1_scroll");
    return scroll->horizontalScrollBar()->maximum() > 0 ||
           scroll->verticalScrollBar()->maximum() > 0;
}

QRect TForm1::availableArea() const {
    QRect area = environment_.availableArea ? environment_.availableArea() : QRect();
    if (area.isEmpty() && screen() != nullptr) {
        area = screen()->availableGeometry();
    }
    return area;
}

void TForm1::fitToScreen() {
    const QRect area = availableArea();
    if (area.isEmpty()) {
        return;
    }
    const QMargins frame(geometry().left() - frameGeometry().left(),
                         geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    framed_ = !frame.isNull();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const WindowFit fit = fitWindow(area, frame, designedSize(), scrollBar);
    resize(fit.geometry.size());
    // A window's position is its frame's: the window manager puts the frame, title bar
    // included, at this corner inside the area, whatever it learns of its own frame later.
    move(fit.geometry.topLeft() - QPoint(frame.left(), frame.top()));
    if (!settled_) {
        QTimer::singleShot(settleCheckMs, this, &TForm1::settlePlacement);
    }
    if (fit.scrolls && !scrollingSaid_) {
        scrollingSaid_ = true;
        // Once the status line's panels are on the screen: the message then takes their place.
        QTimer::singleShot(0, this, &TForm1::sayPagesScroll);
    }
}

void TForm1::settlePlacement() {
    // A window manager may place the frame after the window's last word on it (from a request
    // it read with the frame not yet known, or by its own rule): at start the window is fitted
    // again, a few times at most, until its frame has been seen inside the area.
    if (settled_ || windowState() != Qt::WindowNoState || !isVisible()) {
        return;
    }
    if (frameGeometry() != geometry() && availableArea().contains(frameGeometry())) {
        settled_ = true;
    } else if (corrections_ < maxCorrections) {
        ++corrections_;
        fitToScreen();
    }
}

QString TForm1::pagesScrollText() { return tr("Az ablak nagyobb a képernyőnél: az oldalak görgethetők."); }

void TForm1::sayPagesScroll() {
    constexpr int shownMs = 15000;
    statusBar()->showMessage(pagesScrollText(), shownMs);
    // The panels make room for the message until it ends; hidden by hand, they stay hidden when
    // the window shows its children again (the status bar's own hiding would not).
    for (QLabel* panel : statusPanels_) {
        panel->hide();
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!placed_) {
        placed_ = true;
        fitToScreen();
        // Showing the window asks its layouts to settle. Settled now, before the first picture:
        // the status bar answers with a repaint, which would otherwise come as a second
        // picture, after the X server has taken the first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

} // namespace foprogram
