#include "i2c_gyakorlas/ui/practice_widgets.h"

#include "i2c/ui/spin_field.h"

#include <QLineEdit>
#include <QPushButton>

namespace i2c::gyakorlas::practice_widgets {

namespace {

constexpr char stem[] = "lab_i2c_gyak_";

} // namespace

QString named(const char* name) {
    return QString::fromLatin1(stem) + QLatin1String(name);
}

QPushButton* button(const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(named(name));
    return b;
}

QLineEdit* lineEdit(const char* name, QWidget* parent, const QString& placeholder) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(named(name));
    e->setPlaceholderText(placeholder);
    return e;
}

ui::SpinField* spin(const char* name, int lowest, int highest, QWidget* parent) {
    auto* s = new ui::SpinField(lowest, highest, lowest, parent);
    s->setObjectName(named(name));
    s->setFixedWidth(80);
    return s;
}

} // namespace i2c::gyakorlas::practice_widgets
