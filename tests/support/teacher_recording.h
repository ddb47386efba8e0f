// A teacher's recording written by the tests: five transfers at 100 kbit/s, two of them with a
// timing fault planted (a short SCL low, a short SCL high), written as a VCD by the program's
// own writer. What each transfer holds and where each fault lies is known here, independently
// of the decoder and the checker.
#pragma once

#include "i2c/bus/clock_plan.h"
#include "i2c/bus/line_trace.h"
#include "i2c/bus/timing_checker.h"
#include "i2c/levels.h"
#include "i2c/chart/vcd.h"
#include "i2c_gyakorlas/exercise.h"
#include "i2c_gyakorlas/timing_task.h"

#include <fstream>
#include <string>
#include <vector>

namespace i2c::test {

struct PlantedFault {
    bus::Parameter parameter;
    double fromUs, toUs;
};

struct TeacherRecording {
    bus::TwoWireCapture capture;
    std::vector<gyakorlas::Frame> frames; // in order
    std::vector<PlantedFault> faults;
};

inline std::vector<bool> bitsOf(const std::vector<int>& bytes, bool lastNack) {
    std::vector<bool> bits;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bus::appendFrame(bits, bytes[i], lastNack && i + 1 == bytes.size());
    }
    return bits;
}

// Appends a part after the capture's end and a gap; the START of a next transfer that a
// part's own ending may hold is left out.
inline void append(bus::TwoWireCapture& into, bus::TwoWireCapture part, bus::Tick gap) {
    const bus::Tick offset = into.end + gap;
    const bus::Tick lastClock = part.scl.edges.empty() ? 0 : part.scl.edges.back().at();
    std::erase_if(part.sda.edges,
                  [&](const bus::Edge& e) { return e.at() > lastClock && !e.level; });
    for (const bus::Edge& e : part.scl.edges) {
        into.scl.edges.push_back({e.begin + offset, e.width, e.level});
    }
    for (const bus::Edge& e : part.sda.edges) {
        into.sda.edges.push_back({e.begin + offset, e.width, e.level});
    }
    into.end = offset + std::max(part.end, lastClock);
}

inline TeacherRecording teacherRecording() {
    using i2c::Direction;
    TeacherRecording r;
    const bus::Tick gap = bus::fromUs(200);
    const bus::ClockPlan plan = bus::planClock(bus::SpeedMode::Sm, 100000, 0, 0);
    const auto clean = [&](int address, Direction rw, std::vector<int> data, bool refusedLast) {
        std::vector<int> bytes{address << 1 | (rw == Direction::Read ? 1 : 0)};
        bytes.insert(bytes.end(), data.begin(), data.end());
        std::vector<bool> acks(bytes.size(), true);
        acks.back() = !refusedLast;
        append(r.capture, bus::synthesiseTransfer(bitsOf(bytes, refusedLast), plan, false), gap);
        r.frames.push_back({address, false, rw, std::move(data), std::move(acks)});
    };
    const auto faulty = [&](int address, std::vector<int> data, bus::Parameter p, int instance) {
        std::vector<int> bytes{address << 1};
        bytes.insert(bytes.end(), data.begin(), data.end());
        const gyakorlas::TimingTask t =
            *gyakorlas::plantedTiming(bus::SpeedMode::Sm, 100000, bytes, p, instance, 0.5);
        const bus::Tick offset = r.capture.end + gap;
        append(r.capture, gyakorlas::timingRecording(t), gap);
        std::vector<bool> acks(bytes.size(), true);
        acks.back() = false; // a planted transfer's last byte is refused
        r.frames.push_back({address, false, Direction::Write, std::move(data), std::move(acks)});
        r.faults.push_back({p, t.fromUs + bus::toUs(offset), t.toUs + bus::toUs(offset)});
    };
    clean(0x50, Direction::Write, {0x12, 0x34}, false);
    faulty(0x3C, {0x77}, bus::Parameter::TLow, 4);
    clean(0x48, Direction::Read, {0xA5}, true);
    faulty(0x21, {0x10, 0x20}, bus::Parameter::THigh, 12);
    clean(0x50, Direction::Write, {0xFF}, true);
    r.capture.end += gap;
    return r;
}

// The capture as a VCD, by the program's own writer.
inline std::string vcdOf(const bus::TwoWireCapture& c) {
    const LevelPair lane{0, 1};
    const Trace scl = bus::traceOfLine(c.scl, lane, c.begin, c.end);
    const Trace sda = bus::traceOfLine(c.sda, lane, c.begin, c.end);
    VcdOptions o;
    o.nanosecondsPerUnit = 1000;
    o.endTime = bus::toUs(c.end);
    return writeVcd({{"SCL", &scl, lane}, {"SDA", &sda, lane}}, o);
}

inline void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace i2c::test
