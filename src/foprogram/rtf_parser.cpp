/*
 * Turns RTF bytes, or plain text when the signature is absent, into paragraphs of evenly formatted
 * runs. Parser goes through the input once: step hands a byte to the group, control or text
 * handlers, accepted text meets in appendUnit, and finishParagraph moves the collected runs into
 * the document. Formatting lives on a stack that follows the braces, while the skip counters and
 * size limits stay outside it. In an RTF document, damage or a reached limit is noted in clean_
 * and reported through wellFormed.
 */
#include "foprogram/rtf_parser.h"

#include "i2c/code_page.h"

#include <array>
#include <cctype>
#include <map>

namespace foprogram {

namespace {

// These defaults are what \plain returns to: 24 half-points, that is 12 points, and colour index
// 0, which currentColour reads as no colour.
struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int fontSizeHalfPoints = 24;
    int colourIndex = 0;

    // Compares resolved colours and not indices, so two table entries of the same colour do not
    // split a run.
    bool sameAs(const RtfRun& run, const std::optional<i2c::Colour>& colour) const {
        return run.bold == bold && run.italic == italic && run.underline == underline &&
               run.fontSizeHalfPoints == fontSizeHalfPoints && run.colour == colour;
    }
};

enum class Destination { Text, Skip, ColourTable };

// openGroup copies the top state and closeGroup drops the copy, so what a group changes ends with
// its brace.
struct GroupState {
    CharFormat format;
    RtfAlignment alignment = RtfAlignment::Left;
    int unicodeSkip = 1;
    Destination destination = Destination::Text;
};

struct ColourEntry {
    int red = 0, green = 0, blue = 0;
    // Tells an entry left empty, which gives the text no colour, from a real black whose
    // components are also zero.
    bool set = false;
};

// Groups marked by these words are dropped whole. "fldinst" is listed but the word for a field's
// result is not, so a field's instruction vanishes and its result reads as ordinary text.
bool isSkippedDestination(std::string_view word) {
    static constexpr std::array<std::string_view, 26> skipped = {
        "fonttbl",   "stylesheet", "info",      "pict",         "object",
        "header",    "footer",     "headerl",   "headerr",      "headerf",
        "footerl",   "footerr",    "footerf",   "listtable",    "listoverridetable",
        "rsidtbl",   "generator",  "xmlnstbl",  "themedata",    "colorschememapping",
        "latentstyles", "datastore", "filetbl", "revtbl",       "footnote",
        "fldinst"};
    for (std::string_view s : skipped) {
        if (s == word) {
            return true;
        }
    }
    return false;
}

class Parser {
public:
    // Keeps a view and not a copy, so the bytes must outlive the parser.
    explicit Parser(std::string_view input) : in_(input) {}

    RtfDocument run() {
        doc_.isRtf = in_.substr(0, 5) == "{\\rtf";
        if (!doc_.isRtf) {
            readPlain();
            return std::move(doc_);
        }
        while (pos_ < in_.size()) {
            step();
        }
        // Text after the last \par still becomes a paragraph, while false keeps an empty one from
        // being added. doc_ is moved out below, so a parser serves for one run.
        finishParagraph(false);
        doc_.wellFormed = clean_ && depth_ == 0 && sawOuterClose_;
        return std::move(doc_);
    }

private:
    GroupState& state() { return stack_.back(); }
    // The counter covers groups beyond the depth limit, which have no state of their own; Skip
    // covers unwanted destinations.
    bool skipping() const { return skippedDepth_ > 0 || stack_.back().destination == Destination::Skip; }

    void step() {
        const char c = in_[pos_++];
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            closeGroup();
            break;
        case '\\':
            controlSequence();
            break;
        // Line ends in the source merely wrap it; paragraphs come from \par and its like.
        case '\r':
        case '\n':
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
                clean_ = false; // stray binary byte
                break;
            }
            textByte(static_cast<unsigned char>(c));
            break;
        }
    }

    void openGroup() {
        ++depth_;
        // A group past the limit gets no state, nor do the groups inside it, but they are counted
        // so that the closing braces match. Two groups too many bring skippedDepth_ to 2, and two
        // closings bring it back to 0 with the stack untouched.
        if (skippedDepth_ > 0 || depth_ > maxRtfDepth) {
            ++skippedDepth_;
            return;
        }
        stack_.push_back(stack_.back());
        pendingStar_ = false;
    }

    void closeGroup() {
        if (depth_ == 0) {
            clean_ = false; // a closing brace without its opening one
            return;
        }
        --depth_;
        if (depth_ == 0) {
            sawOuterClose_ = true;
        }
        // A counted group pushed nothing, so this must return before the pop, or an outer group
        // would lose its state.
        if (skippedDepth_ > 0) {
            --skippedDepth_;
            return;
        }
        if (stack_.size() > 1) {
            stack_.pop_back();
        }
        if (depth_ == 0 && pos_ < in_.size()) {
            // Anything after the document's last brace is not part of it.
            trailingCheck();
        }
    }

    void trailingCheck() {
        for (std::size_t p = pos_; p < in_.size(); ++p) {
            const char c = in_[p];
            if (c != '\r' && c != '\n' && c != ' ' && c != '\0') {
                clean_ = false;
                break;
            }
        }
        pos_ = in_.size();
    }

    void controlSequence() {
        if (pos_ >= in_.size()) {
            clean_ = false;
            return;
        }
        const char c = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < in_.size() && pos_ - start < 32 &&
               std::isalpha(static_cast<unsigned char>(in_[pos_]))) {
            ++pos_;
        }
        const std::string_view word = in_.substr(start, pos_ - start);
        std::optional<long> parameter;
        bool negative = false;
        if (pos_ < in_.size() && in_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        long value = 0;
        int digits = 0;
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            // Digits past the tenth are consumed but not added, which limits the value and keeps
            // them out of the text.
            if (digits < 10) {
                value = value * 10 + (in_[pos_] - '0');
            }
            ++digits;
            ++pos_;
        }
        if (digits > 0) {
            parameter = negative ? -value : value;
        }
        if (pos_ < in_.size() && in_[pos_] == ' ') {
            ++pos_; // the delimiting blank belongs to the control word
        }
        controlWord(word, parameter);
    }

    void controlSymbol(char c) {
        switch (c) {
        case '\'':
            hexByte();
            break;
        case '*':
            pendingStar_ = true;
            break;
        case '~':
            textUnit(u'\u00A0');
            break;
        case '_':
            textUnit(u'\u2011');
            break;
        case '-':
            break; // optional hyphen: shown only at a line end, so not at all here
        case '\r':
        case '\n':
            paragraphBreak();
            break;
        // Covers \\, \{ and \}, which stand for the character itself.
        default:
            textUnit(static_cast<char16_t>(static_cast<unsigned char>(c)));
            break;
        }
    }

    void hexByte() {
        int value = 0;
        // \'e1 gives 14 * 16 + 1 = 225, which textByte decodes with the code page. A character
        // that is no hex digit is left unread and goes on as ordinary input.
        for (int i = 0; i < 2; ++i) {
            if (pos_ >= in_.size() || !std::isxdigit(static_cast<unsigned char>(in_[pos_]))) {
                clean_ = false;
                return;
            }
            const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(in_[pos_++])));
            value = value * 16 + (h <= '9' ? h - '0' : h - 'a' + 10);
        }
        textByte(static_cast<unsigned char>(value));
    }

    void controlWord(std::string_view word, std::optional<long> parameter) {
        // The word after \* makes the group skipped whether or not it is one known here, so this
        // comes before any look at the word.
        if (pendingStar_) {
            pendingStar_ = false;
            state().destination = Destination::Skip;
        }
        if (skipping()) {
            // The raw bytes after \bin have to be jumped in skipped groups too, since they may
            // hold braces or backslashes that would upset the depth.
            if (word == "bin") {
                skipBinary(parameter.value_or(0));
            }
            return;
        }
        if (unicodeSkipLeft_ > 0) {
            --unicodeSkipLeft_; // a control word stands for one fallback character
            return;
        }
        // A bare switch counts as on: \b and \b1 set bold, \b0 clears it.
        const long p = parameter.value_or(1);
        const bool on = !parameter || *parameter != 0;
        CharFormat& f = state().format;
        if (isSkippedDestination(word)) {
            state().destination = Destination::Skip;
        } else if (word == "colortbl") {
            state().destination = Destination::ColourTable;
            // The table begins with one open entry, and a ';' opens the next. In
            // "\colortbl;\red255\green0\blue0;" the first ';' leaves entry 0 unset and the
            // components fill entry 1, which \cf1 then finds.
            colours_.assign(1, ColourEntry{});
        } else if (word == "red" || word == "green" || word == "blue") {
            colourComponent(word, static_cast<int>(p));
        } else if (word == "ansicpg") {
            useCodePage(p);
        } else if (word == "par" || word == "sect") {
            paragraphBreak();
        } else if (word == "line") {
            textUnit(u'\u2028');
        } else if (word == "tab") {
            textUnit(u'\t');
        } else if (word == "emdash") {
            textUnit(u'\u2014');
        } else if (word == "endash") {
            textUnit(u'\u2013');
        } else if (word == "bullet") {
            textUnit(u'\u2022');
        } else if (word == "lquote" || word == "rquote") {
            textUnit(word == "lquote" ? u'\u2018' : u'\u2019');
        } else if (word == "ldblquote" || word == "rdblquote") {
            textUnit(word == "ldblquote" ? u'\u201C' : u'\u201D');
        } else if (word == "b") {
            f.bold = on;
        } else if (word == "i") {
            f.italic = on;
        } else if (word == "ul") {
            f.underline = on;
        } else if (word == "ulnone") {
            f.underline = false;
        } else if (word == "fs") {
            f.fontSizeHalfPoints = p >= 2 && p <= 400 ? static_cast<int>(p) : 24;
        } else if (word == "cf") {
            f.colourIndex = p >= 0 && p < 256 ? static_cast<int>(p) : 0;
        } else if (word == "plain") {
            f = CharFormat{};
        } else if (word == "pard") {
            state().alignment = RtfAlignment::Left;
        } else if (word == "ql") {
            state().alignment = RtfAlignment::Left;
        } else if (word == "qc") {
            state().alignment = RtfAlignment::Centre;
        } else if (word == "qr") {
            state().alignment = RtfAlignment::Right;
        } else if (word == "qj") {
            state().alignment = RtfAlignment::Justify;
        } else if (word == "uc") {
            state().unicodeSkip = p >= 0 && p <= 10 ? static_cast<int>(p) : 1;
        } else if (word == "u" && parameter) {
            long code = *parameter;
            // RTF writes the unit as a signed 16-bit number: -3913 + 65536 = 61623.
            if (code < 0) {
                code += 65536;
            }
            textUnit(static_cast<char16_t>(code & 0xFFFF));
            // Set after textUnit, which would otherwise swallow this very character as its own
            // fallback.
            unicodeSkipLeft_ = state().unicodeSkip;
        } else if (word == "bin") {
            skipBinary(p);
        }
    }

    void skipBinary(long count) {
        // The count is compared with what is left instead of being added to pos_ first, so a huge
        // one cannot wrap round.
        if (count < 0 || static_cast<std::size_t>(count) > in_.size() - pos_) {
            pos_ = in_.size();
            clean_ = false;
            return;
        }
        pos_ += static_cast<std::size_t>(count);
    }

    void colourComponent(std::string_view word, int value) {
        if (state().destination != Destination::ColourTable || colours_.empty()) {
            return;
        }
        ColourEntry& e = colours_.back();
        const int v = value < 0 ? 0 : (value > 255 ? 255 : value);
        (word == "red" ? e.red : word == "green" ? e.green : e.blue) = v;
        e.set = true;
    }

    void textByte(unsigned char byte) {
        if (skipping()) {
            return;
        }
        if (state().destination == Destination::ColourTable) {
            // The cap of 256 entries matches \cf, which accepts indices below 256.
            if (byte == ';' && colours_.size() < 256) {
                colours_.emplace_back();
            }
            return;
        }
        // Hex escapes arrive here too, so \'e1 counts as one fallback character just as a plain
        // letter does.
        if (unicodeSkipLeft_ > 0) {
            --unicodeSkipLeft_;
            return;
        }
        const i2c::SingleByteCodePage& page = codePage_ ? *codePage_ : defaultPage_;
        appendUnit(byte < 0x80 ? char16_t{byte} : page.decode(byte));
    }

    // Text that comes from a control word or symbol rather than a byte of the text.
    void textUnit(char16_t unit) {
        if (skipping() || state().destination != Destination::Text) {
            return;
        }
        if (unicodeSkipLeft_ > 0 && unit != u'\u2028') {
            --unicodeSkipLeft_;
            return;
        }
        appendUnit(unit);
    }

    std::optional<i2c::Colour> currentColour() const {
        const int index = stack_.back().format.colourIndex;
        // The table is consulted when text arrives, so an index without a filled entry at that
        // moment leaves the text uncoloured.
        if (index <= 0 || static_cast<std::size_t>(index) >= colours_.size() ||
            !colours_[static_cast<std::size_t>(index)].set) {
            return std::nullopt;
        }
        const ColourEntry& e = colours_[static_cast<std::size_t>(index)];
        return i2c::rgbColour(static_cast<std::uint8_t>(e.red), static_cast<std::uint8_t>(e.green),
                              static_cast<std::uint8_t>(e.blue));
    }

    // A code page is built once and then looked up: a file may switch back and forth.
    void useCodePage(long number) {
        if (number <= 0 || number >= 100000 || (codePage_ != nullptr && codePage_->number() == number)) {
            return;
        }
        const int key = static_cast<int>(number);
        if (key == defaultPage_.number()) {
            // The usual one (\ansicpg1250) is built once for the whole program.
            codePage_ = &defaultPage_;
            return;
        }
        auto found = codePages_.find(key);
        if (found == codePages_.end()) {
            // At the limit the page in use stays. Adding to a std::map does not move its other
            // elements, so codePage_ remains valid when a further page is built.
            if (codePages_.size() >= maxCodePages) {
                return;
            }
            found = codePages_.emplace(key, i2c::SingleByteCodePage(key)).first;
        }
        codePage_ = &found->second;
    }

    // Stops reading where the document would take the viewer too long to lay out.
    bool full() {
        if (units_ < maxRtfUnits && lines_ < maxRtfLines) {
            return false;
        }
        clean_ = false;
        // Moving pos_ to the end is the stop signal for both run and readPlain; the text collected
        // so far remains.
        pos_ = in_.size();
        return true;
    }

    void appendUnit(char16_t unit) {
        if (full()) {
            return;
        }
        ++units_;
        if (unit == u' ' || unit == u'\t' || unit == u'\u2028' || unit == u'\u200B') {
            wordLength_ = 0;
            lines_ += unit == u'\u2028' ? 1 : 0;
        } else if (++wordLength_ > maxWordUnits) {
            // A break opportunity inside a very long word, so that wrapping it stays linear.
            appendUnit(u'\u200B');
            ++wordLength_;
        }
        const CharFormat& f = stack_.back().format;
        const std::optional<i2c::Colour> colour = currentColour();
        std::vector<RtfRun>& runs = paragraph_.runs;
        if (runs.empty() || !f.sameAs(runs.back(), colour)) {
            runs.push_back({{}, f.bold, f.italic, f.underline, f.fontSizeHalfPoints, colour});
        }
        runs.back().text += unit;
        paragraph_.alignment = stack_.back().alignment;
    }

    void paragraphBreak() {
        if (skipping() || state().destination != Destination::Text) {
            return;
        }
        unicodeSkipLeft_ = 0;
        finishParagraph(true);
    }

    void finishParagraph(bool always) {
        // An explicit break keeps empty paragraphs as blank lines but obeys the limit. The closing
        // call leaves the limit untested, so a paragraph cut short by it is still stored.
        if ((!always && paragraph_.runs.empty()) || (always && full())) {
            return;
        }
        ++lines_;
        wordLength_ = 0;
        paragraph_.alignment = stack_.back().alignment;
        doc_.paragraphs.push_back(std::move(paragraph_));
        // A moved-from paragraph has no promised content, so the next one starts from a fresh
        // value.
        paragraph_ = RtfParagraph{};
    }

    void readPlain() {
        for (char c : in_) {
            // pos_ stays 0 in this loop until full moves it. "a\nb\n" gives two paragraphs,
            // because the final call adds nothing when no text is left over.
            if (pos_ == in_.size()) {
                break; // full
            }
            if (c == '\n') {
                finishParagraph(true);
            } else if (c != '\r' && c != '\0') {
                appendUnit(static_cast<unsigned char>(c) < 0x80
                               ? static_cast<char16_t>(c)
                               : defaultPage_.decode(static_cast<unsigned char>(c)));
            }
        }
        finishParagraph(false);
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    RtfDocument doc_;
    RtfParagraph paragraph_;
    // The bottom state is kept even when braces do not match, so back() is valid outside any
    // group.
    std::vector<GroupState> stack_{GroupState{}};
    std::vector<ColourEntry> colours_;
    const i2c::SingleByteCodePage& defaultPage_ = i2c::cp1250();
    // Null until a code page is chosen; textByte then uses defaultPage_.
    const i2c::SingleByteCodePage* codePage_ = nullptr;
    std::map<int, i2c::SingleByteCodePage> codePages_;
    std::size_t units_ = 0;
    std::size_t lines_ = 0;
    std::size_t wordLength_ = 0;
    int depth_ = 0;
    // Between steps stack_.size() equals depth_ - skippedDepth_ + 1; openGroup and closeGroup keep
    // this together.
    int skippedDepth_ = 0;
    int unicodeSkipLeft_ = 0;
    bool pendingStar_ = false;
    bool clean_ = true;
    bool sawOuterClose_ = false;
};

void appendUtf8(std::string& out, const std::u16string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written as F0 9F 98 80; ++i then
            // steps over the second half. A half without its partner takes the other branch like
            // an ordinary unit.
            const std::uint32_t cp = 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
            ++i;
        } else {
            out += i2c::utf8Of(u);
        }
    }
}

} // namespace

RtfDocument parseRtf(std::string_view bytes) {
    const bool cut = bytes.size() > maxRtfBytes;
    RtfDocument doc = Parser(bytes.substr(0, maxRtfBytes)).run();
    // The cut may fall right after the closing brace and leave a part that reads as complete, so
    // the loss is recorded here.
    if (cut) {
        doc.wellFormed = false;
    }
    return doc;
}

std::string plainText(const RtfDocument& document) {
    std::string out;
    for (std::size_t p = 0; p < document.paragraphs.size(); ++p) {
        // Newlines stand between paragraphs and not after the last; a line break within a
        // paragraph stays U+2028 in the run's text.
        if (p > 0) {
            out += '\n';
        }
        for (const RtfRun& run : document.paragraphs[p].runs) {
            appendUtf8(out, run.text);
        }
    }
    return out;
}

} // namespace foprogram
