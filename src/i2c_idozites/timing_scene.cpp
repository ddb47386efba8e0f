#include "i2c_idozites/timing_scene.h"

#include "i2c/bus/line_voltage.h"
#include "i2c/bus/reference_levels.h"
#include "i2c/bus/timing_texts.h"
#include "i2c/element_kind.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace i2c::idozites {

namespace {

using bus::Parameter;

constexpr Colour markerColour = 0x800000;    // navy
constexpr Colour violationColour = 0x0000C0; // red

// Which instance of a parameter the picture dimensions, and on which row: SCL's own times
// below the SCL lane, those of data and conditions above the SDA lane. Each takes the instance
// nearest its place along the transfer (a fraction of its length), so that labels sharing a
// row stand apart.
struct MarkerPlace {
    Parameter parameter;
    double along;
    double level;
};

constexpr std::array<MarkerPlace, bus::parameterCount> places = {{
    {Parameter::THdSta, 0.0, 4.55},
    {Parameter::THdDat, 0.35, 4.55},
    {Parameter::TSuDat, 0.65, 4.55},
    {Parameter::TSuSto, 1.0, 4.55},
    {Parameter::TSuSta, 0.5, 4.9},
    {Parameter::TBuf, 1.0, 4.9},
    {Parameter::TLow, 0.1, 0.2},
    {Parameter::THigh, 0.35, 0.2},
    {Parameter::TR, 0.6, 0.2},
    {Parameter::TF, 0.85, 0.2},
    {Parameter::FScl, 0.5, 0.55},
    {Parameter::TVdDat, 0.2, 4.9},
    {Parameter::TVdAck, 0.42, 0.55},
    {Parameter::TrCl, 0.6, 0.2},
    {Parameter::TrCl1, 0.25, 0.55},
    {Parameter::TfCl, 0.85, 0.2},
    {Parameter::TrDa, 0.55, 4.9},
    {Parameter::TfDa, 0.8, 4.9},
}};

// Ultra Fast-mode has no acknowledge: the master drives the ninth clock's bit high.
std::vector<bool> transferBits(bool acknowledged) {
    std::vector<bool> bits;
    bus::appendFrame(bits, sceneAddressByte, !acknowledged);
    bus::appendFrame(bits, sceneDataByte, !acknowledged);
    return bits;
}

ElementKind kindOfBit(std::size_t i) {
    if (i < 7) {
        return ElementKind::Address;
    }
    if (i == 7) {
        return ElementKind::ReadWrite;
    }
    if (i == 8 || i == 17) {
        return ElementKind::Ack;
    }
    return ElementKind::Data;
}

// What each SCL fall of the drawn transfer opens: its bits (High-speed mode's master code and
// its NACK first, then the repeated START), then the STOP.
std::vector<ElementKind> fallKinds(bool highSpeed) {
    std::vector<ElementKind> out;
    if (highSpeed) {
        out.insert(out.end(), 8, ElementKind::Address);
        out.push_back(ElementKind::Ack);
        out.push_back(ElementKind::Start);
    }
    for (std::size_t i = 0; i < 18; ++i) {
        out.push_back(kindOfBit(i));
    }
    out.push_back(ElementKind::Stop);
    return out;
}

// SDA in the element colours: each bit from the SCL fall that opens it, the START up to the
// first fall, the STOP from the last fall.
void colourSda(Trace& sda, const bus::TwoWireCapture& c, const std::vector<ElementKind>& falls) {
    std::vector<std::pair<double, ElementKind>> spans;
    const auto& scl = c.scl.edges;
    const auto& data = c.sda.edges;
    if (data.empty() || scl.empty()) {
        return;
    }
    spans.push_back({bus::toUs(data.front().begin), ElementKind::Start});
    std::size_t bit = 0;
    for (std::size_t i = 0; i < scl.size(); ++i) {
        if (scl[i].level) {
            continue;
        }
        const double at = bus::toUs(scl[i].begin);
        if (bit < falls.size()) {
            spans.push_back({at, falls[bit++]});
        } else {
            spans.push_back({bus::toUs(data.back().begin), ElementKind::Start});
        }
    }
    // After the STOP's rise the bus is free until the next START.
    if (data.size() >= 2) {
        const auto stop = std::find_if(data.rbegin(), data.rend(), [](const bus::Edge& e) { return e.level; });
        if (stop != data.rend()) {
            spans.push_back({bus::toUs(stop->end()), ElementKind::Idle});
        }
    }
    std::stable_sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (TracePoint& p : sda) {
        // A segment takes the colour of the point it ends at: the element that holds just before.
        const auto after = std::lower_bound(spans.begin(), spans.end(), p.time,
                                            [](const auto& s, double t) { return s.first < t; });
        p.colour = after == spans.begin() ? colourOf(ElementKind::Plain) : colourOf((after - 1)->second);
    }
}

// The master code High-speed mode begins with, 0000 1001, sent in Fast-mode at 400 kbit/s.
constexpr int sceneMasterCode = 0x09;
constexpr double masterCodeRate = 400000;

// The edges shifted later by `by`.
void shiftInto(bus::Line& into, const bus::Line& from, bus::Tick by) {
    for (bus::Edge e : from.edges) {
        e.begin += by;
        into.edges.push_back(e);
    }
}

// High-speed mode's transfer as the standard has it: START, the master code at F/S speed and
// its NACK, a repeated START set up at F/S speed, and from its hold the transfer in Hs mode.
// The F/S part (paced by `fs`) is the F/S transfer of the master code cut at the fall after its
// NACK; the Hs part (paced by `hs`) follows at the repeated START.
bus::TwoWireCapture hsEntryTransfer(const std::vector<bool>& bits, const bus::ClockPlan& hs, const bus::ClockPlan& fs) {
    std::vector<bool> masterCode;
    bus::appendFrame(masterCode, sceneMasterCode, true);
    const bus::TwoWireCapture code = bus::synthesiseTransfer(masterCode, fs, false);
    // The START's fall and two edges a bit: the NACK's clock ends at the 19th.
    const bus::Edge& lastFall = code.scl.edges.at(2 * masterCode.size());
    bus::TwoWireCapture out;
    out.scl.edges.assign(code.scl.edges.begin(), code.scl.edges.begin() + 2 * static_cast<std::ptrdiff_t>(masterCode.size()) + 1);
    for (const bus::Edge& e : code.sda.edges) {
        if (e.begin < lastFall.end()) {
            out.sda.edges.push_back(e);
        }
    }
    const bus::Tick rise = lastFall.end() + fs.low;
    out.scl.edges.push_back({rise, static_cast<std::uint32_t>(fs.rise), true});
    const bus::TwoWireCapture high = bus::synthesiseTransfer(bits, hs, true);
    const bus::Tick by = rise + fs.rise + fs.suSta - high.sda.edges.front().begin;
    shiftInto(out.scl, high.scl, by);
    shiftInto(out.sda, high.sda, by);
    out.end = high.end + by;
    return out;
}

// The drawn transfer of the mode, paced by `plan`; High-speed mode's master code by `masterCode`.
bus::TwoWireCapture sceneTransfer(bus::SpeedMode mode, const std::vector<bool>& bits, const bus::ClockPlan& plan,
                                  const bus::ClockPlan& masterCode) {
    return mode == bus::SpeedMode::Hs ? hsEntryTransfer(bits, plan, masterCode)
                                      : bus::synthesiseTransfer(bits, plan, true);
}

// The line each end of a parameter's interval lies on: true for SCL.
std::pair<bool, bool> linesOf(Parameter p) {
    switch (p) {
    case Parameter::THdSta: return {false, true};
    case Parameter::TSuSta:
    case Parameter::THdDat:
    case Parameter::TSuSto:
    case Parameter::TVdDat:
    case Parameter::TVdAck: return {true, false};
    case Parameter::TSuDat: return {false, true};
    case Parameter::TBuf: return {false, false};
    default: return {true, true};
    }
}

// Where a line's edge passes a reference point at `at` (30 % or 70 % of VDD), as a chart level;
// the other line where the first has none there.
std::optional<double> crossingLevel(const bus::TwoWireCapture& c, bus::Tick at, bool scl, double voltsToLevel,
                                    double vdd) {
    for (const bool onScl : {scl, !scl}) {
        const bus::Line& line = onScl ? c.scl : c.sda;
        const auto edge = std::lower_bound(line.edges.begin(), line.edges.end(), at,
                                           [](const bus::Edge& e, bus::Tick t) { return e.end() < t; });
        for (auto e = edge; e != line.edges.end() && e->begin <= at; ++e) {
            if (e->begin == at || e->end() == at) {
                const bool first = e->begin == at;
                const double fraction = first == e->level ? 0.3 : 0.7;
                return (onScl ? sclLaneBase : sdaLaneBase) + fraction * vdd * voltsToLevel;
            }
        }
    }
    return std::nullopt;
}

const MarkerPlace& placeOf(Parameter p) {
    return *std::find_if(places.begin(), places.end(), [p](const MarkerPlace& m) { return m.parameter == p; });
}

DimensionMarker markerOf(const bus::Measurement& m, bool violated, const bus::ModeLimits& limits,
                         const bus::TwoWireCapture& capture, double voltsToLevel, double vdd) {
    const auto [fromScl, toScl] = linesOf(m.parameter);
    return {bus::toUs(m.from), bus::toUs(m.to), placeOf(m.parameter).level, std::string(),
            violated ? violationColour : markerColour,
            crossingLevel(capture, m.from, fromScl, voltsToLevel, vdd),
            crossingLevel(capture, m.to, toScl, voltsToLevel, vdd), m, limits[m.parameter]};
}

// The limits a measurement was judged by: those of the part it lies in.
const bus::ModeLimits& limitsFor(const bus::TimingReport& report, const bus::Measurement& m) {
    const bus::TimingPart* part = bus::partAt(report, m.from);
    return part != nullptr ? part->limits : report.limits;
}

// The stretch the markers dimension: High-speed mode's part after the master code, or the whole.
std::pair<bus::Tick, bus::Tick> dimensionedSpan(const bus::TimingReport& report, bus::Tick length) {
    for (const bus::TimingPart& p : report.parts) {
        if (p.kind == bus::PartKind::HighSpeed && report.parts.front().kind == bus::PartKind::MasterCode) {
            return {p.from, p.to};
        }
    }
    return {0, length};
}

std::vector<DimensionMarker> markersOf(const bus::TimingReport& report, const bus::TwoWireCapture& capture,
                                       double voltsToLevel, double vdd) {
    // Not a structured binding: a lambda captures it below.
    const std::pair<bus::Tick, bus::Tick> span = dimensionedSpan(report, capture.end);
    const bus::Tick spanFrom = span.first;
    const bus::Tick spanTo = span.second;
    const auto inSpan = [&](const bus::Measurement& m) { return m.from >= spanFrom && m.from < spanTo; };
    std::vector<DimensionMarker> out;
    for (const MarkerPlace& place : places) {
        const auto& worst = report.worstOf(place.parameter);
        if (!worst || !bus::judgedIn(place.parameter, report.limits)) {
            continue;
        }
        // A broken parameter is shown at one of its broken places.
        std::vector<const bus::Measurement*> candidates;
        for (const bus::Violation& v : report.violations) {
            if (v.measurement.parameter == place.parameter) {
                candidates.push_back(&v.measurement);
            }
        }
        const bool violated = !candidates.empty();
        if (!violated) {
            // Within the dimensioned stretch where it has any.
            for (const bool anywhere : {false, true}) {
                for (const bus::Measurement& m : report.measurements) {
                    if (m.parameter == place.parameter && (anywhere || inSpan(m))) {
                        candidates.push_back(&m);
                    }
                }
                if (!candidates.empty()) {
                    break;
                }
            }
        }
        const double target = static_cast<double>(spanFrom) + place.along * static_cast<double>(spanTo - spanFrom);
        const bus::Measurement* chosen = &*worst;
        double best = -1;
        for (const bus::Measurement* m : candidates) {
            const double distance = std::abs(static_cast<double>(m->from) - target);
            if (best < 0 || distance < best) {
                best = distance;
                chosen = m;
            }
        }
        out.push_back(markerOf(*chosen, violated, limitsFor(report, *chosen), capture, voltsToLevel, vdd));
    }
    return out;
}

void addReferences(TimingScene& s, double vdd, double scale) {
    for (const auto& [lane, base] : {std::pair{"SCL", sclLaneBase}, std::pair{"SDA", sdaLaneBase}}) {
        for (bus::ReferenceLine& line : bus::referenceLines(lane, {base, scale}, vdd, s.bottom.minimum, s.bottom.maximum)) {
            s.references.push_back(std::move(line));
        }
    }
}

// What the receivers read of a clock they cannot see is no transfer: the intervals between its
// misread edges (a setup of −7 ns, a valid time of 42 µs) are neither measured nor broken.
bus::TimingReport unmeasured(bus::TimingReport report) {
    report.worst = {};
    report.violations.clear();
    report.violationCount = 0;
    report.countOf = {};
    report.measurements.clear();
    return report;
}

// What the verdict adds to the timing: how far a synchronising master slowed the clock, and the
// faults of the lines themselves (a low above VOL, clock pulses that never reach VIH), before any
// timing.
void sayClockAndLines(TimingScene& s, double rate, double vdd, const bus::EdgeTiming& edges) {
    const bool neverLow = s.pullUp.low == bus::LowLevel::NeverLow;
    const auto& clock = s.report.worstOf(Parameter::FScl);
    const bool synchronises = s.settings.clockSync && !bus::limitsOf(s.settings.mode).pushPull;
    if (synchronises && clock && clock->value < rate * (1 - 1e-6)) {
        s.slowedClock = SlowedClock{rate, clock->value, bus::toNs(edges.riseLead + edges.rise),
                                    bus::toNs(edges.fallLead + edges.fall)};
    }
    // A low level above VOL(max) breaks the lines, not their timing: named by the limit it breaks.
    if (neverLow) {
        s.lineFaults.push_back({"VOL", s.pullUp.lowV, s.pullUp.vol, LineFault::Kind::NeverLow});
        s.judged = TimingScene::Judged::LinesNeverLow;
    } else if (s.pullUp.low == bus::LowLevel::NoMargin) {
        s.lineFaults.push_back({"VOL", s.pullUp.lowV, s.pullUp.vol, LineFault::Kind::NoMargin});
    }
    if (s.unseenClocks > 0 && !neverLow) {
        // A clean report of a bus whose clock the receivers cannot see is no pass.
        if (!s.report.worstOf(Parameter::FScl)) {
            s.judged = TimingScene::Judged::ClockNeverSeen;
            s.report = unmeasured(s.report);
        }
        s.lineFaults.push_back({"VIH", std::nullopt, 0.7 * vdd, LineFault::Kind::ClockUnseen, s.unseenClocks});
    }
    s.faultyLines = !s.lineFaults.empty() && s.report.clean() && s.report.worstOf(Parameter::FScl);
}

// The lines' electrics: an open-drain line charges through its pull-up and falls as its driver
// discharges it; a push-pull one (UFm) is driven both ways in straight edges of half its mode's
// largest rise and fall.
bus::LineElectrics electricsOf(const TimingScene& s, const bus::ModeLimits& limits, double vdd) {
    if (limits.pushPull) {
        return {vdd, 0, *limits[Parameter::TF].max / 2, 0, *limits[Parameter::TR].max / 2};
    }
    const bus::Discharge& fall = s.pullUp.fall;
    return {vdd, s.pullUp.trNs.value_or(0) / bus::riseTimeConstants, 0, s.pullUp.lowV.value_or(0), 0,
            fall.tauNs, fall.towardV};
}

// How long each edge takes between the thresholds, and from the driver's switch to the first.
bus::EdgeTiming edgeTimingOf(const bus::LineElectrics& e, const bus::PullUpResult& pullUp, bool pushPull) {
    bus::EdgeTiming t;
    if (pushPull) {
        // Straight edges from rail to rail: 30 % of the swing before the first threshold.
        t.rise = bus::fromNs(e.drivenRiseNs);
        t.fall = bus::fromNs(e.fallNs);
        t.riseLead = bus::fromNs(e.drivenRiseNs * 0.3 / 0.4);
        t.fallLead = bus::fromNs(e.fallNs * 0.3 / 0.4);
        return t;
    }
    const double vdd = e.vdd;
    t.rise = bus::fromNs(pullUp.trNs.value_or(0));
    if (e.rcNs > 0 && e.lowV < 0.3 * vdd) {
        t.riseLead = bus::fromNs(e.rcNs * std::log((vdd - e.lowV) / (0.7 * vdd)));
    }
    if (pullUp.tfNs && e.fallTauNs > 0) {
        t.fall = bus::fromNs(*pullUp.tfNs);
        t.fallLead = bus::fromNs(bus::decayTime(e.fallTauNs, e.fallTowardV, vdd, 0.7 * vdd));
    }
    return t;
}

} // namespace

TimingScene buildTimingScene(const TimingSettings& settings) {
    TimingScene s;
    s.settings = settings;
    const bus::ModeLimits limits = bus::limitsAt(settings.mode, settings.vdd, settings.cbPf);
    const auto sized = [&](std::optional<double> rp) {
        return bus::sizePullUp({settings.mode, settings.vdd, settings.cbPf, settings.iolMa, rp, settings.driver});
    };
    s.pullUp = sized(settings.rpOhm);
    if (!limits.pushPull && !settings.rpOhm) {
        if (const std::optional<double> recommended = bus::recommendedResistor(s.pullUp)) {
            s.rpUsed = recommended;
            s.pullUp = sized(recommended);
        } else if (const std::optional<double> pullable = bus::smallestPullableResistor(s.pullUp)) {
            // Nothing fits, so nothing is chosen: the range stays the verdict, and the bus is
            // drawn with a real part the driver can at least pull low.
            s.rpUsed = pullable;
            const bus::PullUpResult drawn = sized(pullable);
            s.pullUp.trNs = drawn.trNs;
            s.pullUp.tfNs = drawn.tfNs;
            s.pullUp.fall = drawn.fall;
            s.pullUp.lowV = drawn.lowV;
            s.pullUp.low = drawn.low;
            s.notes.push_back({SceneNote::Kind::DrawnWithSmallestPullable, *pullable});
        }
    } else if (!limits.pushPull) {
        s.rpUsed = settings.rpOhm;
    }
    const double vdd = std::max(settings.vdd, 0.0);
    const bool neverLow = s.pullUp.low == bus::LowLevel::NeverLow;
    const bus::LineElectrics electrics = electricsOf(s, limits, vdd);
    const bus::EdgeTiming edges = edgeTimingOf(electrics, s.pullUp, limits.pushPull);
    const double rate = settings.bitRate > 0 ? settings.bitRate : limits.fSclMax();
    const bool synchronises = settings.clockSync && !limits.pushPull;
    const double scale = vdd > 0 ? laneHeight / vdd : 0;
    bus::TwoWireCapture driven;
    if (!s.pullUp.linesCanGoLow) {
        s.plan = bus::planSynchronisedClock(settings.mode, rate, edges);
        driven.end = s.plan.period() * 22;
        s.notes.push_back({SceneNote::Kind::NobodyPullsLow});
        s.capture = driven;
    } else if (limits.pushPull || synchronises) {
        // A push-pull master keeps its own counts, its edges inside them; a synchronising one
        // waits for each edge, which lengthens its period.
        s.plan = limits.pushPull ? bus::planDrivenClock(settings.mode, rate, edges)
                                 : bus::planSynchronisedClock(settings.mode, rate, edges);
        driven = sceneTransfer(settings.mode, transferBits(!limits.pushPull), s.plan,
                               bus::planSynchronisedClock(bus::SpeedMode::Fm, masterCodeRate, edges));
        s.capture = driven;
    } else {
        // The master counts its own low and high from its own drive, whatever the line does;
        // the transmitter changes SDA once it has seen SCL fall to VIL. What the receivers
        // read follows from the voltages.
        const auto ownPlan = [&edges](bus::SpeedMode mode, double bitsPerSecond) {
            bus::ClockPlan own = bus::planClock(mode, bitsPerSecond, 0, 0);
            own.hold = std::min(own.hold + edges.fallLead + edges.fall, own.low / 2);
            return own;
        };
        s.plan = ownPlan(settings.mode, rate);
        driven = sceneTransfer(settings.mode, transferBits(!limits.pushPull), s.plan,
                               ownPlan(bus::SpeedMode::Fm, masterCodeRate));
        const bus::ReceivedLine scl = bus::receivedLine(driven.scl, electrics, driven.end);
        const bus::ReceivedLine sda = bus::receivedLine(driven.sda, electrics, driven.end);
        s.capture = bus::TwoWireCapture{scl.line, sda.line, 0, driven.end};
        s.unseenClocks = scl.unseenReleases;
    }
    // What the receivers see: nothing where the lows stay above VIL.
    if (neverLow) {
        s.capture = bus::TwoWireCapture{};
        s.capture.end = driven.end;
        s.notes.push_back({SceneNote::Kind::NeverReadLow});
    }
    bus::CheckOptions check;
    check.keepMeasurements = true;
    check.vdd = vdd;
    check.instantEdges = true;
    check.cbPf = std::max(settings.cbPf, 0.0);
    s.report = bus::checkTiming(s.capture, settings.mode, check);
    sayClockAndLines(s, rate, vdd, edges);

    const auto volts = settings.clockSync || limits.pushPull ? bus::voltageTrace : bus::drivenVoltageTrace;
    s.sclVolts = volts(driven.scl, electrics, {sclLaneBase, scale}, 0, driven.end);
    s.sdaVolts = volts(driven.sda, electrics, {sdaLaneBase, scale}, 0, driven.end);
    colourSda(s.sdaVolts, driven, fallKinds(settings.mode == bus::SpeedMode::Hs));
    for (TracePoint& p : s.sclVolts) {
        p.colour = useSeriesColour;
    }
    s.bottom = {0, bus::toUs(s.capture.end)};
    addReferences(s, vdd, scale);
    s.markers = markersOf(s.report, s.capture, scale, vdd);
    s.left = {0, 5.2};
    if (limits.pushPull) {
        s.notes.push_back({SceneNote::Kind::UfmPushPull});
    }
    if (!s.report.worstOf(Parameter::TSuSta)) {
        s.notes.push_back({SceneNote::Kind::NoRepeatedStart});
    }
    return s;
}

DimensionMarker violationMarker(const TimingScene& s, const bus::Measurement& m) {
    const double vdd = std::max(s.settings.vdd, 0.0);
    return markerOf(m, true, limitsFor(s.report, m), s.capture, vdd > 0 ? laneHeight / vdd : 0, vdd);
}

double defaultCapacitancePf(bus::SpeedMode mode) { return mode == bus::SpeedMode::Hs ? 100 : 200; }

} // namespace i2c::idozites
