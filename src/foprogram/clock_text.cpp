/*
 * Joins a date and time with the translated weekday name, after shifting Qt's weekday number to
 * the one the name table uses.
 */
#include "foprogram/clock_text.h"

#include <QCoreApplication>

#include <array>

namespace foprogram {

QString dayName(int weekdayNumber) {
    static const std::array<const char*, 7> names = {
        QT_TRANSLATE_NOOP("ClockText", "vasárnap"), QT_TRANSLATE_NOOP("ClockText", "hétfő"),
        QT_TRANSLATE_NOOP("ClockText", "kedd"),     QT_TRANSLATE_NOOP("ClockText", "szerda"),
        QT_TRANSLATE_NOOP("ClockText", "csütörtök"), QT_TRANSLATE_NOOP("ClockText", "péntek"),
        QT_TRANSLATE_NOOP("ClockText", "szombat")};
    // Outside 1 to 7 the name is empty, which also keeps the index below within the table.
    if (weekdayNumber < 1 || weekdayNumber > 7) {
        return {};
    }
    return QCoreApplication::translate("ClockText", names[static_cast<std::size_t>(weekdayNumber - 1)]);
}

QString clockText(const QDateTime& now) {
    // Qt counts Monday as 1 and Sunday as 7; the name table starts with Sunday.
    const int weekdayNumber = now.date().dayOfWeek() % 7 + 1;
    // A Wednesday is 3 for Qt, becomes 4 and reads names[3], "szerda"; a Sunday is 7, becomes 1
    // and reads names[0].
    return now.toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")) + QStringLiteral("    ") +
           dayName(weekdayNumber) + QStringLiteral("  ");
}

} // namespace foprogram
