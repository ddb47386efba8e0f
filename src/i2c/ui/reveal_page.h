// A page brought on screen as a user's clicks would bring it: what a page's own entry does when
// another part of the program asks it to show something.
#pragma once

class QWidget;

namespace i2c::ui {

// Shows the page a widget is on, choosing every tab above it as clicks would.
void revealPage(QWidget* page);

} // namespace i2c::ui
