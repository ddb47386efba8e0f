// A class table on paper: the table of points (a row a student, a column an item, the totals),
// then each student's feedback. Written whole or not at all.
#pragma once

#include "i2c/export/class_table.h"

#include <QString>

namespace i2c::ui {

// Throws i2c::io::WriteError, in the program's words, when the file cannot be written.
void saveClassTable(const QString& path, const ClassTable& table);

} // namespace i2c::ui
