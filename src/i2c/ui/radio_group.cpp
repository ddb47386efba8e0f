/*
 * Keeps one radio button selected, or none, and reports changes by index. A user's click and
 * setItemIndex both reach onToggled through the button group, which updates current_ and emits
 * clicked; clearing the selection does both itself. The makeRadioGroup functions add captions that
 * are set again through the keeper.
 */
#include "i2c/ui/radio_group.h"

#include "i2c/ui/caption_keeper.h"

#include <QButtonGroup>
#include <QPointer>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <vector>

namespace i2c::ui {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    const int cols = std::max(1, columns);
    // Rounded up: 5 items in 2 columns give 3 rows, so items 0 to 2 fill the first column and 3
    // and 4 the second.
    const int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        buttons_->addButton(b, i);
        // Items fill the first column top to bottom, then the next.
        layout->addWidget(b, i % std::max(1, rows), i / std::max(1, rows));
    }
    connect(buttons_, &QButtonGroup::idToggled, this, &RadioGroup::onToggled);
}

int RadioGroup::itemIndex() const { return current_; }

int RadioGroup::count() const { return static_cast<int>(buttons_->buttons().size()); }

// The index is the id given in the constructor; an id without a button gives null.
QRadioButton* RadioGroup::button(int index) const {
    return qobject_cast<QRadioButton*>(buttons_->button(index));
}

void RadioGroup::setItemIndex(int index) {
    if (index == current_) {
        return;
    }
    // An index past the end counts as none too.
    if (index < 0 || index >= count()) {
        // Clearing needs the group to let go of its exclusive hold for a moment.
        buttons_->setExclusive(false);
        // This toggle arrives in onToggled as unchecked and is ignored there, so current_ and the
        // signal are handled below.
        if (auto* b = button(current_)) {
            b->setChecked(false);
        }
        buttons_->setExclusive(true);
        current_ = -1;
        emit clicked(-1);
        return;
    }
    button(index)->setChecked(true);
}

void RadioGroup::onToggled(int id, bool checked) {
    // Moving the selection toggles two buttons, the old one off and the new one on; the second
    // alone counts.
    if (!checked || id == current_) {
        return;
    }
    // Set before the signal, so a handler that calls setItemIndex with the same index returns at
    // once.
    current_ = id;
    emit clicked(id);
}

} // namespace i2c::ui

namespace i2c::ui {

RadioGroup* makeRadioGroup(CaptionKeeper& captions, const char* title, std::function<QStringList()> items,
                           int columns, QWidget* parent) {
    auto* group = new RadioGroup(captions.text(title), items(), columns, parent);
    // Captions set after the group is placed in pixels grow it; a group deleted before the page
    // is passed over.
    const QPointer<RadioGroup> kept(group);
    // Inside a layout the layout decides the size. Elsewhere the group grows to its size hint but
    // never shrinks here.
    const auto grow = [kept] {
        if (kept->parentWidget() == nullptr || kept->parentWidget()->layout() == nullptr) {
            kept->resize(kept->size().expandedTo(kept->sizeHint()));
        }
    };
    captions.keep(title, [kept, grow](const QString& t) {
        if (kept != nullptr) {
            kept->setTitle(t);
            grow();
        }
    });
    // The items function is moved away here, after its first use in building the group.
    captions.onChange([kept, grow, items = std::move(items)] {
        if (kept == nullptr) {
            return;
        }
        const QStringList shown = items();
        // Buttons are neither added nor removed: extra texts are dropped, and buttons without a
        // new text keep the old one.
        for (int i = 0; i < shown.size() && i < kept->count(); ++i) {
            kept->button(i)->setText(shown[i]);
        }
        grow();
    });
    return group;
}

RadioGroup* makeRadioGroup(CaptionKeeper& captions, const char* title, std::initializer_list<const char*> items,
                           int columns, QWidget* parent) {
    // The pointers are copied into a vector because the initializer list's array does not outlive
    // the call, while the function runs again on later changes. The keeper is captured by
    // reference and must outlive it.
    return makeRadioGroup(
        captions, title,
        [&captions, sources = std::vector<const char*>(items)] {
            QStringList shown;
            for (const char* source : sources) {
                shown << captions.text(source);
            }
            return shown;
        },
        columns, parent);
}

} // namespace i2c::ui
