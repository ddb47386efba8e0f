#include "foprogram/application.h"

#include "i2c/chart/chart_model.h"
#include "version.h"

#include <exception>

namespace foprogram {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("i2csim"));
    // No display name: Qt would append it to every dialog's title ("Information — …"); the main
    // window sets its own title.
    setApplicationVersion(QStringLiteral(I2CSIM_VERSION));
    setDesktopFileName(QStringLiteral("i2csim"));
    setFont(interfaceFont());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const i2c::AxisRangeRefused& refused) {
        errorSink_->error(refused.minimumWritten
                             ? QCoreApplication::translate("Application", "A tengely minimuma nem lehet nagyobb a maximumánál.")
                             : QCoreApplication::translate("Application", "A tengely maximuma nem lehet kisebb a minimumánál."));
    } catch (const std::exception& error) {
        errorSink_->error(QString::fromUtf8(error.what()));
    } catch (...) {
        errorSink_->error(QCoreApplication::translate("Application", "Ismeretlen hiba történt."));
    }
    // Reached only after an exception: the event is reported as not handled.
    return false;
}

} // namespace foprogram
