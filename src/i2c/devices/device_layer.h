// The device layer: the decoded transfers of a recording read as the operations of the parts on
// the bus (an EEPROM's page write, a sensor's register read, an SMBus block read), each part
// keeping its own state: the word-address counter or register pointer, its memory or registers
// as far as the traffic shows them, and whether a write cycle keeps it busy.
#pragma once

#include "i2c/bit_rows.h"
#include "i2c/bus/bus_time.h"
#include "i2c/devices/part.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace i2c::devices {

// One transfer as the decoder read it: from a START or repeated START to the next repeated
// START or STOP.
struct BusTransfer {
    bus::Tick start = 0, end = 0;
    int address = 0;
    Direction rw = Direction::Write;
    bool tenBit = false;
    bool addressed = false;
    std::vector<int> bytes;  // the data bytes
    std::vector<bool> acks;  // the address's first: true for ACK
    bool repeatedStart = false; // it began with a repeated START
    bool stopped = false;       // a STOP ended it
    bus::Tick longestSclLow = 0; // the longest time SCL stayed low inside it (SMBus's tTIMEOUT)
};

// SMBus: a device may give up a transfer whose clock stays low 25 ms (tTIMEOUT, min), and must by
// 35 ms (max).
inline constexpr bus::Tick smbusTimeoutMin = 25 * 1000 * bus::ticksPerUs;

enum class OperationKind {
    ByteWrite, PageWrite, CurrentAddressRead, RandomRead, SequentialRandomRead, SequentialCurrentAddressRead, AckPolling,
    RegisterWrite, RegisterRead, PortWrite, PortRead, Command, Edid,
    QuickCommand, SendByte, ReceiveByte, WriteByte, ReadByte, WriteWord, ReadWord, BlockWrite, BlockRead, ProcessCall,
    BlockProcessCall,
    Unfit, // the transfers fit no operation of the part: its first warning says why
};

// "page-write"; none for Unfit.
const char* operationKey(OperationKind kind);
// The kind of a key operationKey gives.
std::optional<OperationKind> operationFromKey(std::string_view key);

enum class WarningSay {
    PageWrapped,        // values: the page's first and last address
    PageOverrun,        // values: bytes sent, page size
    ReadWrapped,        // values: the memory's last address
    WriteProtected,     // values: the first and last protected address
    WordAddressLength,  // values: bytes the part takes, bytes given
    WordAddressOnly,    // values: the word address
    NoAnswer,           // the part did not acknowledge its address
    StopBeforeRead,     // a STOP, not a repeated START, between the address write and the read
    DataNacked,         // values: the byte's number (from 1)
    ReadOnlyRegister,   // name: the register
    UnknownRegister,    // values: the pointer
    UnknownCommand,     // values: the code
    PecWrong,           // values: the PEC expected, the one sent
    PecMissing,
    ChecksumWrong,      // values: the checksum expected, the one stored
    EdidHeaderWrong,
    BlockCountWrong,    // values: the count, the bytes that followed
    NoVoutMode,         // a LINEAR16 value before VOUT_MODE was seen
    AddressOnly,        // an address with no data, where the part takes some
    ClockLowTimeout,    // values: how long SCL stayed low, in µs
};

struct Warning {
    WarningSay say = WarningSay::NoAnswer;
    std::vector<long long> values;
    std::string name;
    friend bool operator==(const Warning&, const Warning&) = default;
};

using FieldValue = std::variant<long long, double, std::string>;
using Fields = std::vector<std::pair<std::string, FieldValue>>;

struct Operation {
    bus::Tick t = 0, end = 0;
    std::string device;
    int address = 0;
    OperationKind kind = OperationKind::Unfit;
    std::optional<int> wordAddress;
    std::optional<std::string> registerName;
    std::optional<int> registerAddress;
    std::vector<int> bytes; // an EEPROM's data bytes, without the word address
    Fields fields;
    std::vector<Warning> warnings;
    std::size_t firstTransfer = 0, transferCount = 1; // the transfers it was read from

    friend bool operator==(const Operation&, const Operation&) = default;
};

// A part chosen for an address (its pins as that address has them).
struct ChosenPart {
    Part part;
    int address = 0;
};

// What a part holds after the transfers: -1 where the traffic never showed a byte.
struct PartState {
    ChosenPart chosen;
    std::vector<int> memory;   // an EEPROM's bytes, or the registers' (Part::cellOf)
    std::vector<bool> changed; // written during the recording
    std::optional<int> counter; // word-address counter or register pointer
    int segment = 0;            // the segment pointer's value, 0 from each STOP
    std::optional<bus::Tick> busyUntil;
};

// Streaming: hand it the transfers in order; it answers the operations that ended.
class DeviceLayer {
public:
    explicit DeviceLayer(std::vector<ChosenPart> parts);
    ~DeviceLayer();
    DeviceLayer(DeviceLayer&&) noexcept;
    DeviceLayer& operator=(DeviceLayer&&) noexcept;

    std::vector<Operation> feed(const BusTransfer& transfer);
    std::vector<Operation> finish();
    std::vector<PartState> states() const;
    // Sets what a part holds before any transfer (a simulation's starting memory or a sensor's
    // reading), not as written: Part::cellOf says where a register's byte is kept.
    void preset(std::size_t part, int cell, int byte);
    // Takes up a part where an earlier run left it: its memory and counter (not its write cycle,
    // whose time was another run's, nor what that run wrote).
    void restore(std::size_t part, const PartState& from);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

std::vector<Operation> decodeOperations(const std::vector<BusTransfer>& transfers, const std::vector<ChosenPart>& parts);

// The part as a simulated Slave answers from its state, by the same rules the layer reads a
// recording with: whether it acknowledges its address at `at` (not in its write cycle), and the
// bytes it sends for a read of `count` from its counter or pointer (FFh where nothing is known).
bool acknowledges(const PartState& s, bus::Tick at);
std::vector<int> answerOf(const PartState& s, std::size_t count);

// The field's value, and the fields a part's register gives for its bytes.
Fields registerFields(const Register& r, long long raw);
// PMBus LINEAR11 of a word; LINEAR16 of a mantissa under VOUT_MODE.
double linear11(int word);
std::optional<double> linear16(int mantissa, int voutMode);

// The transfers `chooseParts` judges by: those of each address, the first `perAddress` of them,
// so that a recording of any length is judged in bounded memory.
class TrafficSample {
public:
    explicit TrafficSample(std::size_t perAddress = 256) : perAddress_(perAddress) {}
    void add(const BusTransfer& t);
    const std::vector<BusTransfer>& transfers() const { return transfers_; }

private:
    std::size_t perAddress_;
    std::vector<std::size_t> counts_ = std::vector<std::size_t>(1024, 0);
    std::vector<BusTransfer> transfers_;
};

// The parts found from the addresses and the traffic: the candidates of an address that
// acknowledged are the parts that can have it; those whose operations the traffic fits (no
// transfer the part would not take, no register or command it does not have) remain, and where
// one remains it is chosen; where several do, they are listed and none is chosen.
struct AutoReason {
    int address = 0;
    std::vector<std::string> candidates; // every part that can have the address
    std::vector<std::string> fitting;    // those the traffic fits
    std::optional<std::string> chosen;
};
struct AutoChoice {
    std::vector<ChosenPart> parts;
    std::vector<AutoReason> reasons;
};
AutoChoice chooseParts(const std::vector<BusTransfer>& sample, const std::vector<Part>& catalogue);

} // namespace i2c::devices
