#include "i2c/ui/caption_keeper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace i2c::ui {

CaptionKeeper::CaptionKeeper(QWidget* root, const char* context) : QObject(root), context_(context) {
    root->installEventFilter(this);
}

QString CaptionKeeper::text(const char* source) const { return QCoreApplication::translate(context_, source); }

void CaptionKeeper::keep(const char* source, std::function<void(const QString&)> set) {
    set(text(source));
    kept_.push_back({source, std::move(set)});
}

namespace {

// A one-line caption placed in pixels (no layout) widens to hold a longer text.
void makeRoom(QObject* target) {
    auto* w = qobject_cast<QWidget*>(target);
    auto* label = qobject_cast<QLabel*>(target);
    const bool oneLine = (label != nullptr && !label->wordWrap()) || qobject_cast<QAbstractButton*>(target) != nullptr;
    if (w == nullptr || !oneLine || (w->parentWidget() != nullptr && w->parentWidget()->layout() != nullptr)) {
        return;
    }
    const QSize needed = w->sizeHint();
    w->resize(std::max(needed.width(), w->width()), std::max(needed.height(), w->height()));
}

} // namespace

void CaptionKeeper::keep(QObject* target, const char* property, const char* source) {
    // A target deleted before the page is passed over.
    keep(source, [target = QPointer<QObject>(target), property](const QString& t) {
        if (target != nullptr) {
            target->setProperty(property, t);
            makeRoom(target);
        }
    });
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
    return QObject::eventFilter(watched, event);
}

} // namespace i2c::ui
