// Time on the bus: whole picoseconds, so that changes of two lines at one instant compare equal
// and ten million edges keep their exact spacing.
#pragma once

#include <cmath>
#include <cstdint>

namespace i2c::bus {

using Tick = std::int64_t; // picoseconds

inline constexpr Tick ticksPerNs = 1000;
inline constexpr Tick ticksPerUs = 1000000;

constexpr double toNs(Tick t) { return static_cast<double>(t) / ticksPerNs; }
constexpr double toUs(Tick t) { return static_cast<double>(t) / ticksPerUs; }
inline Tick fromNs(double ns) { return static_cast<Tick>(std::llround(ns * ticksPerNs)); }
inline Tick fromUs(double us) { return static_cast<Tick>(std::llround(us * ticksPerUs)); }

} // namespace i2c::bus
