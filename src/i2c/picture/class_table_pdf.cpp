#include "i2c/picture/class_table_pdf.h"

#include "i2c/export/timing_words.h"
#include "i2c/io/save_file.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace i2c::ui {

namespace {

class ClassTablePdfWords {
    Q_DECLARE_TR_FUNCTIONS(ClassTablePdfWords)

public:
    static QString student() { return tr("Hallgató"); }
    static QString total() { return tr("Összesen"); }
    static QString unnamed() { return tr("(név nélkül)"); }
    static QString feedback() { return tr("Visszajelzés hallgatónként"); }
};

QString e(const QString& text) {
    return text.toHtmlEscaped();
}

QString name(const ClassRow& row) {
    return row.student.isEmpty() ? ClassTablePdfWords::unnamed() : row.student;
}

QString tableHtml(const ClassTable& table) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                  "width=\"100%\"><tr><th>%1</th>")
                       .arg(e(ClassTablePdfWords::student()));
    for (const QString& c : table.columns) {
        html += QStringLiteral("<th>%1</th>").arg(e(c));
    }
    html += QStringLiteral("<th>%1</th></tr>").arg(e(ClassTablePdfWords::total()));
    for (const ClassRow& row : table.rows) {
        html +=
            QStringLiteral("<tr><td>%1<br><small>%2</small></td>").arg(e(name(row)), e(row.file));
        for (std::size_t i = 0; i < static_cast<std::size_t>(table.columns.size()); ++i) {
            html += QStringLiteral("<td align=\"center\">%1</td>")
                        .arg(i < row.points.size() && row.points[i] ? numberText(*row.points[i], 2)
                                                                    : QStringLiteral("–"));
        }
        html += QStringLiteral("<td align=\"center\"><b>%1</b> / %2</td></tr>")
                    .arg(numberText(row.total, 2), numberText(row.possible, 2));
    }
    return html + QStringLiteral("</table>");
}

QString feedbackHtml(const ClassTable& table) {
    QString html = QStringLiteral("<h3>%1</h3>").arg(e(ClassTablePdfWords::feedback()));
    for (const ClassRow& row : table.rows) {
        html += QStringLiteral("<p><b>%1</b> (%2): %3 / %4</p>")
                    .arg(e(name(row)), e(row.file), numberText(row.total, 2),
                         numberText(row.possible, 2));
        for (const QString& note : row.notes) {
            html += QStringLiteral("<p><i>%1</i></p>").arg(e(note));
        }
        html += QStringLiteral("<ul>");
        for (const QString& line : row.feedback) {
            html += QStringLiteral("<li>%1</li>").arg(e(line));
        }
        html += QStringLiteral("</ul>");
    }
    return html;
}

} // namespace

void saveClassTable(const QString& path, const ClassTable& table) {
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    document.setDefaultFont(font);
    document.setHtml(QStringLiteral("<h2>%1</h2>").arg(e(table.title)) + tableHtml(table) +
                     feedbackHtml(table));
    io::saveRendered(path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setTitle(table.title);
        pdf.setCreator(QStringLiteral("ZELK LAB4T2-I2C"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        document.print(&pdf);
        return true;
    });
}

} // namespace i2c::ui
