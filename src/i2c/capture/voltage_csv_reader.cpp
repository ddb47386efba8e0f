#include "i2c/capture/voltage_csv_reader.h"

#include "i2c/capture/analog_channel.h"
#include "i2c/capture/csv_reader.h"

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
    std::vector<std::string> names; // the voltage columns'
};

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
        const std::vector<std::string_view> row = fieldsOf(lines[i + 1], d.separator);
        if (row.size() == names.size() && numericRow(row, d)) {
            Layout l{i, d, {}};
            for (std::size_t k = 1; k < names.size(); ++k) {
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

// The chosen columns' samples and the sample period, in seconds.
struct Columns {
    std::vector<float> scl, sda;
    double period = 0;
};

Columns readColumns(Lines& lines, const Layout& layout, const ChannelPair& pair) {
    Columns out;
    for (std::size_t i = 0; i <= layout.headerLine; ++i) {
        lines.next();
    }
    const std::size_t columns = layout.names.size() + 1;
    std::optional<double> first;
    while (const std::optional<std::string_view> line = lines.next()) {
        if (trimmed(*line).empty()) {
            continue;
        }
        const std::vector<std::string_view> fields = fieldsOf(*line, layout.dialect.separator);
        if (fields.size() != columns) {
            lines.fail(ReadSay::ColumnCount,
                       {std::to_string(columns), std::to_string(fields.size())});
        }
        const std::optional<double> time = numberOf(fields[0], layout.dialect);
        if (!time || (first && out.period == 0 && !(*time > *first))) {
            lines.fail(ReadSay::TimeInvalid, {std::string(fields[0].substr(0, 40))});
        }
        if (!first) {
            first = time;
        } else if (out.period == 0) {
            out.period = *time - *first;
        }
        for (const auto& [column, samples] :
             {std::pair{pair.scl, &out.scl}, std::pair{pair.sda, &out.sda}}) {
            const std::optional<double> v = numberOf(fields[column + 1], layout.dialect);
            if (!v) {
                lines.fail(ReadSay::VoltageInvalid,
                           {std::string(fields[column + 1].substr(0, 40))});
            }
            if (samples->size() >= maxVoltageSamples) {
                lines.fail(ReadSay::TooManyVoltageSamples,
                           {std::to_string(maxVoltageSamples / 1'000'000)});
            }
            samples->push_back(static_cast<float>(*v));
        }
    }
    if (out.scl.empty()) {
        lines.fail(ReadSay::NoData);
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
        for (std::size_t k = 1; k < fields.size(); ++k) {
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
    if (columns.scl.size() < 2) {
        throw CaptureError({name, ReadSay::NoSampleRateNoTime});
    }
    const SampleClock clock(1 / columns.period, name);
    r.samplePeriodUs = clock.periodUs();
    const bus::SampleTimes times{0, static_cast<long double>(columns.period) * 1e12L};
    const auto read = [&](const std::vector<float>& samples, const std::string& channel,
                          std::optional<AnalogLineRead>& info) {
        AnalogChannel c = readAnalogChannel([&samples](const SampleBlock& sink) { sink(samples); },
                                            times, options.vdd, channel, name, options.edgeLimit,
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
