#include "i2c/capture/csv_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

namespace i2c::capture {

namespace {

// Lines read through a fixed buffer, none longer than maxCsvLine.
class Lines {
public:
    Lines(std::istream& in, const std::string& name, const ReadProgress& progress, std::size_t size)
        : in_(in, progress, size), name_(name) {}

    // Gives the next line without its line break, or false at the end. A line may span several
    // blocks, so its pieces are appended until a newline turns up.
    bool next(std::string& line) {
        line.clear();
        while (true) {
            if (at_ == in_.size() && !refill()) {
                // A last line without a newline is still given out once; ended_ makes the call
                // after it return false.
                if (line.empty() && ended_) {
                    return false;
                }
                ended_ = true;
                ++number_;
                return !line.empty();
            }
            const char* begin = in_.data() + at_;
            const char* end = in_.data() + in_.size();
            const char* newline = std::find(begin, end, '\n');
            line.append(begin, newline);
            at_ = static_cast<std::size_t>(newline - in_.data());
            // Checked after every piece, so a file without newlines is refused early instead of
            // being gathered whole in memory. The number is raised first, so that the error names
            // this line and not the one before.
            if (line.size() > maxCsvLine) {
                ++number_;
                fail(ReadSay::LineTooLong, {std::to_string(maxCsvLine)});
            }
            if (newline != end) {
                ++at_;
                ++number_;
                if (!line.empty() && line.back() == '\r') {
                    line.pop_back();
                }
                return true;
            }
        }
    }

    [[noreturn]] void fail(ReadSay say, std::vector<std::string> values = {}) const {
        throw CaptureError({name_, say, std::move(values), number_});
    }

private:
    bool refill() {
        // The new block is read from its start; a position left from the old one would skip data.
        at_ = 0;
        return in_.refill();
    }

    InputBlocks in_;
    // A reference, as in Reader: the caller's name must outlive both.
    const std::string& name_;
    std::size_t at_ = 0;
    std::size_t number_ = 0;
    bool ended_ = false;
};

// Takes spaces, tabs and quotes off both ends, so "SCL" in quotes and SCL are the same name.
// Nothing else left gives an empty string.
std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\"");
    if (b == std::string_view::npos) {
        return {};
    }
    const auto e = s.find_last_not_of(" \t\"");
    return std::string(s.substr(b, e - b + 1));
}

// The fields are views into `line` and die when it changes. There is at least one, empty for an
// empty line, so callers may take front() unasked. A comma inside quotes separates too.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        out.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        // Stops at one field more than maxCsvColumns, which bounds the work on a line of nothing
        // but commas.
        if (comma == std::string_view::npos || out.size() > maxCsvColumns) {
            return out;
        }
        start = comma + 1;
    }
}

// Wide enough for thirty decimal digits; __extension__ keeps -Wpedantic quiet about the type.
__extension__ using Wide = __int128;

// A time in seconds as written ("1700000000.000012345", "2.5e-6"), exactly, in picoseconds:
// absolute clock times keep their last digits, which a double would round away. Empty when it is
// no number.
std::optional<Wide> picosecondsOf(std::string_view text) {
    std::size_t i = 0;
    // The i++ steps over either sign, but only a minus makes the value negative.
    const bool negative = i < text.size() && (text[i] == '-' || text[i] == '+') && text[i++] == '-';
    Wide digits = 0;
    // The value is digits times ten to the exponent, in picoseconds. "2.5e-6" gives digits 25 and
    // exponent 12 - 1 - 6 = 5, so 2500000 ps.
    int exponent = 12; // seconds to picoseconds
    int kept = 0;
    bool any = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') {
            break;
        }
        any = true;
        // Thirty significant digits are more than a picosecond in a century needs.
        if (kept < 30) {
            digits = digits * 10 + (c - '0');
            // Leading zeros do not use up the thirty digits, though behind the point they still
            // lower the exponent.
            kept += digits != 0 ? 1 : 0;
            exponent -= point ? 1 : 0;
        } else if (!point) {
            // A digit dropped before the point still counts as a power of ten; one dropped behind
            // it is merely lost precision.
            ++exponent;
        }
    }
    if (!any) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        int e = 0;
        const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + text.size(), e);
        // The range keeps the two scaling loops below short and the sum of exponents far from
        // overflow.
        if (error != std::errc() || end != text.data() + text.size() || e < -4000 || e > 4000) {
            return std::nullopt;
        }
        exponent += e;
        i = text.size();
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    // Beyond any time a recording holds: kept as a value that the caller finds too large.
    const Wide huge = Wide{1} << 100;
    // Stopping at 2^100 leaves room for one more factor of ten in 128 bits. Thirty digits stay
    // below 2^100, so the cap does not touch a value that still has to be scaled down.
    for (; exponent > 0 && digits < huge; --exponent) {
        digits *= 10;
    }
    digits = std::min(digits, huge);
    for (; exponent < 0; ++exponent) {
        // Below a picosecond: rounded to the nearest.
        digits = exponent == -1 ? (digits + 5) / 10 : digits / 10;
    }
    // The sign comes last, so that halves round away from zero on both sides: 1.5 ps becomes 2 and
    // -1.5 ps becomes -2.
    return negative ? -digits : digits;
}

std::string lower(std::string s) {
    // tolower is undefined for negative values, which a plain char may hold for bytes beyond
    // ASCII; hence the unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Exactly 0 or 1 after trimming; anything else, "1.0" or an empty field included, is no level. The
// same test tells a header from a first row of data.
std::optional<bool> bitOf(std::string_view field) {
    const std::string f = trim(field);
    if (f == "0") {
        return false;
    }
    if (f == "1") {
        return true;
    }
    return std::nullopt;
}

// "1000000", "1 MHz", "24 MHz", "500 kHz" after the word samplerate.
double samplerateIn(const std::string& line) {
    // Returns the rate in Hz, 0 where the line gives none. "; Samplerate: 24 MHz" is lowered, 24
    // is read, and the rest trims to "mhz", so 24 * 1e6. Without a known unit the number is taken
    // as Hz.
    const std::string l = lower(line);
    const auto at = l.find("samplerate");
    if (at == std::string::npos) {
        return 0;
    }
    std::size_t p = l.find_first_of("0123456789", at);
    if (p == std::string::npos) {
        return 0;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(l.data() + p, l.data() + l.size(), value);
    if (error != std::errc() || !(value > 0) || !std::isfinite(value)) {
        return 0;
    }
    std::string unit = trim(std::string_view(end, static_cast<std::size_t>(l.data() + l.size() - end)));
    const double scale = unit.rfind("ghz", 0) == 0 ? 1e9 : unit.rfind("mhz", 0) == 0 ? 1e6 : unit.rfind("khz", 0) == 0 ? 1e3 : 1;
    return value * scale;
}

// "; Channels (8/8): M1_SDA, M1_SCL, …"
std::vector<std::string> channelsIn(const std::string& comment) {
    std::vector<std::string> out;
    const auto colon = comment.find("):");
    if (lower(comment).find("channels") == std::string::npos || colon == std::string::npos) {
        return out;
    }
    for (std::string_view f : fields(std::string_view(comment).substr(colon + 2))) {
        // An empty name keeps its place, because a name's position is its column.
        out.push_back(trim(f));
    }
    return out;
}

class Reader {
public:
    Reader(Lines& lines, const std::string& name, const ChannelChoice& choice, const ReadOptions& options,
           std::size_t maxRows)
        : lines_(lines), name_(name), choice_(choice), flow_(r_, name, options), maxRows_(maxRows) {}

    Recording read() {
        std::string line;
        std::vector<std::string> commentNames;
        double samplerate = 0;
        while (true) {
            if (!lines_.next(line)) {
                throw CaptureError({name_, ReadSay::NoData});
            }
            if (line.empty()) {
                continue;
            }
            if (line.front() == ';' || line.rfind("META", 0) == 0) {
                // "; student: NAME": who handed the recording in.
                if (const std::string said = trim(std::string_view(line).substr(1));
                    line.front() == ';' && r_.student.empty() && said.rfind("student:", 0) == 0) {
                    r_.student = trim(std::string_view(said).substr(8)).substr(0, 200);
                }
                samplerate = std::max(samplerate, samplerateIn(line));
                if (const auto names = channelsIn(line); !names.empty()) {
                    commentNames = names;
                }
                continue;
            }
            break;
        }
        const std::vector<std::string_view> first = fields(line);
        if (first.size() == 1 && line.find(';') != std::string::npos) {
            lines_.fail(ReadSay::SemicolonSeparated);
        }
        if (lower(trim(first.front())).rfind("time", 0) == 0) {
            return timed(first);
        }
        return sampled(line, commentNames, samplerate);
    }

private:
    // Must run before levels(), which relies on pair_, columns_ and offset_. The offset is the
    // number of columns before the first channel: with a time column and three channels a row has
    // 4 fields, and channel 0 is field 1.
    void chooseFrom(const std::vector<std::string>& names, std::size_t offset) {
        if (names.size() > maxCsvColumns) {
            lines_.fail(ReadSay::TooManyColumns, {std::to_string(maxCsvColumns)});
        }
        r_.channels = names;
        pair_ = chooseChannels(names, choice_, name_);
        r_.namedChannels = pair_.named;
        r_.sclName = names[pair_.scl];
        r_.sdaName = names[pair_.sda];
        columns_ = names.size() + offset;
        offset_ = offset;
    }

    // One row: exactly the header's columns, each channel 0 or 1.
    std::pair<bool, bool> levels(const std::vector<std::string_view>& row) const {
        if (row.size() != columns_) {
            lines_.fail(ReadSay::ColumnCount, {std::to_string(columns_), std::to_string(row.size())});
        }
        const auto scl = bitOf(row[pair_.scl + offset_]);
        const auto sda = bitOf(row[pair_.sda + offset_]);
        if (!scl || !sda) {
            lines_.fail(ReadSay::LevelNotBinary);
        }
        return {*scl, *sda};
    }

    // A row of X in every channel: no data from its time (a logic analyser's export ends with
    // one); it changes no level.
    bool noDataRow(const std::vector<std::string_view>& row) const {
        if (row.size() != columns_ || row.size() <= offset_) {
            return false;
        }
        return std::all_of(row.begin() + static_cast<std::ptrdiff_t>(offset_), row.end(),
                           [](std::string_view f) { return lower(trim(f)) == "x"; });
    }

    Recording timed(const std::vector<std::string_view>& header) {
        std::vector<std::string> names;
        for (std::size_t i = 1; i < header.size(); ++i) {
            names.push_back(trim(header[i]));
        }
        chooseFrom(names, 1);
        r_.format = RecordingFormat::Csv;
        LineWriter scl(r_.capture.scl, flow_);
        LineWriter sda(r_.capture.sda, flow_);
        scl.reserve(maxRows_);
        sda.reserve(maxRows_);
        std::string line;
        std::optional<Wide> origin;
        bus::Tick last = 0;
        while (lines_.next(line)) {
            if (line.empty()) {
                continue;
            }
            const std::vector<std::string_view> row = fields(line);
            const bool noData = noDataRow(row);
            const auto [c, d] = noData ? std::pair{false, false} : levels(row);
            const std::string t = trim(row[0]);
            // Exact to the picosecond from the first row's time.
            const std::optional<Wide> ps = picosecondsOf(t);
            if (!ps) {
                lines_.fail(ReadSay::TimeInvalid, {t.substr(0, 40)});
            }
            if (!origin) {
                origin = *ps;
            }
            const Wide fromStart = *ps - *origin;
            if (fromStart >= static_cast<Wide>(9e18)) {
                lines_.fail(ReadSay::TimeTooLarge, {t.substr(0, 40)});
            }
            const auto at = static_cast<bus::Tick>(fromStart);
            if (at < last) {
                lines_.fail(ReadSay::TimeGoesBack, {t.substr(0, 40)});
            }
            if (flow_.pastWindow(at)) {
                break;
            }
            if (!noData) {
                scl.set(c, at, at == 0);
                sda.set(d, at, at == 0);
            }
            last = at;
        }
        if (!origin) {
            throw CaptureError({name_, ReadSay::NoData});
        }
        flow_.finish(0, last);
        return std::move(r_);
    }

    Recording sampled(const std::string& firstLine, std::vector<std::string> names, double samplerate) {
        if (!(samplerate > 0)) {
            lines_.fail(ReadSay::NoSampleRateNoTime);
        }
        std::vector<std::string_view> row = fields(firstLine);
        // A first field that is no level makes the line a header; otherwise it is already sample 0
        // and must not be lost.
        const bool header = !bitOf(row.front()).has_value();
        if (header) {
            bool typesOnly = true;
            for (std::string_view f : row) {
                typesOnly = typesOnly && lower(trim(f)) == "logic";
            }
            // A row of nothing but "logic" gives column types, so the names from the comments
            // stand. Any other header replaces them.
            if (!typesOnly || names.empty()) {
                names.clear();
                for (std::string_view f : row) {
                    names.push_back(trim(f));
                }
            }
        }
        // Neither a header nor a comment named the channels: they become D0, D1 and so on by
        // position.
        if (names.empty()) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                names.push_back("D" + std::to_string(i));
            }
        }
        chooseFrom(names, 0);
        r_.format = RecordingFormat::Csv;
        const SampleClock clock(samplerate, name_);
        r_.samplePeriodUs = clock.periodUs();
        const auto tickOf = [&](std::uint64_t n) {
            const std::optional<bus::Tick> at = clock.at(n);
            if (!at) {
                lines_.fail(ReadSay::TooLongForSampleRate);
            }
            return *at;
        };
        LineWriter scl(r_.capture.scl, flow_);
        LineWriter sda(r_.capture.sda, flow_);
        scl.reserve(maxRows_);
        sda.reserve(maxRows_);
        std::uint64_t n = 0;
        // A headerless file has its first row in hand already, so the loop starts with it instead
        // of reading another.
        std::string line = firstLine;
        bool have = !header;
        if (!have) {
            have = lines_.next(line);
        }
        while (have) {
            // Blank lines are passed over without raising n, so they take no sample time.
            if (!line.empty()) {
                const auto [c, d] = levels(fields(line));
                const bus::Tick at = tickOf(n);
                if (flow_.pastWindow(at)) {
                    break;
                }
                scl.set(c, at, n == 0);
                sda.set(d, at, n == 0);
                ++n;
            }
            have = lines_.next(line);
        }
        if (n == 0) {
            throw CaptureError({name_, ReadSay::NoData});
        }
        // The last sample lasts until the next would have come: four rows, 0 to 3, end at
        // tickOf(4). After a stop at the window, n is the first row outside it.
        flow_.finish(0, tickOf(n));
        return std::move(r_);
    }

    Lines& lines_;
    const std::string& name_;
    const ChannelChoice& choice_;
    // Declared before flow_, which is constructed with it: members are initialised in this order.
    Recording r_;
    EdgeFlow flow_;
    ChannelPair pair_;
    std::size_t columns_ = 0;
    std::size_t offset_ = 0;
    std::size_t maxRows_;
};

} // namespace

Recording readCsv(std::istream& in, const std::string& name, const ChannelChoice& choice,
                  const ReadOptions& options, std::size_t size) {
    Lines lines(in, name, options.progress, size);
    // A row takes at least four bytes ("0,1" and a line break).
    return Reader(lines, name, choice, options, size / 4).read();
}

Recording readCsvFile(const std::string& path, const ChannelChoice& choice, const ReadOptions& options) {
    // Binary, so the bytes arrive as they are on every platform; Lines drops the carriage return
    // itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw CaptureError({path, ReadSay::CannotOpen});
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // An unknown size is no error: 0 merely means that no rows are reserved ahead.
    return readCsv(in, path, choice, options, error ? 0 : static_cast<std::size_t>(size));
}

} // namespace i2c::capture
