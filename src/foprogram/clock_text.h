// The status bar's clock text: "yyyy.mm.dd hh:nn:ss", four blanks, the Hungarian weekday,
// two blanks.
#pragma once

#include <QDateTime>
#include <QString>

namespace foprogram {

// Weekday names by number, 1 = Sunday … 7 = Saturday.
QString dayName(int weekdayNumber);

QString clockText(const QDateTime& now);

} // namespace foprogram
