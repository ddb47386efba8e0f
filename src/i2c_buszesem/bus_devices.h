// The devices of a shared bus as small state machines: a master that paces SCL, waits while
// SCL is held low, and drops out when it sends 1 and reads 0; a slave that acknowledges its
// address, can hold SCL low, or can still hold SDA low from an interrupted transfer.
#pragma once

#include "i2c/bus/clock_plan.h"
#include "i2c/bus/open_drain_bus.h"
#include "i2c/devices/simulated_part.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace i2c::buszesem {

using bus::Drive;
using bus::Tick;

inline constexpr Tick never = std::numeric_limits<Tick>::max();

struct Lines {
    bool scl = true;
    bool sda = true;
    friend bool operator==(const Lines&, const Lines&) = default;
};

enum class StepKind {
    Bit,            // one clocked bit
    RepeatedStart,  // SDA released while SCL is low, then pulled low while SCL is high
    Stop,           // SDA low while SCL is low, then released while SCL is high
    ClearPulse,     // an SCL pulse with SDA released, to free a slave that holds SDA; SDA is
                    // looked at in the low phase before it
};

// The most clock pulses a bus clear gives: a slave releases SDA within nine.
inline constexpr int maxClearPulses = 9;

struct MasterStep {
    StepKind kind = StepKind::Bit;
    bool value = true;       // the level sent (true: released)
    bool sends = true;       // false where the master listens (the slave's acknowledge)
    bool stopOnNack = true;  // a NACK heard here ends the transfer with STOP
    bool pollOnNack = false; // an address refused here is asked again (acknowledge polling)
    int bitOfByte = 0;       // 1 … 9 within its byte (9: the acknowledge)
    std::size_t plan = 0;    // the clock plan of this step and those after it
};

// The steps of one byte with its acknowledge bit, which the master listens to.
void appendByte(std::vector<MasterStep>& program, int byte, std::size_t plan, bool stopOnNack = true);
// The steps of one byte the master reads: it listens to eight bits and acknowledges, or (last)
// ends the read with its NACK.
void appendReadByte(std::vector<MasterStep>& program, bool last, std::size_t plan);
// The address of a transfer with its R/W bit: one byte for a 7-bit address; for a 10-bit one
// the header 11110xx W and the second address byte, and for a read then a repeated START and
// the header again with R.
void appendAddress(std::vector<MasterStep>& program, int address, bool tenBit, Direction rw, std::size_t plan);
// The bytes the address above puts on the bus, in order (without the repeated START).
std::vector<int> addressBytes(int address, bool tenBit, Direction rw);
// The most times a master asks again for an address refused in acknowledge polling.
inline constexpr int maxPolls = 1000; // a 5 ms write cycle at 1 Mbit/s takes some 450
void appendStep(std::vector<MasterStep>& program, StepKind kind, std::size_t plan);

class Master {
public:
    Master(std::vector<bus::ClockPlan> plans, std::vector<MasterStep> program, Tick startAt);

    Tick wake() const { return wake_; }
    Drive drive() const { return drive_; }
    // Whether this master is sending the bit now on the bus.
    bool sending() const;
    void onWake(Tick at);
    void onLines(Tick at, Lines before, Lines now);

    std::optional<Tick> lostAt() const { return lostAt_; }
    bool done() const { return phase_ == Phase::Done; }
    int clearPulses() const { return pulses_; }
    int polls() const { return polls_; }
    bool clearFailed() const { return clearFailed_; }

private:
    enum class Phase { Idle, StartSetup, StartHold, LowSetData, LowRelease, WaitHigh, High, StopSetup, Done, Off, LastLow };

    const bus::ClockPlan& plan() const { return plans_[planIndex_]; }
    const MasterStep& step() const { return program_[current_]; }
    void enterLow(Tick at);
    void enterHigh(Tick at, Lines now);
    // Before a bus clear's next pulse: SDA released ends it with STOP, still low after nine
    // pulses gives up. False where the pulse is to be given.
    bool clearDecided(Tick at);
    void release(Phase phase);

    std::vector<bus::ClockPlan> plans_;
    std::vector<MasterStep> program_;
    Phase phase_ = Phase::Idle;
    std::size_t current_ = 0;
    std::size_t planIndex_ = 0;
    bool clocked_ = false; // the current step has had its high phase
    Drive drive_;
    Tick wake_;
    Tick lowBegin_ = 0;
    bool lost_ = false;
    std::optional<Tick> lostAt_;
    int pulses_ = 0;
    int polls_ = 0;
    bool clearFailed_ = false;
    bool sdaHigh_ = true; // the SDA line as last seen
};

struct SlaveConfig {
    int address = 0x50;            // 7-bit; it answers writes to it
    bool tenBit = false;           // the address is 10-bit: it answers its header and second
                                   // byte, and a read's header after a repeated START
    std::vector<int> answer;       // the bytes a read from it is given (then FFh)
    bool generalCall = false;      // it also answers address 0 with W
    int stretchAfter = -1;         // holds SCL low after the acknowledge of this byte (0: the address)
    Tick stretchHold = 0;          // … for the bus's low time and this much longer
    Tick nominalLow = 0;
    int stuckBits = 0;             // holds SDA low from the start for this many SCL pulses
    Tick hold = 0;                 // SDA changes this long after SCL has fallen
    // A described part answers in its place: its own address, its ACKs, the bytes it is read,
    // each transfer handed to it whole when it ends (the device layer's rules, never a copy).
    std::optional<devices::PartState> part;
};

class Slave {
public:
    explicit Slave(const SlaveConfig& config);

    Tick wake() const { return std::min(sdaAt_, sclAt_); }
    Drive drive() const { return drive_; }
    bool sending() const { return !drive_.sda; }
    void onWake(Tick at);
    void onLines(Tick at, Lines before, Lines now);

    // Every byte written to it (after its address), by transfer.
    const std::vector<std::vector<int>>& received() const { return received_; }
    std::optional<Tick> stretchedFrom() const { return stretchedFrom_; }
    std::optional<Tick> stretchedTo() const { return stretchedTo_; }
    // A described part's operations, and where its transfers left it.
    const std::vector<devices::Operation>& operations() const { return operations_; }
    std::optional<devices::PartState> partState() const;
    // When the part's last write cycle ended (or ends), as it said after the write.
    std::optional<Tick> writeCycleEnd() const { return cycleEnd_; }
    // What the part still tells once the bus is quiet (its last operation).
    void finish();

private:
    enum class State { Idle, Address, Data, Read, Ignore, Stuck };

    void sampled(bool sda);
    bool plainAddressAcknowledged(); // the address byte just read, by a slave with no part
    void fell(Tick at);
    bool partAcknowledges() const;
    void sendBit(Tick at);
    void handOver(Tick at, bool stopped); // the transfer under way, to the part

    SlaveConfig c_;
    State state_ = State::Idle;
    Drive drive_;
    int bits_ = 0;
    int byte_ = 0;
    int byteIndex_ = 0; // 0: the address byte
    bool ackDue_ = false;
    bool acking_ = false;
    bool generalCallNow_ = false;
    bool addressGoesOn_ = false;  // a 10-bit header W was acknowledged: its second byte follows
    bool readNext_ = false;       // the address acknowledged asks for a read
    bool tenBitChosen_ = false;   // its whole 10-bit address was written since the last STOP
    int stuckLeft_ = 0;
    bool stuckPulsed_ = false; // SCL has risen since the last bit it held
    Tick sdaAt_ = never;
    bool sdaLevel_ = true;
    Tick sclAt_ = never;
    std::optional<Tick> stretchedFrom_, stretchedTo_;
    std::vector<std::vector<int>> received_;
    // With a part: it, the transfer under way, and the bytes it is read.
    std::optional<devices::SimulatedPart> part_;
    std::optional<devices::BusTransfer> under_;
    std::vector<int> answer_;
    std::size_t readCount_ = 0;
    bool startedRepeated_ = false;
    bool masterAcked_ = false;
    std::optional<Tick> cycleEnd_;
    static constexpr std::size_t maxAnswer = 64; // the most bytes one read takes from a part
    std::vector<devices::Operation> operations_;
};

// Whether a slave that answers the general call takes its second byte: 06h (reset and take
// the programmable address), 04h (take the programmable address) and any byte ending in 1
// (a hardware general call, which carries the master's own address). Others are ignored.
bool generalCallTakes(int secondByte);

} // namespace i2c::buszesem
