#include "i2c/export/class_table.h"

#include "i2c/export/chart_export.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace i2c::ui {

namespace {

class ClassTableWords {
    Q_DECLARE_TR_FUNCTIONS(ClassTableWords)

public:
    static QStringList heading() { return {tr("Hallgató"), tr("Fájl")}; }
    static QStringList ending() { return {tr("Összesen"), tr("Elérhető"), tr("Megjegyzés")}; }
};

QJsonArray strings(const QStringList& list) {
    QJsonArray out;
    for (const QString& s : list) {
        out.append(s);
    }
    return out;
}

} // namespace

QJsonObject classTableJson(const ClassTable& table) {
    QJsonArray students;
    for (const ClassRow& row : table.rows) {
        QJsonArray points;
        for (const std::optional<double>& p : row.points) {
            points.append(p ? QJsonValue(*p) : QJsonValue());
        }
        students.append(QJsonObject{{"student", row.student},
                                    {"file", row.file},
                                    {"points", points},
                                    {"total", row.total},
                                    {"possible", row.possible},
                                    {"notes", strings(row.notes)},
                                    {"feedback", strings(row.feedback)}});
    }
    return {{"title", table.title}, {"columns", strings(table.columns)}, {"students", students}};
}

std::vector<QStringList> classTableRows(const ClassTable& table) {
    std::vector<QStringList> rows{ClassTableWords::heading() + table.columns +
                                  ClassTableWords::ending()};
    for (const ClassRow& row : table.rows) {
        QStringList fields{row.student, row.file};
        for (std::size_t i = 0; i < static_cast<std::size_t>(table.columns.size()); ++i) {
            fields << (i < row.points.size() && row.points[i] ? QString::number(*row.points[i])
                                                              : QString());
        }
        // Numbers with a decimal point, as every spreadsheet reads a CSV.
        fields << QString::number(row.total) << QString::number(row.possible)
               << row.notes.join(QStringLiteral("; "));
        rows.push_back(fields);
    }
    return rows;
}

QByteArray classTableCsv(const ClassTable& table) {
    return csvText(classTableRows(table)).toUtf8();
}

} // namespace i2c::ui
