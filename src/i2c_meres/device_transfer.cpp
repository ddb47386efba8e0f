#include "i2c_meres/device_transfer.h"

namespace i2c::meres {

devices::BusTransfer busTransfer(const Transfer& t, const std::vector<bus::BusEvent>& events) {
    devices::BusTransfer out{t.start, t.end, t.address, t.rw, t.tenBit, t.addressed, t.bytes, t.acks, false, false};
    out.repeatedStart = !events.empty() && events.front().kind == bus::EventKind::RepeatedStart;
    out.stopped = !events.empty() && events.back().kind == bus::EventKind::Stop;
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
        std::vector<devices::Operation> ops = layer.feed(busTransfer(t, events));
        out.operations.insert(out.operations.end(), std::make_move_iterator(ops.begin()), std::make_move_iterator(ops.end()));
    }
    std::vector<devices::Operation> rest = layer.finish();
    out.operations.insert(out.operations.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    out.states = layer.states();
    return out;
}

} // namespace i2c::meres
