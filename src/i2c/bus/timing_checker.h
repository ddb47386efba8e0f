// Checks the timing of a capture against a speed mode: the worst value of every parameter and
// every violation with its place. Intervals run between the I2C-bus standard's reference
// points: a fall ends at 30 % and a rise at 70 % of VDD, so that for ideal edges every
// interval is simply the time between two changes.
#pragma once

#include "i2c/bus/edge_model.h"
#include "i2c/bus/speed_mode.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace i2c::bus {

enum class Bound { Min, Max };

// One measured interval: from its first reference point to its second; fSCL in Hz, the others
// in ns.
struct Measurement {
    Parameter parameter = Parameter::TLow;
    Tick from = 0;
    Tick to = 0;
    double value = 0;
    // Shorter than one sample of the recording: `value` is the sample period, an upper bound.
    bool withinSample = false;

    friend bool operator==(const Measurement&, const Measurement&) = default;
};

// Which stretch of the bus a limit holds over. In High-speed mode a transfer that opens with a
// master code is in F/S mode from its START through the master code, its NACK and the setup of
// the repeated START that follows (judged by the F/S mode of that stretch's rate), and in
// High-speed mode from that repeated START's hold until the STOP. Every other check is whole.
enum class PartKind { Whole, MasterCode, HighSpeed };

struct Violation {
    Measurement measurement;
    double limit = 0;
    Bound bound = Bound::Min;
    SpeedMode judgedAs = SpeedMode::Sm; // the mode whose limit it breaks
    PartKind part = PartKind::Whole;
};

using WorstValues = std::array<std::optional<Measurement>, parameterCount>;

// A stretch of the bus judged against one mode, with the worst values measured in it.
struct TimingPart {
    SpeedMode judgedAs = SpeedMode::Sm;
    PartKind kind = PartKind::Whole;
    Tick from = 0, to = 0;
    ModeLimits limits = limitsOf(SpeedMode::Sm);
    WorstValues worst{};
};

struct CheckOptions {
    bool keepMeasurements = false;      // every interval, for drawing; off for long captures
    // Kept in the list for each parameter; all are counted. A dense recording breaks one limit
    // at every bit: the first thousand of each show where, and the texts stay few.
    std::size_t maxViolations = 1000;
    Tick samplePeriod = 0;              // a sampled recording's; 0 for a drawn bus
    // The supply of a drawn bus: where known, tf's minimum that scales with it is checked.
    std::optional<double> vdd = std::nullopt;
    // Its capacitance, in pF: High-speed mode's limits follow it (0: those of 100 pF, the
    // capacitance unknown).
    double cbPf = 0;
    // A drawn bus whose edges have no width (no capacitance) rises and falls in 0 ns: measured
    // against tr's and tf's minimums. An idealised drawing leaves it off.
    bool instantEdges = false;
    // The rises and falls with a width kept in the report's edges (the first so many), for a
    // table of them; all are counted.
    std::size_t keptEdges = 0;
};

// One rise or fall with a width (read from a voltage): measured as tr or tf, and as the
// parameter that limits it where each edge has its own (High-speed mode's trCL, trCL1, …).
struct EdgeTime {
    bool scl = true;
    Measurement measurement; // tr or tf
    Parameter own = Parameter::TR;
    friend bool operator==(const EdgeTime&, const EdgeTime&) = default;
};

// The lengths an interval of `p` may have under `limit` at the sample period: one shorter than
// `shortest` or longer than `longest` breaks it (a sampled interval may be a sample off, and
// within ten millionths of its limit a value meets it). fSCL is held as its period.
struct AllowedLengths {
    Tick shortest = INT64_MIN;
    Tick longest = INT64_MAX;
    bool breaks(Tick length) const { return length < shortest || length > longest; }
};
AllowedLengths allowedLengths(Parameter p, const Limit& limit, Tick samplePeriod);

struct TimingReport {
    SpeedMode mode = SpeedMode::Sm;
    ModeLimits limits = limitsOf(SpeedMode::Sm); // what it was judged against (tf's minimum at the supply)
    WorstValues worst{};               // over the whole bus
    std::vector<Violation> violations; // in time order within a parameter
    std::size_t violationCount = 0;
    std::array<std::size_t, parameterCount> countOf{}; // violations of each parameter
    std::vector<Measurement> measurements;
    // The first keptEdges rises and falls with a width, in time order; all are counted.
    std::vector<EdgeTime> edges;
    std::size_t edgeCount = 0;
    // No edge had a width: the lines were read at two levels only, and tr and tf cannot be seen.
    bool twoLevel = true;
    // Which lines had edges with a width (read as voltages): their rises and falls were measured.
    bool sclEdgesMeasured = false;
    bool sdaEdgesMeasured = false;
    // SCL changed at least once: a clocking bus is never "nothing to measure".
    bool clocked = false;
    // A sampled recording (a sample period was given), not a drawn bus.
    bool recorded = false;
    // Its sample period: a value within one sample of its limit is not shown to break it.
    Tick samplePeriod = 0;
    // A recording ends inside a transfer, begun at this time.
    std::optional<Tick> incompleteFrom;
    // The stretches judged each against its own mode, in time order (neighbours of one mode
    // joined): one for a whole check; the first thousand kept, all counted.
    std::vector<TimingPart> parts;
    std::size_t partCount = 0;
    // The capacitance High-speed mode's limits were taken at, where one was given (pF).
    std::optional<double> cbPf;

    const std::optional<Measurement>& worstOf(Parameter p) const { return worst[indexOf(p)]; }
    bool clean() const { return violationCount == 0; }
};

// Streaming: hand it every instant of change in time order (the changed edges of that instant,
// nullptr where a line did not change), from the given initial levels. Every interval is
// measured once and judged against each of the modes given.
class TimingCheck {
public:
    TimingCheck(bool scl, bool sda, SpeedMode mode, const CheckOptions& options = {});
    TimingCheck(bool scl, bool sda, const std::vector<SpeedMode>& modes, const CheckOptions& options = {});
    ~TimingCheck();
    TimingCheck(TimingCheck&&) noexcept;
    TimingCheck& operator=(TimingCheck&&) noexcept;

    void step(const Edge* scl, const Edge* sda);
    // The report of the first mode.
    TimingReport take();
    // The reports of every mode, in the order given.
    std::vector<TimingReport> takeAll();

private:
    class Checker;
    std::unique_ptr<Checker> checker_;
};

TimingReport checkTiming(const TwoWireCapture& capture, SpeedMode mode,
                         const CheckOptions& options = {});

// The mode of a clock of this rise-to-rise period, as a recording sampled at `samplePeriod`
// shows it: a period measured from samples may be one sample short, so a clock within a sample
// of a mode's fastest is that mode's. Standard-mode for no period.
SpeedMode modeForPeriod(Tick period, Tick samplePeriod);

// The part of the report a time lies in (the last one for a time after them all); nullptr
// where the report has none.
const TimingPart* partAt(const TimingReport& report, Tick at);

// A parameter's worst value with the part that judged it, for a table of one row a parameter:
// where it broke a limit, the worst of the part of its first violation; otherwise the worst of
// the parts judged in the report's own mode, or where they measured none, of the others. The
// whole report's worst and limits where it has no parts.
struct JudgedWorst {
    std::optional<Measurement> worst;
    const ModeLimits* limits = nullptr;
    SpeedMode judgedAs = SpeedMode::Sm;
};
JudgedWorst judgedWorst(const TimingReport& report, Parameter p);

} // namespace i2c::bus
