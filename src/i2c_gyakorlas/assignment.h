// A lab assignment as data: the bus it is done on (speed mode or bit rate, the parts and their
// addresses) and the expected sequence of transfers or of the parts' operations, with the points
// each criterion is worth. Read from its JSON file and checked whole: a fault is refused with the
// key at fault.
#pragma once

#include "i2c/bit_rows.h"
#include "i2c/bus/speed_mode.h"
#include "i2c/devices/device_layer.h"
#include "i2c/devices/part_reader.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace i2c::gyakorlas {

// Expected bytes: each given exactly or any byte ("*"); or only how many.
struct ByteExpectation {
    std::optional<std::vector<std::optional<int>>> bytes;
    std::optional<int> count;
    friend bool operator==(const ByteExpectation&, const ByteExpectation&) = default;
};

// What ends a transfer: anything, a repeated START ("sr") or a STOP ("stop").
enum class Ending { Any, RepeatedStart, Stop };

struct TransferStep {
    int address = 0;
    Direction rw = Direction::Write;
    ByteExpectation data;
    bool acknowledged = true; // the address acknowledged (false: a NACK is expected)
    bool lastRefused = false; // a write: its last byte refused (NACK), those before acknowledged
    Ending then = Ending::Any;
    friend bool operator==(const TransferStep&, const TransferStep&) = default;
};

struct OperationStep {
    devices::OperationKind kind = devices::OperationKind::ByteWrite;
    std::string device;
    std::optional<int> wordAddress;
    ByteExpectation data;
    friend bool operator==(const OperationStep&, const OperationStep&) = default;
};

struct Step {
    std::variant<TransferStep, OperationStep> what;
    int points = 1;
    friend bool operator==(const Step&, const Step&) = default;
};

struct RateExpectation {
    double bps = 0;
    double tolerance = 0.05; // a fraction of bps either way
    friend bool operator==(const RateExpectation&, const RateExpectation&) = default;
};

struct AssignedDevice {
    std::string device;
    int address = 0;
    friend bool operator==(const AssignedDevice&, const AssignedDevice&) = default;
};

enum class Order { Strict, Loose };

struct Assignment {
    std::string title;
    std::optional<bus::SpeedMode> mode; // the check's; guessed from the rate where not given
    std::optional<RateExpectation> rate;
    std::vector<AssignedDevice> devices;
    Order order = Order::Strict;
    bool polling = false; // acknowledge polling (an address-only write) allowed anywhere
    std::vector<Step> expect;
    int sequencePoints = 2, timingPoints = 2, ratePoints = 1;
    std::optional<int> passPoints; // where missing: every point
    friend bool operator==(const Assignment&, const Assignment&) = default;
};

// A fault is told as a part's description's is: the file, the key as a path, the detail.
using AssignmentRead = std::variant<Assignment, devices::DescriptionError>;
AssignmentRead readAssignment(std::string_view text, const std::string& file);
AssignmentRead readAssignmentFile(const std::string& path);

// The assignment as its JSON file (addresses and bytes as hex text), read back as it is.
std::string assignmentText(const Assignment& a);

// The parts of the assignment from the catalogue; a name not in it refused as an unknown value
// of its key.
using AssignedParts = std::variant<std::vector<devices::ChosenPart>, devices::DescriptionError>;
AssignedParts assignedParts(const Assignment& a, const std::vector<devices::Part>& catalogue,
                            const std::string& file);

} // namespace i2c::gyakorlas
