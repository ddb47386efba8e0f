// Titled group of radio buttons with one selected item (or none), arranged in columns.
#pragma once

#include <QGroupBox>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QButtonGroup;
class QRadioButton;

namespace i2c::ui {

class CaptionKeeper;

class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items, int columns = 1,
               QWidget* parent = nullptr);

    // -1 when no item is selected.
    int itemIndex() const;
    // Selects an item (or none, with -1) and announces it through clicked when the selection
    // changes, as a click would; selecting the selected item again announces nothing, so
    // handlers that set each other settle.
    void setItemIndex(int index);
    int count() const;
    QRadioButton* button(int index) const;

signals:
    void clicked(int index);

private:
    void onToggled(int id, bool checked);

    QButtonGroup* buttons_;
    int current_ = -1;
};

// A radio group whose title and items are sources marked for translation in the keeper's
// context, kept in the language of the moment; the group grows to hold longer captions.
RadioGroup* makeRadioGroup(CaptionKeeper& captions, const char* title,
                           std::initializer_list<const char*> items, int columns, QWidget* parent);
// The same with items the page makes in the installed language (names a formatter gives),
// made again on each change.
RadioGroup* makeRadioGroup(CaptionKeeper& captions, const char* title, std::function<QStringList()> items,
                           int columns, QWidget* parent);

} // namespace i2c::ui
