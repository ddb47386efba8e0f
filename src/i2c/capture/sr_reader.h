// Reads a sigrok session file (.sr: a zip holding a "metadata" description and "logic-1-N"
// chunks of samples, `unitsize` bytes each, channel k in bit k-1) as the two-wire edge model,
// streaming through the chunks so that memory grows with the edges only.
#pragma once

#include "i2c/capture/recording.h"

#include <cstdint>
#include <string>

namespace i2c::capture {

// Samples read from one session at most, whatever its zip entries claim (a zip bomb stops here).
inline constexpr std::uint64_t maxSessionSamples = 2'000'000'000;

Recording readSrFile(const std::string& path, const ChannelChoice& choice, const ReadOptions& options = {});
// The same from bytes in memory; `name` is how messages call them.
Recording readSr(const void* data, std::size_t size, const std::string& name, const ChannelChoice& choice,
                 const ReadOptions& options = {});

} // namespace i2c::capture
