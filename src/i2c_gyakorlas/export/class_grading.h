// A class's series graded at once: each file read and graded again from its own answers (a
// score written in it changes nothing), its student named, a damaged or hand-edited file told
// by its checksum, and the whole class in one table.
#pragma once

#include "i2c/export/class_table.h"
#include "i2c_gyakorlas/exercise.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace i2c::gyakorlas {

struct HandedInSeries {
    QString file;                 // as given
    std::optional<Series> series; // none where the file is no series
    bool intact = false;          // its checksum holds
    QString error;                // why it is no series, in the user's language
};

// What is said of a file whose checksum does not hold.
QString damagedSeriesText();

// The series a file's bytes hold. A series made from a recording needs it: `recording` where
// given, else the file it names beside the series.
HandedInSeries readHandedIn(const QString& file, const QByteArray& bytes,
                            const QString& recording = {});

// A row a file, a column a task (by its place in the series), the totals and each task's
// feedback from its first check.
ui::ClassTable classTable(const std::vector<HandedInSeries>& files);

} // namespace i2c::gyakorlas
