/*
 * Keeps the captions of a page in the installed language. The other keep() forms and keepTab()
 * wrap their target in a setter and pass it to the first keep(), which sets the translated text at
 * once and stores source and setter. On a language change of the root the event filter runs the
 * stored setters again, then the reformat functions.
 */
#include "i2c/ui/caption_keeper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace i2c::ui {

CaptionKeeper::CaptionKeeper(QWidget* root, const char* context) : QObject(root), context_(context) {
    root->installEventFilter(this);
}

QString CaptionKeeper::text(const char* source) const { return QCoreApplication::translate(context_, source); }

// Only the pointer to the source is stored, so it must stay valid as long as the keeper does, as a
// string literal will.
void CaptionKeeper::keep(const char* source, std::function<void(const QString&)> set) {
    set(text(source));
    kept_.push_back({source, std::move(set)});
}

namespace {

// A caption placed in pixels (no layout) grows to hold a longer text: a one-line caption
// (label, check box, radio button) widens, a wrapped label grows taller within its width.
void makeRoom(QObject* target) {
    auto* w = qobject_cast<QWidget*>(target);
    if (w == nullptr || (w->parentWidget() != nullptr && w->parentWidget()->layout() != nullptr)) {
        return;
    }
    auto* label = qobject_cast<QLabel*>(target);
    if (label != nullptr && label->wordWrap()) {
        w->resize(w->width(), std::max(w->heightForWidth(w->width()), w->height()));
        return;
    }
    // A push button keeps the size it was placed with.
    if (label == nullptr && qobject_cast<QCheckBox*>(target) == nullptr && qobject_cast<QRadioButton*>(target) == nullptr) {
        return;
    }
    const QSize needed = w->sizeHint();
    // Sizes only grow: a caption 40 wide whose new text needs 70 becomes 70, and stays so when a
    // shorter text returns.
    w->resize(std::max(needed.width(), w->width()), std::max(needed.height(), w->height()));
}

} // namespace

void CaptionKeeper::keep(QObject* target, const char* property, const char* source) {
    keep(target, property, source, [](const QString& t) { return t; });
}

void CaptionKeeper::keep(QObject* target, const char* property, const char* source,
                         std::function<QString(const QString&)> fill) {
    // A target deleted before the page is passed over.
    keep(source, [target = QPointer<QObject>(target), property, fill = std::move(fill)](const QString& t) {
        if (target != nullptr) {
            target->setProperty(property, fill(t));
            makeRoom(target);
        }
    });
}

void CaptionKeeper::keepTab(QTabWidget* tabs, QWidget* page, const char* source) {
    keep(source, [tabs = QPointer<QTabWidget>(tabs), page](const QString& t) {
        // The page is only compared with those in the tab widget, so one that has been taken out
        // is passed over.
        if (tabs != nullptr && tabs->indexOf(page) >= 0) {
            tabs->setTabText(tabs->indexOf(page), t);
        }
    });
}

CaptionKeeper& captionsOf(QWidget* root, const char* context) {
    for (auto* keeper : root->findChildren<CaptionKeeper*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Compared by content, since equal literals may have different addresses.
        if (qstrcmp(keeper->context(), context) == 0) {
            return *keeper;
        }
    }
    return *new CaptionKeeper(root, context);
}

bool CaptionKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::LanguageChange) {
        for (const Kept& k : kept_) {
            k.set(text(k.source));
        }
        for (const auto& reformat : reformat_) {
            reformat();
        }
    }
    // The base class returns false, so the root still handles the event itself.
    return QObject::eventFilter(watched, event);
}

} // namespace i2c::ui
