// The application object: an error that escapes an event handler is shown in an error box
// with its own text, and the program goes on.
#pragma once

#include "i2c/picture/interface_font.h"
#include "i2c/ui/messages.h"

#include <QApplication>

namespace foprogram {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    i2c::ui::BoxMessages& boxes() { return boxes_; }
    // Where errors escaping a handler are shown; the message boxes unless tests say otherwise.
    void setErrorSink(i2c::ui::Messages* sink) { errorSink_ = sink; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    i2c::ui::BoxMessages boxes_;
    i2c::ui::Messages* errorSink_ = &boxes_;
};

using i2c::ui::interfaceFont;

} // namespace foprogram
