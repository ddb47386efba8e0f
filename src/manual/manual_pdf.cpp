// i2csim-manual: turns a user manual's Markdown text into the PDF that the program opens from its
// help menu. Run at build time, so the PDF always follows its source text.
//
//   i2csim-manual MANUAL.md OUTPUT.pdf
//
// The line "[[TOC]]" becomes the table of contents with the page of every chapter and section;
// pictures (the docs/ screenshots, and the program's own SVG drawings, drawn here at twice the
// resolution they are printed at) are scaled to the page's width; a heading never stands alone
// at a page's foot (it moves to the next page with what follows it); every page carries its number.
// With SOURCE_DATE_EPOCH set the PDF is the same byte for byte at every build, dated then.
#include "i2c/io/save_file.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHashSeed>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// The document's own unit: a pixel at 96 dpi, as Qt lays text out for the screen.
constexpr double documentDpi = 96;
const QString tocMark = QStringLiteral("[[TOC]]");

struct Heading {
    int level = 0;
    QString text;
    int page = 0;
};

struct Page {
    QSizeF size;  // in document units
    double scale; // PDF device pixels per document unit
};

// The headings of a laid-out document, with the page (from 1) each begins on.
std::vector<Heading> headingsOf(const QTextDocument& document) {
    std::vector<Heading> out;
    const double height = document.pageSize().height();
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level == 2 || level == 3) {
            const double top = document.documentLayout()->blockBoundingRect(b).top();
            out.push_back({level, b.text(), static_cast<int>(std::floor(top / height)) + 1});
        }
    }
    return out;
}

// The table of contents as Markdown: a chapter a row, its sections indented under it.
QString contents(const std::vector<Heading>& headings, const QString& pageWord) {
    QString out = QStringLiteral("| | %1 |\n|:--|--:|\n").arg(pageWord);
    for (const Heading& h : headings) {
        const QString title = h.level == 2 ? QStringLiteral("**%1**").arg(h.text)
                                           : QStringLiteral("\u2003\u2003%1").arg(h.text);
        out += QStringLiteral("| %1 | %2 |\n")
                   .arg(title, h.page > 0 ? QString::number(h.page) : QStringLiteral("…"));
    }
    return out;
}

// One of the program's SVG drawings at `times` its own size (a null image if unreadable).
QImage drawingImage(const QString& path, int times) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        return {};
    }
    QImage image(renderer.defaultSize() * times, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Every picture as wide as the page allows, never wider than drawn.
void fitPictures(QTextDocument& document, const QString& folder, double width) {
    QTextCursor cursor(&document);
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextFragment fragment = f.fragment();
            if (!fragment.charFormat().isImageFormat()) {
                continue;
            }
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QString path = QDir(folder).filePath(image.name());
            const bool drawing = path.endsWith(QLatin1String(".svg"));
            const QImage picture = drawing ? drawingImage(path, 1) : QImage(path);
            if (picture.isNull()) {
                continue;
            }
            // Drawn 170 mm wide, a screenshot is stored at about the resolution it is printed at
            // (some 600 pixels, 90 dpi): each manual stays under 1.5 MB. A drawing's lines and
            // letters are drawn anew at twice that, so that they print sharp.
            constexpr int storedWidth = 600;
            const QImage stored = drawing ? drawingImage(path, 2)
                                  : picture.width() > storedWidth
                                      ? picture.scaledToWidth(storedWidth, Qt::SmoothTransformation)
                                      : picture;
            document.addResource(QTextDocument::ImageResource, QUrl(image.name()), stored);
            document.addResource(QTextDocument::ImageResource,
                                 document.baseUrl().resolved(QUrl(image.name())), stored);
            const double shown = std::min(width, static_cast<double>(picture.width()));
            image.setWidth(shown);
            image.setHeight(shown * picture.height() / picture.width());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
}

// Inline code (a command, an option) is drawn as one piece that the line breaking cannot cut:
// Qt would break "--version" after its dashes, and a command copied from a broken line is
// broken. It is still drawn as text, so that it can be found and copied from the PDF.
class UnbreakableCode : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int type = QTextFormat::UserObject + 1;
    static constexpr int textProperty = QTextFormat::UserProperty + 1;

    QSizeF intrinsicSize(QTextDocument* /*document*/, int /*position*/,
                         const QTextFormat& format) override {
        const QFontMetricsF metrics(fontOf(format));
        // An inline object stands on the baseline: as high as the text rises above it.
        return {metrics.horizontalAdvance(format.stringProperty(textProperty)), metrics.ascent()};
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* /*document*/,
                    int /*position*/, const QTextFormat& format) override {
        const QFont font = fontOf(format);
        painter->save();
        painter->setFont(font);
        painter->drawText(QPointF(rect.left(), rect.bottom()), format.stringProperty(textProperty));
        painter->restore();
    }

private:
    static QFont fontOf(const QTextFormat& format);
};

// In the document's own pixels: a size in points would be taken at the PDF's resolution.
QFont UnbreakableCode::fontOf(const QTextFormat& format) {
    QFont font = format.toCharFormat().font();
    if (font.pointSizeF() > 0) {
        font.setPixelSize(qRound(font.pointSizeF() * documentDpi / 72));
    }
    return font;
}

void keepCodeWhole(QTextDocument& document) {
    QTextCursor cursor(&document);
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        // Code blocks are not wrapped at all.
        if (b.blockFormat().nonBreakableLines()) {
            continue;
        }
        std::vector<QTextFragment> code;
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextCharFormat format = f.fragment().charFormat();
            if (format.fontFixedPitch() && !format.isImageFormat() &&
                f.fragment().text().contains(QLatin1Char('-'))) {
                code.push_back(f.fragment());
            }
        }
        // From the end, so that the positions before stay where they are.
        for (auto f = code.rbegin(); f != code.rend(); ++f) {
            QTextCharFormat object = f->charFormat();
            object.setObjectType(UnbreakableCode::type);
            object.setProperty(UnbreakableCode::textProperty, f->text());
            cursor.setPosition(f->position());
            cursor.setPosition(f->position() + f->length(), QTextCursor::KeepAnchor);
            cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
        }
    }
}

// The page (from 0) a block's first or last line stands on: a line that would cross a page's
// foot is moved to the next page by the layout, while its block keeps its place.
int pageOfLine(const QTextDocument& document, const QTextBlock& block, bool last) {
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    double y = box.top();
    if (layout != nullptr && layout->lineCount() > 0) {
        const QTextLine line = layout->lineAt(last ? layout->lineCount() - 1 : 0);
        y += last ? line.y() + line.height() - 1 : line.y();
    }
    return static_cast<int>(std::floor(y / document.pageSize().height()));
}

// A section's or a paragraph's heading stays with what follows it: one that would end a page
// while its text begins the next one begins the next page itself. From the top down, since
// each move shifts only what comes after.
void keepHeadingsWithNext(QTextDocument& document) {
    QTextCursor cursor(&document);
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const QTextBlock next = b.next();
        if (b.blockFormat().headingLevel() < 2 || !next.isValid() ||
            pageOfLine(document, b, true) == pageOfLine(document, next, false)) {
            continue;
        }
        QTextBlockFormat format = b.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setPosition(b.position());
        cursor.setBlockFormat(format);
        // What follows is laid out again: the blocks laid out before the move would otherwise
        // keep their old places, on no page, and be lost from the print.
        document.markContentsDirty(b.position(), document.characterCount() - b.position());
    }
}

void build(QTextDocument& document, const QString& markdown, const QString& folder,
           const Page& page) {
    document.setBaseUrl(QUrl::fromLocalFile(folder + QLatin1Char('/')));
    document.setMarkdown(markdown);
    keepCodeWhole(document);
    // Every chapter begins a page: its heading never stands alone at the foot of one.
    QTextCursor cursor(&document);
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() == 2) {
            QTextBlockFormat format = b.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setPosition(b.position());
            cursor.setBlockFormat(format);
        }
    }
    // The contents (the manual's one table) across the page, without a grid.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            format.setBorder(0);
            format.setCellPadding(1);
            table->setFormat(format);
        }
    }
    // Laid out again whole once the pictures have their size.
    fitPictures(document, folder, page.size.width() - 2 * document.documentMargin());
    document.setPageSize(page.size);
    keepHeadingsWithNext(document);
}

// The pages, each with its number at the bottom right.
bool print(QTextDocument& document, QPdfWriter& pdf, const Page& page) {
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    painter.scale(page.scale, page.scale);
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) {
            pdf.newPage();
        }
        painter.save();
        painter.translate(0, -i * page.size.height());
        document.drawContents(&painter, QRectF(QPointF(0, i * page.size.height()), page.size));
        painter.restore();
        // In the document's own units, as its text is drawn.
        QFont number = document.defaultFont();
        number.setPixelSize(12);
        painter.setFont(number);
        painter.drawText(QRectF(0, page.size.height(), page.size.width(), 30),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
    }
    return painter.end();
}

// Qt's PDF writer dates the document now and offers no setter: with SOURCE_DATE_EPOCH the date
// is written over, in the same format and length, so that nothing else moves.
QByteArray dated(QByteArray pdf) {
    bool ok = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (!ok) {
        return pdf;
    }
    const QByteArray when = QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC)
                                .toString(QStringLiteral("yyyyMMddHHmmss"))
                                .toLatin1();
    static const QRegularExpression date(
        QStringLiteral("/(CreationDate|ModDate) \\(D:(\\d{14})Z\\)"));
    QRegularExpressionMatchIterator it = date.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        pdf.replace(m.capturedStart(2), 14, when);
    }
    return pdf;
}

} // namespace

int main(int argc, char* argv[]) {
    // Fonts are embedded in an order a hash table chooses: the same at every run.
    QHashSeed::setDeterministicGlobalSeed();
    if (argc != 3) {
        std::fprintf(stderr, "usage: i2csim-manual MANUAL.md OUTPUT.pdf\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "i2csim-manual: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString text = QString::fromUtf8(source.readAll());
    const QString folder = QFileInfo(sourcePath).absolutePath();
    const bool english = sourcePath.endsWith(QLatin1String(".en.md"));
    // The title is the first line: "# …".
    const QString title =
        text.section(QLatin1Char('\n'), 0, 0).remove(QRegularExpression(QStringLiteral("^#\\s*")));

    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bytes);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("i2csim-manual"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 18, 20, 22), QPageLayout::Millimeter));
    const double scale = pdf.resolution() / documentDpi;
    const Page page{QSizeF(pdf.width() / scale, pdf.height() / scale - 30), scale};

    QTextDocument document;
    UnbreakableCode code;
    document.documentLayout()->registerHandler(UnbreakableCode::type, &code);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    const QString pageWord = english ? QStringLiteral("Page") : QStringLiteral("Oldal");
    // The contents take the room of their own rows before their pages are known; filled in, the
    // pages stay where they were (a few passes make sure).
    std::vector<Heading> headings;
    if (text.contains(tocMark)) {
        build(document, QString(text).replace(tocMark, contents({}, pageWord)), folder, page);
        headings = headingsOf(document);
        for (int pass = 0; pass < 3; ++pass) {
            build(document, QString(text).replace(tocMark, contents(headings, pageWord)), folder,
                  page);
            const std::vector<Heading> again = headingsOf(document);
            const bool same =
                std::equal(again.begin(), again.end(), headings.begin(), headings.end(),
                           [](const Heading& a, const Heading& b) { return a.page == b.page; });
            headings = again;
            if (same) {
                break;
            }
        }
    } else {
        build(document, text, folder, page);
    }
    if (!print(document, pdf, page)) {
        std::fprintf(stderr, "i2csim-manual: cannot draw %s\n", argv[2]);
        return 1;
    }
    try {
        i2c::io::saveFile(QString::fromLocal8Bit(argv[2]), dated(bytes.data()));
    } catch (const i2c::io::WriteError& error) {
        std::fprintf(stderr, "i2csim-manual: %s\n", error.what());
        return 1;
    }
    return 0;
}

#include "manual_pdf.moc"
