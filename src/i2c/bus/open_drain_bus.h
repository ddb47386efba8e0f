// Lines shared by open-drain drivers: a line is low while any driver pulls it low and high
// through its pull-up otherwise (wired AND). Records each driver's drive and the lines.
#pragma once

#include "i2c/bus/edge_model.h"

#include <cstddef>
#include <vector>

namespace i2c::bus {

// What one driver does to the two lines: true releases a line, false pulls it low.
struct Drive {
    bool scl = true;
    bool sda = true;
    friend bool operator==(const Drive&, const Drive&) = default;
};

class OpenDrainBus {
public:
    // Each driver's drive before the first instant; the lines start as they make them.
    explicit OpenDrainBus(const std::vector<Drive>& initial);

    // Sets a driver's drive from `at` on; times never go backwards. Changes at one instant
    // that cancel each other leave no edge.
    void drive(std::size_t driver, Tick at, Drive drive);

    bool scl() const { return sclLow_ == 0; }
    bool sda() const { return sdaLow_ == 0; }

    // Every change of a driver's drive (ideal edges, no width).
    const TwoWireCapture& driverLines(std::size_t driver) const { return drivers_[driver]; }
    // The bus lines, ending at `end`.
    TwoWireCapture lines(Tick end) const;

private:
    std::vector<Drive> now_;
    std::vector<TwoWireCapture> drivers_;
    TwoWireCapture lines_;
    int sclLow_ = 0;
    int sdaLow_ = 0;
};

// Sets a line's level from `at` on: nothing when it already has it, and an edge at the same
// instant as the last one takes that edge back.
void setLevel(Line& line, Tick at, bool level);

} // namespace i2c::bus
