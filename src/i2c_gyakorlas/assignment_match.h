// An assignment matched against what a recording holds: its transfers, the parts' operations,
// the bit rate and the timing check in the assignment's mode. Gives the points of each
// criterion and the first place the recording differs, as values the front ends word.
#pragma once

#include "i2c/bus/timing_checker.h"
#include "i2c/devices/device_layer.h"
#include "i2c_gyakorlas/assignment.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace i2c::gyakorlas {

// What one recording holds, as the matcher reads it.
struct Recorded {
    std::vector<devices::BusTransfer> transfers;
    std::vector<devices::Operation> operations;
    std::optional<double> bitRate;
    bus::TimingReport timing;
    std::string student; // the name the recording's metadata gives; empty where none
};

enum class Differ {
    MissingTransfer,          // the recording ended before the step
    WrongAddress,
    WrongDirection,
    AddressNacked,            // a NACK where an ACK was expected
    AddressAcked,             // an ACK where a NACK was expected
    ByteNacked,               // value: the byte's number (from 1)
    ByteAcked,                // an ACK where the last byte's NACK was expected; value: its number
    MissingBytes,             // value: how many are missing
    ExtraBytes,               // value: how many too many
    WrongByte,                // value: the byte's number (from 1)
    StopInsteadOfRepeatedStart,
    RepeatedStartInsteadOfStop,
    ExtraTransfer,            // a transfer the strict order has no place for
    ExtraPolling,             // acknowledge polling where the assignment allows none
    WrongOperation,           // the transfers read as another operation of the part
    NoOperation,              // the transfers are no operation of the part
    WrongWordAddress,
    TimingViolation,          // violation: its index in the report
    WrongRate,                // the measured rate outside the tolerance (or none measured)
};

struct Difference {
    Differ say = Differ::MissingTransfer;
    bus::Tick t = 0;
    std::optional<std::size_t> step;     // from 0
    std::optional<std::size_t> transfer; // from 0
    std::string expected, seen;          // in the bus's notation: "50h W 10h 48 45"
    long long value = 0;
    std::optional<std::size_t> violation;
    friend bool operator==(const Difference&, const Difference&) = default;
};

enum class CriterionKind { Sequence, Step, Timing, Rate };

struct Criterion {
    CriterionKind kind = CriterionKind::Sequence;
    std::size_t step = 0; // for a step, from 0
    int points = 0, maxPoints = 0;
    bool passed = false;
    friend bool operator==(const Criterion&, const Criterion&) = default;
};

// Where a step of the sequence was found: its first transfer and how many it took.
struct StepPlace {
    std::size_t transfer = 0;
    std::size_t count = 1;
    friend bool operator==(const StepPlace&, const StepPlace&) = default;
};

struct AssignmentGrade {
    std::vector<Criterion> criteria;
    std::vector<std::optional<StepPlace>> placed; // each step's place; none where not found
    int points = 0, maxPoints = 0;
    bool passed = false;
    std::optional<Difference> firstDifference;
    friend bool operator==(const AssignmentGrade&, const AssignmentGrade&) = default;
};

// How many acknowledges a transfer's address takes: two for a 10-bit address written (its header
// and its low byte), one otherwise.
std::size_t addressAcks(const devices::BusTransfer& t);
// Every byte of its address acknowledged.
bool addressAcknowledged(const devices::BusTransfer& t);

// "sequence", "step3", "timing", "rate".
std::string criterionKey(const Criterion& c);

// A step in the bus's notation: "50h W 10h 48 45 4C 4C 4F", a byte any "??".
std::string stepNotation(const Step& s, const Assignment& a);
std::string transferNotation(const devices::BusTransfer& t);

AssignmentGrade matchAssignment(const Assignment& a, const Recorded& r);

} // namespace i2c::gyakorlas
