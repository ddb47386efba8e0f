// Practice tasks: each made from a seed (the same seed gives the same task everywhere), with the
// answer the program's own engines give, and a grader that says what was right and what was
// not. A task is a value: the page, the worksheet and the command line share it.
#pragma once

#include "i2c/bit_rows.h"
#include "i2c/chart/chart_model.h"
#include "i2c/bus/speed_mode.h"
#include "i2c_advetszim/transaction.h"
#include "i2c_buszesem/scenario.h"
#include "i2c_gyakorlas/bus_kind_tasks.h"
#include "i2c_gyakorlas/recording_origin.h"
#include "i2c_gyakorlas/part_task.h"
#include "i2c_gyakorlas/timing_task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace i2c::gyakorlas {

enum class TaskKind {
    FrameBits,
    ReadFrame,
    TransactionVerdict,
    PullUp,
    Arbitration,
    Pec,
    TimingViolation,
    RiseTime,
    NackCause,
    ClockStretch,
    RegisterRead,
    Eeprom,
    Register,
    Recording // made from a teacher's recording (recording_task.h), so in no list of kinds
};
inline constexpr TaskKind allTaskKinds[] = {
    TaskKind::FrameBits,    TaskKind::ReadFrame,       TaskKind::TransactionVerdict,
    TaskKind::PullUp,       TaskKind::TimingViolation, TaskKind::Arbitration,
    TaskKind::Pec,          TaskKind::RiseTime,        TaskKind::NackCause,
    TaskKind::ClockStretch, TaskKind::RegisterRead,    TaskKind::Eeprom,
    TaskKind::Register};

enum class Level : int { Easy, Medium, Hard };
inline constexpr Level allLevels[] = {Level::Easy, Level::Medium, Level::Hard};

// "frame-bits", "read-frame", "transaction-verdict", "pull-up", "arbitration", "pec"; "easy",
// "medium", "hard" (command line and files).
std::string_view kindKey(TaskKind kind);
std::optional<TaskKind> kindFromKey(std::string_view key);
std::string_view levelKey(Level level);
std::optional<Level> levelFromKey(std::string_view key);

// One frame on the bus: its address, the bytes that follow and every acknowledge in order, one
// for each byte on the bus (for a 10-bit read: header W, the second address byte, header R
// after the repeated START, then the data). A NACK is only ever the last.
struct Frame {
    int address = 0x50;
    bool tenBit = false;
    Direction rw = Direction::Write;
    std::vector<int> data;
    std::vector<bool> acks; // true: ACK

    friend bool operator==(const Frame&, const Frame&) = default;
};

// frame-bits: SDA for each byte on the bus, its 8 bits MSB first, then its acknowledge
// ('0' ACK, '1' NACK); START, repeated START and STOP are no bits. read-frame: the frame itself.
struct FrameTask {
    Frame frame;
    std::string sda;

    friend bool operator==(const FrameTask&, const FrameTask&) = default;
};

// transaction-verdict: the Master's and the Slave's settings, and what the run says.
struct VerdictTask {
    int masterAddress = 8;
    int slaveAddress = 8;
    bool tenBit = false;  // both address in 10 bits
    bool send = true;     // the Master writes
    bool receive = false; // the Master reads (after writing, where it does both)
    int masterLength = 1;
    int masterReadCount = 1;
    int slaveLength = 1;
    std::optional<int> slaveNackAfter; // bytes received before the Slave refuses
    // The answer.
    bool ok = true;
    int slaveReceived = 0;
    int masterReceived = 0;

    friend bool operator==(const VerdictTask&, const VerdictTask&) = default;
};

struct PullUpTask {
    bus::SpeedMode mode = bus::SpeedMode::Fm;
    double vdd = 3.3;
    double cbPf = 200;
    double iolMa = 3;
    // The answer: no margin for part tolerance here.
    double rpMinOhm = 0;
    double rpMaxOhm = 0;
    std::vector<double> e12;

    friend bool operator==(const PullUpTask&, const PullUpTask&) = default;
};

// rise-time: a chosen pull-up on a bus of Cb; the student works out tr and whether the mode
// holds it.
struct RiseTimeTask {
    bus::SpeedMode mode = bus::SpeedMode::Fm;
    double vdd = 3.3;
    double cbPf = 200;
    double rpOhm = 2200;
    // The answer, as the pull-up sizing gives it.
    double trNs = 0;
    double trMaxNs = 0;
    bool holds = true; // the rise is within the mode's tr(max)

    friend bool operator==(const RiseTimeTask&, const RiseTimeTask&) = default;
};

struct ArbitrationTask {
    int address1 = 0x50;
    std::vector<int> data1;
    int address2 = 0x52;
    std::vector<int> data2;
    // The answer: none when the two messages are the same.
    std::optional<int> winner; // 1 or 2
    std::optional<int>
        lostAtClock; // SCL clocks from 1 at the first address bit, acknowledges counted

    friend bool operator==(const ArbitrationTask&, const ArbitrationTask&) = default;
};

struct PecTask {
    int address = 0x50;
    Direction rw = Direction::Write;
    std::vector<int> data;
    int pec = 0; // the answer

    friend bool operator==(const PecTask&, const PecTask&) = default;
};

struct Task {
    TaskKind kind = TaskKind::FrameBits;
    std::uint32_t seed = 0;
    Level level = Level::Easy;
    std::variant<FrameTask, VerdictTask, PullUpTask, ArbitrationTask, PecTask, TimingTask,
                 RiseTimeTask, NackCauseTask, ClockStretchTask, RegisterReadTask, EepromTask,
                 RegisterTask>
        given;
    // A recording's task: its given is the decoded transfer (a FrameTask) or the checker's fault
    // (a TimingTask), answered as reading a frame or finding a timing fault.
    std::optional<RecordingOrigin> recording = std::nullopt;

    friend bool operator==(const Task&, const Task&) = default;
};

// The same seed, kind and level give the same task on every machine.
Task makeTask(TaskKind kind, std::uint32_t seed, Level level);

// The dice a kind's task is made with: a whole number from lowest to highest, the same for the
// same seed, kind and level on every machine.
Between taskDice(std::uint32_t seed, TaskKind kind, Level level);

// A task of a mixed series: its kind follows from the seed, so that any as many seeds in a row
// as there are kinds give every kind.
TaskKind mixedKind(std::uint32_t seed);

// What a student answers, each kind its own; a field left out is not answered. `unreadable`
// holds what was written but could not be understood (the text as given): such an answer
// scores nothing and is told so, rather than graded wrong.
struct FrameBitsAnswer {
    std::string sda;
    std::vector<std::string> unreadable = {};
};
struct ReadFrameAnswer {
    std::optional<int> address;
    std::optional<Direction> rw;
    std::vector<int> data;
    std::vector<bool> acks;
    std::vector<std::string> unreadable = {};
};
struct VerdictAnswer {
    std::optional<bool> ok;
    std::optional<int> slaveReceived;
    std::optional<int> masterReceived;
    std::vector<std::string> unreadable = {};
};
struct PullUpAnswer {
    std::optional<double> rpMinOhm;
    std::optional<double> rpMaxOhm;
    std::vector<double> e12; // empty: "nincs megfelelő"
    std::vector<std::string> unreadable = {};
};
struct ArbitrationAnswer {
    std::optional<int> winner; // 1 or 2; none: nobody loses
    std::optional<int> lostAtClock;
    std::vector<std::string> unreadable = {};
};
struct PecAnswer {
    std::optional<int> pec;
    std::vector<std::string> unreadable = {};
};
struct TimingAnswer {
    std::optional<bus::Parameter> parameter;
    std::optional<double> atUs; // where the student shows it on the chart
    std::vector<std::string> unreadable = {};
};
struct RiseTimeAnswer {
    std::optional<double> trNs;
    std::optional<bool> holds;
    std::vector<std::string> unreadable = {};
};
struct NackCauseAnswer {
    std::optional<NackCause> cause;
    std::vector<std::string> unreadable = {};
};
struct ClockStretchAnswer {
    std::optional<double> heldUs; // how long SCL is held low
    std::optional<int> afterByte; // after which byte's acknowledge (0: the address)
    std::vector<std::string> unreadable = {};
};
using Answer =
    std::variant<FrameBitsAnswer, ReadFrameAnswer, VerdictAnswer, PullUpAnswer, ArbitrationAnswer,
                 PecAnswer, TimingAnswer, RiseTimeAnswer, NackCauseAnswer, ClockStretchAnswer,
                 RegisterReadAnswer, EepromAnswer, RegisterAnswer>;

// What the grader says, a line at a time; the words are the front end's.
enum class FeedbackSay {
    AllRight,
    WrongBits,      // numbers: how many bits are wrong, the first wrong bit (from 1)
    BitCount,       // numbers: bits given, bits on the bus
    ByteOnBus,      // numbers: the byte's place (from 1), the right value, its acknowledge (1: ACK)
    WrongAddress,   // numbers: the right address
    WrongDirection, // numbers: 0 W, 1 R
    WrongData,      // numbers: the right bytes
    WrongAcks,      // numbers: 1 ACK / 0 NACK for each
    WrongVerdict,   // numbers: 1 success, 0 failure
    WrongCount,     // numbers: 0 Slave received / 1 Master received, the right count
    WhyTransaction, // numbers: a line of the transaction engine's memo (its TransactionSay, then
                    // its numbers)
    RpMinOff,       // numbers are scaled ×10: the right Rp(min) in 0,1 Ω
    RpMaxOff,
    WrongE12,       // numbers: the right values (Ω)
    NoneFits,       // Rp(min) above Rp(max): no resistor fits
    WrongWinner,    // numbers: the winner (1, 2), 0 for nobody
    WrongClock,     // numbers: the clock
    WhyArbitration, // numbers: the clock, the loser (1, 2)
    WrongPec,       // numbers: the right PEC
    WhyPec,         // numbers: the bytes the CRC ran over
    WrongParameter, // numbers: the parameter (its index)
    WrongPlace,     // numbers: from, to (ns)
    WhyTiming,      // numbers: the parameter, measured and limit (ns)
    NotAnswered,
    HintUsed,
    NotUnderstood,     // text: what was written
    AddressWithRw,     // numbers: what was given, the 7-bit address, the R/W bit
    AddressNotShifted, // numbers: the address, the address byte it makes with R/W
    WrongAckOf,        // numbers: the byte's place (from 1), 1 ACK / 0 NACK
    PartlyRight,       // numbers: the parts right, the parts scored
    WrongRiseTime,     // numbers: the right tr (ps)
    WrongHolds,        // numbers: 1 the mode holds it, 0 not; tr(max) (ps)
    WrongCause,        // numbers: the right NackCause
    WhyNack,           // numbers: the NackCause, then its values (bus_kind_words)
    WrongStretch,      // numbers: the SCL low held, the tolerance (ns)
    WrongStretchByte,  // numbers: the byte (0: the address)
    WhyStretch,        // numbers: from, to, the Master's own low (ns)
    WrongPointer,      // numbers: the right register pointer
    WrongFrame,        // numbers: the right bus bytes
    WrongLanding,      // numbers: the addresses the bytes land at
    WhyPageWrap,       // numbers: the page's first and last address, its size
    WrongValue,        // numbers: the right value ×10000; text: its unit
    WrongDateTime,     // text: the right time, YYYY-MM-DDTHH:MM:SS
    YourFrameIs,       // operation: what the device layer reads the frame given as
};

struct Feedback {
    FeedbackSay say = FeedbackSay::AllRight;
    std::vector<long long> numbers = {};
    std::string text = {};
    std::optional<devices::Operation> operation = {}; // YourFrameIs
    friend bool operator==(const Feedback&, const Feedback&) = default;
};

// The parts of a task that are scored each: the point is shared among them equally.
enum class TaskPart {
    Address,
    Direction,
    Data,
    Acks, // frame bits and reading a frame
    Verdict,
    SlaveCount,
    MasterCount, // a transaction's verdict
    RpMin,
    RpMax,
    E12, // pull-up sizing
    Winner,
    Clock, // arbitration (the clock where somebody loses)
    Pec,
    Parameter,
    Place, // a timing fault
    RiseTime,
    ModeHolds, // a rise time
    Cause,     // a NACK's cause
    StretchLength,
    StretchByte, // a clock stretch
    Pointer,     // a register pointer
    Frame,       // an EEPROM's frame
    LandAt,      // where a page write's bytes land
    Value,       // a sensor's reading
    DateTime     // a clock's time
};

struct PartGrade {
    TaskPart part = TaskPart::Address;
    bool right = false;
    friend bool operator==(const PartGrade&, const PartGrade&) = default;
};

struct Grade {
    bool correct = false;
    // The share of the parts right (1 for a right answer), half of it where a hint was taken;
    // nothing for an answer not understood.
    double points = 0;
    std::vector<Feedback> feedback;
    std::vector<PartGrade> parts = {};
};

Grade grade(const Task& task, const Answer& answer, bool hintTaken = false);

// A grade from what was wrong, why, and each part right or not: each part's share of the point
// for each part right (half of it with the hint). Each kind's grader ends in it.
Grade judged(std::vector<Feedback> wrong, std::vector<Feedback> why, bool hint,
             std::vector<PartGrade> parts);
Grade gradeNackCause(const NackCauseTask& task, const NackCauseAnswer& answer, bool hint);
Grade gradeClockStretch(const ClockStretchTask& task, const ClockStretchAnswer& answer, bool hint);

// How far a value the grader takes may lie from the right one: a share of it (resistances, a
// rise time).
inline constexpr double valueTolerance = 0.02;
// Where a timing fault may be shown (µs): within one bit period of the broken interval.
AxisRange faultWindowUs(const TimingTask& task);

// Tasks of given data, answered by the engines: a frame as the transaction engine runs it (its
// acknowledges are the engine's: a write the Slave takes whole or refuses at its last byte, a
// read the Master ends with NACK), a pull-up as the sizing works it out, two masters as the
// shared bus arbitrates them, a message with its SMBus PEC.
FrameTask answeredFrame(const Frame& frame, bool slaveRefusesLast);
// The verdict and the bytes each side received, as the transaction engine runs the settings.
VerdictTask answeredVerdict(VerdictTask settings);
// The engine's own account of the run: what it decided at each address and why the transaction
// succeeds or fails (its memo lines, the blank ones and a described part's operations left out).
std::vector<TransactionLine> verdictReasons(const VerdictTask& task);
PullUpTask answeredPullUp(bus::SpeedMode mode, double vdd, double cbPf, double iolMa);
ArbitrationTask answeredArbitration(int address1, std::vector<int> data1, int address2,
                                    std::vector<int> data2);
PecTask answeredPec(int address, Direction rw, std::vector<int> data);
RiseTimeTask answeredRiseTime(bus::SpeedMode mode, double vdd, double cbPf, double rpOhm);

// The transaction a frame or a verdict task is run as (what "Mutassa meg" shows, and what draws
// a frame); none for the other kinds.
std::optional<TransactionSettings> transactionOf(const Task& task);

// What one master of an arbitration sends on SDA, clock by clock: each byte's 8 bits (the 7-bit
// address with W first) and its acknowledge, a '0'. Where the two differ first, the one
// sending '1' loses.
std::string arbitrationBits(int address, const std::vector<int>& data);

// The shared bus an arbitration task is run on (its two masters, as "Mutassa meg" sets them).
buszesem::ScenarioSettings arbitrationSettings(const ArbitrationTask& task);

// The answer the task's own engine gives (graded right, always).
Answer rightAnswer(const Task& task);

// One check of an answer: what was given, whether the hint had been taken, when (seconds into
// the series) and its grade, graded again whenever the answer is read.
struct Attempt {
    Answer answer;
    bool hint = false;
    long long atSeconds = 0;
    Grade grade;
};

// A task of a series with every attempt at it. The first check is what counts (half with the
// hint); a task whose answer was shown ("Mutassa meg") before its first check is practice and
// scores nothing.
struct SeriesEntry {
    Task task;
    std::optional<Answer> answer = std::nullopt; // the last one given
    std::optional<Grade> grade = std::nullopt;   // the last one's
    bool hint = false;                           // taken before the first check
    bool shownFirst = false;
    std::vector<Attempt> attempts = {};

    bool practice() const;
    double points() const;
    // Grades the answer and keeps it as an attempt.
    const Grade& attempt(const Answer& answer, bool hintTaken, long long atSeconds);
    // The answer was shown: before any check, the task becomes practice.
    void shown();
};

struct Series {
    std::optional<TaskKind> kind; // none: mixed, each task's kind from its seed
    Level level = Level::Medium;
    std::uint32_t firstSeed = 1;
    std::vector<SeriesEntry> entries;
    std::size_t current = 0;
    long long seconds = 0; // spent on it so far
    std::string student;   // the name the student gave at the start
    // Chosen when the series starts: no right answer and no "Mutassa meg" until handed in.
    bool exam = false;
    bool handedIn = false;

    double points() const; // each task's first check
    int right() const;
    int answered() const;
    bool finished() const { return answered() == static_cast<int>(entries.size()); }
    bool answersShown() const;
};

// `count` tasks from `firstSeed` on.
Series makeSeries(std::optional<TaskKind> kind, Level level, std::uint32_t firstSeed, int count);

// The bytes a frame puts on the bus, in order: the address byte(s) with R/W, the data.
std::vector<int> busBytes(const Frame& frame);

} // namespace i2c::gyakorlas
