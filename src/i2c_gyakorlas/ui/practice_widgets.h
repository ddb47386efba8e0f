// The practice page's widgets as its files make them: each named under the page's stem, so that
// tests and screenshots find them.
#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace i2c::ui {
class SpinField;
}

namespace i2c::gyakorlas::practice_widgets {

// "lab_i2c_gyak_" and the name.
QString named(const char* name);
QPushButton* button(const char* name, QWidget* parent);
QLineEdit* lineEdit(const char* name, QWidget* parent, const QString& placeholder = {});
ui::SpinField* spin(const char* name, int lowest, int highest, QWidget* parent);

} // namespace i2c::gyakorlas::practice_widgets
