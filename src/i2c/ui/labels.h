// Static texts of the pages: placed at a point, optionally bold, optionally wrapped.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace i2c::ui {

enum class LabelStyle { Plain, Bold };

// A wrap width above 0 wraps the text within that width.
QLabel* makeLabel(const QString& text, QWidget* parent, int x, int y,
                  LabelStyle style = LabelStyle::Plain, int wrapWidth = 0,
                  const QString& name = QString());

} // namespace i2c::ui
