// A class's results as one table: a row a student, a column a criterion, the points, whether he
// passed and a note; a totals row under them. Written as CSV (RFC 4180) or JSON, so that every
// grading of a class (recordings against an assignment, practice series) writes the same table.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace i2c::gyakorlas {

struct ClassRow {
    QString file, student;
    std::vector<std::optional<double>> cells; // a column's points; none where not graded
    double points = 0, maxPoints = 0;
    bool passed = false;
    QString note; // the first difference, or why the file could not be graded
};

struct ClassTable {
    QString title;
    QStringList columns;
    std::vector<ClassRow> rows;
};

// Each column's sum over the rows, then the points' sum.
std::vector<double> classTotals(const ClassTable& t);
// Heading, a row a student, then "Összesen" with the totals and the number passed.
QString classTableCsv(const ClassTable& t);
// {"title", "columns", "rows": [{"file", "student", "cells", "points", "maxPoints", "passed",
// "note"}], "totals", "passedCount"}.
QJsonObject classTableJson(const ClassTable& t);

} // namespace i2c::gyakorlas
