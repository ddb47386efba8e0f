// What the main window takes from outside: message boxes, the screen size, the wall clock
// and the folders where description texts are looked for. Tests supply their own.
#pragma once

#include "i2c/ui/messages.h"

#include <QDateTime>
#include <QSize>
#include <QStringList>

#include <functional>

namespace foprogram {

struct Environment {
    i2c::ui::Messages* messages = nullptr;
    std::function<QSize()> screenSize;
    std::function<QDateTime()> now;
    QStringList descriptionFolders;
};

// The real screen and clock, and the description folders: "inf" under the working folder
// first, then beside the executable, then the installed data folder.
Environment systemEnvironment(i2c::ui::Messages& messages);

} // namespace foprogram
