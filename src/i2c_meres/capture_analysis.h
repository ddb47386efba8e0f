// A recording read as the bus foundation reads any bus: the decoder's events, the transfers
// they make (from a START or repeated START to the next repeated START or STOP), the measured
// bit rate, the speed mode guessed from it or chosen, and the timing check against that mode.
#pragma once

#include "i2c/bus/decoder.h"
#include "i2c/bus/frame_table.h"
#include "i2c/bus/speed_mode.h"
#include "i2c/bus/timing_checker.h"
#include "i2c/capture/recording.h"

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

struct CaptureAnalysis {
    capture::Recording recording;
    std::vector<bus::BusEvent> events;
    std::vector<Transfer> transfers;
    std::optional<double> bitRate;  // bit/s, the median SCL period while the bus is busy
    bus::SpeedMode mode = bus::SpeedMode::Sm;
    bool modeGuessed = true;
    bus::TimingReport timing;
    std::vector<bus::ElementSpan> spans; // SDA's protocol elements, for its colours; may be empty
};

// `mode` empty: guessed from the bit rate (the slowest mode that admits it). `colours`: also
// the element spans, which only a picture needs.
CaptureAnalysis analyse(capture::Recording recording, std::optional<bus::SpeedMode> mode, bool colours = false);

// The bit table of one transfer: "Nr.", "Idő (µs)", "Típus", "Ért.", heading row first.
std::vector<std::vector<std::string>> transferTable(const CaptureAnalysis& a, std::size_t transfer);

// "12,5 µs: 50h W, 2 bájt, ACK ACK ACK" for the list of transfers.
std::string transferLine(const Transfer& t);

} // namespace i2c::meres
