/*
 * Shows a message as a modal box whose icon and title both follow from its kind.
 */
#include "i2c/ui/messages.h"

#include <QMessageBox>

namespace i2c::ui {

QString titleOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return QStringLiteral("Information");
    case MessageKind::Warning:
        return QStringLiteral("Warning");
    case MessageKind::Error:
        return QStringLiteral("Error");
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

void BoxMessages::show(MessageKind kind, const QString& text) {
    const QMessageBox::Icon icon = kind == MessageKind::Information ? QMessageBox::Information
                                   : kind == MessageKind::Warning   ? QMessageBox::Warning
                                                                    : QMessageBox::Critical;
    QMessageBox box(icon, titleOf(kind), text, QMessageBox::Ok, parent_);
    // Blocks in a nested event loop until the box is closed, so the caller's next line runs after
    // the user's answer.
    box.exec();
}

} // namespace i2c::ui
