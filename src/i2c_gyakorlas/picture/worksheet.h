// Practice on paper: a worksheet of tasks (each question, and its chart where it shows one) with
// the answer key after them where asked, and a series' summary (each task with its result, the
// score and the time). One PDF each, written whole or not at all, in the installed language.
#pragma once

#include "i2c_gyakorlas/exercise.h"

#include <QString>

#include <vector>

namespace i2c::gyakorlas {

// Throws i2c::io::WriteError, in the program's words, when the file cannot be written.
void saveWorksheet(const QString& path, const std::vector<Task>& tasks, bool withKey);
void saveSeriesSummary(const QString& path, const Series& series);

} // namespace i2c::gyakorlas
