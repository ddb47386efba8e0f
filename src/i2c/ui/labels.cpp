#include "i2c/ui/labels.h"

#include <QLabel>

namespace i2c::ui {

QLabel* makeLabel(const QString& text, QWidget* parent, int x, int y, LabelStyle style,
                  int wrapWidth, const QString& name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (style == LabelStyle::Bold) {
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    }
    if (wrapWidth > 0) {
        label->setWordWrap(true);
        label->setFixedWidth(wrapWidth);
    }
    label->move(x, y);
    label->adjustSize();
    return label;
}

} // namespace i2c::ui
