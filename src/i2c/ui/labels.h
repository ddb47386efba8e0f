// Static texts of the pages: placed at a point, optionally bold, optionally wrapped.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <vector>

class QLabel;
class QTabWidget;
class QWidget;

namespace i2c::ui {

class SignalChart;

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

// The captions of a chart's lanes, one a lane from the top (the lanes share the chart's level
// axis evenly), in a column left of the chart: wrapped, right-aligned, each level with the
// middle of its lane and kept in the language of the moment.
void addLaneCaptions(CaptionKeeper& captions, const std::vector<const char*>& sources, QWidget* parent, int x,
                     int width, const SignalChart& chart);

// The tabs' captions stay whole in the tab widget's width: where a wider font or a longer
// language would cut the last tab, the tab bar's font is made a pixel smaller at a time (down to
// `smallest` pixels). Kept when the widget is resized or its captions change (call again then).
void keepTabsWhole(QTabWidget* tabs, int smallest = 8);

// The font made a pixel smaller at a time (down to `smallest` pixels) until the text, laid out
// with the given Qt::AlignmentFlag and Qt::TextFlag flags, fits the box.
QFont fittingFont(QFont font, const QString& text, const QSize& box, int flags, int smallest = 7);

} // namespace i2c::ui
