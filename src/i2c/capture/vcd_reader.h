// Reads a value change dump (IEEE 1364 VCD) as the two-wire edge model: any timescale, nested
// scopes, any identifier codes; one-bit wires in scalar or vector form ("1!", "b1 !"), other
// vector changes skipped, x and z read as high (a released line); real variables are voltages,
// offered as channels beside the wires (see vcd_analog.h). Streams the file: memory grows with
// the edges of the two chosen wires only, and with the changes of a chosen real variable.
#pragma once

#include "i2c/capture/recording.h"

#include <istream>
#include <string>
#include <vector>

namespace i2c::capture {

// Limits that keep a hostile file from taking the machine.
inline constexpr std::size_t maxVcdVariables = 4096;
inline constexpr std::size_t maxVcdToken = 1 << 20;
inline constexpr std::size_t maxVcdName = 4096;                    // a wire's name or identifier
inline constexpr std::size_t maxVcdHeader = std::size_t{64} << 20; // bytes before $enddefinitions

// `name` is how messages call the source (its file name).
// `size` (bytes, 0 when unknown) is what progress is reported against.
Recording readVcd(std::istream& in, const std::string& name, const ChannelChoice& choice,
                  const ReadOptions& options = {}, std::size_t size = 0);
Recording readVcdFile(const std::string& path, const ChannelChoice& choice, const ReadOptions& options = {});

} // namespace i2c::capture
