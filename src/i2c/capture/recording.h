// What every recording reader shares: the recording as the two-wire edge model, the choice of
// its SCL and SDA channels, the limits that keep a hostile file from taking the machine, and
// one entry point that tells the formats apart.
#pragma once

#include "i2c/bus/edge_model.h"

#include <algorithm>
#include <cstddef>
#include <array>
#include <functional>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace i2c::capture {

// A recording that cannot be read: the message names the file and, where it helps, the place.
class CaptureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

enum class RecordingFormat { Vcd, Sr, Csv };

struct Recording {
    bus::TwoWireCapture capture;
    RecordingFormat format = RecordingFormat::Vcd;
    std::vector<std::string> channels; // every one-bit channel, in the file's order
    std::string sclName, sdaName;
    double samplePeriodUs = 0;         // the sample period or timescale; 0 where there is none
};

// Reports how far the reading has come (0 … 1); returning false stops it (CaptureCancelled).
using ReadProgress = std::function<bool(double)>;

// Changes of one line; 16 bytes each, so that both lines of a recording stay under 320 MB.
inline constexpr std::size_t maxEdges = 10'000'000;

// "vcd", "sr", "csv".
const char* formatKey(RecordingFormat format);

// The chosen channels' positions: by the given name (exactly, then in any case), else by the
// default name, else the first and second channel.
struct ChannelPair {
    std::size_t scl = 0;
    std::size_t sda = 1;
};
ChannelPair chooseChannels(const std::vector<std::string>& names, const ChannelChoice& choice,
                           const std::string& file);

// Builds one line from levels in time order: the level at the first instant is its initial
// level, several levels at one instant leave the last, and only changes make edges.
class LineWriter {
public:
    LineWriter(bus::Line& line, const std::string& file) : line_(line), file_(file) {}
    void set(bool level, bus::Tick at, bool atFirstInstant);
    std::size_t edges() const { return line_.edges.size(); }
    // Room for at most this many edges (and never more than the limit), taken once: pages of a
    // reservation are only used when written, and the edges are never copied while they grow.
    void reserve(std::size_t edges);

private:
    bus::Line& line_;
    const std::string& file_;
    bool known_ = false;
};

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

private:
    std::istream& in_;
    const ReadProgress& progress_;
    std::size_t size_;
    std::array<char, 1 << 16> buffer_{};
    std::size_t filled_ = 0;
    std::size_t read_ = 0;
};

// Reads a VCD, a sigrok session (.sr) or a CSV export, told apart by their contents.
Recording readRecordingFile(const std::string& path, const ChannelChoice& choice,
                            const ReadProgress& progress = {});

} // namespace i2c::capture
