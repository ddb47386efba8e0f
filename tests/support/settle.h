// What the events so far lead to, done now: every posted event delivered and every repaint a
// window still owes painted, so a test can count paints without waiting for time to pass.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

inline void settle(QWidget& window) {
    QCoreApplication::sendPostedEvents();
    QEvent paintNow(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &paintNow);
}
