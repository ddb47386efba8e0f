/*
 * Takes a description from a file name to rich text in a viewer. The name is looked up in the
 * folders, the file is read up to a size limit and parsed as RTF, and the parsed paragraphs and
 * runs are written into the viewer's document through a cursor. The load outcome decides the end:
 * a failed load stops before the viewer is touched, a partial one is still shown but reported as
 * false.
 */
#include "foprogram/description_texts.h"

#include "i2c/export/installed_language.h"

#include "i2c/picture/qt_colour.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QCoreApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace foprogram {

QString findDescription(const QStringList& folders, const QString& fileName) {
    // In another language, its own text where there is one ("i2c_topologia.en.rtf").
    const QString localised = i2c::ui::localisedFileName(fileName);
    // All folders are searched for the localised name first, so a translation in the last folder
    // wins over the original in the first. Where both names are the same, this pass finds nothing
    // and the next one does the search.
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(localised);
        if (localised != fileName && QFileInfo(path).isFile()) {
            return path;
        }
    }
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return fileName;
}

DescriptionLoad readDescription(const QString& path) {
    DescriptionLoad load;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return load;
    }
    // One byte more than the limit is asked for: a file of exactly maxRtfBytes passes, a longer
    // one shows itself by the extra byte, and no more than that is read.
    const QByteArray bytes = file.read(static_cast<qint64>(maxRtfBytes) + 1);
    if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) > maxRtfBytes) {
        return load;
    }
    load.document = parseRtf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    load.outcome = load.document.isRtf && load.document.wellFormed ? LoadOutcome::Loaded
                                                                   : LoadOutcome::Partial;
    return load;
}

namespace {

Qt::Alignment qtAlignment(RtfAlignment a) {
    switch (a) {
    case RtfAlignment::Centre:
        return Qt::AlignHCenter;
    case RtfAlignment::Right:
        return Qt::AlignRight;
    case RtfAlignment::Justify:
        return Qt::AlignJustify;
    case RtfAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QTextCharFormat charFormat(const RtfRun& run) {
    QTextCharFormat f;
    f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(run.italic);
    f.setFontUnderline(run.underline);
    // Half points: 21 gives 10.5 pt.
    f.setFontPointSize(run.fontSizeHalfPoints / 2.0);
    if (run.colour) {
        f.setForeground(i2c::ui::toQColor(*run.colour));
    }
    return f;
}

// Lines at least 1.2 times the font size apart, in percent of the font's own line spacing:
// Wine's Tahoma spaces its lines closer than its accented capitals and descenders reach. Read
// at the document's own size (the font the interface has loaded already): at the sizes the
// descriptions use, that spacing is rounded to whole pixels the same way.
int readableLineHeight(const QFont& font) {
    const QFontMetricsF metrics(font);
    const double size = QFontInfo(font).pixelSize();
    const double spacing = metrics.lineSpacing();
    // A 16 px font with 18 px spacing gives 120 * 16 / 18 = 106.7, so 107 percent; one with 20 px
    // spacing gives 96 and is kept at 100. A spacing of zero cannot be divided by, hence the plain
    // 100.
    return spacing > 0 ? std::max(100, static_cast<int>(std::lround(100 * 1.2 * size / spacing))) : 100;
}

} // namespace

void fillDocument(QTextDocument& target, const RtfDocument& source) {
    // A description is only read: building it keeps no undo history.
    target.setUndoRedoEnabled(false);
    target.clear();
    QTextOption option = target.defaultTextOption();
    option.setTabStopDistance(24);
    target.setDefaultTextOption(option);
    QTextCursor cursor(&target);
    // One edit block groups the insertions, so the document is laid out once at the end rather
    // than after each.
    cursor.beginEditBlock();
    bool first = true;
    const int lineHeight = readableLineHeight(target.defaultFont());
    for (const RtfParagraph& paragraph : source.paragraphs) {
        QTextBlockFormat block;
        block.setLineHeight(lineHeight, QTextBlockFormat::ProportionalHeight);
        block.setAlignment(qtAlignment(paragraph.alignment));
        block.setBottomMargin(4);
        // A cleared document still holds one empty block. The first paragraph takes it over;
        // inserting a block for it would leave a blank line on top.
        if (first) {
            cursor.setBlockFormat(block);
            first = false;
        } else {
            cursor.insertBlock(block);
        }
        for (const RtfRun& run : paragraph.runs) {
            cursor.insertText(QString::fromUtf16(run.text.data(), static_cast<qsizetype>(run.text.size())),
                              charFormat(run));
        }
    }
    cursor.endEditBlock();
}

void showDescription(QTextEdit& viewer, const RtfDocument& document) {
    fillDocument(*viewer.document(), document);
    viewer.moveCursor(QTextCursor::Start);
}

bool loadDescription(QTextEdit& viewer, const QStringList& folders, const QString& fileName) {
    const DescriptionLoad load = readDescription(findDescription(folders, fileName));
    if (load.outcome == LoadOutcome::Failed) {
        return false;
    }
    showDescription(viewer, load.document);
    return load.outcome == LoadOutcome::Loaded;
}

QString fileNotFoundText() { return QCoreApplication::translate("Messages", "Az adott fájl nem található!"); }

} // namespace foprogram
