#include "i2c/chart/vcd.h"

#include "i2c/bus/edge_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace i2c {

namespace {

struct Change {
    long long tick;
    std::size_t wire;
    bool value;
};

bool bitOf(const TracePoint& p, const LevelPair& lane) {
    return p.level > (lane.low + lane.high) / 2;
}

// Under the stair rule a point's level holds from the previous point's time; the first point
// only anchors the line at its own level.
std::vector<Change> changesOf(const VcdWire& wire, std::size_t index, double origin,
                              double unitNs) {
    std::vector<Change> out;
    const Trace& t = *wire.trace;
    if (t.empty()) {
        return out;
    }
    auto tickOf = [&](double time) {
        return static_cast<long long>(std::llround((time - origin) * unitNs));
    };
    bool value = bitOf(t.front(), wire.lane);
    long long lastTick = tickOf(t.front().time);
    out.push_back({lastTick, index, value});
    auto change = [&](double time, bool next) {
        const long long tick = std::max(tickOf(time), lastTick + 1);
        out.push_back({tick, index, next});
        lastTick = tick;
    };
    if (wire.sloped) {
        // The edge model reads chart units as µs; read back, they are chart units again.
        for (const bus::Edge& e : bus::lineOfTrace(t, wire.lane, true).edges) {
            change(bus::toUs(e.at()), e.level);
        }
        return out;
    }
    for (std::size_t i = 1; i < t.size(); ++i) {
        const bool next = bitOf(t[i], wire.lane);
        if (next == value) {
            continue;
        }
        change(t[i - 1].time, next);
        value = next;
    }
    return out;
}

// What the front ends did not make ASCII is dropped: the file stays ASCII, a comment cannot end
// early at a "$end" inside it, and a name stays one word.
std::string asciiOnly(const std::string& text, bool word) {
    std::string out;
    for (const char c : text) {
        if (c == '$' || static_cast<unsigned char>(c) >= 0x7F) {
            continue;
        }
        const bool blank = static_cast<unsigned char>(c) <= ' ';
        out += blank ? (word ? '_' : ' ') : c;
    }
    return out;
}

std::string wireName(const VcdWire& wire, std::size_t index) {
    const std::string name = asciiOnly(wire.name, true);
    return name.empty() ? "wire" + std::to_string(index + 1) : name;
}

std::string identifier(std::size_t index) { return std::string(1, static_cast<char>('!' + index)); }

void writeComment(std::ostream& out, const VcdOptions& options) {
    out << "$version i2csim $end\n";
    if (!options.comment.empty()) {
        out << "$comment " << asciiOnly(options.comment, false) << " $end\n";
    }
}

// A trace's value at a time: straight between its points, the last of several at one time.
double valueAt(const Trace& t, double time) {
    const auto after = std::upper_bound(t.begin(), t.end(), time,
                                        [](double at, const TracePoint& p) { return at < p.time; });
    if (after == t.begin()) {
        return t.front().level;
    }
    if (after == t.end()) {
        return t.back().level;
    }
    const TracePoint& a = *(after - 1);
    const TracePoint& b = *after;
    return b.time > a.time ? a.level + (b.level - a.level) * (time - a.time) / (b.time - a.time)
                           : b.level;
}

} // namespace

std::string writeVcd(const std::vector<VcdWire>& wires, const VcdOptions& options) {
    double origin = 0;
    bool any = false;
    for (const VcdWire& w : wires) {
        if (!w.trace->empty()) {
            origin = any ? std::min(origin, w.trace->front().time) : w.trace->front().time;
            any = true;
        }
    }
    std::vector<Change> changes;
    for (std::size_t i = 0; i < wires.size(); ++i) {
        const std::vector<Change> c = changesOf(wires[i], i, origin, options.nanosecondsPerUnit);
        changes.insert(changes.end(), c.begin(), c.end());
    }
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.tick < b.tick; });

    std::ostringstream out;
    writeComment(out, options);
    out << "$timescale 1 ns $end\n$scope module i2c $end\n";
    for (std::size_t i = 0; i < wires.size(); ++i) {
        out << "$var wire 1 " << identifier(i) << ' ' << wireName(wires[i], i) << " $end\n";
    }
    out << "$upscope $end\n$enddefinitions $end\n#0\n$dumpvars\n";
    std::size_t next = 0;
    std::vector<bool> initial(wires.size(), false);
    for (; next < changes.size() && changes[next].tick <= 0; ++next) {
        initial[changes[next].wire] = changes[next].value;
    }
    for (std::size_t i = 0; i < wires.size(); ++i) {
        out << (initial[i] ? '1' : '0') << identifier(i) << '\n';
    }
    out << "$end\n";
    long long current = 0;
    for (; next < changes.size(); ++next) {
        if (changes[next].tick != current) {
            current = changes[next].tick;
            out << '#' << current << '\n';
        }
        out << (changes[next].value ? '1' : '0') << identifier(changes[next].wire) << '\n';
    }
    const long long end = std::max(
        current, static_cast<long long>(std::llround((options.endTime - origin) * options.nanosecondsPerUnit)));
    if (end > current) {
        out << '#' << end << '\n';
    }
    return out.str();
}

std::string writeVoltageVcd(const std::vector<VcdVoltage>& lines, const VcdOptions& options,
                            long long stepPs) {
    double origin = 0;
    double last = options.endTime;
    bool any = false;
    for (const VcdVoltage& l : lines) {
        if (!l.volts->empty()) {
            origin = any ? std::min(origin, l.volts->front().time) : l.volts->front().time;
            last = std::max(last, l.volts->back().time);
            any = true;
        }
    }
    std::ostringstream out;
    writeComment(out, options);
    out << "$timescale 1 ps $end\n$scope module i2c $end\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string name = asciiOnly(lines[i].name, true);
        out << "$var real 64 " << identifier(i) << ' '
            << (name.empty() ? "line" + std::to_string(i + 1) : name) << " $end\n";
    }
    out << "$upscope $end\n$enddefinitions $end\n";
    const double psPerUnit = options.nanosecondsPerUnit * 1000;
    const auto samples = any && stepPs > 0
                             ? static_cast<long long>(std::floor((last - origin) * psPerUnit /
                                                                 static_cast<double>(stepPs)))
                             : -1;
    std::vector<std::string> written(lines.size());
    for (long long k = 0; k <= samples; ++k) {
        const long long at = k * stepPs;
        bool timed = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].volts->empty()) {
                continue;
            }
            char text[32];
            const double volts =
                valueAt(*lines[i].volts, origin + static_cast<double>(at) / psPerUnit);
            std::snprintf(text, sizeof text, "r%.3f", volts == 0 ? 0.0 : volts);
            if (written[i] != text) {
                out << (timed ? "" : "#" + std::to_string(at) + "\n") << text << ' '
                    << identifier(i) << '\n';
                timed = true;
                written[i] = text;
            }
        }
    }
    out << '#' << std::max<long long>(samples, 0) * stepPs << '\n';
    return out.str();
}

} // namespace i2c
