#include "foprogram/application.h"
#include "foprogram/description_texts.h"
#include "foprogram/rtf_parser.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>

namespace foprogram {
namespace {

// Wine's Tahoma spaces its lines closer than its accented capitals and descenders reach: the
// descriptions set every line at least 1.2 font sizes below the one before, at every size.
TEST(DescriptionTexts, WrappedLinesAreAtLeastOneAndAFifthFontSizesApart) {
    std::string words;
    for (int i = 0; i < 40; ++i) {
        words += " \\'c1rv\\'edzt\\'fbr\\'f5 t\\'fck\\'f6rf\\'far\\'f3g\\'e9p";
    }
    const std::string rtf = "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Tahoma;}}\\f0\\fs18" + words +
                            "\\par\\fs22\\b" + words + "\\b0\\par\\fs28" + words + "\\par}";
    QTextDocument document;
    document.setDefaultFont(interfaceFont());
    fillDocument(document, parseRtf(rtf));
    document.setTextWidth(300);
    document.documentLayout()->documentSize();
    ASSERT_EQ(document.blockCount(), 3);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        ASSERT_GE(layout->lineCount(), 3);
        const double size = QFontInfo(block.begin().fragment().charFormat().font()).pixelSize();
        for (int i = 1; i < layout->lineCount(); ++i) {
            EXPECT_GE(layout->lineAt(i).y() - layout->lineAt(i - 1).y(), 1.2 * size - 0.5)
                << "block " << block.blockNumber() << " line " << i << " at " << size << " px";
        }
    }
}

} // namespace
} // namespace foprogram
