// Practice on paper: a worksheet of tasks (a header for the student's name and the date, each
// question with its chart across the printable width and an answer area sized to its answer)
// with the answer key and its working after them where asked, and a series' summary (each task
// with its result, the score and the time). One PDF each, written whole or not at all, in the
// installed language.
#pragma once

#include "i2c_gyakorlas/exercise.h"
#include "i2c_gyakorlas/picture/sheet_pages.h"

#include <QString>

#include <vector>

class QPagedPaintDevice;

namespace i2c::gyakorlas {

// Throws i2c::io::WriteError, in the program's words, when the file cannot be written. Says
// where the sheet's charts landed.
SheetLayout saveWorksheet(const QString& path, const std::vector<Task>& tasks, bool withKey);
// The same on any paged device (from its first page).
SheetLayout paintWorksheet(QPagedPaintDevice& device, const std::vector<Task>& tasks, bool withKey);
void saveSeriesSummary(const QString& path, const Series& series);

} // namespace i2c::gyakorlas
