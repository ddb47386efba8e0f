/*
 * Feeds small RTF texts, built in place, to parseRtf and checks the document it returns: the text
 * through plainText, the runs and alignments directly, and wellFormed as the sign that the input
 * was read whole. Input that is cut off or too long is expected to give the text read so far with
 * wellFormed false, not an error. The last two tests push input past the parser's limits on depth,
 * size, lines, characters and word length.
 */
#include "foprogram/rtf_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace foprogram {
namespace {

struct TextCase {
    const char* name;
    std::string rtf;
    std::string text;
    bool wellFormed;
};

TEST(RtfParser, TextOfSnippets) {
    const std::vector<TextCase> cases = {
        {"plain", R"({\rtf1\ansi Hello\par World})", "Hello\nWorld", true},
        {"code page 1250 bytes", R"({\rtf1\ansi\ansicpg1250 \'e1rv\'edzt\'fbr\'f5 t\'fck\'f6rf\'far\'f3g\'e9p})",
         "árvíztűrő tükörfúrógép", true},
        {"code page 1252 differs", R"({\rtf1\ansi\ansicpg1252 \'f5})", "õ", true},
        {"default code page is 1250", R"({\rtf1\ansi \'f5})", "ő", true},
        {"unicode with fallback", R"({\rtf1\ansi\uc1 \u337?\u369? ok})", "őű ok", true},
        {"unicode fallback of two", R"({\rtf1\ansi\uc2 \u337\'f5\'f5 x})", "ő x", true},
        {"negative unicode", R"({\rtf1\ansi\uc0 \u-3913})", "\xEF\x82\xB7", true},
        {"nested groups", R"({\rtf1 a{\b b{\i c}d}e})", "abcde", true},
        {"skipped destinations",
         R"({\rtf1{\fonttbl{\f0 Tahoma;}}{\stylesheet{\s0 Normal;}}{\info{\title T}}{\*\generator X;}{\pict\pngblip 89504e}{\*\unknown zz}Body})",
         "Body", true},
        {"colour table is no text", R"({\rtf1{\colortbl;\red255\green0\blue0;}\cf1 red})", "red", true},
        {"line and tab", R"({\rtf1 a\line b\tab c})", "a\xE2\x80\xA8" "b\tc", true},
        {"escaped braces", R"({\rtf1 \{x\}\\})", "{x}\\", true},
        {"binary data skipped", std::string("{\\rtf1 a{\\*\\blob\\bin3 ") + "\x01\x02}" + "}b}", "ab", true},
        {"truncated", R"({\rtf1 Hello {\b wor)", "Hello wor", false},
        {"unbalanced close", R"({\rtf1 a}} b)", "a", false},
        {"stray control bytes", std::string("{\\rtf1 a\x01\x02" "b}"), "ab", false},
        {"half a hex escape", R"({\rtf1 a\'4)", "a", false},
        {"trailing backslash", "{\\rtf1 a\\", "a", false},
        {"not rich text", "Sima sz\xF6veg\nm\xE1sodik sor", "Sima szöveg\nmásodik sor", false},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RtfDocument doc = parseRtf(c.rtf);
        EXPECT_EQ(plainText(doc), c.text);
        EXPECT_EQ(doc.wellFormed, c.wellFormed);
    }
}

TEST(RtfParser, FormattingAndAlignment) {
    // \b0 is followed at once by \par, so it opens no run of its own and the title stays a single
    // run.
    const RtfDocument doc = parseRtf(
        R"({\rtf1{\colortbl;\red255\green0\blue0;}\pard\qc\b\fs28 Title\b0\par)"
        R"(\pard\qr{\i it}{\ul ul}\ulnone\cf1 red\cf0 plain\par\pard\qj j\par})");
    ASSERT_EQ(doc.paragraphs.size(), 3u);
    EXPECT_EQ(doc.paragraphs[0].alignment, RtfAlignment::Centre);
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 1u);
    EXPECT_TRUE(doc.paragraphs[0].runs[0].bold);
    EXPECT_EQ(doc.paragraphs[0].runs[0].fontSizeHalfPoints, 28);
    const std::vector<RtfRun>& runs = doc.paragraphs[1].runs;
    EXPECT_EQ(doc.paragraphs[1].alignment, RtfAlignment::Right);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_TRUE(runs[0].italic);
    EXPECT_TRUE(runs[1].underline);
    EXPECT_FALSE(runs[2].underline);
    // \cf1 is the entry after the empty first one, and its \red255 lands in the low byte, giving
    // 0x0000FF. \cf0 chooses the empty entry, so the run after it has no colour.
    EXPECT_EQ(runs[2].colour, std::optional<i2c::Colour>(0x0000FF));
    EXPECT_FALSE(runs[3].colour.has_value());
    EXPECT_FALSE(runs[3].bold);
    EXPECT_EQ(doc.paragraphs[2].alignment, RtfAlignment::Justify);
}

TEST(RtfParser, LimitsHoldOnHostileInput) {
    // Nesting far beyond the depth limit: deep content is skipped, nothing overflows.
    const std::string deep = "{\\rtf1 top" + std::string(100000, '{') + "x" +
                             std::string(100000, '}') + "}";
    const RtfDocument d = parseRtf(deep);
    EXPECT_EQ(plainText(d), "top");

    // Over the size limit: only the first 4 MiB are read, and the document is not whole.
    std::string big = "{\\rtf1 ";
    big += std::string(maxRtfBytes, ' ');
    big += "}";
    EXPECT_FALSE(parseRtf(big).wellFormed);

    // A huge \bin count or parameter never reads past the end.
    EXPECT_FALSE(parseRtf("{\\rtf1 \\bin99999999999999 x}").wellFormed);
    EXPECT_EQ(plainText(parseRtf("{\\rtf1\\uc99999999999 \\u65 xyz}")), "Ayz");
}

// Counts occurrences that do not overlap. The text looked for must not be empty, or the search
// would stay at one place.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) {
        ++n;
    }
    return n;
}

TEST(RtfParser, TheWorkOfTheViewerIsBounded) {
    const std::string head = "{\\rtf1\\ansi ";
    // Four mebibytes of line breaks: reading stops after the line limit.
    std::string lines = head;
    // 800000 times five bytes is 4,000,000, still under the 4 MiB size limit, so it is the line
    // limit that ends the reading.
    for (std::size_t i = 0; i < 800000; ++i) {
        lines += "\\line";
    }
    const RtfDocument l = parseRtf(lines + "}");
    EXPECT_FALSE(l.wellFormed);
    EXPECT_EQ(count(plainText(l), "\u2028"), maxRtfLines);
    // So do paragraphs, also in a plain text file.
    EXPECT_EQ(parseRtf(std::string(100000, '\n')).paragraphs.size(), maxRtfLines);
    // Characters beyond the limit are not read.
    const RtfDocument c = parseRtf(head + std::string(3000000, ' ') + "}");
    EXPECT_FALSE(c.wellFormed);
    EXPECT_EQ(plainText(c).size(), maxRtfUnits);
    // A 100 000-letter word gets a break opportunity after every 64 letters.
    const std::string word = plainText(parseRtf(head + "\\fs400 " + std::string(100000, 'a') + "}"));
    // A break goes between letters, not after the last one: 99999 / 64 = 1562, and a word of
    // exactly 64 letters would get none. U+200B takes three bytes in UTF-8, hence the + 3 below.
    EXPECT_EQ(count(word, "\u200B"), (100000 - 1) / maxWordUnits);
    EXPECT_EQ(word.substr(0, maxWordUnits + 3), std::string(maxWordUnits, 'a') + "\u200B");
    // Ordinary words are left alone.
    EXPECT_EQ(plainText(parseRtf(head + "egy kett\\'f5 h\\'e1rom}")), "egy kettő három");
    // Switching code pages back and forth decodes each byte in the page then in force.
    std::string pages = head;
    for (int i = 0; i < 20000; ++i) {
        pages += i % 2 == 0 ? "\\ansicpg1250 \\'f5" : "\\ansicpg1252 \\'f5";
    }
    const std::string decoded = plainText(parseRtf(pages + "}"));
    // Both letters take two bytes in UTF-8, so four bytes hold the first pair. The even half of
    // the 20000 rounds is read in page 1250.
    EXPECT_EQ(decoded.substr(0, 4), "őõ");
    EXPECT_EQ(count(decoded, "ő"), 10000U);
}

} // namespace
} // namespace foprogram
