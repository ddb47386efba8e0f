/*
 * Counts, for each line, how many drivers pull it low, so a shared line is high exactly when its
 * count is zero. A drive call updates the counts first, because the shared level recorded after
 * them is read back from them. Driver and bus captures both go through setLevel, which keeps only
 * real changes.
 */
#include "i2c/bus/open_drain_bus.h"

#include <algorithm>

namespace i2c::bus {

void setLevel(Line& line, Tick at, bool level) {
    const bool current = line.edges.empty() ? line.initial : line.edges.back().level;
    if (current == level) {
        return;
    }
    // Edges added here alternate in level, so the wanted level is the one before the last edge,
    // and dropping that edge restores it.
    if (!line.edges.empty() && line.edges.back().begin == at) {
        line.edges.pop_back();
        return;
    }
    line.edges.push_back({at, 0, level});
}

OpenDrainBus::OpenDrainBus(const std::vector<Drive>& initial) : now_(initial), drivers_(initial.size()) {
    for (std::size_t i = 0; i < initial.size(); ++i) {
        drivers_[i].scl.initial = initial[i].scl;
        drivers_[i].sda.initial = initial[i].sda;
        sclLow_ += initial[i].scl ? 0 : 1;
        sdaLow_ += initial[i].sda ? 0 : 1;
    }
    lines_.scl.initial = scl();
    lines_.sda.initial = sda();
}

void OpenDrainBus::drive(std::size_t driver, Tick at, Drive drive) {
    Drive& was = now_[driver];
    // Adds 1 when a released line is pulled low, takes 1 off when it is let go, and adds 0 when
    // nothing changes.
    sclLow_ += (was.scl ? 1 : 0) - (drive.scl ? 1 : 0);
    sdaLow_ += (was.sda ? 1 : 0) - (drive.sda ? 1 : 0);
    was = drive;
    setLevel(drivers_[driver].scl, at, drive.scl);
    setLevel(drivers_[driver].sda, at, drive.sda);
    setLevel(lines_.scl, at, scl());
    setLevel(lines_.sda, at, sda());
}

TwoWireCapture OpenDrainBus::lines(Tick end) const {
    TwoWireCapture out = lines_;
    out.end = std::max(end, lastChange(out));
    return out;
}

} // namespace i2c::bus
