#include "i2c/ui/reveal_page.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTabWidget>

namespace i2c::ui {

void revealPage(QWidget* page) {
    for (QWidget* w = page; w != nullptr; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (stack == nullptr) {
            continue;
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
            tabs->setCurrentWidget(w);
        } else {
            stack->setCurrentWidget(w);
        }
    }
    // A page built when first shown is there now.
    QCoreApplication::sendPostedEvents();
}

} // namespace i2c::ui
