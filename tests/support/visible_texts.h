// Every text a window shows, read from its widgets as a user sees them: captions, titles,
// tool tips, tabs, list and combo items, table headings and cells, menus and memos. Tests
// compare them between languages; the program itself never reads its texts back.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

#include <vector>

struct VisibleText {
    QString owner; // objectName of the widget or action, with the part ("tab2", "item0"...)
    QString text;
};

inline void addActionTexts(QAction* action, std::vector<VisibleText>& out) {
    out.push_back({action->objectName() + ".text", action->text()});
    if (QMenu* menu = action->menu()) {
        for (QAction* inner : menu->actions()) {
            addActionTexts(inner, out);
        }
    }
}

inline void addWidgetTexts(QWidget* w, std::vector<VisibleText>& out) {
    const QString name = w->objectName();
    const auto add = [&](const QString& part, const QString& text) {
        if (!text.isEmpty()) {
            out.push_back({name + "." + part, text});
        }
    };
    add(QStringLiteral("toolTip"), w->toolTip());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        add(QStringLiteral("text"), label->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        add(QStringLiteral("text"), button->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        add(QStringLiteral("title"), group->title());
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        add(QStringLiteral("plainText"), memo->toPlainText());
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            add(QStringLiteral("tab%1").arg(i), tabs->tabText(i));
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i) {
            add(QStringLiteral("item%1").arg(i), combo->itemText(i));
        }
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i) {
            add(QStringLiteral("item%1").arg(i), list->item(i)->text());
        }
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (QTableWidgetItem* head = table->horizontalHeaderItem(c)) {
                add(QStringLiteral("head%1").arg(c), head->text());
            }
            for (int r = 0; r < table->rowCount(); ++r) {
                if (QTableWidgetItem* cell = table->item(r, c)) {
                    add(QStringLiteral("cell%1,%2").arg(r).arg(c), cell->text());
                }
            }
        }
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
        for (QAction* a : bar->actions()) {
            addActionTexts(a, out);
        }
    }
}

// The texts of the widget and everything under it, in the order the widgets were made.
inline std::vector<VisibleText> visibleTexts(QWidget& root) {
    std::vector<VisibleText> out;
    addWidgetTexts(&root, out);
    for (QWidget* w : root.findChildren<QWidget*>()) {
        // A menu's texts are its actions', reached from the menu bar.
        if (qobject_cast<QMenu*>(w) == nullptr) {
            addWidgetTexts(w, out);
        }
    }
    return out;
}
