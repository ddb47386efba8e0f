// Static texts of the pages: placed at a point, optionally bold, optionally wrapped.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace i2c::ui {

class CaptionKeeper;

enum class LabelStyle { Plain, Bold };

// A wrap width above 0 wraps the text within that width.
QLabel* makeLabel(const QString& text, QWidget* parent, int x, int y,
                  LabelStyle style = LabelStyle::Plain, int wrapWidth = 0,
                  const QString& name = QString());
// The same with a caption marked for translation in the keeper's context, kept in the
// language of the moment.
QLabel* makeLabel(CaptionKeeper& captions, const char* source, QWidget* parent, int x, int y,
                  LabelStyle style = LabelStyle::Plain, int wrapWidth = 0,
                  const QString& name = QString());

// The font made a pixel smaller at a time (down to `smallest` pixels) until the text, laid out
// with the given Qt::AlignmentFlag and Qt::TextFlag flags, fits the box.
QFont fittingFont(QFont font, const QString& text, const QSize& box, int flags, int smallest = 7);

} // namespace i2c::ui
