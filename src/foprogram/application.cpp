#include "foprogram/application.h"

#include <QFile>
#include <QFontDatabase>

#include <exception>

namespace foprogram {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("i2csim"));
    // No display name: Qt would append it to every dialog's title ("Information — …"); the main
    // window sets its own title.
    setApplicationVersion(QStringLiteral("1.0"));
    setDesktopFileName(QStringLiteral("i2csim"));
    setFont(interfaceFont());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        errorSink_->error(QString::fromUtf8(error.what()));
    } catch (...) {
        errorSink_->error(QString::fromUtf8("Ismeretlen hiba történt."));
    }
    return false;
}

QFont interfaceFont() {
    QString family = QStringLiteral("Tahoma");
    // Debian's wine fonts carry a metric-compatible copy; registering it first spares a look at
    // every installed family (which builds the whole font database only for it to be rebuilt
    // when the copy is added). Only the regular face: Wine's bold face is drawn with strokes as
    // thin as the regular one, while the regular face emboldened reads as bold.
    static const bool wine = [] {
        const QString wineCopy = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
        return QFile::exists(wineCopy) && QFontDatabase::addApplicationFont(wineCopy) >= 0;
    }();
    if (!wine && !QFontDatabase::families().contains(family)) {
        family = QStringLiteral("DejaVu Sans");
    }
    QFont font(family);
    font.setPixelSize(11);
    return font;
}

} // namespace foprogram
