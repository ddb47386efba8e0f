#include "i2c/ui/control_script.h"

#include "i2c/ui/radio_group.h"
#include "i2c/ui/spin_field.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace i2c::ui {

namespace {

bool setValue(QObject* control, int value) {
    if (auto* spin = qobject_cast<SpinField*>(control)) {
        spin->setValue(value);
    } else if (auto* radio = qobject_cast<RadioGroup*>(control)) {
        radio->setItemIndex(value);
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        check->setChecked(value != 0);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        list->setCurrentRow(value);
    } else {
        return false;
    }
    return true;
}

bool reveal(QWidget* root, const QString& name) {
    auto* page = root->findChild<QWidget*>(name);
    if (page == nullptr) {
        return false;
    }
    revealPage(page);
    return true;
}

} // namespace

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

QStringList playScript(QWidget* root, const ControlScript& script) {
    QStringList missing;
    for (const QString& page : script.reveal) {
        if (!reveal(root, page)) {
            missing << page;
        }
    }
    for (const ControlValue& v : script.values) {
        if (!setValue(root->findChild<QObject*>(v.name), v.value)) {
            missing << v.name;
        }
    }
    if (!script.press.isEmpty()) {
        if (auto* button = root->findChild<QPushButton*>(script.press)) {
            button->click();
        } else {
            missing << script.press;
        }
    }
    for (const QString& page : script.revealAfter) {
        if (!reveal(root, page)) {
            missing << page;
        }
    }
    return missing;
}

} // namespace i2c::ui
