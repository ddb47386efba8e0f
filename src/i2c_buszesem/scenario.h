// The shared-bus scenarios: clock stretching, arbitration with clock synchronisation, the
// general call, the START byte, entering Hs-mode, clearing a stuck bus and the SMBus packet
// error code. Each runs its devices on one open-drain bus and reports what the lines say.
#pragma once

#include "i2c/bus/timing_texts.h"

#include "i2c/bit_rows.h"
#include "i2c/bus/decoder.h"
#include "i2c/bus/frame_table.h"
#include "i2c/bus/speed_mode.h"
#include "i2c/devices/device_layer.h"
#include "i2c/element_kind.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace i2c::buszesem {

enum class ScenarioKind { Stretch, Arbitration, GeneralCall, StartByte, HsEntry, BusClear, Pec, Eeprom };

inline constexpr std::array<ScenarioKind, 8> allScenarioKinds = {
    ScenarioKind::Stretch,  ScenarioKind::Arbitration, ScenarioKind::GeneralCall,
    ScenarioKind::StartByte, ScenarioKind::HsEntry,    ScenarioKind::BusClear,
    ScenarioKind::Pec,      ScenarioKind::Eeprom};

// "stretch", "arbitration", … (command line and JSON).
std::string_view scenarioKey(ScenarioKind kind);
std::optional<ScenarioKind> scenarioFromKey(std::string_view key);

struct ScenarioSettings {
    ScenarioKind kind = ScenarioKind::Stretch;
    int address = 0x50;              // 7-bit, 08h … 77h
    std::vector<int> data{0x12, 0x34}; // 1 … 4 bytes
    double rate = 100000;            // bit/s
    double stretchUs = 20;           // stretch: how much longer the slave holds SCL low
    int stretchAfter = 0;            // … after the acknowledge of this byte (0: the address)
    bool tenBit = false;             // arbitration: M1's address is 10-bit (000h … 3FFh)
    int address2 = 0x52;             // arbitration: the second master's slave; general call: S2
    bool tenBit2 = false;            // arbitration: M2's address is 10-bit
    std::vector<int> data2{0x56};
    double rate2 = 80000;
    int secondByte = 0x06;           // general call
    int masterCode = 1;              // hs-entry: XXX of 0000 1XXX
    double hsRate = 3400000;
    int stuckBits = 5;               // bus-clear: SCL pulses the slave still holds SDA low for
    // eeprom: the described part that is the slave (the front end finds it among the shipped
    // ones), and the word address the page write begins at and the random read reads from.
    std::optional<devices::Part> part;
    int wordAddress = 0x06;
};

// Settings whose ranges are right but which cannot run together.
enum class Contradiction { None, StretchBeyondData, SameTransfers, HsRateNotAbove };
Contradiction contradictionOf(const ScenarioSettings& s);

enum class Role { Master, Slave };

struct DeviceInfo {
    std::string name; // "M1", "M2", "S1", "S2"
    Role role = Role::Master;
};

// Which devices did something: bit i for device i.
using DeviceSet = std::uint32_t;

struct ScenarioEvent {
    bus::BusEvent event;
    DeviceSet by = 0;
};

struct ScenarioRow {
    bus::Tick at = 0;
    DeviceSet by = 0;
    BitRow row;
    ElementKind kind = ElementKind::Plain;
};

using bus::ElementSpan;

struct Arbitration {
    std::size_t winner = 0; // device index
    bus::Tick lostAt = 0;
    std::optional<std::size_t> row; // the deciding bit's row in the table
};

// What a run says of itself, a line at a time: a kind and its values; the words are the front
// end's.
enum class MemoSay {
    Opening,            // numbers: the scenario's kind, the mode
    StretchWrites,      // numbers: address, data bytes, rate
    NoStretch,          // numbers: the byte (0 = address); times: the master's low
    Stretched,          // numbers: the byte; times: from, to, the master's low, the low held
    StretchWaits,
    ArbitrationStart,   // numbers: address 1, rate 1, address 2, rate 2
    ClockSync,          // times: the longer low, the shorter high
    LostAt,             // numbers: the table row (from 1); times: when; names: loser, winner
    Won,                // names: winner
    NobodyLost,
    GeneralCallSends,   // numbers: the second byte
    BothAcknowledge,
    ResetAndLoad,       // 06h
    LoadWithoutReset,   // 04h
    HardwareCall,       // numbers: the sending master's address
    ReservedMasterAddress, // numbers: the sending master's address, one the standard reserves
    NotAllowedCode,     // 00h, which may not be the second byte
    MeaninglessCode,    // numbers: the second byte, a code the standard has not fixed
    StartByteSent,
    StartByteUnanswered,
    StartByteThen,      // numbers: address, data bytes
    MasterCodeSent,     // numbers: 1 from standard mode (0 from fast mode), rate, the code
    MasterCodeUnanswered,
    HsContinues,        // numbers: the Hs rate, address, 1 back to standard mode (0 to fast mode)
    BusStuck,           // numbers: the bits held
    BusPulses,
    BusStillStuck,
    BusFreed,           // numbers: the pulse after which SDA is high
    PecWrite,           // numbers: address, data bytes (the PEC follows them)
    PecValue,           // numbers: the address byte, the PEC
    PecMatches,
    PecDiffers,
    EveryByteAcknowledged,
    NotEveryByteAcknowledged,
    ReadBack,
    StepLimit,
    EepromWrites,       // numbers: address, word address, data bytes; names: the part
    EepromPolls,        // numbers: the polls refused; times: the write cycle's end
    EepromNoPart,       // names: the part asked for
    PartOperation,      // the part's operation (ScenarioRun::operations[numbers[0]])
};

struct MemoLine {
    MemoSay say;
    std::vector<long long> numbers = {};
    std::vector<bus::Tick> times = {};
    std::vector<std::string> names = {};
    friend bool operator==(const MemoLine&, const MemoLine&) = default;
};

struct ScenarioRun {
    ScenarioSettings settings;
    bus::SpeedMode mode = bus::SpeedMode::Sm;
    std::vector<DeviceInfo> devices;
    std::vector<bus::TwoWireCapture> drives; // per device, in the order of devices
    bus::TwoWireCapture lines;
    std::vector<ScenarioEvent> events;      // the decoder's reading of the lines
    std::vector<ScenarioRow> rows;
    std::vector<ElementSpan> elements;
    std::vector<MemoLine> memo;
    std::optional<Arbitration> arbitration;
    // eeprom: the part's operations as the device layer read them, and its memory after the run.
    std::vector<devices::Operation> operations;
    std::optional<devices::PartState> partState;
    std::optional<bus::Tick> writeCycleEnd; // as the part said after the page write
};

// Runs settings without a contradiction (the caller checks); ranges are taken as given.
ScenarioRun runScenario(const ScenarioSettings& settings);

// The bit table as the page shows it, heading row first: "Nr.", "Idő (µs)", "Küldő", "Típus",
// "Ért.".
std::vector<std::vector<std::string>> tableText(const ScenarioRun& run, const bus::TimeCell& time,
                                                const RowCell& type);

// "M1, M2", or "—" for nobody.
std::string devicesText(DeviceSet set, const std::vector<DeviceInfo>& devices);

} // namespace i2c::buszesem
