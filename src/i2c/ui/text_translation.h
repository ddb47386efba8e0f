// The interface in another language: every caption a page is built with (labels, buttons, group
// titles, tabs, menu items, tooltips, list items, table headings) is its Hungarian source text,
// looked up in Qt's translation system under one context. One walk over a window puts the
// installed language on every caption, and a walk after a switch puts the new one, so that no
// page is rebuilt and nothing the user set or ran is lost.
#pragma once

#include "i2c/export/text_translation.h"

#include <QString>

#include <vector>

class QObject;
class QWidget;

namespace i2c::ui {

// A control whose items are the user's data (a recording's channel names): the walk leaves
// them as they are.
void markAsUserData(QWidget& control);

// Puts the installed language on every caption under the widget (itself included) and on the
// menus of its actions. The Hungarian source of each caption is kept on the widget, so walking
// again after a switch (or back) starts from it; a caption the program has changed since is
// taken as its new source.
void retranslateTexts(QWidget& root);

struct ShownText {
    QString owner; // objectName of the widget or action
    QString source;
    QString shown; // as it stands on screen
};

// The Hungarian source of every non-empty caption under the widget, as the walk sees them.
std::vector<ShownText> shownTexts(QWidget& root);

} // namespace i2c::ui
