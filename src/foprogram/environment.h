// What the main window takes from outside: message boxes, the screen size, the wall clock
// and the folders where description texts are looked for. Tests supply their own.
#pragma once

#include "i2c/ui/messages.h"

#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace foprogram {

struct Environment {
    i2c::ui::Messages* messages = nullptr;
    // The size of the screen's area a window may take (without panels), for the start-up check.
    std::function<QSize()> screenSize;
    std::function<QDateTime()> now;
    QStringList descriptionFolders;
    // Where the user manual (PDF) may be, in order, and how a file is handed to its viewer.
    QStringList manualFiles;
    std::function<bool(const QUrl&)> openUrl;
    // The interface language at start ("hu" or "en"), and where a choice from the menu is kept.
    QString language = QStringLiteral("hu");
    std::function<void(const QString&)> saveLanguage;
    // The recordings opened last, newest first, and where the list is kept.
    QStringList recentRecordings;
    std::function<void(const QStringList&)> saveRecentRecordings;
    // The screen's area the window may take (without panels); unset, the window's own screen's.
    std::function<QRect()> availableArea;
    // The practice series under way (JSON), and where it is kept.
    std::function<QByteArray()> practiceSeries;
    std::function<void(const QByteArray&)> savePracticeSeries;
};

// The real screen and clock, and the description folders: "inf" under the working folder
// first, then beside the executable, then the installed data folder; the manual beside the
// executable (a build) or in the installed documentation; the desktop's viewer for files.
Environment systemEnvironment(i2c::ui::Messages& messages);

// "kezikonyv.pdf"
QString manualFileName();

} // namespace foprogram
