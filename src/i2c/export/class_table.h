// A class's results in one table: a row a student (or a file handed in), a column an item
// graded (a task of a series, an assignment's recording), the totals, and each student's
// feedback line by line. Written as JSON, CSV or (through the picture library) PDF; shared by
// every grading of a class's files.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace i2c::ui {

struct ClassRow {
    QString student; // as the file names them; empty where it names nobody
    QString file;    // the file graded, as given
    std::vector<std::optional<double>> points; // one a column; none where not graded
    double total = 0;
    double possible = 0;
    QStringList notes;    // about the file itself: damaged, unnamed, practice tasks
    QStringList feedback; // item by item
};

struct ClassTable {
    QString title;
    QStringList columns;
    std::vector<ClassRow> rows;
};

// {"title", "columns": [...], "students": [{"student", "file", "points": [..|null], "total",
// "possible", "notes": [...], "feedback": [...]}]}
QJsonObject classTableJson(const ClassTable& table);
// A header row (student, file, the columns, total, possible, notes), then a row a student.
std::vector<QStringList> classTableRows(const ClassTable& table);
QByteArray classTableCsv(const ClassTable& table);

} // namespace i2c::ui
