#include "i2c/ui/text_translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>

namespace i2c::ui {

namespace {

// One caption of an object: how it is read and written, and the name its source is kept under.
struct Caption {
    QObject* owner;
    QByteArray key;
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

bool worthTranslating(const QString& text) {
    for (const QChar c : text) {
        if (c.isLetter()) {
            return true;
        }
    }
    return false;
}

void captionsOf(QWidget* w, std::vector<Caption>& out) {
    out.push_back({w, "toolTip", [w] { return w->toolTip(); }, [w](const QString& t) { w->setToolTip(t); }});
    if (auto* label = qobject_cast<QLabel*>(w)) {
        out.push_back({w, "text", [label] { return label->text(); }, [label](const QString& t) { label->setText(t); }});
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        out.push_back({w, "text", [button] { return button->text(); }, [button](const QString& t) { button->setText(t); }});
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        out.push_back({w, "title", [group] { return group->title(); }, [group](const QString& t) { group->setTitle(t); }});
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            out.push_back({w, "tab" + QByteArray::number(i), [tabs, i] { return tabs->tabText(i); },
                           [tabs, i](const QString& t) { tabs->setTabText(i, t); }});
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i) {
            out.push_back({w, "item" + QByteArray::number(i), [combo, i] { return combo->itemText(i); },
                           [combo, i](const QString& t) { combo->setItemText(i, t); }});
        }
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            out.push_back({w, "item" + QByteArray::number(i), [item] { return item->text(); },
                           [item](const QString& t) { item->setText(t); }});
        }
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (QTableWidgetItem* head = table->horizontalHeaderItem(c)) {
                out.push_back({w, "head" + QByteArray::number(c), [head] { return head->text(); },
                               [head](const QString& t) { head->setText(t); }});
            }
        }
    }
}

void actionCaptions(QAction* a, std::vector<Caption>& out) {
    out.push_back({a, "text", [a] { return a->text(); }, [a](const QString& t) { a->setText(t); }});
    if (QMenu* menu = a->menu()) {
        for (QAction* inner : menu->actions()) {
            actionCaptions(inner, out);
        }
    }
}

std::vector<Caption> allCaptions(QWidget& root) {
    std::vector<Caption> out;
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (QWidget* w : widgets) {
        // A menu's captions are its actions', reached from the menu bar.
        if (qobject_cast<QMenu*>(w) != nullptr) {
            continue;
        }
        captionsOf(w, out);
        if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : bar->actions()) {
                actionCaptions(a, out);
            }
        }
    }
    return out;
}

// A caption placed in pixels (no layout, one line) widens to hold a longer translation.
void makeRoom(QObject* owner) {
    auto* w = qobject_cast<QWidget*>(owner);
    auto* label = qobject_cast<QLabel*>(owner);
    const bool oneLine = (label != nullptr && !label->wordWrap()) || qobject_cast<QCheckBox*>(owner) != nullptr ||
                         qobject_cast<QRadioButton*>(owner) != nullptr;
    if (w == nullptr || !oneLine || (w->parentWidget() != nullptr && w->parentWidget()->layout() != nullptr)) {
        return;
    }
    const int needed = w->sizeHint().width();
    if (needed > w->width()) {
        w->resize(needed, w->height());
    }
}

QByteArray sourceKey(const QByteArray& key) { return "i2csimSource_" + key; }
QByteArray shownKey(const QByteArray& key) { return "i2csimShown_" + key; }

// The Hungarian the caption stands for now: the one kept, unless the program has written another
// text since (it is neither the kept source nor the text the last walk put there).
QString sourceOf(const Caption& c) {
    const QString now = c.get();
    const QVariant kept = c.owner->property(sourceKey(c.key).constData());
    if (kept.isValid() &&
        (now == kept.toString() || now == c.owner->property(shownKey(c.key).constData()).toString())) {
        return kept.toString();
    }
    return now;
}

} // namespace

QString translated(const QString& hungarian) {
    const QByteArray utf8 = hungarian.toUtf8();
    return QCoreApplication::translate(textContext, utf8.constData());
}

void retranslateTexts(QWidget& root) {
    for (const Caption& c : allCaptions(root)) {
        const QString source = sourceOf(c);
        if (!worthTranslating(source)) {
            continue;
        }
        const QString text = translated(source);
        c.owner->setProperty(sourceKey(c.key).constData(), source);
        c.owner->setProperty(shownKey(c.key).constData(), text);
        if (text != c.get()) {
            c.set(text);
            makeRoom(c.owner);
        }
    }
}

std::vector<ShownText> shownTexts(QWidget& root) {
    std::vector<ShownText> out;
    for (const Caption& c : allCaptions(root)) {
        const QString source = sourceOf(c);
        if (worthTranslating(source)) {
            out.push_back({c.owner->objectName() + "." + QString::fromLatin1(c.key), source, c.get()});
        }
    }
    return out;
}

} // namespace i2c::ui
