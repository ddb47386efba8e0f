// Titled group of radio buttons with one selected item (or none), arranged in columns.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace i2c::ui {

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

} // namespace i2c::ui
