#include <QSettings>
#include "foprogram/environment.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace foprogram {

QString manualFileName() { return QStringLiteral("kezikonyv.pdf"); }

Environment systemEnvironment(i2c::ui::Messages& messages) {
    Environment env;
    env.messages = &messages;
    env.screenSize = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen != nullptr ? screen->availableGeometry().size() : QSize();
    };
    env.now = [] { return QDateTime::currentDateTime(); };
    const QDir exeDir(QCoreApplication::applicationDirPath());
    env.descriptionFolders = {QDir::current().filePath("inf"), exeDir.filePath("inf"),
                              exeDir.filePath("../inf"),
                              exeDir.filePath("../share/i2csim/inf")};
    env.manualFiles = {exeDir.filePath(manualFileName()), exeDir.filePath("../share/doc/i2csim/" + manualFileName())};
    env.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // ~/.config/i2csim/i2csim.conf
    env.language = QSettings(QStringLiteral("i2csim"), QStringLiteral("i2csim"))
                       .value(QStringLiteral("language"), QStringLiteral("hu"))
                       .toString();
    env.saveLanguage = [](const QString& code) {
        QSettings(QStringLiteral("i2csim"), QStringLiteral("i2csim")).setValue(QStringLiteral("language"), code);
    };
    env.recentRecordings = QSettings(QStringLiteral("i2csim"), QStringLiteral("i2csim"))
                               .value(QStringLiteral("recentRecordings"))
                               .toStringList();
    env.saveRecentRecordings = [](const QStringList& paths) {
        QSettings(QStringLiteral("i2csim"), QStringLiteral("i2csim")).setValue(QStringLiteral("recentRecordings"), paths);
    };
    env.practiceSeries = [] {
        return QSettings(QStringLiteral("i2csim"), QStringLiteral("i2csim")).value(QStringLiteral("practiceSeries")).toByteArray();
    };
    env.savePracticeSeries = [](const QByteArray& json) {
        QSettings(QStringLiteral("i2csim"), QStringLiteral("i2csim")).setValue(QStringLiteral("practiceSeries"), json);
    };
    return env;
}

} // namespace foprogram
