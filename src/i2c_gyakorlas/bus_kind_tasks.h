// Two practice tasks on the bus itself. "Why this NACK?": a frame ending in a NACK on a bus whose
// devices the task names (an EEPROM with its write cycle, a plain Slave that takes a few bytes);
// the student tells the cause. "Clock stretching": a Slave holds SCL low after an acknowledge;
// the student measures how long and says after which byte. Each is keyed by the engine that
// draws it: the transaction engine and the device layer, the shared bus's stretching.
#pragma once

#include "i2c/bit_rows.h"
#include "i2c/bus/speed_mode.h"
#include "i2c_buszesem/scenario.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace i2c {
struct TransactionSettings;
}

namespace i2c::gyakorlas {

enum class Level : int;

// A whole number from lowest to highest, both included, from the task's own dice.
using Between = std::function<int(int lowest, int highest)>;

enum class NackCause {
    NoDevice,        // nobody has the address
    EightBitAddress, // a device's address byte (its address shifted, with R/W) given as its address
    Busy,            // the EEPROM, still in its write cycle, refuses its address
    DataRefused,     // the Slave refuses a data byte written to it
    MasterLast,      // the Master's NACK after the last byte it reads: the read's normal end
};
inline constexpr std::array<NackCause, 5> allNackCauses = {
    NackCause::NoDevice, NackCause::EightBitAddress, NackCause::Busy, NackCause::DataRefused,
    NackCause::MasterLast};

// "no-device", "8-bit-address", "busy", "data-refused", "master-last" (files, command line).
std::string_view nackCauseKey(NackCause cause);
std::optional<NackCause> nackCauseFromKey(std::string_view key);

struct NackCauseTask {
    // The bus: an EEPROM (256 bytes, pages of 8, its write cycle) and a plain Slave that refuses
    // the byte after the ones it takes.
    int eepromAddress = 0x50;
    double writeCycleMs = 5;
    int slaveAddress = 0x48;
    int slaveTakes = 2;
    // The last write to the EEPROM ended (its STOP) this long before the frame's START.
    double sinceWriteUs = 10000;
    // The frame the Master starts: its address, direction and bytes (those it writes, or those
    // the Slave sends it); acknowledges as the bus gave them, the last a NACK.
    int address = 0x48;
    Direction rw = Direction::Write;
    std::vector<int> data;
    std::vector<bool> acks;
    // The answer.
    NackCause cause = NackCause::NoDevice;

    friend bool operator==(const NackCauseTask&, const NackCauseTask&) = default;
};

// The acknowledges and the cause, as the transaction engine (the plain Slave) and the device
// layer (the EEPROM's write cycle) give them for the task's bus and frame.
NackCauseTask answeredNackCause(NackCauseTask given);
NackCauseTask nackCauseTask(const Between& between, Level level);
// The frame as the transaction engine runs and draws it (the EEPROM's acknowledge of its
// address, which the engine's plain Slave does not model, is the device layer's).
TransactionSettings nackCauseSettings(const NackCauseTask& task);
// Whether the EEPROM acknowledges its address at the frame's START, as the device layer says
// after the last write.
bool eepromAnswers(const NackCauseTask& task);

struct ClockStretchTask {
    int address = 0x50;
    std::vector<int> data; // written
    int rate = 100000;     // bit/s
    double extraUs = 20;   // how much longer than the Master's own low the Slave holds SCL
    int afterByte = 0;     // after the acknowledge of this byte (0: the address)
    // The answer, as the shared bus ran it: SCL held low from … to (µs), and the Master's low.
    double fromUs = 0;
    double toUs = 0;
    double masterLowUs = 0;

    double heldUs() const { return toUs - fromUs; }
    friend bool operator==(const ClockStretchTask&, const ClockStretchTask&) = default;
};

buszesem::ScenarioSettings clockStretchSettings(const ClockStretchTask& task);
ClockStretchTask answeredClockStretch(ClockStretchTask given);
ClockStretchTask clockStretchTask(const Between& between, Level level);
// How far a measured stretch may lie from the right one: a quarter of a bit period, or 2 % of
// the stretch where that is more.
double stretchToleranceUs(const ClockStretchTask& task);

} // namespace i2c::gyakorlas
