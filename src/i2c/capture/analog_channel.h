// What every reader of voltages shares: a channel's samples, handed a block at a time by its
// source (which may be asked twice: once for VDD where none is given, once for the levels),
// read through the receivers' hysteresis into one line of the edge model; and that line's
// edges put into a recording in time order beside a line read at two levels.
#pragma once

#include "i2c/bus/analog_line.h"
#include "i2c/capture/recording.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace i2c::capture {

using SampleBlock = std::function<void(std::span<const float>)>;
// Hands every sample of the channel, in order, to the block sink.
using SampleSource = std::function<void(const SampleBlock&)>;

struct AnalogChannel {
    bus::Line line;
    AnalogLineRead read;
    bus::Tick end = 0; // the time after the last sample
};

// The channel `name` read from its source: VDD as given, else from the settled high level
// (NoSupplyLevel where it shows none); more than `edgeLimit` edges are TooManyEdges. Its voltage
// is kept for drawing in at most `voltageValues` values (0: not kept).
AnalogChannel readAnalogChannel(const SampleSource& source, const bus::SampleTimes& times,
                                std::optional<double> vdd, const std::string& name,
                                const std::string& file, std::size_t edgeLimit,
                                std::size_t voltageValues = 0);

// A stretch of samples at one rate: a channel recorded with gaps is several, in time order, each
// beginning at or after the time the one before it ended.
struct Waveform {
    SampleSource source;
    bus::SampleTimes times;
};

// The channel read from its waveforms with one VDD (given, else taken from all of them): a gap
// keeps the level the waveform before it ended at, and a waveform that begins at the other
// level changes there. The voltage is kept for drawing (see readAnalogChannel) where the channel
// is one waveform.
AnalogChannel readAnalogWaveforms(const std::vector<Waveform>& waveforms,
                                  std::optional<double> vdd, const std::string& name,
                                  const std::string& file, std::size_t edgeLimit,
                                  std::size_t voltageValues = 0);

// Little-endian float32 samples from bytes that come in pieces of any size.
class Float32Samples {
public:
    // Hands the whole samples of `bytes` (and one begun in the last piece) to `sink`.
    void bytes(const unsigned char* data, std::size_t size, const SampleBlock& sink);
    // Bytes of a sample left over at the end.
    bool partial() const { return partialBytes_ > 0; }

private:
    std::vector<float> block_;
    unsigned char partial_[4] = {};
    unsigned partialBytes_ = 0;
};

// A line's edges read from a voltage, put into the recording as the reading of the other line
// comes to their time.
class AnalogReplay {
public:
    AnalogReplay(const bus::Line& line, LineWriter& writer) : line_(line), writer_(writer) {}
    // Every edge whose change lies at or before `at`; false once one lies past the window.
    bool upTo(bus::Tick at, EdgeFlow& flow);
    // The change of the next edge not yet put in; empty after the last.
    std::optional<bus::Tick> nextAt() const {
        return next_ < line_.edges.size() ? std::optional<bus::Tick>(line_.edges[next_].at())
                                          : std::nullopt;
    }

private:
    const bus::Line& line_;
    LineWriter& writer_;
    std::size_t next_ = 0;
};

// Both lines recorded as voltages: their edges put in in time order.
void replayBoth(AnalogReplay& scl, AnalogReplay& sda, EdgeFlow& flow);

// Puts both lines (each read from its voltage or at two levels) into the recording through the reading's flow (its window, its stream), in
// time order, and sets its first and last instant.
void replayLines(Recording& r, const bus::Line& scl, const bus::Line& sda, const std::string& file,
                 const ReadOptions& options, bus::Tick begin, bus::Tick end);

// A reading's progress over its passes (a voltage is read twice where VDD is taken from it):
// each pass a share of the whole, in turn.
class PassProgress {
public:
    PassProgress(const ReadProgress& progress, int passes)
        : progress_(progress), passes_(std::max(passes, 1)) {}
    // This far through the current pass; CaptureCancelled when told to stop.
    void operator()(double fraction) const {
        const double whole = (done_ + std::clamp(fraction, 0.0, 1.0)) / passes_;
        if (progress_ && !progress_(std::min(1.0, whole))) {
            throw CaptureCancelled();
        }
    }
    void passDone() { ++done_; }

private:
    const ReadProgress& progress_;
    int passes_;
    int done_ = 0;
};

} // namespace i2c::capture
