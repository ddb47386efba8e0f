// The program's file dialogs, sized to the screen with every column as wide as its contents: no
// name, size, type or date is cut, in either language.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace i2c::ui {

// Sizes a dialog to its screen and its list's columns to their contents (Qt's own dialog; a
// desktop's native one keeps its own layout).
void fitFileDialog(QFileDialog& dialog);

// The filters of a recording to open: every format the readers take (VCD, sigrok session, CSV,
// a binary export's file), then every file; in the interface's language.
QString recordingFilters();

// The file chosen to open (empty if none), among `filters` ("Name (*.x);;Other (*)").
QString openFileName(QWidget* parent, const QString& title, const QString& filters);

// The file chosen to save to (empty if none), `suggested` offered first; `chosenFilter`, when
// given, receives the filter chosen.
QString saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                     const QString& filters, QString* chosenFilter = nullptr);

} // namespace i2c::ui
