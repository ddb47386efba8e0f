/*
 * Walks a widget tree, collects each text it finds as a Caption, and either puts the installed
 * translation on it or reports it. A Caption hides where the text lives (a Qt property, a tab, a
 * list or combo item, a table cell, an action) behind functions to read, write and remember it.
 * The source and the last shown text are remembered on the widget, action or table item itself, so
 * nothing is held here between walks. sourceOf compares them with the present text to tell a
 * translation from a text the program has written since.
 */
#include "i2c/ui/text_translation.h"

#include "i2c/export/text_translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>

namespace i2c::ui {

namespace {

// A dynamic property read in captionsOf for combo boxes: it spares their items, while the tooltip
// is still translated.
constexpr char userDataProperty[] = "i2csimUserData";

// One caption: how it is read and written, and where its source and its last shown text are kept.
struct Caption {
    // The functions hold raw pointers and item positions, so a Caption is good only while the
    // widgets and their items stay as they were. Both walks therefore build the list anew and use
    // it at once.
    std::function<QString()> get;
    std::function<void(const QString&)> set;
    std::function<QVariant(int)> kept; // 0: source, 1: shown
    std::function<void(const QString&, const QString&)> keep;
    QObject* owner;
    QString name;
};

// The key keeps the captions of one owner apart: "toolTip" and "text" on a button are remembered
// as i2csimSource_toolTip and i2csimSource_text, each with its i2csimShown_ partner. Before the
// first walk these dynamic properties do not exist, and reading them gives an invalid QVariant,
// which sourceOf relies on.
Caption propertyCaption(QObject* owner, const QByteArray& key, std::function<QString()> get,
                        std::function<void(const QString&)> set) {
    const QByteArray source = "i2csimSource_" + key;
    const QByteArray shown = "i2csimShown_" + key;
    return {std::move(get), std::move(set),
            [owner, source, shown](int which) { return owner->property((which == 0 ? source : shown).constData()); },
            [owner, source, shown](const QString& s, const QString& t) {
                owner->setProperty(source.constData(), s);
                owner->setProperty(shown.constData(), t);
            },
            owner, owner->objectName() + "." + QString::fromLatin1(key)};
}

// Two neighbouring item roles are used: this one for the source and the next for the shown text,
// matching the 0 and 1 passed to kept.
constexpr int sourceRole = Qt::UserRole + 0x4C0;

// Source and shown text travel with the item itself, so they stay right when rows are sorted or
// moved. The owner is the table, which makeRoom leaves at its size.
Caption itemCaption(QTableWidget* table, QTableWidgetItem* item, const QString& name) {
    return {[item] { return item->text(); }, [item](const QString& t) { item->setText(t); },
            [item](int which) { return item->data(sourceRole + which); },
            [item](const QString& s, const QString& t) {
                item->setData(sourceRole, s);
                item->setData(sourceRole + 1, t);
            },
            table, name};
}

// A caption kept in one of the object's Qt properties ("text", "title", "toolTip"...).
Caption qtPropertyCaption(QObject* owner, const char* property) {
    // The lambdas keep the bare pointer to the property name, so it must outlive them; a string
    // literal does.
    return propertyCaption(owner, property, [owner, property] { return owner->property(property).toString(); },
                           [owner, property](const QString& t) { owner->setProperty(property, t); });
}

// The property that holds a control's one caption, or none.
const char* captionProperty(const QWidget* w) {
    if (qobject_cast<const QLabel*>(w) != nullptr || qobject_cast<const QAbstractButton*>(w) != nullptr) {
        return "text";
    }
    if (qobject_cast<const QGroupBox*>(w) != nullptr) {
        return "title";
    }
    if (qobject_cast<const QPlainTextEdit*>(w) != nullptr) {
        return "plainText";
    }
    return nullptr;
}

// Gives the tooltip and then the texts of the first kind that matches. Tabs, combo items and list
// items are remembered on the widget by position ("tab0", "item3"); if another text has moved to
// that position, it matches neither remembered text and sourceOf takes it as a new source.
void captionsOf(QWidget* w, std::vector<Caption>& out) {
    out.push_back(qtPropertyCaption(w, "toolTip"));
    if (const char* property = captionProperty(w)) {
        out.push_back(qtPropertyCaption(w, property));
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            out.push_back(propertyCaption(w, "tab" + QByteArray::number(i), [tabs, i] { return tabs->tabText(i); },
                                          [tabs, i](const QString& t) { tabs->setTabText(i, t); }));
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && !combo->property(userDataProperty).toBool()) {
        for (int i = 0; i < combo->count(); ++i) {
            out.push_back(propertyCaption(w, "item" + QByteArray::number(i), [combo, i] { return combo->itemText(i); },
                                          [combo, i](const QString& t) { combo->setItemText(i, t); }));
        }
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            out.push_back(propertyCaption(w, "item" + QByteArray::number(i), [item] { return item->text(); },
                                          [item](const QString& t) { item->setText(t); }));
        }
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (QTableWidgetItem* head = table->horizontalHeaderItem(c)) {
                out.push_back(itemCaption(table, head, table->objectName() + ".head" + QString::number(c)));
            }
            for (int r = 0; r < table->rowCount(); ++r) {
                if (QTableWidgetItem* cell = table->item(r, c); cell != nullptr && !cell->text().isEmpty()) {
                    out.push_back(itemCaption(table, cell, table->objectName() + QStringLiteral(".cell%1,%2").arg(r).arg(c)));
                }
            }
        }
    }
}

void actionCaptions(QAction* a, std::vector<Caption>& out) {
    out.push_back(qtPropertyCaption(a, "text"));
    // Submenus are followed to any depth, and the action that opens one gives its own text first.
    if (QMenu* menu = a->menu()) {
        for (QAction* inner : menu->actions()) {
            actionCaptions(inner, out);
        }
    }
}

std::vector<Caption> allCaptions(QWidget& root) {
    std::vector<Caption> out;
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    // findChildren leaves out the widget it is called on, so the root is added by hand.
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

// The Hungarian the caption stands for now: the one kept, unless the program has written another
// text since (it is neither the kept source nor the text the last walk put there).
QString sourceOf(const Caption& c) {
    // With "Igen" kept and "Yes" shown, a present "Yes" or "Igen" gives "Igen"; if the program has
    // since written "Nem", that is returned as the new source.
    const QString now = c.get();
    const QVariant kept = c.kept(0);
    if (kept.isValid() && (now == kept.toString() || now == c.kept(1).toString())) {
        return kept.toString();
    }
    return now;
}

// A caption placed in pixels (no layout, one line) widens to hold a longer translation.
void makeRoom(QObject* owner) {
    auto* w = qobject_cast<QWidget*>(owner);
    auto* label = qobject_cast<QLabel*>(owner);
    const bool oneLine = (label != nullptr && !label->wordWrap()) || qobject_cast<QCheckBox*>(owner) != nullptr ||
                         qobject_cast<QRadioButton*>(owner) != nullptr;
    // Actions have no width, wrapped labels grow in height, and a parent's layout would set the
    // size itself, so these are passed over.
    if (w == nullptr || !oneLine || (w->parentWidget() != nullptr && w->parentWidget()->layout() != nullptr)) {
        return;
    }
    const int needed = w->sizeHint().width();
    // Only ever widened: after a switch to a shorter language the caption keeps its larger width.
    if (needed > w->width()) {
        w->resize(needed, w->height());
    }
}

} // namespace

void markAsUserData(QWidget& control) { control.setProperty(userDataProperty, true); }

void retranslateTexts(QWidget& root) {
    for (const Caption& c : allCaptions(root)) {
        // Read before keep, which overwrites the pair that sourceOf compares with.
        const QString source = sourceOf(c);
        if (!worthTranslating(source)) {
            continue;
        }
        const QString text = translatedText(source);
        // Kept even when the text on screen stays the same, so that the next walk, in another
        // language, knows this text as the source.
        c.keep(source, text);
        // An unchanged text is not set again, which spares its widget needless change signals and
        // repaints.
        if (text != c.get()) {
            c.set(text);
            makeRoom(c.owner);
        }
    }
}

// Only reads: it neither remembers nor changes anything, so it can be called before or after a
// walk.
std::vector<ShownText> shownTexts(QWidget& root) {
    std::vector<ShownText> out;
    for (const Caption& c : allCaptions(root)) {
        const QString source = sourceOf(c);
        if (worthTranslating(source)) {
            out.push_back({c.name, source, c.get()});
        }
    }
    return out;
}

} // namespace i2c::ui
