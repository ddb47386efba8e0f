// The timing page's picture of one short transfer (START, address byte, ACK, data byte, ACK,
// STOP, and after the bus-free time the START of the next transfer) on a bus of the chosen
// mode, rate, supply, pull-up, capacitance and sink current: the voltage of both lines, the
// reference levels, the timing check and its dimension markers.
#pragma once

#include "i2c/bus/clock_plan.h"
#include "i2c/bus/pull_up.h"
#include "i2c/bus/reference_levels.h"
#include "i2c/bus/timing_checker.h"
#include "i2c/chart/chart_model.h"
#include "i2c/trace.h"

#include <optional>
#include <string>
#include <vector>

namespace i2c::idozites {

struct TimingSettings {
    bus::SpeedMode mode = bus::SpeedMode::Fm;
    double bitRate = 400000;          // bit/s; 0 or less: the mode's fSCL maximum
    double vdd = 3.3;                 // V
    std::optional<double> rpOhm;      // the recommended resistor when not given
    double cbPf = 200;                // pF
    std::optional<double> iolMa;      // the mode's sink current when not given
    // The master counts its low time from SCL's fall to VIL and its high time from SCL's rise to
    // VIH (clock synchronisation). Off: it keeps its own low and high times whatever the line
    // does. A push-pull bus (UFm) has no synchronisation: its master drives both edges.
    bool clockSync = true;
    // The output stage pulling the lines low: one that meets the standard, or one that sinks only
    // its IOL at any voltage.
    bus::Driver driver = bus::Driver::Compliant;
};

using bus::ReferenceLine;

// A fault of the lines themselves, named by the level it misses: "VOL" (a low too high) or
// "VIH" (a clock pulse that never reaches VIH).
struct LineFault {
    std::string level;                     // the limit it breaks: "VOL", "VIH"
    std::optional<double> measured, limit; // V
    enum class Kind {
        NeverLow,    // the low stays at or above VIL (measured)
        NoMargin,    // the low is above VOL(max) but below VIL (measured, limit)
        ClockUnseen, // SCL pulses that never reach VIH before the master pulls low again (count)
    };
    Kind kind = Kind::NoMargin;
    std::size_t count = 0;
};

// What the picture cannot show, said beside it.
struct SceneNote {
    enum class Kind {
        DrawnWithSmallestPullable, // no resistor fits: drawn with this one (value, Ω)
        NobodyPullsLow,            // Rp = 0 or no sink current: no transfer on the bus
        NeverReadLow,              // the master pulls, but the receivers never read a low
        UfmPushPull,               // both edges driven, no acknowledge
        NoRepeatedStart,           // tSU;STA needs a repeated START, which this transfer lacks
    };
    Kind kind;
    double value = 0;
    friend bool operator==(const SceneNote&, const SceneNote&) = default;
};

// A synchronising master runs the clock slower than set: both rates (Hz), and what each period
// gains: the time from the master's release of SCL to VIH, and from its pull to VIL (ns).
struct SlowedClock {
    double set = 0, measured = 0;
    double riseNs = 0, fallNs = 0;
};

struct TimingScene {
    TimingSettings settings;
    bus::PullUpResult pullUp;
    std::optional<double> rpUsed;     // Ω; none for a push-pull bus
    bus::ClockPlan plan;
    bus::TwoWireCapture capture;      // empty when the lines cannot be pulled low
    bus::TimingReport report;         // with every measurement
    Trace sclVolts, sdaVolts;         // straight segments, µs, in their lanes
    std::vector<ReferenceLine> references;
    std::vector<DimensionMarker> markers;
    AxisRange bottom, left;
    std::vector<SceneNote> notes;     // what the picture cannot show
    // What is wrong with the lines themselves, before any timing: "VOL: …".
    std::vector<LineFault> lineFaults;
    // What the verdict judges: the timing, unless the lines never read low or the receivers
    // never see the clock; a clean timing on lines that break their levels says so.
    enum class Judged { Timing, LinesNeverLow, ClockNeverSeen };
    Judged judged = Judged::Timing;
    bool faultyLines = false;
    // Said beside the verdict where the waiting master runs the clock slower than set.
    std::optional<SlowedClock> slowedClock;
    std::size_t unseenClocks = 0;     // without waiting: SCL releases that never reached VIH
};

// Where each lane's 0 V stands and how high VDD is drawn, in the chart's level units.
inline constexpr double sclLaneBase = 0.95;
inline constexpr double sdaLaneBase = 2.75;
inline constexpr double laneHeight = 1.5;

// The byte the short transfer sends to address 55h (10101010 with W) and its data byte.
inline constexpr int sceneAddressByte = 0xAA;
inline constexpr int sceneDataByte = 0xA5;

TimingScene buildTimingScene(const TimingSettings& settings);

// The marker of one violation of the scene, as the picture draws its parameter.
DimensionMarker violationMarker(const TimingScene& s, const bus::Measurement& m);

// The bus capacitance a mode is drawn with unless another is given: Hs-mode runs 3,4 MHz only up
// to 100 pF, the others 200 pF.
double defaultCapacitancePf(bus::SpeedMode mode);


} // namespace i2c::idozites
