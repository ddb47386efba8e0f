#include "i2c_gyakorlas/picture/worksheet.h"

#include "i2c/export/chart_export.h"
#include "i2c/export/timing_words.h"
#include "i2c/io/save_file.h"
#include "i2c_gyakorlas/export/exercise_words.h"
#include "i2c_gyakorlas/picture/answer_area.h"
#include "i2c_gyakorlas/task_chart.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace i2c::gyakorlas {

namespace {

class WorksheetWords {
    Q_DECLARE_TR_FUNCTIONS(WorksheetWords)

public:
    static QString title() { return tr("ZELK LAB4T2-I2C – Gyakorló feladatok"); }
    static QString key() { return tr("Megoldókulcs"); }
    static QString summary() { return tr("ZELK LAB4T2-I2C – Gyakorlás: a sorozat eredménye"); }
    static QString score(double points, std::size_t count, int right, long long seconds) {
        return tr("Pontszám: %1 / %2, helyes: %3, idő: %4 perc %5 másodperc")
            .arg(ui::numberText(points, 1))
            .arg(count)
            .arg(right)
            .arg(seconds / 60)
            .arg(seconds % 60);
    }
    static QString heading() {
        return tr("Nr.|Feladat|Eredmény|Pont|A válasz (első ellenőrzés)|A helyes válasz");
    }
    static QString student(const QString& name) { return tr("Hallgató: %1").arg(name); }
    static QString practice() { return tr("gyakorlás"); }
    static QString right() { return tr("helyes"); }
    static QString wrong() { return tr("hibás"); }
    static QString open() { return tr("nincs válasz"); }
    static QString name() { return tr("Név:"); }
    static QString date() { return tr("Dátum:"); }
    static QString seeds(const std::vector<Task>& tasks) {
        const auto [lowest, highest] =
            std::minmax_element(tasks.begin(), tasks.end(),
                                [](const Task& a, const Task& b) { return a.seed < b.seed; });
        QStringList levels;
        for (const Task& t : tasks) {
            if (!levels.contains(levelName(t.level))) {
                levels << levelName(t.level);
            }
        }
        return tr("%n feladat, sorszám %1–%2, szint: %3", "", static_cast<int>(tasks.size()))
            .arg(lowest->seed)
            .arg(highest->seed)
            .arg(levels.join(QStringLiteral(", ")));
    }
};

// A number keeps its unit on its line.
QString paperText(const QString& text) {
    static const QRegularExpression beforeUnit(QStringLiteral("(\\d) (?=\\S)"));
    return text.toHtmlEscaped().replace(beforeUnit, QStringLiteral("\\1&nbsp;"));
}

QString heading(const Task& task, std::size_t n) {
    return QStringLiteral("<h3>%1. %2 – %3, %4</h3>")
        .arg(n)
        .arg(paperText(taskLabel(task)), paperText(kindName(task.kind)),
             paperText(levelName(task.level)));
}

QString paragraphs(const QStringList& lines) {
    QString html;
    for (const QString& line : lines) {
        html += QStringLiteral("<p>%1</p>").arg(paperText(line));
    }
    return html;
}

void addChart(SheetPages& pages, std::vector<SheetBlock>& blocks, const Task& task, bool answered) {
    if (const std::optional<ChartModel> model = taskChart(task, answered)) {
        std::optional<AxisRange> fault;
        if (const auto* t = std::get_if<TimingTask>(&task.given); t && answered) {
            fault = AxisRange{t->fromUs, t->toUs};
        }
        blocks.push_back(pages.gap(2));
        blocks.push_back(pages.chart(*model, decodedRowOf(*model), fault));
    }
}

// The sheet's title and its tasks' seeds; where the student writes, the name and the date.
void header(SheetPages& pages, const QString& title, const std::vector<Task>& tasks, bool student) {
    std::vector<SheetBlock> blocks{
        pages.text(QStringLiteral("<h2>%1</h2><p>%2</p>")
                       .arg(paperText(title), paperText(WorksheetWords::seeds(tasks))))};
    if (student) {
        blocks.push_back(answerRowBlock(
            pages, {{WorksheetWords::name(), 90, {}, {}}, {WorksheetWords::date(), 40, {}, {}}}));
    }
    blocks.push_back(pages.gap(3));
    pages.place(blocks);
}

void taskOnSheet(SheetPages& pages, const Task& task, std::size_t n) {
    std::vector<SheetBlock> blocks{
        pages.text(heading(task, n) + paragraphs(taskQuestion(task, TaskMedium::Paper)))};
    addChart(pages, blocks, task, false);
    blocks.push_back(pages.gap(3));
    for (SheetBlock& b : answerAreaBlocks(pages, task)) {
        blocks.push_back(std::move(b));
    }
    blocks.push_back(
        pages.text(QStringLiteral("<p><i>%1</i></p>").arg(paperText(scoringText(task)))));
    blocks.push_back(pages.gap(5));
    pages.place(blocks);
}

void taskInKey(SheetPages& pages, const Task& task, std::size_t n) {
    QString html =
        heading(task, n) + QStringLiteral("<p><b>%1</b></p>").arg(paperText(answerText(task)));
    const QStringList working = keyWorking(task);
    if (task.kind == TaskKind::Arbitration) {
        html +=
            QStringLiteral("<pre>%1</pre>").arg(working.join(QLatin1Char('\n')).toHtmlEscaped());
    } else {
        QStringList lines;
        for (const QString& line : working) {
            lines << paperText(line);
        }
        html += QStringLiteral("<p>%1</p>").arg(lines.join(QStringLiteral("<br>")));
    }
    std::vector<SheetBlock> blocks{pages.text(html)};
    addChart(pages, blocks, task, true);
    blocks.push_back(pages.gap(5));
    pages.place(blocks);
}

void savePdf(const QString& path, const QString& title,
             const std::function<void(QPdfWriter&)>& paint) {
    io::saveRendered(path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("ZELK LAB4T2-I2C"));
        pdf.setResolution(600);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        paint(pdf);
        return true;
    });
}

} // namespace

SheetLayout paintWorksheet(QPagedPaintDevice& device, const std::vector<Task>& tasks,
                           bool withKey) {
    SheetPages pages(device);
    pages.painter().setFont(SheetPages::font());
    if (tasks.empty()) {
        return pages.layout();
    }
    header(pages, WorksheetWords::title(), tasks, true);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        taskOnSheet(pages, tasks[i], i + 1);
    }
    if (withKey) {
        pages.newPage();
        header(pages, WorksheetWords::key(), tasks, false);
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            taskInKey(pages, tasks[i], i + 1);
        }
    }
    return pages.layout();
}

SheetLayout saveWorksheet(const QString& path, const std::vector<Task>& tasks, bool withKey) {
    SheetLayout layout;
    savePdf(path, WorksheetWords::title(),
            [&](QPdfWriter& pdf) { layout = paintWorksheet(pdf, tasks, withKey); });
    return layout;
}

void saveSeriesSummary(const QString& path, const Series& series) {
    QTextDocument document;
    document.setDefaultFont(SheetPages::font());
    QString html =
        QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p>")
            .arg(paperText(WorksheetWords::summary()),
                 paperText(WorksheetWords::student(QString::fromStdString(series.student))),
                 paperText(WorksheetWords::score(series.points(), series.entries.size(),
                                                 series.right(), series.seconds)));
    html += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr>");
    for (const QString& h : WorksheetWords::heading().split(QLatin1Char('|'))) {
        html += QStringLiteral("<th>%1</th>").arg(paperText(h));
    }
    html += QStringLiteral("</tr>");
    for (std::size_t i = 0; i < series.entries.size(); ++i) {
        const SeriesEntry& e = series.entries[i];
        const bool checked = !e.attempts.empty();
        const QString result = !checked                           ? WorksheetWords::open()
                               : e.practice()                     ? WorksheetWords::practice()
                               : e.attempts.front().grade.correct ? WorksheetWords::right()
                                                                  : WorksheetWords::wrong();
        const QString given =
            checked ? givenAnswerText(e.task, e.attempts.front().answer) : QStringLiteral("–");
        html += QStringLiteral("<tr><td>%1.</td><td>%2<br>%3</td><td>%4</td><td>%5</td><td>%6</td>"
                               "<td>%7</td></tr>")
                    .arg(i + 1)
                    .arg(paperText(taskLabel(e.task)), paperText(kindName(e.task.kind)),
                         paperText(result), ui::numberText(e.points(), 2), paperText(given),
                         paperText(answerText(e.task)));
    }
    html += QStringLiteral("</table>");
    document.setHtml(html);
    savePdf(path, WorksheetWords::summary(), [&](QPdfWriter& pdf) { document.print(&pdf); });
}

} // namespace i2c::gyakorlas
