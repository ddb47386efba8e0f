#include "i2c/capture/recording.h"

#include "i2c/capture/binary_export.h"
#include "i2c/capture/csv_reader.h"
#include "i2c/capture/voltage_csv_reader.h"
#include "i2c/capture/sr_reader.h"
#include "i2c/capture/vcd_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>

#include <sys/mman.h>
#include <unistd.h>

namespace i2c::capture {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::size_t choose(const std::vector<std::string>& names, const std::string& wanted,
                   const char* fallbackName, std::size_t fallbackIndex, const std::string& file,
                   bool& byName) {
    const std::string name = wanted.empty() ? fallbackName : wanted;
    byName = true;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return i;
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (lower(names[i]) == lower(name)) {
            return i;
        }
    }
    byName = false;
    if (!wanted.empty()) {
        std::vector<std::string> values{wanted};
        values.insert(values.end(), names.begin(), names.end());
        throw CaptureError({file, ReadSay::NoSuchChannel, std::move(values)});
    }
    if (fallbackIndex < names.size()) {
        return fallbackIndex;
    }
    throw CaptureError({file, ReadSay::TwoChannelsNeeded, {std::to_string(names.size())}});
}

// A 128-bit product, which the compiler gives as one multiply.
__extension__ using Wide = unsigned __int128;

} // namespace

SampleClock::SampleClock(double samplerate, const std::string& file) : ticksPerSample_(0) {
    if (!(samplerate > 0) || !std::isfinite(samplerate)) {
        throw CaptureError({file, ReadSay::InvalidSampleRate});
    }
    if (samplerate > 1e12) {
        throw CaptureError({file, ReadSay::SampleRateTooHigh});
    }
    ticksPerSample_ = 1e12L / static_cast<long double>(samplerate);
    // One sample longer than any time a recording reaches.
    if (!(ticksPerSample_ < 9e18L)) {
        throw CaptureError({file, ReadSay::TooLongForSampleRate});
    }
    // 1e12 / rate exactly as a quotient and a remainder where the rate is a whole number of
    // hertz (as every logic analyser's is), from the long double otherwise.
    const auto hz = static_cast<std::uint64_t>(samplerate);
    constexpr std::uint64_t second = 1'000'000'000'000;
    if (static_cast<double>(hz) == samplerate) {
        wholeTicks_ = second / hz;
        fractionTicks_ = static_cast<std::uint64_t>(
            (static_cast<Wide>(second % hz) << 64) / hz);
    } else {
        wholeTicks_ = static_cast<std::uint64_t>(ticksPerSample_);
        fractionTicks_ = static_cast<std::uint64_t>(
            std::ldexp(ticksPerSample_ - static_cast<long double>(wholeTicks_), 64));
    }
}

Recording withoutChanges(const Recording& r) {
    Recording out;
    out.format = r.format;
    out.channels = r.channels;
    out.sclName = r.sclName;
    out.sdaName = r.sdaName;
    out.namedChannels = r.namedChannels;
    out.samplePeriodUs = r.samplePeriodUs;
    out.samplePeriodFromChanges = r.samplePeriodFromChanges;
    out.analogChannels = r.analogChannels;
    out.sclAnalog = r.sclAnalog;
    out.sdaAnalog = r.sdaAnalog;
    out.student = r.student;
    return out;
}

void swapLines(Recording& r) {
    std::swap(r.capture.scl, r.capture.sda);
    std::swap(r.sclName, r.sdaName);
    std::swap(r.sclAnalog, r.sdaAnalog);
}

const char* formatKey(RecordingFormat format) {
    switch (format) {
    case RecordingFormat::Vcd:
        return "vcd";
    case RecordingFormat::Sr:
        return "sr";
    case RecordingFormat::Csv:
        return "csv";
    case RecordingFormat::BinaryExport:
        return "bin";
    }
    return "vcd";
}

ChannelPair chooseChannels(const std::vector<std::string>& names, const ChannelChoice& choice,
                           const std::string& file) {
    bool sclNamed = false;
    bool sdaNamed = false;
    ChannelPair p{choose(names, choice.scl, "SCL", 0, file, sclNamed),
                  choose(names, choice.sda, "SDA", 1, file, sdaNamed)};
    p.named = sclNamed || sdaNamed;
    if (p.scl == p.sda) {
        throw CaptureError({file, ReadSay::SameChannel, {names[p.scl]}});
    }
    return p;
}

bool swappedByActivity(bool named, std::size_t sclEdges, std::size_t sdaEdges) {
    return !named && sdaEdges > sclEdges;
}

bool InputBlocks::refill() {
    // Straight from the buffer, which may give less than a block: a stream fed as its source
    // writes (a capture under way) hands on what it has, where the stream's read() would wait
    // for a whole block. A file's buffer fills the block to the end of the file either way.
    filled_ = in_.rdbuf() == nullptr
                  ? 0
                  : static_cast<std::size_t>(std::max<std::streamsize>(
                        0, in_.rdbuf()->sgetn(buffer_.data(),
                                              static_cast<std::streamsize>(buffer_.size()))));
    read_ += filled_;
    if (progress_ && size_ > 0 &&
        !progress_(std::min(1.0, static_cast<double>(read_) / static_cast<double>(size_)))) {
        throw CaptureCancelled();
    }
    return filled_ > 0;
}

namespace {

constexpr std::array<std::string_view, 69> readSayKeys = {
    "cannot-open",
    "directory",
    "empty",
    "binary",
    "utf16",
    "piped-session-too-large",
    "no-such-channel",
    "two-channels-needed",
    "same-channel",
    "invalid-sample-rate",
    "sample-rate-too-high",
    "too-long-for-sample-rate",
    "too-many-edges",
    "no-supply-level",
    "voltage-invalid",
    "too-many-voltage-samples",
    "not-vcd",
    "not-vcd-text",
    "unexpected-in-header",
    "word-too-long",
    "timescale-not-closed",
    "timescale-invalid",
    "keyword-not-closed",
    "var-not-closed",
    "var-incomplete",
    "name-too-long",
    "header-too-large",
    "header-not-ended",
    "too-many-signals",
    "timestamp-invalid",
    "timestamp-too-large",
    "time-goes-back",
    "value-without-id",
    "vector-without-id",
    "value-change-invalid",
    "no-data",
    "line-too-long",
    "semicolon-separated",
    "too-many-columns",
    "column-count",
    "level-not-binary",
    "time-invalid",
    "time-too-large",
    "no-sample-rate-no-time",
    "no-libzip",
    "not-zip",
    "entry-unreadable",
    "entry-cannot-open",
    "entry-missing",
    "entry-too-large",
    "entry-corrupt",
    "unitsize-invalid",
    "no-capture-file",
    "no-session-sample-rate",
    "no-logic-data",
    "too-many-samples",
    "chunk-corrupt",
    "logic-data-empty",
    "channel-not-one-bit",
    "no-transfer",
    "binary-truncated",
    "binary-version",
    "binary-type",
    "binary-value-invalid",
    "binary-time-goes-back",
    "binary-trailing",
    "binary-export-piped",
    "export-folder-too-large",
    "binary-too-many-waveforms",
};

static_assert(readSayKeys.size() == static_cast<std::size_t>(ReadSay::BinaryTooManyWaveforms) + 1,
              "a key for every reason");

// The words of what() for a log: which file, where, the reason's key and its values.
std::string logText(const ReadError& e) {
    std::string out = e.file + (e.line > 0 ? ", line " + std::to_string(e.line) : "") + ": " +
                      std::string(readSayKey(e.say));
    // Each value is cut to 80 bytes, so a long piece of a broken file does not flood the log.
    for (std::size_t i = 0; i < e.values.size(); ++i) {
        out += (i == 0 ? " \"" : ", \"") + e.values[i].substr(0, 80) + "\"";
    }
    return out;
}

} // namespace

std::string_view readSayKey(ReadSay say) {
    const auto i = static_cast<std::size_t>(say);
    return i < readSayKeys.size() ? readSayKeys[i] : std::string_view("unknown");
}

namespace {} // namespace

CaptureError::CaptureError(ReadError error)
    : std::runtime_error(logText(error)), error_(std::move(error)) {}

TooManyEdges::TooManyEdges(const std::string& file, std::size_t limit, bus::Tick reached)
    : CaptureError({file, ReadSay::TooManyEdges, {std::to_string(limit)}}), reached(reached) {}

EdgeFlow::EdgeFlow(Recording& recording, const std::string& file, const ReadOptions& options)
    : recording_(recording), capture_(recording.capture), file_(file), options_(options),
      capacity_(options.stream
                    ? std::min(std::max<std::size_t>(options.chunkEdges, 1), options.edgeLimit)
                    : options.edgeLimit) {}

namespace {

// Drops the edges before `keep`, the line's initial level becoming the level they left.
void dropBefore(bus::Line& line, bus::Tick keep) {
    // The binary search relies on edges in time order; an edge exactly at `keep` stays.
    const auto first = std::lower_bound(line.edges.begin(), line.edges.end(), keep,
                                        [](const bus::Edge& e, bus::Tick t) { return e.at() < t; });
    if (first != line.edges.begin()) {
        // Read before the erase: with edges high at 10, low at 20 and high at 30, a `keep` of 25
        // leaves the edge at 30 and an initial level of low.
        line.initial = (first - 1)->level;
        line.edges.erase(line.edges.begin(), first);
    }
}

// Gives `line` the storage of `spare` holding only the edges from `keep` on; `spare` receives
// every edge `line` held.
void takeLineBefore(bus::Line& line, bus::Line& spare, bus::Tick keep) {
    std::swap(line, spare);
    const auto first = std::lower_bound(spare.edges.begin(), spare.edges.end(), keep,
                                        [](const bus::Edge& e, bus::Tick t) { return e.at() < t; });
    // What `spare` brought in is discarded, but its storage is reused and grown to the old line's
    // capacity, so the next chunk can fill without reallocating.
    line.edges.clear();
    line.edges.reserve(spare.edges.capacity());
    line.edges.insert(line.edges.end(), first, spare.edges.end());
    line.initial = first == spare.edges.begin() ? spare.initial : (first - 1)->level;
}

} // namespace

void takeEdgesBefore(bus::TwoWireCapture& read, bus::TwoWireCapture& into, bus::Tick keep) {
    takeLineBefore(read.scl, into.scl, keep);
    takeLineBefore(read.sda, into.sda, keep);
    into.begin = read.begin;
    into.end = read.end;
}

void EdgeFlow::makeRoom(bus::Tick at) {
    const std::size_t limit = options_.edgeLimit;
    const bool full = capture_.scl.edges.size() >= limit || capture_.sda.edges.size() >= limit;
    if (!options_.stream || full) {
        throw TooManyEdges(file_, limit, at);
    }
    const bus::Tick keep = std::min(options_.stream(capture_, at), at);
    dropBefore(capture_.scl, keep);
    dropBefore(capture_.sda, keep);
    // What the stream keeps for itself may fill a line up to the limit, a chunk at a time.
    const std::size_t kept = std::max(capture_.scl.edges.size(), capture_.sda.edges.size());
    capacity_ =
        std::min(limit, kept + std::min(std::max<std::size_t>(options_.chunkEdges, 1), limit));
}

void EdgeFlow::handOnBefore(bus::Tick settled) {
    if (options_.stream && started_) {
        options_.stream(capture_, settled);
    }
}

void EdgeFlow::begin() {
    if (options_.started) {
        options_.started(recording_);
    }
}

void EdgeFlow::finish(bus::Tick begin, bus::Tick end) {
    // A recording without a single change has not been announced by set(), so it is announced
    // here.
    start();
    const TimeWindow& w = options_.window;
    capture_.begin = std::max(begin, w.from);
    capture_.end = cut_ ? w.to : std::max(end, bus::lastChange(capture_));
    // A window that opens after the recording ends would give an end before its begin: from 500
    // with an end of 300 becomes an empty span at 500.
    capture_.end = std::max(capture_.end, capture_.begin);
}

void LineWriter::add(const bus::Edge& edge) {
    flow_.start();
    if (flow_.beforeWindow(edge.at())) {
        line_.initial = edge.level;
        return;
    }
    if (line_.edges.size() >= flow_.capacity()) {
        flow_.makeRoom(edge.at());
    }
    line_.edges.push_back(edge);
}

void LineWriter::reserve(std::size_t edges) {
    line_.edges.reserve(std::min(edges, flow_.capacity()));
    // Large recordings take huge pages where the kernel offers them on request: writing tens of
    // megabytes of edges then costs a page fault per 2 MB rather than per 4 kB.
    const std::size_t bytes = line_.edges.capacity() * sizeof(bus::Edge);
    if (bytes >= (std::size_t{8} << 20)) {
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto begin =
            (reinterpret_cast<std::uintptr_t>(line_.edges.data()) + page - 1) & ~(page - 1);
        const auto end = reinterpret_cast<std::uintptr_t>(line_.edges.data()) + bytes;
        if (end > begin) {
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
        }
    }
}

namespace {

// A sigrok session is a zip archive, which is read at random: from a pipe it is taken whole.
constexpr std::size_t maxPipedSession = std::size_t{1} << 30;

std::string wholeOf(const std::string& start, std::istream& in, const std::string& name) {
    std::string all = start;
    std::array<char, 1 << 16> block{};
    // The second condition takes in the last, partly filled block, on which read() itself reports
    // failure.
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
        all.append(block.data(), static_cast<std::size_t>(in.gcount()));
        if (all.size() > maxPipedSession) {
            throw CaptureError({name, ReadSay::PipedSessionTooLarge});
        }
    }
    return all;
}

Recording byActivity(Recording r, const ReadOptions& options) {
    if (!options.stream &&
        swappedByActivity(r.namedChannels, r.capture.scl.edges.size(), r.capture.sda.edges.size())) {
        swapLines(r);
    }
    return r;
}

constexpr std::size_t maxLeadingBlanks = std::size_t{1} << 20;

// Tab to carriage return and escape pass as text, and so do bytes from 0x80 up, which UTF-8 needs;
// other control characters mark the input as binary.
bool binaryText(const std::string& start) {
    return std::any_of(start.begin(), start.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x09 || (u > 0x0D && u < 0x20 && u != 0x1B);
    });
}

} // namespace

std::vector<std::string> recordingFiles(const std::string& path) {
    std::error_code error;
    if (path != "-" && std::filesystem::is_directory(path, error)) {
        return binaryExportFiles(path);
    }
    if (std::filesystem::is_regular_file(path, error)) {
        std::ifstream file(path, std::ios::binary);
        std::array<char, 8> magic{};
        file.read(magic.data(), static_cast<std::streamsize>(magic.size()));
        if (isBinaryExport(std::string_view(magic.data(), static_cast<std::size_t>(file.gcount())))) {
            return binaryExportFiles(path);
        }
    }
    return {path};
}

Recording readRecordingFile(const std::string& path, const ChannelChoice& choice,
                            const ReadOptions& options) {
    // "-" is the standard input; a pipe or a device is read once, as it comes.
    const bool standardInput = path == "-";
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!standardInput && std::filesystem::is_directory(status)) {
        // A folder is a binary export's, one file a channel.
        return byActivity(readBinaryExport(path, choice, options), options);
    }
    if (standardInput) {
        return readRecording(std::cin, path, choice, options);
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw CaptureError({path, ReadSay::CannotOpen});
    }
    if (!std::filesystem::is_regular_file(status)) {
        return readRecording(file, path, choice, options);
    }
    // A session in a file is read at random, straight from it; the size tells the progress.
    std::array<char, 8> magic{};
    file.read(magic.data(), static_cast<std::streamsize>(magic.size()));
    const std::string_view start(magic.data(), static_cast<std::size_t>(file.gcount()));
    if (start.substr(0, 4) == "PK\x03\x04") {
        file.close();
        return byActivity(readSrFile(path, choice, options), options);
    }
    if (isBinaryExport(start)) {
        // One channel's file stands for the export's folder.
        file.close();
        return byActivity(readBinaryExport(path, choice, options), options);
    }
    file.clear();
    file.seekg(0);
    const auto bytes = std::filesystem::file_size(path, error);
    return readRecording(file, path, choice, options, error ? 0 : static_cast<std::size_t>(bytes));
}

Recording readRecording(std::istream& in, const std::string& name, const ChannelChoice& choice,
                        const ReadOptions& options, std::size_t size) {
    std::array<char, 64> head{};
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::string start(head.data(), static_cast<std::size_t>(in.gcount()));
    if (start.rfind("PK\x03\x04", 0) == 0) {
        const std::string all = wholeOf(start, in, name);
        return byActivity(readSr(all.data(), all.size(), name, choice, options), options);
    }
    if (isBinaryExport(start)) {
        throw CaptureError({name, ReadSay::BinaryExportPiped});
    }
    if (start.rfind("\xFF\xFE", 0) == 0 || start.rfind("\xFE\xFF", 0) == 0) {
        throw CaptureError({name, ReadSay::Utf16});
    }
    // A byte-order mark before UTF-8 text is passed over.
    const std::size_t bom = start.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    start.erase(0, bom);
    // Blank lines before the first word say nothing of the format: read on to it (bounded), and
    // a file of nothing else is empty.
    while (start.find_first_not_of(" \t\r\n") == std::string::npos && in.good() &&
           start.size() < maxLeadingBlanks) {
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        start.append(head.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (start.find_first_not_of(" \t\r\n") == std::string::npos && !in.good()) {
        throw CaptureError({name, ReadSay::Empty});
    }
    if (binaryText(start)) {
        throw CaptureError({name, ReadSay::Binary});
    }
    size = size > bom ? size - bom : 0;
    const auto firstWord = start.find_first_not_of(" \t\r\n");
    const bool vcd = firstWord != std::string::npos && start[firstWord] == '$';
    PrefixedBuffer buffer(std::move(start), in);
    std::istream rest(&buffer);
    return byActivity(vcd ? readVcd(rest, name, choice, options, size)
                          : readCsvExport(rest, name, choice, options, size),
                      options);
}

} // namespace i2c::capture
