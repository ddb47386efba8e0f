#include "i2c_meres/device_transfer.h"

namespace i2c::meres {

devices::BusTransfer busTransfer(const Transfer& t, const std::vector<bus::BusEvent>& events) {
    devices::BusTransfer out{t.start, t.end, t.address, t.rw, t.tenBit, t.addressed, t.bytes, t.acks, false, false};
    out.repeatedStart = !events.empty() && events.front().kind == bus::EventKind::RepeatedStart;
    out.stopped = !events.empty() && events.back().kind == bus::EventKind::Stop;
    return out;
}

} // namespace i2c::meres
