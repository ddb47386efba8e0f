// A recording read as the bus foundation reads any bus: the decoder's events, the transfers
// they make (from a START or repeated START to the next repeated START or STOP), the measured
// bit rate, the speed mode guessed from it or chosen, and the timing check against that mode.
#pragma once

#include "i2c/bus/decoder.h"
#include "i2c/bus/frame_table.h"
#include "i2c/bus/reserved_address.h"
#include "i2c/bus/speed_mode.h"
#include "i2c/bus/spike_filter.h"
#include "i2c/bus/timing_checker.h"
#include "i2c/bus/timing_texts.h"
#include "i2c/capture/recording.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace i2c::meres {

struct Transfer {
    bus::Tick start = 0, end = 0;
    int address = 0;
    Direction rw = Direction::Write;
    bool tenBit = false;
    bool addressed = false;        // false where no address byte followed the START
    std::vector<int> bytes;        // the data bytes
    std::vector<bool> acks;        // every acknowledge, the address's first: true for ACK
    std::size_t firstEvent = 0, endEvent = 0; // its events: [firstEvent, endEvent)
};

// The address the standard reserves that the transfer's first byte holds, if any.
std::optional<bus::ReservedAddress> reservedOf(const Transfer& t);

inline constexpr std::size_t maxListedSpikes = 1000;
// The rises and falls of lines read as voltages that an analysis keeps in its timing's edges.
inline constexpr std::size_t maxListedEdges = 2000;

struct CaptureAnalysis {
    capture::Recording recording;
    std::vector<bus::BusEvent> events;
    std::vector<Transfer> transfers;
    std::optional<double> bitRate;  // bit/s, the median SCL period while the bus is busy
    bus::SpeedMode mode = bus::SpeedMode::Sm;
    bool modeGuessed = true;
    // The sample it is judged at: the recording's own, or the finest step its changes show.
    bus::Tick samplePeriod = 0;
    bus::TimingReport timing;
    std::vector<bus::ElementSpan> spans; // SDA's protocol elements, for its colours; may be empty
    // Pulses shorter than the mode's tSP, which the devices' input filters do not see: listed
    // (the first maxListedSpikes) and counted, and left out of the decode and the check. On a
    // line read as a voltage a pulse is as wide as it is where it crosses the threshold its
    // level must not cross, and one that never reaches the far threshold is listed too.
    std::vector<bus::Spike> spikes;
    std::size_t spikeCount = 0;
    // The lines as the devices see them, where spikes were left out; empty otherwise.
    std::optional<bus::TwoWireCapture> filtered;
};

// The lines the analysis decoded and checked: the recording, less its spikes.
const bus::TwoWireCapture& decodedCapture(const CaptureAnalysis& a);

// Checks the analysis against another mode (or the guess): its spikes are found again with that
// mode's tSP, and the recording decoded again where they differ.
void checkAgain(CaptureAnalysis& a, std::optional<bus::SpeedMode> mode);

// `mode` empty: guessed from the bit rate (the slowest mode that admits it). `colours`: also
// the element spans, which only a picture needs.
// `keepGoing`, where given, is asked between the stages; false stops the analysis
// (capture::CaptureCancelled).
CaptureAnalysis analyse(capture::Recording recording, std::optional<bus::SpeedMode> mode, bool colours = false,
                        const std::function<bool()>& keepGoing = {});

// How a recording is checked: its sample period (or, where the file names none, the finest
// step its changes show) bounds what one sample can show; High-speed
// mode's limits are those of `cbPf` where given, of 100 pF otherwise; the supply is `vdd` where
// given, else, where a line was read as a voltage, the supply it was read at.
bus::CheckOptions recordingCheckOptions(const capture::Recording& recording, std::optional<double> cbPf = std::nullopt,
                                        std::optional<double> vdd = std::nullopt);

// The highest low level of a line read as a voltage, judged against VIL less the low-level
// noise margin (0,1 VDD); VOL(max) beside it holds at a sink current a recording cannot tell.
struct LowLevelCheck {
    bool scl = true;
    bus::LowPhaseLevel highest;
    double limit = 0;  // V
    double volMax = 0; // V
    bool ok() const { return highest.volts <= limit; }
};
std::vector<LowLevelCheck> lowLevelChecks(const capture::Recording& recording, bus::SpeedMode mode);

// The one pass over a recording's changes that the window and the command line share: the
// decoder's events, the transfers they make, the SCL periods the bit rate is measured from, and
// the timing checks of the given modes. It takes the recording a part at a time, so that a
// recording of any length is read in bounded memory.
class RecordingPass {
public:
    struct Sinks {
        // Once the channels are known, before any event (read by streamRecording).
        std::function<void(const capture::Recording&)> started;
        std::function<void(const bus::BusEvent&)> event;
        // A transfer as it ends, with its events and a part of the recording that holds them.
        std::function<void(const Transfer&, const std::vector<bus::BusEvent>&, const bus::TwoWireCapture&)> transfer;
        // The transfer sink reads the transfer's bits from the part it is given: streamRecording
        // keeps the open transfer's edges for it.
        bool bits = false;
    };
    RecordingPass(bool scl, bool sda, const std::vector<bus::SpeedMode>& checked, Sinks sinks,
                  const bus::CheckOptions& check = {});
    ~RecordingPass();

    // Every change of `part` from where the last call stopped up to (not including) `before`.
    void feed(const bus::TwoWireCapture& part, bus::Tick before);
    // The rest of the recording, and the transfer still open at its end.
    void finish(const bus::TwoWireCapture& rest);
    // Where the transfer still open began: its bits are read from there once it ends.
    std::optional<bus::Tick> openSince() const;
    // The median rise-to-rise period of SCL inside transfers, as bit/s.
    std::optional<double> bitRate() const;
    // The timing reports, in the order of the modes given.
    std::vector<bus::TimingReport> takeReports();

private:
    class State;
    std::unique_ptr<State> state_;
};

// A recording read a part at a time: the decoder's events and the transfers go to the sinks as
// they end (the transfers with their events and bits), and what is left is summed up here. The
// memory it takes does not grow with the recording's length.
struct StreamedRecording {
    capture::Recording recording; // its channels and names; its edges only the last part's
    std::optional<double> bitRate;
    bus::SpeedMode mode = bus::SpeedMode::Sm;
    bool modeGuessed = true;
    bus::TimingReport timing;
    std::vector<bus::Spike> spikes;
    std::size_t spikeCount = 0;
};
inline constexpr std::size_t defaultChunkEdges = std::size_t{1} << 13;
// The most changes a streamed reading takes without one transfer, per byte of its file: a text
// recording needs three bytes a change, a compressed session of real traffic far more than one.
inline constexpr std::size_t noTransferEdgesPerByte = 16;
StreamedRecording streamRecording(const std::string& path, const capture::ChannelChoice& choice,
                                  std::optional<bus::SpeedMode> mode, const RecordingPass::Sinks& sinks,
                                  const capture::TimeWindow& window = {},
                                  std::size_t chunkEdges = defaultChunkEdges,
                                  std::optional<double> cbPf = std::nullopt, std::optional<double> vdd = std::nullopt);

// The rows of one transfer's bit table, as values.
std::vector<bus::FrameRow> transferFrameRows(const CaptureAnalysis& a, std::size_t transfer);
// Those rows as the table writes them: "Nr.", "Idő (µs)", "Típus", "Ért.", heading row first.
std::vector<std::vector<std::string>> frameRowsTable(const std::vector<bus::FrameRow>& rows,
                                                     const bus::TimeCell& time, const RowCell& type);
// The bit table of one transfer, as frameRowsTable writes it.
std::vector<std::vector<std::string>> transferTable(const CaptureAnalysis& a, std::size_t transfer,
                                                    const bus::TimeCell& time, const RowCell& type);
// The same from a transfer's events and a part of the recording that holds them.
std::vector<std::vector<std::string>> transferRows(const std::vector<bus::BusEvent>& events,
                                                   const bus::TwoWireCapture& capture, const bus::TimeCell& time,
                                                   const RowCell& type);

} // namespace i2c::meres
