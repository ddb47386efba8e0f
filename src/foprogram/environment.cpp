#include "foprogram/environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace foprogram {

Environment systemEnvironment(i2c::ui::Messages& messages) {
    Environment env;
    env.messages = &messages;
    env.screenSize = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen != nullptr ? screen->size() : QSize();
    };
    env.now = [] { return QDateTime::currentDateTime(); };
    const QDir exeDir(QCoreApplication::applicationDirPath());
    env.descriptionFolders = {QDir::current().filePath("inf"), exeDir.filePath("inf"),
                              exeDir.filePath("../inf"),
                              exeDir.filePath("../share/i2csim/inf")};
    return env;
}

} // namespace foprogram
