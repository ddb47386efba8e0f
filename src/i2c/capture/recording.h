// What every recording reader shares: the recording as the two-wire edge model, the choice of
// its SCL and SDA channels, the limits that keep a hostile file from taking the machine, and
// one entry point that tells the formats apart.
#pragma once

#include "i2c/bus/analog_line.h"
#include "i2c/bus/edge_model.h"
#include "i2c/bus/voltage_record.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace i2c::capture {

// Why a reader refuses a file: a kind and its values (a name, a number, the text it stumbled
// on); the words are the front end's.
enum class ReadSay {
    // Any format.
    CannotOpen,
    Directory,
    Empty,
    Binary,
    Utf16,
    PipedSessionTooLarge,
    NoSuchChannel,     // the name asked for; the names there are, each quoted
    TwoChannelsNeeded, // how many one-bit channels there are
    SameChannel,       // the name both were chosen as
    InvalidSampleRate,
    SampleRateTooHigh,
    TooLongForSampleRate,
    TooManyEdges,          // the most a line keeps
    NoSupplyLevel,         // the channel recorded as a voltage whose high level shows no VDD
    VoltageInvalid,        // the text
    TooManyVoltageSamples, // the most a channel keeps, in millions
    // VCD.
    NotVcd,
    NotVcdText,         // the text found instead
    UnexpectedInHeader, // the text
    WordTooLong,        // the longest allowed
    TimescaleNotClosed,
    TimescaleInvalid, // the text
    KeywordNotClosed, // the keyword
    VarNotClosed,
    VarIncomplete,
    NameTooLong,    // the longest allowed
    HeaderTooLarge, // MiB
    HeaderNotEnded,
    TooManySignals,    // the most allowed
    TimestampInvalid,  // the text
    TimestampTooLarge, // the text
    TimeGoesBack,      // the text
    ValueWithoutId,
    VectorWithoutId,
    ValueChangeInvalid, // the text
    // CSV.
    NoData,
    LineTooLong, // the longest allowed
    SemicolonSeparated,
    TooManyColumns, // the most allowed
    ColumnCount,    // columns needed, columns in the line
    LevelNotBinary,
    TimeInvalid,  // the text
    TimeTooLarge, // the text
    NoSampleRateNoTime,
    // sigrok session.
    NoLibzip,
    NotZip,
    EntryUnreadable, // the entry
    EntryCannotOpen, // the entry
    EntryMissing,    // the entry
    EntryTooLarge,   // the entry
    EntryCorrupt,    // the entry
    UnitsizeInvalid, // the text
    NoCaptureFile,
    NoSessionSampleRate,
    NoLogicData,    // the entry
    TooManySamples, // the most allowed, in milliards
    ChunkCorrupt,   // the entry
    LogicDataEmpty,
    // Any format, again.
    ChannelNotOneBit, // the name, its width in bits
    NoTransfer,       // the samples read without one transfer
    // Binary export: the byte offset first.
    BinaryTruncated,      // where the file ends, before what it declares
    BinaryVersion,        // the offset, the version
    BinaryType,           // the offset, the type
    BinaryValueInvalid,   // the offset
    BinaryTimeGoesBack,   // the offset
    BinaryTrailing,       // the offset of bytes after what the file declares
    BinaryExportPiped,    // one file of an export, read from a pipe
    ExportFolderTooLarge, // the most entries looked at
    BinaryTooManyWaveforms, // the offset, the most waveforms read
};

// Where and why: the file as it was named ("-" for the standard input), the line of a text
// file (0: none), the reason with its values.
struct ReadError {
    std::string file;
    ReadSay say = ReadSay::CannotOpen;
    std::vector<std::string> values = {};
    std::size_t line = 0;
};

// The reason's key, for logs and tests: "cannot-open", "timestamp-invalid", …
std::string_view readSayKey(ReadSay say);

// A recording that cannot be read. what() names the file, the line and the reason's key with
// its values, for logs; a user is told the reason in words (readErrorText in the export library).
class CaptureError : public std::runtime_error {
public:
    explicit CaptureError(ReadError error);
    const ReadError& error() const { return error_; }

private:
    ReadError error_;
};

// The reading was stopped by its caller.
class CaptureCancelled : public std::runtime_error {
public:
    CaptureCancelled() : std::runtime_error("cancelled") {}
};

struct ChannelChoice {
    std::string scl; // empty: the channel named SCL (any case), else the first one
    std::string sda; // empty: the channel named SDA (any case), else the second one
};

enum class RecordingFormat { Vcd, Sr, Csv, BinaryExport };

// A line recorded as a voltage: the thresholds it was read at, whether VDD was taken from its
// settled high level, what its voltage showed (its spikes not yet told to a line), and the
// voltage itself for drawing (shared by the copies of a recording).
struct AnalogLineRead {
    bus::AnalogThresholds thresholds;
    bool vddMeasured = false;
    bus::AnalogMeasures measures;
    std::shared_ptr<const bus::VoltageRecord> voltage;
};

struct Recording {
    bus::TwoWireCapture capture;
    RecordingFormat format = RecordingFormat::Vcd;
    std::vector<std::string> channels; // every one-bit channel, in the file's order
    std::string sclName, sdaName;
    bool namedChannels = true; // false: no name told SCL from SDA (see readRecordingFile)
    double samplePeriodUs = 0; // the sample period or timescale; 0 where there is none
    // The file names no sample rate (a VCD without sigrok's comment): it is judged at the finest
    // step its changes show (finestStep), which a streamed reading takes from its first part.
    bool samplePeriodFromChanges = false;
    std::vector<std::string> analogChannels;            // those of `channels` that are voltages
    std::optional<AnalogLineRead> sclAnalog, sdaAnalog; // where a line was read as a voltage
    // The student who handed the recording in, where its file names one (a VCD comment
    // "student: NAME", a CSV comment line "; student: NAME", a sigrok session's "student" in its
    // metadata); empty otherwise.
    std::string student;
};

// What a recording is without its changes: its format, channels, names and sample period.
Recording withoutChanges(const Recording& r);

// Reports how far the reading has come (0 … 1); returning false stops it (CaptureCancelled).
using ReadProgress = std::function<bool(double)>;

// Changes of one line kept for the window; 16 bytes each, so that both lines of a recording
// stay under 320 MB. A longer recording is opened as a time window or streamed.
inline constexpr std::size_t maxEdges = 10'000'000;

// A part of a recording in time, in its own picoseconds: the changes before `from` only set the
// levels the part begins with, and the reading ends at the first instant after `to`.
struct TimeWindow {
    bus::Tick from = INT64_MIN;
    bus::Tick to = INT64_MAX;
};

// Hands on what has been read so far whenever a line holds a chunk of edges: every change
// before `settled` is final. Returns the time before which the edges may be dropped (at most
// `settled`; earlier keeps them, to read a transfer's bits once it ends). The stream may take
// the edges it is handed for itself (`takeEdgesBefore`), leaving those from that time on.
using EdgeStream = std::function<bus::Tick(bus::TwoWireCapture& read, bus::Tick settled)>;

// Moves the lines' edges into `into` (whose storage the lines take over, emptied) and leaves in
// `read` only the edges from `keep` on, each line starting at the level it had then: a chunk is
// handed on without copying it.
void takeEdgesBefore(bus::TwoWireCapture& read, bus::TwoWireCapture& into, bus::Tick keep);

struct Recording;

struct ReadOptions {
    ReadOptions() = default;
    // Only the progress: a reading of the whole recording.
    template <class Progress>
    requires std::is_invocable_r_v<bool, Progress, double> ReadOptions(Progress&& p)
        : progress(std::forward<Progress>(p)) {}
    ReadProgress progress;
    TimeWindow window;
    EdgeStream stream; // empty: the recording is kept whole, up to edgeLimit changes a line
    std::size_t chunkEdges = std::size_t{1} << 16;
    std::size_t edgeLimit = maxEdges; // the most changes a line keeps at once
    // Called once the channels are known, before the first change is read.
    std::function<void(const Recording&)> started;
    // The time the reading has come to, told once a block of the input: the progress of a
    // source whose size is not known (a capture read as it streams in). VCD only.
    std::function<void(bus::Tick)> reached;
    // The supply of lines recorded as voltages; empty: taken from their settled high level.
    std::optional<double> vdd;
    // A line recorded as a voltage keeps this many values of it for drawing (see VoltageRecord;
    // 0: none, as a reading that draws nothing needs).
    std::size_t voltageValues = 0;
};

// More changes on a line than a window keeps: `reached` is the time of the first change that
// did not fit, so that the part before it can be opened instead.
class TooManyEdges : public CaptureError {
public:
    TooManyEdges(const std::string& file, std::size_t limit, bus::Tick reached);
    bus::Tick reached;
};

// Why a sampled recording is refused when its times run past what a tick holds.

// The times of a sampled recording: sample n at n / samplerate, in picoseconds.
class SampleClock {
public:
    // Fails with a message (file: what) when the rate is not a number of hertz or its period
    // is shorter than the 1 ps that times are kept in.
    SampleClock(double samplerate, const std::string& file);
    // Empty when the time is beyond what a recording can reach (about 106 days). Inlined: called
    // for every change of a session, its optional returned through memory cost more than its
    // arithmetic.
    std::optional<bus::Tick> at(std::uint64_t sample) const {
        // Rounded half up: a half in fixed point added before the fraction is cut off.
        __extension__ using Wide = unsigned __int128;
        const Wide fraction = static_cast<Wide>(sample) * fractionTicks_ + (static_cast<Wide>(1) << 63);
        std::uint64_t whole = 0;
        if (__builtin_mul_overflow(sample, wholeTicks_, &whole) ||
            __builtin_add_overflow(whole, static_cast<std::uint64_t>(fraction >> 64), &whole) ||
            whole >= 9'000'000'000'000'000'000ULL) {
            return std::nullopt;
        }
        return static_cast<bus::Tick>(whole);
    }
    double periodUs() const { return static_cast<double>(ticksPerSample_) / 1e6; }

private:
    long double ticksPerSample_;
    // The period in picoseconds as a whole part and a fraction in 64-bit fixed point: a time is
    // an integer multiply and a 128-bit one, exact to far below a picosecond.
    std::uint64_t wholeTicks_ = 0;
    std::uint64_t fractionTicks_ = 0;
};

// "vcd", "sr", "csv", "bin".
const char* formatKey(RecordingFormat format);

// The chosen channels' positions: by the given name (exactly, then in any case), else by the
// default name, else the first and second channel.
struct ChannelPair {
    std::size_t scl = 0;
    std::size_t sda = 1;
    bool named = false; // a channel was found by its name (asked for, or SCL or SDA)
};
ChannelPair chooseChannels(const std::vector<std::string>& names, const ChannelChoice& choice,
                           const std::string& file);
// The second half of the choice: where no channel was found by its name, the first two were
// read, and the busier of them is the clock (SCL changes twice a bit, SDA at most that often).
// True where the lines read as SCL and SDA are to be swapped.
bool swappedByActivity(bool named, std::size_t sclEdges, std::size_t sdaEdges);

// Where a reading's edges go: kept in the recording, or handed on a chunk at a time; and
// which part of the recording in time is read.
class EdgeFlow {
public:
    EdgeFlow(Recording& recording, const std::string& file, const ReadOptions& options);

    const std::string& file() const { return file_; }
    bool beforeWindow(bus::Tick at) const { return at < options_.window.from; }
    // True, and remembered, for an instant past the window: the reading ends there.
    bool pastWindow(bus::Tick at) {
        cut_ = cut_ || at > options_.window.to;
        return cut_;
    }
    // The most edges a line holds before room is made.
    std::size_t capacity() const { return capacity_; }
    // A line is full: the settled edges are handed on and dropped, or TooManyEdges.
    void makeRoom(bus::Tick at);
    // The reading stops at a fault: a stream is handed the edges before `settled`.
    void handOnBefore(bus::Tick settled);
    // The channels are chosen: tells the caller once.
    void start() {
        if (!started_) {
            started_ = true;
            begin();
        }
    }
    // Sets the recording's first and last instant: the window's where it cut the recording.
    void finish(bus::Tick begin, bus::Tick end);

private:
    void begin();

    Recording& recording_;
    bus::TwoWireCapture& capture_;
    const std::string& file_;
    const ReadOptions& options_;
    std::size_t capacity_;
    bool cut_ = false;
    bool started_ = false;
};

// Builds one line from levels in time order: the level at the first instant (or the last one
// before the window) is its initial level, several levels at one instant leave the last, and
// only changes make edges.
class LineWriter {
public:
    LineWriter(bus::Line& line, EdgeFlow& flow) : line_(line), flow_(flow) {}
    void set(bool level, bus::Tick at, bool atFirstInstant);
    // An edge read from a voltage, with its width; before the window it sets the initial level.
    void add(const bus::Edge& edge);
    std::size_t edges() const { return line_.edges.size(); }
    // Room for at most this many edges (and never more than the flow holds), taken once: pages
    // of a reservation are only used when written, and the edges are never copied while they grow.
    void reserve(std::size_t edges);

private:
    bus::Line& line_;
    EdgeFlow& flow_;
};

// Called for every change of a recording: kept where the reader's loop can inline it.
inline void LineWriter::set(bool level, bus::Tick at, bool atFirstInstant) {
    flow_.start();
    if (flow_.beforeWindow(at) || (atFirstInstant && line_.edges.empty())) {
        // The level the line (or its window) begins with: at its first instant the last one.
        line_.initial = level;
        return;
    }
    if (!line_.edges.empty() && line_.edges.back().begin == at) {
        line_.edges.pop_back();
    }
    const bool current = line_.edges.empty() ? line_.initial : line_.edges.back().level;
    if (current != level) {
        if (line_.edges.size() >= flow_.capacity()) {
            flow_.makeRoom(at);
        }
        line_.edges.push_back({at, 0, level});
    }
}

// A text input read a block at a time through a fixed buffer, reporting how far it has come
// against its size (0: unknown).
class InputBlocks {
public:
    InputBlocks(std::istream& in, const ReadProgress& progress, std::size_t size)
        : in_(in), progress_(progress), size_(size) {}

    // The next block replaces the last; false at the end. CaptureCancelled when told to stop.
    bool refill();
    const char* data() const { return buffer_.data(); }
    std::size_t size() const { return filled_; }
    // The bytes read so far, the current block's included.
    std::size_t consumed() const { return read_; }

private:
    std::istream& in_;
    const ReadProgress& progress_;
    std::size_t size_;
    std::array<char, 1 << 16> buffer_{};
    std::size_t filled_ = 0;
    std::size_t read_ = 0;
};

// A stream that first gives back the bytes already read from the start of another: a pipe is
// read once, its first bytes looked at to tell the format and then read again from here.
class PrefixedBuffer : public std::streambuf {
public:
    PrefixedBuffer(std::string prefix, std::istream& rest)
        : prefix_(std::move(prefix)), rest_(rest) {}

protected:
    int_type underflow() override {
        if (!prefixGiven_) {
            prefixGiven_ = true;
            if (!prefix_.empty()) {
                setg(prefix_.data(), prefix_.data(), prefix_.data() + prefix_.size());
                return traits_type::to_int_type(*gptr());
            }
        }
        rest_.read(block_.data(), static_cast<std::streamsize>(block_.size()));
        const std::streamsize n = rest_.gcount();
        if (n <= 0) {
            return traits_type::eof();
        }
        setg(block_.data(), block_.data(), block_.data() + n);
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string prefix_;
    std::istream& rest_;
    std::array<char, 1 << 16> block_{};
    bool prefixGiven_ = false;
};

// Exchanges the recording's SCL and SDA, lines and names.
void swapLines(Recording& r);

// Reads a VCD, a sigrok session (.sr) or a CSV export, told apart by their contents. When
// streamed, the recording returned holds the edges not yet handed on. Where no channel name
// tells SCL from SDA, the first two channels are read and the busier one is taken as SCL (a
// streamed reading leaves that to its caller).
Recording readRecordingFile(const std::string& path, const ChannelChoice& choice,
                            const ReadOptions& options = {});
// The files a recording named so is read from: a binary export's (its folder, or one of its
// files) are all the export's files, any other is the one file.
std::vector<std::string> recordingFiles(const std::string& path);
// The same from a stream read once, as it comes (a session in it taken whole); `size`, where
// known, tells the progress. Errors name the input `name`.
Recording readRecording(std::istream& in, const std::string& name, const ChannelChoice& choice,
                        const ReadOptions& options = {}, std::size_t size = 0);

} // namespace i2c::capture
