#include "i2c/capture/binary_export.h"

#include "i2c/bus/open_drain_bus.h"

#include "i2c/capture/analog_channel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

namespace i2c::capture {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t valuesPerBlock = 8192;
// A time in picoseconds from the recording's start stays below this (about 46 days).
constexpr long double farthestTick = 4e18L;

template <class T> T fromLittleEndian(const unsigned char* p) {
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    Bits bits = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) {
        bits = static_cast<Bits>((bits << 8) | p[i]);
    }
    return std::bit_cast<T>(bits);
}

// Reports how far the reading has come over the bytes it has to read.
class ByteProgress {
public:
    ByteProgress(const ReadProgress& progress, std::uint64_t total)
        : progress_(progress), total_(std::max<std::uint64_t>(total, 1)) {}
    void read(std::uint64_t bytes) {
        done_ += bytes;
        if (progress_ && !progress_(std::min(1.0, static_cast<double>(done_) / static_cast<double>(total_)))) {
            throw CaptureCancelled();
        }
    }

private:
    const ReadProgress& progress_;
    std::uint64_t total_;
    std::uint64_t done_ = 0;
};

// One file of the export read from its start: each value's place is known, and a value the
// file ends before is refused as cut short.
class BinaryFile {
public:
    explicit BinaryFile(const std::string& path) : path_(path), in_(path, std::ios::binary) {
        std::error_code error;
        size_ = fs::file_size(path, error);
        if (!in_ || error) {
            throw CaptureError({path, ReadSay::CannotOpen});
        }
    }

    const std::string& path() const { return path_; }
    std::uint64_t offset() const { return offset_; }
    std::uint64_t left() const { return size_ - offset_; }
    std::uint64_t size() const { return size_; }

    // `count` values of `bytes` each follow: refused where the file is shorter.
    void needValues(std::uint64_t count, std::uint64_t bytes) const {
        if (count > left() / bytes) {
            fail(ReadSay::BinaryTruncated, size_);
        }
    }

    template <class T> T read() {
        unsigned char bytes[sizeof(T)];
        take(bytes, sizeof bytes);
        return fromLittleEndian<T>(bytes);
    }

    // A time or a rate: a finite number.
    double number() {
        const std::uint64_t at = offset_;
        const double value = read<double>();
        if (!std::isfinite(value)) {
            fail(ReadSay::BinaryValueInvalid, at);
        }
        return value;
    }

    void take(unsigned char* to, std::size_t bytes) {
        needValues(bytes, 1);
        in_.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(bytes));
        if (static_cast<std::size_t>(in_.gcount()) != bytes) {
            fail(ReadSay::BinaryTruncated, offset_ + static_cast<std::uint64_t>(in_.gcount()));
        }
        offset_ += bytes;
    }

    void skip(std::uint64_t bytes) {
        needValues(bytes, 1);
        offset_ += bytes;
        in_.seekg(static_cast<std::streamoff>(offset_));
    }

    // Nothing may follow what the file declares.
    void ended() const {
        if (left() != 0) {
            fail(ReadSay::BinaryTrailing, offset_);
        }
    }

    [[noreturn]] void fail(ReadSay say, std::uint64_t at) const {
        throw CaptureError({path_, say, {std::to_string(at)}});
    }

private:
    std::string path_;
    std::ifstream in_;
    std::uint64_t size_ = 0;
    std::uint64_t offset_ = 0;
};

struct Header {
    std::int32_t version = 0;
    bool analog = false;
};

Header headerOf(BinaryFile& f) {
    std::array<unsigned char, 8> magic{};
    f.take(magic.data(), magic.size());
    if (!std::equal(magic.begin(), magic.end(), binaryExportMagic.begin())) {
        f.fail(ReadSay::BinaryValueInvalid, 0);
    }
    const std::int32_t version = f.read<std::int32_t>();
    if (version != 0 && version != 1) {
        throw CaptureError({f.path(), ReadSay::BinaryVersion, {"8", std::to_string(version)}});
    }
    const std::int32_t type = f.read<std::int32_t>();
    if (type != 0 && type != 1) {
        throw CaptureError({f.path(), ReadSay::BinaryType, {"12", std::to_string(type)}});
    }
    return {version, type == 1};
}

// A time in seconds as picoseconds after `base`.
bus::Tick ticksAfter(double seconds, double base, const std::string& file) {
    const long double ticks = (static_cast<long double>(seconds) - base) * 1e12L;
    if (!(std::fabs(ticks) < farthestTick)) {
        throw CaptureError({file, ReadSay::TooLongForSampleRate});
    }
    return static_cast<bus::Tick>(std::llroundl(ticks));
}

// A digital channel: its line timed from its first chunk's beginning (`base`, in seconds).
struct DigitalChannel {
    bus::Line line;
    double base = 0;
    bus::Tick end = 0;
    double rate = 0; // the finest chunk's samples a second; 0 where the file names none
};

DigitalChannel readDigital(BinaryFile& f, const Header& h, std::size_t edgeLimit, ByteProgress& progress) {
    const std::uint64_t chunks = h.version == 0 ? 1 : f.read<std::uint64_t>();
    // A chunk's fields before its changes: state, (rate,) begin, end, count.
    const std::uint64_t chunkBytes = h.version == 0 ? 28 : 36;
    f.needValues(chunks, chunkBytes);
    DigitalChannel out;
    bus::Tick last = 0;
    std::vector<unsigned char> block;
    for (std::uint64_t c = 0; c < chunks; ++c) {
        const std::uint64_t stateAt = f.offset();
        const std::uint32_t state = f.read<std::uint32_t>();
        if (state > 1) {
            f.fail(ReadSay::BinaryValueInvalid, stateAt);
        }
        if (h.version == 1) {
            const std::uint64_t rateAt = f.offset();
            const double rate = f.number();
            if (!(rate > 0)) {
                f.fail(ReadSay::BinaryValueInvalid, rateAt);
            }
            out.rate = std::max(out.rate, rate);
        }
        const std::uint64_t beginAt = f.offset();
        const double begin = f.number();
        const std::uint64_t endAt = f.offset();
        const double end = f.number();
        if (end < begin) {
            f.fail(ReadSay::BinaryValueInvalid, endAt);
        }
        const std::uint64_t changes = f.read<std::uint64_t>();
        f.needValues(changes, 8);
        if (c == 0) {
            out.base = begin;
            out.line.initial = state == 1;
        } else {
            const bus::Tick at = ticksAfter(begin, out.base, f.path());
            if (at < last) {
                f.fail(ReadSay::BinaryTimeGoesBack, beginAt);
            }
            bus::setLevel(out.line, at, state == 1);
            last = at;
        }
        bool level = state == 1;
        for (std::uint64_t done = 0; done < changes;) {
            const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(changes - done, valuesPerBlock));
            const std::uint64_t blockAt = f.offset();
            block.resize(count * 8);
            f.take(block.data(), block.size());
            progress.read(block.size());
            for (std::size_t i = 0; i < count; ++i) {
                const std::uint64_t at = blockAt + i * 8;
                const auto seconds = fromLittleEndian<double>(block.data() + i * 8);
                if (!std::isfinite(seconds)) {
                    f.fail(ReadSay::BinaryValueInvalid, at);
                }
                const bus::Tick tick = ticksAfter(seconds, out.base, f.path());
                if (tick < last) {
                    f.fail(ReadSay::BinaryTimeGoesBack, at);
                }
                level = !level;
                bus::setLevel(out.line, tick, level);
                last = tick;
            }
            if (out.line.edges.size() > edgeLimit) {
                throw TooManyEdges(f.path(), edgeLimit, out.line.edges[edgeLimit].at());
            }
            done += count;
        }
        last = std::max(last, ticksAfter(end, out.base, f.path()));
    }
    f.ended();
    out.end = last;
    return out;
}

// Where one waveform's samples lie in its file, and their times.
struct AnalogPart {
    std::uint64_t offset = 0;
    std::uint64_t count = 0;
    double begin = 0;           // seconds
    long double ticksPerSample = 0;
};

struct AnalogLayout {
    std::vector<AnalogPart> parts;
    double base = 0;
    double rate = 0; // the finest waveform's samples a second, after its downsampling
};

AnalogLayout readAnalogLayout(BinaryFile& f, const Header& h) {
    const std::uint64_t countAt = f.offset();
    const std::uint64_t waveforms = h.version == 0 ? 1 : f.read<std::uint64_t>();
    if (waveforms > maxExportWaveforms) {
        throw CaptureError({f.path(), ReadSay::BinaryTooManyWaveforms,
                            {std::to_string(countAt), std::to_string(maxExportWaveforms)}});
    }
    // A waveform's fields before its samples: begin, (trigger,) rate, downsample, count.
    f.needValues(waveforms, h.version == 0 ? 32 : 40);
    AnalogLayout out;
    long double endOfLast = -std::numeric_limits<long double>::infinity();
    for (std::uint64_t w = 0; w < waveforms; ++w) {
        const std::uint64_t beginAt = f.offset();
        const double begin = f.number();
        if (h.version == 1) {
            f.number(); // the trigger's time: not needed to place the samples
        }
        const std::uint64_t rateAt = f.offset();
        const double rate = h.version == 0 ? static_cast<double>(f.read<std::uint64_t>()) : f.number();
        const std::uint64_t downsampleAt = f.offset();
        const std::int64_t downsample = f.read<std::int64_t>();
        if (!(rate > 0)) {
            f.fail(ReadSay::BinaryValueInvalid, rateAt);
        }
        if (downsample < 1) {
            f.fail(ReadSay::BinaryValueInvalid, downsampleAt);
        }
        const std::uint64_t count = f.read<std::uint64_t>();
        f.needValues(count, 4);
        const double sampleRate = rate / static_cast<double>(downsample);
        const SampleClock clock(sampleRate, f.path()); // refuses a rate no time can keep
        const long double period = static_cast<long double>(downsample) / rate;
        if (w == 0) {
            out.base = begin;
        }
        // The next waveform may not begin before the last one's final sample.
        if (static_cast<long double>(begin) < endOfLast - period / 2) {
            f.fail(ReadSay::BinaryTimeGoesBack, beginAt);
        }
        if (count > 0) {
            out.parts.push_back({f.offset(), count, begin, period * 1e12L});
            out.rate = std::max(out.rate, sampleRate);
            endOfLast = begin + period * static_cast<long double>(count);
        }
        f.skip(count * 4);
    }
    f.ended();
    return out;
}

// The samples of one waveform, read from its file a block at a time.
SampleSource partSamples(const std::string& path, const AnalogPart& part, ByteProgress& progress) {
    return [path, part, &progress](const SampleBlock& sink) {
        std::ifstream in(path, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(part.offset));
        Float32Samples samples;
        std::vector<unsigned char> block(valuesPerBlock * 4);
        for (std::uint64_t left = part.count * 4; left > 0;) {
            const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size()));
            in.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(n));
            if (static_cast<std::size_t>(in.gcount()) != n) {
                // The file changed after its layout was read.
                throw CaptureError({path, ReadSay::BinaryTruncated,
                                    {std::to_string(part.offset + part.count * 4 - left)}});
            }
            samples.bytes(block.data(), n, sink);
            progress.read(n);
            left -= n;
        }
    };
}

struct ExportFile {
    std::string name; // the file's name without ".bin"
    std::string path;
    Header header;
};

bool startsAsExport(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 8> magic{};
    in.read(magic.data(), static_cast<std::streamsize>(magic.size()));
    return in.gcount() == 8 && isBinaryExport(std::string_view(magic.data(), magic.size()));
}

// "digital_2" before "digital_10": names compared with their numbers as numbers.
bool naturallyBefore(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
        if (digit(a[i]) && digit(b[j])) {
            const std::size_t ia = a.find_first_not_of("0123456789", i);
            const std::size_t jb = b.find_first_not_of("0123456789", j);
            std::string na = a.substr(i, ia == std::string::npos ? std::string::npos : ia - i);
            std::string nb = b.substr(j, jb == std::string::npos ? std::string::npos : jb - j);
            na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
            nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
            if (na.size() != nb.size() || na != nb) {
                return na.size() != nb.size() ? na.size() < nb.size() : na < nb;
            }
            i = ia == std::string::npos ? a.size() : ia;
            j = jb == std::string::npos ? b.size() : jb;
            continue;
        }
        if (a[i] != b[j]) {
            return a[i] < b[j];
        }
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

std::vector<ExportFile> filesOf(const fs::path& folder) {
    std::vector<ExportFile> out;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) {
        throw CaptureError({folder.string(), ReadSay::CannotOpen});
    }
    std::size_t seen = 0;
    for (; it != fs::directory_iterator() && !error; it.increment(error)) {
        if (++seen > maxExportFolderEntries) {
            throw CaptureError({folder.string(), ReadSay::ExportFolderTooLarge,
                                {std::to_string(maxExportFolderEntries)}});
        }
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || !startsAsExport(it->path())) {
            continue;
        }
        const fs::path& p = it->path();
        BinaryFile f(p.string());
        out.push_back({p.extension() == ".bin" ? p.stem().string() : p.filename().string(),
                       p.string(), headerOf(f)});
    }
    std::sort(out.begin(), out.end(),
              [](const ExportFile& a, const ExportFile& b) { return naturallyBefore(a.name, b.name); });
    return out;
}

// One chosen channel: a line read at two levels, or the waveforms of a voltage.
struct ChosenChannel {
    std::optional<DigitalChannel> digital;
    std::optional<AnalogLayout> analog;
    std::string path;
    double base() const { return digital ? digital->base : analog->base; }
    double rate() const { return digital ? digital->rate : analog->rate; }
};

ChosenChannel chosen(const ExportFile& file, const ReadOptions& options, ByteProgress& progress) {
    BinaryFile f(file.path);
    headerOf(f);
    ChosenChannel out;
    out.path = file.path;
    if (file.header.analog) {
        out.analog = readAnalogLayout(f, file.header);
    } else {
        out.digital = readDigital(f, file.header, options.edgeLimit, progress);
    }
    return out;
}

// The channel as a line on the recording's time, which begins at `origin` (seconds).
AnalogChannel lineOf(const ChosenChannel& c, const std::string& name, double origin,
                     const ReadOptions& options, ByteProgress& progress) {
    AnalogChannel out;
    if (c.digital) {
        const bus::Tick shift = ticksAfter(c.digital->base, origin, c.path);
        out.line = c.digital->line;
        for (bus::Edge& e : out.line.edges) {
            e.begin += shift;
        }
        out.end = c.digital->end + shift;
        return out;
    }
    std::vector<Waveform> waveforms;
    for (const AnalogPart& part : c.analog->parts) {
        waveforms.push_back({partSamples(c.path, part, progress),
                             {ticksAfter(part.begin, origin, c.path), part.ticksPerSample}});
    }
    if (waveforms.empty()) {
        throw CaptureError({c.path, ReadSay::NoData});
    }
    return readAnalogWaveforms(waveforms, options.vdd, name, c.path, options.edgeLimit, options.voltageValues);
}

// The export's folder: `path` itself, or the folder of the file it names.
fs::path folderOf(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error) ? fs::path(path)
           : fs::path(path).has_parent_path() ? fs::path(path).parent_path()
                                              : fs::path(".");
}

} // namespace

std::vector<std::string> binaryExportFiles(const std::string& path) {
    std::vector<std::string> out;
    for (const ExportFile& f : filesOf(folderOf(path))) {
        out.push_back(f.path);
    }
    return out;
}

bool isBinaryExport(std::string_view start) {
    return start.substr(0, binaryExportMagic.size()) == binaryExportMagic;
}

Recording readBinaryExport(const std::string& path, const ChannelChoice& choice,
                           const ReadOptions& options) {
    std::error_code error;
    const fs::path folder = folderOf(path);
    const std::string name = fs::is_directory(path, error) ? path : folder.string();
    const std::vector<ExportFile> files = filesOf(folder);
    if (files.empty()) {
        throw CaptureError({path, ReadSay::Directory});
    }
    Recording r;
    r.format = RecordingFormat::BinaryExport;
    for (const ExportFile& f : files) {
        r.channels.push_back(f.name);
        if (f.header.analog) {
            r.analogChannels.push_back(f.name);
        }
    }
    const ChannelPair pair = chooseChannels(r.channels, choice, name);
    r.namedChannels = pair.named;
    r.sclName = r.channels[pair.scl];
    r.sdaName = r.channels[pair.sda];
    const ExportFile& sclFile = files[pair.scl];
    const ExportFile& sdaFile = files[pair.sda];
    std::uint64_t total = 0;
    for (const ExportFile* f : {&sclFile, &sdaFile}) {
        total += fs::file_size(f->path, error) * (f->header.analog && !options.vdd ? 2 : 1);
    }
    ByteProgress progress(options.progress, total);
    const ChosenChannel scl = chosen(sclFile, options, progress);
    const ChosenChannel sda = chosen(sdaFile, options, progress);
    const double origin = std::min(scl.base(), sda.base());
    const double rate = std::max(scl.rate(), sda.rate());
    r.samplePeriodFromChanges = !(rate > 0);
    r.samplePeriodUs = rate > 0 ? SampleClock(rate, name).periodUs() : 1e-6;
    AnalogChannel sclLine = lineOf(scl, r.sclName, origin, options, progress);
    AnalogChannel sdaLine = lineOf(sda, r.sdaName, origin, options, progress);
    if (scl.analog) {
        r.sclAnalog = sclLine.read;
    }
    if (sda.analog) {
        r.sdaAnalog = sdaLine.read;
    }
    replayLines(r, sclLine.line, sdaLine.line, name, options, 0, std::max(sclLine.end, sdaLine.end));
    return r;
}

} // namespace i2c::capture
