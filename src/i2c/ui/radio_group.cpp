#include "i2c/ui/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace i2c::ui {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    const int cols = std::max(1, columns);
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

QRadioButton* RadioGroup::button(int index) const {
    return qobject_cast<QRadioButton*>(buttons_->button(index));
}

void RadioGroup::setItemIndex(int index) {
    if (index == current_) {
        return;
    }
    if (index < 0 || index >= count()) {
        // Clearing needs the group to let go of its exclusive hold for a moment.
        buttons_->setExclusive(false);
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
    if (!checked || id == current_) {
        return;
    }
    current_ = id;
    emit clicked(id);
}

} // namespace i2c::ui
