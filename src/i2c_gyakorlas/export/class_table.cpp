#include "i2c_gyakorlas/export/class_table.h"

#include "i2c/export/chart_export.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>

namespace i2c::gyakorlas {

namespace {

class ClassTableWords {
    Q_DECLARE_TR_FUNCTIONS(ClassTableWords)
};

// Points in a spreadsheet's cell: a point as the decimal sign in every language, since a comma
// would split the cell.
QString pointsCell(double v) {
    return QString::number(v, 'g', 10);
}

long long passedCount(const ClassTable& t) {
    return std::count_if(t.rows.begin(), t.rows.end(), [](const ClassRow& r) { return r.passed; });
}

} // namespace

std::vector<double> classTotals(const ClassTable& t) {
    std::vector<double> out(static_cast<std::size_t>(t.columns.size()) + 1, 0.0);
    for (const ClassRow& r : t.rows) {
        for (std::size_t i = 0; i < r.cells.size() && i + 1 < out.size(); ++i) {
            out[i] += r.cells[i].value_or(0.0);
        }
        out.back() += r.points;
    }
    return out;
}

QString classTableCsv(const ClassTable& t) {
    std::vector<QStringList> rows;
    QStringList heading{ClassTableWords::tr("Fájl"), ClassTableWords::tr("Tanuló")};
    heading << t.columns;
    heading << ClassTableWords::tr("Pont") << ClassTableWords::tr("Max. pont") << ClassTableWords::tr("Megfelelt")
            << ClassTableWords::tr("Megjegyzés");
    rows.push_back(heading);
    for (const ClassRow& r : t.rows) {
        QStringList row{r.file, r.student};
        for (qsizetype i = 0; i < t.columns.size(); ++i) {
            const auto c = static_cast<std::size_t>(i);
            row << (c < r.cells.size() && r.cells[c] ? pointsCell(*r.cells[c]) : QString());
        }
        row << pointsCell(r.points) << pointsCell(r.maxPoints)
            << (r.passed ? ClassTableWords::tr("igen") : ClassTableWords::tr("nem")) << r.note;
        rows.push_back(row);
    }
    const std::vector<double> totals = classTotals(t);
    QStringList last{ClassTableWords::tr("Összesen"), QString()};
    for (std::size_t i = 0; i + 1 < totals.size(); ++i) {
        last << pointsCell(totals[i]);
    }
    last << pointsCell(totals.back()) << QString() << QString::number(passedCount(t)) << QString();
    rows.push_back(last);
    return ui::csvText(rows);
}

QJsonObject classTableJson(const ClassTable& t) {
    QJsonArray rows;
    for (const ClassRow& r : t.rows) {
        QJsonArray cells;
        for (const std::optional<double>& c : r.cells) {
            cells.append(c ? QJsonValue(*c) : QJsonValue());
        }
        rows.append(QJsonObject{{"file", r.file},
                                {"student", r.student},
                                {"cells", cells},
                                {"points", r.points},
                                {"maxPoints", r.maxPoints},
                                {"passed", r.passed},
                                {"note", r.note}});
    }
    QJsonArray totals;
    for (const double v : classTotals(t)) {
        totals.append(v);
    }
    return {{"title", t.title},
            {"columns", QJsonArray::fromStringList(t.columns)},
            {"rows", rows},
            {"totals", totals},
            {"passedCount", static_cast<qint64>(passedCount(t))}};
}

} // namespace i2c::gyakorlas
