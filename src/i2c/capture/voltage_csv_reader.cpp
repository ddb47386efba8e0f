#include "i2c/capture/voltage_csv_reader.h"

#include "i2c/capture/analog_channel.h"
#include "i2c/capture/csv_reader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace i2c::capture {

namespace {

// What is looked at to tell the kinds apart: the first lines, the header among them.
constexpr std::size_t peekBytes = std::size_t{1} << 16;
constexpr std::size_t mostPreambleLines = 64;
constexpr std::size_t rowsLookedAt = 64;
constexpr std::size_t mostVoltageColumns = 64;

struct Dialect {
    char separator = ',';
    bool decimalComma = false; // where ',' does not separate the columns
};

std::string_view trimmed(std::string_view s) {
    const auto begin = s.find_first_not_of(" \t\r\"");
    if (begin == std::string_view::npos) {
        return {};
    }
    return s.substr(begin, s.find_last_not_of(" \t\r\"") - begin + 1);
}

std::vector<std::string_view> fieldsOf(std::string_view line, char separator) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0;;) {
        const std::size_t next = line.find(separator, at);
        out.push_back(trimmed(
            line.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at)));
        if (next == std::string_view::npos || out.size() > mostVoltageColumns + 1) {
            return out;
        }
        at = next + 1;
    }
}

std::optional<double> numberOf(std::string_view field, const Dialect& d) {
    char text[64];
    if (field.empty() || field.size() >= sizeof text) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < field.size(); ++i) {
        text[i] = d.decimalComma && field[i] == ',' ? '.' : field[i];
    }
    const char* begin = text[0] == '+' ? text + 1 : text;
    double value = 0;
    const auto [end, error] = std::from_chars(begin, text + field.size(), value);
    if (error != std::errc() || end != text + field.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

Dialect dialectOf(std::string_view header) {
    if (header.find('\t') != std::string_view::npos) {
        return {'\t', true};
    }
    if (header.find(';') != std::string_view::npos) {
        return {';', true};
    }
    return {',', false};
}

bool numericRow(const std::vector<std::string_view>& fields, const Dialect& d) {
    for (const std::string_view f : fields) {
        if (!numberOf(f, d)) {
            return false;
        }
    }
    return true;
}

struct Layout {
    std::size_t headerLine = 0; // 0-based
    Dialect dialect;
    std::size_t timeColumn = 0; // 1 where a trigger-relative time comes first
    std::vector<std::string> names; // the voltage columns'
};

// A row of numbers under a header: the time columns must hold one, a voltage column may be
// empty (no data from that channel there).
bool dataRow(const std::vector<std::string_view>& fields, std::size_t timeColumn, const Dialect& d) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (!numberOf(fields[k], d) && (k <= timeColumn || !fields[k].empty())) {
            return false;
        }
    }
    return true;
}

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::vector<std::string_view> linesOf(std::string_view text, std::size_t most) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0; at < text.size() && out.size() < most;) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            break; // a line cut where the look ended
        }
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// The header: the first line of names that a row of as many numbers follows.
std::optional<Layout> layoutOf(std::string_view start) {
    const std::vector<std::string_view> lines = linesOf(start, mostPreambleLines + 2);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const Dialect d = dialectOf(lines[i]);
        const std::vector<std::string_view> names = fieldsOf(lines[i], d.separator);
        if (names.size() < 2 || names.size() > mostVoltageColumns + 1 || numericRow(names, d)) {
            continue;
        }
        // A waveform export writes the time from the trigger before the time from the start.
        const std::size_t timeColumn = names.size() > 2 && lowered(names[0]).rfind("trigger", 0) == 0 &&
                                               lowered(names[1]).rfind("time", 0) == 0
                                           ? 1
                                           : 0;
        const std::vector<std::string_view> row = fieldsOf(lines[i + 1], d.separator);
        if (row.size() == names.size() && dataRow(row, timeColumn, d)) {
            Layout l{i, d, timeColumn, {}};
            for (std::size_t k = timeColumn + 1; k < names.size(); ++k) {
                l.names.emplace_back(names[k]);
            }
            return l;
        }
    }
    return std::nullopt;
}

// The lines of the input, each at most maxCsvLine long, counted from 1.
class Lines {
public:
    Lines(std::istream& in, const std::string& name)
        : in_(in), name_(name), buffer_(maxCsvLine + 1) {}

    std::optional<std::string_view> next() {
        in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        if (in_.fail() && !in_.eof()) {
            ++number_;
            fail(ReadSay::LineTooLong, {std::to_string(maxCsvLine)});
        }
        const auto n = static_cast<std::size_t>(in_.gcount());
        if (n == 0 && in_.eof()) {
            return std::nullopt;
        }
        ++number_;
        std::string_view line(buffer_.data(), n > 0 && buffer_[n - 1] == '\0' ? n - 1 : n);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        return line;
    }

    [[noreturn]] void fail(ReadSay say, std::vector<std::string> values = {}) const {
        throw CaptureError({name_, say, std::move(values), number_});
    }

private:
    std::istream& in_;
    const std::string& name_;
    std::vector<char> buffer_;
    std::size_t number_ = 0;
};

// Where a step between two samples still continues a stretch at the given period: anything
// nearer to it than to two periods (a time written with few digits wanders a little).
bool continues(double step, double period) {
    return std::abs(step - period) <= 0.25 * period;
}

// The samples of one chosen column, in stretches at one rate each: an empty value or a step
// that breaks the rate (a waveform export's next waveform) begins another.
struct Track {
    struct Stretch {
        std::size_t first = 0;
        std::size_t count = 0;
        double start = 0; // the first sample's and the last sample's time, in seconds
        double last = 0;
        double period() const { return count > 1 ? (last - start) / static_cast<double>(count - 1) : 0; }
    };
    std::vector<float> samples;
    std::vector<Stretch> stretches;
    bool open = false;

    void add(double time, float volts) {
        if (open) {
            Stretch& s = stretches.back();
            if (s.count == 1 || continues(time - s.last, s.period())) {
                ++s.count;
                s.last = time;
                samples.push_back(volts);
                return;
            }
        }
        stretches.push_back({samples.size(), 1, time, time});
        open = true;
        samples.push_back(volts);
    }
};

struct Columns {
    Track scl, sda;
    double origin = 0; // the first row's time, in seconds
    double period = 0; // the sample period, in seconds
};

Columns readColumns(Lines& lines, const Layout& layout, const ChannelPair& pair) {
    Columns out;
    for (std::size_t i = 0; i <= layout.headerLine; ++i) {
        lines.next();
    }
    const std::size_t columns = layout.names.size() + layout.timeColumn + 1;
    const std::size_t firstVoltage = layout.timeColumn + 1;
    std::optional<double> previous;
    while (const std::optional<std::string_view> line = lines.next()) {
        if (trimmed(*line).empty()) {
            continue;
        }
        const std::vector<std::string_view> fields = fieldsOf(*line, layout.dialect.separator);
        if (fields.size() != columns) {
            lines.fail(ReadSay::ColumnCount,
                       {std::to_string(columns), std::to_string(fields.size())});
        }
        const std::string_view timeText = fields[layout.timeColumn];
        const std::optional<double> time = numberOf(timeText, layout.dialect);
        if (!time || (previous && !(*time > *previous))) {
            lines.fail(ReadSay::TimeInvalid, {std::string(timeText.substr(0, 40))});
        }
        if (!previous) {
            out.origin = *time;
        }
        previous = time;
        for (const auto& [column, track] :
             {std::pair{pair.scl, &out.scl}, std::pair{pair.sda, &out.sda}}) {
            const std::string_view text = fields[column + firstVoltage];
            if (text.empty()) {
                track->open = false;
                continue;
            }
            const std::optional<double> v = numberOf(text, layout.dialect);
            if (!v) {
                lines.fail(ReadSay::VoltageInvalid, {std::string(text.substr(0, 40))});
            }
            if (track->samples.size() >= maxVoltageSamples) {
                lines.fail(ReadSay::TooManyVoltageSamples,
                           {std::to_string(maxVoltageSamples / 1'000'000)});
            }
            track->add(*time, static_cast<float>(*v));
        }
    }
    if (!previous) {
        lines.fail(ReadSay::NoData);
    }
    // The longest stretch tells the period best (its times' rounding spread over it).
    std::size_t longest = 1;
    for (const Track* track : {&out.scl, &out.sda}) {
        for (const Track::Stretch& s : track->stretches) {
            if (s.count > longest) {
                longest = s.count;
                out.period = s.period();
            }
        }
    }
    return out;
}

// A column's stretches as the waveforms of its channel, timed from the first row.
std::vector<Waveform> waveformsOf(const Track& track, const Columns& columns) {
    std::vector<Waveform> out;
    for (const Track::Stretch& s : track.stretches) {
        const double period = s.count > 1 ? s.period() : columns.period;
        const long double from = static_cast<long double>(s.start - columns.origin) * 1e12L;
        if (!(from < 4e18L)) {
            return {}; // beyond any time: refused by the caller as too long
        }
        out.push_back({[&track, s](const SampleBlock& sink) {
                           sink(std::span<const float>(track.samples.data() + s.first, s.count));
                       },
                       {static_cast<bus::Tick>(std::llroundl(from)),
                        static_cast<long double>(period) * 1e12L}});
    }
    return out;
}

} // namespace

bool isVoltageCsv(const std::string& start) {
    const std::optional<Layout> layout = layoutOf(start);
    if (!layout) {
        return false;
    }
    const std::vector<std::string_view> lines =
        linesOf(start, layout->headerLine + 1 + rowsLookedAt);
    for (std::size_t i = layout->headerLine + 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = fieldsOf(lines[i], layout->dialect.separator);
        for (std::size_t k = layout->timeColumn + 1; k < fields.size(); ++k) {
            if (fields[k] != "0" && fields[k] != "1" && numberOf(fields[k], layout->dialect)) {
                return true;
            }
        }
    }
    return false;
}

Recording readVoltageCsv(std::istream& in, const std::string& name, const ChannelChoice& choice,
                         const ReadOptions& options) {
    std::string start(peekBytes, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    const std::optional<Layout> layout = layoutOf(start);
    if (!layout) {
        throw CaptureError({name, ReadSay::NoData});
    }
    Recording r;
    r.format = RecordingFormat::Csv;
    r.channels = layout->names;
    r.analogChannels = layout->names;
    const ChannelPair pair = chooseChannels(layout->names, choice, name);
    r.namedChannels = pair.named;
    r.sclName = layout->names[pair.scl];
    r.sdaName = layout->names[pair.sda];
    PrefixedBuffer again(std::move(start), in);
    std::istream text(&again);
    Lines lines(text, name);
    Columns columns = readColumns(lines, *layout, pair);
    if (!(columns.period > 0)) {
        throw CaptureError({name, ReadSay::NoSampleRateNoTime});
    }
    // A rate of whole hertz, as instruments sample at, where the times' rounding leaves a fraction.
    const double rate = 1 / columns.period;
    const SampleClock clock(rate >= 1000 ? std::round(rate) : rate, name);
    r.samplePeriodUs = clock.periodUs();
    const auto read = [&](const Track& track, const std::string& channel,
                          std::optional<AnalogLineRead>& info) {
        const std::vector<Waveform> waveforms = waveformsOf(track, columns);
        if (waveforms.empty()) {
            throw CaptureError({name, track.stretches.empty() ? ReadSay::NoData
                                                              : ReadSay::TooLongForSampleRate});
        }
        AnalogChannel c = readAnalogWaveforms(waveforms, options.vdd, channel, name, options.edgeLimit,
                                              options.voltageValues);
        info = c.read;
        return c;
    };
    const AnalogChannel scl = read(columns.scl, r.sclName, r.sclAnalog);
    const AnalogChannel sda = read(columns.sda, r.sdaName, r.sdaAnalog);
    columns = {};
    replayLines(r, scl.line, sda.line, name, options, 0, std::max(scl.end, sda.end));
    return r;
}

Recording readCsvExport(std::istream& in, const std::string& name, const ChannelChoice& choice,
                        const ReadOptions& options, std::size_t size) {
    std::string start(peekBytes, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    const bool voltages = isVoltageCsv(start);
    PrefixedBuffer again(std::move(start), in);
    std::istream text(&again);
    return voltages ? readVoltageCsv(text, name, choice, options)
                    : readCsv(text, name, choice, options, size);
}

} // namespace i2c::capture
