#include "i2c_meres/device_transfer.h"

#include <algorithm>
#include <iterator>

namespace i2c::meres {

bus::Tick longestLow(const bus::Line& scl, bus::Tick from, bus::Tick to) {
    const auto first = std::lower_bound(scl.edges.begin(), scl.edges.end(), from,
                                        [](const bus::Edge& e, bus::Tick t) { return e.at() < t; });
    bool low = first == scl.edges.begin() ? !scl.initial : !std::prev(first)->level;
    bus::Tick since = from, longest = 0;
    for (auto e = first; e != scl.edges.end() && e->at() <= to; ++e) {
        if (low && e->level) {
            longest = std::max(longest, e->at() - since);
        }
        low = !e->level;
        since = e->at();
    }
    return low ? std::max(longest, to - since) : longest;
}

devices::BusTransfer busTransfer(const Transfer& t, const std::vector<bus::BusEvent>& events, const bus::TwoWireCapture* lines) {
    devices::BusTransfer out{t.start, t.end, t.address, t.rw, t.tenBit, t.addressed, t.bytes, t.acks, false, false, 0};
    out.repeatedStart = !events.empty() && events.front().kind == bus::EventKind::RepeatedStart;
    out.stopped = !events.empty() && events.back().kind == bus::EventKind::Stop;
    if (lines != nullptr) {
        out.longestSclLow = longestLow(lines->scl, t.start, t.end);
    }
    return out;
}

DeviceReading readDevices(const CaptureAnalysis& a, const std::vector<devices::ChosenPart>& parts) {
    DeviceReading out;
    if (parts.empty()) {
        return out;
    }
    devices::DeviceLayer layer(parts);
    std::vector<bus::BusEvent> events;
    for (const Transfer& t : a.transfers) {
        events.assign(a.events.begin() + static_cast<std::ptrdiff_t>(t.firstEvent),
                      a.events.begin() + static_cast<std::ptrdiff_t>(t.endEvent));
        std::vector<devices::Operation> ops = layer.feed(busTransfer(t, events, &decodedCapture(a)));
        out.operations.insert(out.operations.end(), std::make_move_iterator(ops.begin()), std::make_move_iterator(ops.end()));
    }
    std::vector<devices::Operation> rest = layer.finish();
    out.operations.insert(out.operations.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    out.states = layer.states();
    return out;
}

} // namespace i2c::meres
