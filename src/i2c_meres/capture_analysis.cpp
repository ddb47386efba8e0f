#include "i2c_meres/capture_analysis.h"

#include "i2c/bus/timing_texts.h"

#include <algorithm>
#include <cstdio>

namespace i2c::meres {

namespace {

using bus::EventKind;
using bus::Tick;

std::vector<Transfer> transfersOf(const std::vector<bus::BusEvent>& events) {
    std::vector<Transfer> out;
    bool open = false;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const bus::BusEvent& e = events[i];
        switch (e.kind) {
        case EventKind::Start:
        case EventKind::RepeatedStart:
            if (open) {
                out.back().end = e.at;
                out.back().endEvent = i;
            }
            out.push_back({e.at, e.at, 0, Direction::Write, false, false, {}, {}, i, i + 1});
            open = true;
            break;
        case EventKind::Stop:
            if (open) {
                out.back().end = e.at;
                out.back().endEvent = i + 1;
                open = false;
            }
            break;
        case EventKind::Address:
            if (open) {
                Transfer& t = out.back();
                t.address = e.value;
                t.rw = e.rw;
                t.tenBit = e.tenBit;
                t.addressed = true;
            }
            break;
        case EventKind::Data:
            if (open) {
                out.back().bytes.push_back(e.value);
            }
            break;
        case EventKind::Ack:
        case EventKind::Nack:
            if (open) {
                out.back().acks.push_back(e.kind == EventKind::Ack);
            }
            break;
        }
        if (open) {
            out.back().end = std::max(out.back().end, e.at);
            out.back().endEvent = i + 1;
        }
    }
    return out;
}

// The median rise-to-rise period of SCL inside transfers: clock stretching and the gaps
// between transfers do not move it.
std::optional<double> bitRateOf(const bus::TwoWireCapture& c, const std::vector<Transfer>& transfers) {
    std::vector<Tick> periods;
    std::size_t t = 0;
    Tick lastRise = -1;
    for (const bus::Edge& e : c.scl.edges) {
        if (!e.level) {
            continue;
        }
        const Tick at = e.at();
        while (t < transfers.size() && transfers[t].end < at) {
            ++t;
            lastRise = -1;
        }
        if (t == transfers.size()) {
            break;
        }
        if (at < transfers[t].start) {
            continue;
        }
        if (lastRise >= 0) {
            periods.push_back(at - lastRise);
        }
        lastRise = at;
    }
    if (periods.empty()) {
        return std::nullopt;
    }
    auto middle = periods.begin() + static_cast<std::ptrdiff_t>(periods.size() / 2);
    std::nth_element(periods.begin(), middle, periods.end());
    return *middle > 0 ? std::optional<double>(1e12 / static_cast<double>(*middle)) : std::nullopt;
}

std::vector<std::vector<std::string>> rowsOf(const CaptureAnalysis& a, std::size_t firstEvent, std::size_t endEvent) {
    std::vector<std::vector<std::string>> out{{"Nr.", "Idő (µs)", "Típus", "Ért."}};
    const std::vector<bus::BusEvent> events(a.events.begin() + static_cast<std::ptrdiff_t>(firstEvent),
                                            a.events.begin() + static_cast<std::ptrdiff_t>(endEvent));
    // Only these events' part of the recording is read again: from just after their first
    // event to their last.
    const Tick from = events.empty() ? 0 : events.front().at;
    const Tick to = events.empty() ? 0 : events.back().at;
    const bus::TwoWireCapture part = bus::captureWindow(a.recording.capture, from, to);
    const bus::FrameTable table = bus::frameTable(events, bus::bitSamples(part), bus::sclFalls(part), 0);
    int n = 0;
    for (const bus::FrameRow& row : table.rows) {
        out.push_back({rowNumberText(++n), bus::decimalComma(bus::toUs(row.at), 3), row.row.type, row.row.value});
    }
    return out;
}

} // namespace

CaptureAnalysis analyse(capture::Recording recording, std::optional<bus::SpeedMode> mode, bool colours) {
    CaptureAnalysis a;
    a.recording = std::move(recording);
    a.events = bus::decode(a.recording.capture);
    a.transfers = transfersOf(a.events);
    a.bitRate = bitRateOf(a.recording.capture, a.transfers);
    a.modeGuessed = !mode.has_value();
    a.mode = mode ? *mode : (a.bitRate ? bus::modeForRate(*a.bitRate) : bus::SpeedMode::Sm);
    a.timing = bus::checkTiming(a.recording.capture, a.mode);
    if (colours) {
        const bus::TwoWireCapture& c = a.recording.capture;
        const Tick idle = a.bitRate ? static_cast<Tick>(1e12 / *a.bitRate / 4) : 0;
        a.spans = bus::frameTable(a.events, bus::bitSamples(c), bus::sclFalls(c), idle, false).spans;
    }
    return a;
}

std::vector<std::vector<std::string>> transferTable(const CaptureAnalysis& a, std::size_t transfer) {
    if (transfer >= a.transfers.size()) {
        return {{"Nr.", "Idő (µs)", "Típus", "Ért."}};
    }
    const Transfer& t = a.transfers[transfer];
    return rowsOf(a, t.firstEvent, t.endEvent);
}

std::string transferLine(const Transfer& t) {
    char address[16];
    std::snprintf(address, sizeof address, t.tenBit ? "%03Xh" : "%02Xh", t.address);
    std::string out = bus::decimalComma(bus::toUs(t.start), 3) + " µs: ";
    out += t.addressed ? std::string(address) + (t.rw == Direction::Read ? " R" : " W") : std::string("(nincs cím)");
    out += ", " + std::to_string(t.bytes.size()) + " bájt";
    if (!t.acks.empty()) {
        out += ",";
        for (bool ack : t.acks) {
            out += ack ? " ACK" : " NACK";
        }
    }
    return out;
}

} // namespace i2c::meres
