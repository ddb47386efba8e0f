// A page's controls set by name, as a user would set them, then a button pressed: what one page
// asks another to show ("Mutassa meg") without knowing its code. Each control is found by its
// objectName under the window; a number field, a radio group (the item), a check box (0 or 1)
// or a list (the row) takes the value.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace i2c::ui {

struct ControlValue {
    QString name;
    int value = 0;
};

struct ControlScript {
    QStringList reveal;               // pages (tabs) shown first, outermost first
    std::vector<ControlValue> values; // set in order
    QString press;                    // the button pressed last; empty for none
    QStringList revealAfter;          // pages shown after it
};

// Plays the script under `root`; returns the names it found no control for (none: all done).
QStringList playScript(QWidget* root, const ControlScript& script);

// Shows the page a widget is on, choosing every tab above it as clicks would.
void revealPage(QWidget* page);

} // namespace i2c::ui
