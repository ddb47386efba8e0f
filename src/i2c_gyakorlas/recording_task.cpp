#include "i2c_gyakorlas/recording_task.h"

#include "i2c/bus/frame_table.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace i2c::gyakorlas {

namespace {

bool offered(bus::Parameter p) {
    return std::find(std::begin(plantableParameters), std::end(plantableParameters), p) !=
           std::end(plantableParameters);
}

// The transfers a student decodes: addressed, in 7 bits (a 10-bit read is split by its repeated
// START into two transfers, which a frame to read off does not take apart).
std::vector<const meres::Transfer*> addressedTransfers(const meres::CaptureAnalysis& a) {
    std::vector<const meres::Transfer*> out;
    for (const meres::Transfer& t : a.transfers) {
        if (t.addressed && !t.tenBit && t.acks.size() == t.bytes.size() + 1) {
            out.push_back(&t);
        }
    }
    return out;
}

std::vector<const bus::Violation*> offeredFaults(const meres::CaptureAnalysis& a) {
    std::vector<const bus::Violation*> out;
    for (const bus::Violation& v : a.timing.violations) {
        if (offered(v.measurement.parameter) && v.bound == bus::Bound::Min) {
            out.push_back(&v);
        }
    }
    std::sort(out.begin(), out.end(), [](const bus::Violation* x, const bus::Violation* y) {
        return x->measurement.from < y->measurement.from;
    });
    return out;
}

// The stretch the chart shows around [from, to]: a little on each side where easy, the
// neighbouring traffic too where harder, within the recording.
bus::TwoWireCapture stretchAround(const bus::TwoWireCapture& c, bus::Tick from, bus::Tick to,
                                  Level level) {
    const double share = level == Level::Easy ? 0.15 : level == Level::Medium ? 1.0 : 3.0;
    // In doubles, so that a transfer as long as a recording can hold never overflows the sums.
    const double margin = static_cast<double>(to - from) * share + 1;
    const auto within = [&c](double t) {
        return static_cast<bus::Tick>(std::clamp(t, static_cast<double>(c.begin), static_cast<double>(c.end)));
    };
    const bus::Tick begin = std::max(c.begin, within(static_cast<double>(from) - margin));
    bus::TwoWireCapture out = bus::captureWindow(c, begin, std::min(c.end, within(static_cast<double>(to) + margin)));
    out.begin = begin;
    return out;
}

TimingTask faultOf(const bus::Violation& v, const meres::CaptureAnalysis& a) {
    TimingTask t;
    t.mode = v.judgedAs;
    // A rate no clock of the standard reaches (a line toggling every tick) is held at int's top.
    t.rate = static_cast<int>(std::min(a.bitRate.value_or(bus::limitsOf(v.judgedAs).fSclMax()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
    t.parameter = v.measurement.parameter;
    t.fromUs = bus::toUs(v.measurement.from);
    t.toUs = bus::toUs(v.measurement.to);
    t.measuredNs = v.measurement.value;
    t.limitNs = v.limit;
    t.share = t.limitNs > 0 ? t.measuredNs / t.limitNs : 0;
    return t;
}

Task decodeTask(const RecordingSource& s, const meres::Transfer& t, std::uint32_t seed,
                Level level) {
    const Frame f{t.address, false, t.rw, t.bytes, t.acks};
    // SDA as the key's working prints it: each byte's bits, then its acknowledge.
    std::string sda;
    const std::vector<int> bytes = busBytes(f);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (int bit = 7; bit >= 0; --bit) {
            sda += (bytes[i] >> bit & 1) != 0 ? '1' : '0';
        }
        sda += i < f.acks.size() && f.acks[i] ? '0' : '1';
    }
    RecordingOrigin o{s.file, s.sha256, stretchAround(decodedCapture(s.analysis), t.start, t.end, level),
                      bus::toUs(t.start), {}};
    return Task{TaskKind::Recording, seed, level, FrameTask{f, sda}, std::move(o)};
}

Task faultTask(const RecordingSource& s, const bus::Violation& v, std::uint32_t seed,
               Level level) {
    const meres::CaptureAnalysis& a = s.analysis;
    // Shown with the transfer it lies in (or, between transfers, the interval itself).
    bus::Tick from = v.measurement.from;
    bus::Tick to = v.measurement.to;
    for (const meres::Transfer& t : a.transfers) {
        if (t.start <= v.measurement.from && v.measurement.from <= t.end) {
            from = std::min(from, t.start);
            to = std::max(to, t.end);
        }
    }
    RecordingOrigin o{s.file, s.sha256, stretchAround(decodedCapture(a), from, to, level), 0, {}};
    o.faults.push_back(faultOf(v, a));
    for (const bus::Violation* other : offeredFaults(a)) {
        const bool shown = other->measurement.from >= o.stretch.begin &&
                           other->measurement.to <= o.stretch.end;
        if (shown && other != &v) {
            o.faults.push_back(faultOf(*other, a));
        }
    }
    return Task{TaskKind::Recording, seed, level, o.faults.front(), std::move(o)};
}

// Whether the answer shows this fault: its parameter, within its window on the chart.
bool shows(const TimingTask& fault, const Answer& answer) {
    const auto* a = std::get_if<TimingAnswer>(&answer);
    if (!a || a->parameter != fault.parameter || !a->atUs) {
        return false;
    }
    const AxisRange w = faultWindowUs(fault);
    return *a->atUs >= w.minimum && *a->atUs <= w.maximum;
}

} // namespace

meres::CaptureAnalysis recordingAnalysis(capture::Recording recording) {
    return meres::analyse(std::move(recording), std::nullopt);
}

RecordingOffer recordingOffer(const meres::CaptureAnalysis& analysis) {
    return {addressedTransfers(analysis).size(), offeredFaults(analysis).size()};
}

std::optional<Task> recordingTask(const RecordingSource& source, std::uint32_t seed,
                                  Level level) {
    const std::vector<const meres::Transfer*> transfers = addressedTransfers(source.analysis);
    if (transfers.empty()) {
        return std::nullopt;
    }
    const Between between = taskDice(seed, TaskKind::Recording, level);
    // Easy: a transfer; medium: a transfer or a fault, even odds; hard: a fault where there is
    // one.
    const std::vector<const bus::Violation*> faults =
        level == Level::Easy ? std::vector<const bus::Violation*>{} : offeredFaults(source.analysis);
    const bool fault = !faults.empty() && (level == Level::Hard || between(0, 1) == 1);
    if (fault) {
        return faultTask(source, *faults[static_cast<std::size_t>(
                                     between(0, static_cast<int>(faults.size()) - 1))],
                         seed, level);
    }
    return decodeTask(source,
                      *transfers[static_cast<std::size_t>(
                          between(0, static_cast<int>(transfers.size()) - 1))],
                      seed, level);
}

Series recordingSeries(const RecordingSource& source, Level level, std::uint32_t firstSeed,
                       int count) {
    Series s;
    s.kind = TaskKind::Recording;
    s.level = level;
    s.firstSeed = firstSeed;
    for (int i = 0; i < count; ++i) {
        if (std::optional<Task> t =
                recordingTask(source, firstSeed + static_cast<std::uint32_t>(i), level)) {
            s.entries.push_back({std::move(*t)});
        }
    }
    return s;
}

Task answeredAs(const Task& task, const Answer& answer) {
    Task t = task;
    t.recording.reset();
    if (std::holds_alternative<TimingTask>(task.given)) {
        t.kind = TaskKind::TimingViolation;
        for (const TimingTask& fault : task.recording ? task.recording->faults
                                                      : std::vector<TimingTask>{}) {
            if (shows(fault, answer)) {
                t.given = fault;
                break;
            }
        }
    } else {
        t.kind = TaskKind::ReadFrame;
    }
    return t;
}

} // namespace i2c::gyakorlas
