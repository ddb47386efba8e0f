#include "i2c_gyakorlas/picture/worksheet.h"

#include "i2c/export/chart_export.h"
#include "i2c/export/timing_words.h"
#include "i2c/io/save_file.h"
#include "i2c/picture/chart_painter.h"
#include "i2c/picture/interface_font.h"
#include "i2c_gyakorlas/export/exercise_words.h"
#include "i2c_gyakorlas/task_chart.h"

#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace i2c::gyakorlas {

namespace {

class WorksheetWords {
    Q_DECLARE_TR_FUNCTIONS(WorksheetWords)

public:
    static QString title() { return tr("ZELK LAB4T2-I2C – Gyakorló feladatok"); }
    static QString key() { return tr("Megoldókulcs"); }
    static QString answerLine() { return tr("Válasz:"); }
    static QString summary() { return tr("ZELK LAB4T2-I2C – Gyakorlás: a sorozat eredménye"); }
    static QString score(double points, std::size_t count, int right, long long seconds) {
        return tr("Pontszám: %1 / %2, helyes: %3, idő: %4 perc %5 másodperc")
            .arg(ui::numberText(points, 1))
            .arg(count)
            .arg(right)
            .arg(seconds / 60)
            .arg(seconds % 60);
    }
    static QString heading() { return tr("Nr.|Feladat|Eredmény|Pont|A helyes válasz"); }
    static QString right() { return tr("helyes"); }
    static QString wrong() { return tr("hibás"); }
    static QString open() { return tr("nincs válasz"); }
};

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The task's chart as a picture the document holds, named by its place.
QString chartPicture(QTextDocument& document, const Task& task, std::size_t n) {
    const std::optional<ChartModel> model = taskChart(task, false);
    if (!model) {
        return {};
    }
    constexpr int width = 700;
    constexpr int height = 190;
    QImage image(QSize(width, height) * 2, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        painter.scale(2, 2);
        painter.setFont(ui::interfaceFont());
        const ui::ChartExport wires = ui::transactionChartExport(QString::fromLatin1(taskChartStem),
                                                                 ChartFamily::Summary, {});
        const std::vector<bus::Annotation> row =
            model->decodedRow() ? bus::annotationsOf(ui::wireMarks(*model, wires.wires))
                                : std::vector<bus::Annotation>{};
        ui::paintChart(painter, *model, QRect(0, 0, width, height), row);
    }
    const QString name = QStringLiteral("chart-%1.png").arg(n);
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    return QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
        .arg(name)
        .arg(width)
        .arg(height);
}

QString taskHtml(QTextDocument& document, const Task& task, std::size_t n) {
    QString html = QStringLiteral("<h3>%1. %2 – %3, %4</h3>")
                       .arg(n)
                       .arg(escaped(taskLabel(task)), escaped(kindName(task.kind)),
                            escaped(levelName(task.level)));
    for (const QString& line : taskQuestion(task)) {
        html += QStringLiteral("<p>%1</p>").arg(escaped(line));
    }
    return html + chartPicture(document, task, n);
}

void savePdf(const QString& path, QTextDocument& document, const QString& title) {
    io::saveRendered(path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("ZELK LAB4T2-I2C"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        document.print(&pdf);
        return true;
    });
}

QFont documentFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    return font;
}

} // namespace

void saveWorksheet(const QString& path, const std::vector<Task>& tasks, bool withKey) {
    QTextDocument document;
    document.setDefaultFont(documentFont());
    QString html = QStringLiteral("<h2>%1</h2>").arg(escaped(WorksheetWords::title()));
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        html += taskHtml(document, tasks[i], i + 1);
        html += QStringLiteral("<p>%1 ______________________________________________</p>")
                    .arg(escaped(WorksheetWords::answerLine()));
    }
    if (withKey) {
        html += QStringLiteral("<h2 style=\"page-break-before: always\">%1</h2><ol>")
                    .arg(escaped(WorksheetWords::key()));
        for (const Task& t : tasks) {
            html += QStringLiteral("<li><b>%1</b>: %2</li>")
                        .arg(escaped(taskLabel(t)), escaped(answerText(t)));
        }
        html += QStringLiteral("</ol>");
    }
    document.setHtml(html);
    savePdf(path, document, WorksheetWords::title());
}

void saveSeriesSummary(const QString& path, const Series& series) {
    QTextDocument document;
    document.setDefaultFont(documentFont());
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                       .arg(escaped(WorksheetWords::summary()),
                            escaped(WorksheetWords::score(series.points(), series.entries.size(),
                                                          series.right(), series.seconds)));
    html += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr>");
    for (const QString& h : WorksheetWords::heading().split(QLatin1Char('|'))) {
        html += QStringLiteral("<th>%1</th>").arg(escaped(h));
    }
    html += QStringLiteral("</tr>");
    for (std::size_t i = 0; i < series.entries.size(); ++i) {
        const SeriesEntry& e = series.entries[i];
        const QString result = !e.grade           ? WorksheetWords::open()
                               : e.grade->correct ? WorksheetWords::right()
                                                  : WorksheetWords::wrong();
        html +=
            QStringLiteral(
                "<tr><td>%1.</td><td>%2<br>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                .arg(i + 1)
                .arg(escaped(taskLabel(e.task)), escaped(kindName(e.task.kind)), escaped(result),
                     e.grade ? ui::numberText(e.grade->points, 1) : QStringLiteral("0"),
                     escaped(answerText(e.task)));
    }
    html += QStringLiteral("</table>");
    document.setHtml(html);
    savePdf(path, document, WorksheetWords::summary());
}

} // namespace i2c::gyakorlas
