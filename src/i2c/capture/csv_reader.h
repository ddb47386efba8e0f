// Reads a logic analyser's CSV export as the two-wire edge model. Two forms: sigrok's (comment
// lines starting with ';' naming the channels and the samplerate, then one row of 0/1 per
// sample) and the common "time, channel, channel…" form (a header row, then one row per
// change, time in seconds).
#pragma once

#include "i2c/capture/recording.h"

#include <istream>
#include <string>

namespace i2c::capture {

inline constexpr std::size_t maxCsvLine = 1 << 16;
inline constexpr std::size_t maxCsvColumns = 4096;

Recording readCsv(std::istream& in, const std::string& name, const ChannelChoice& choice,
                  const ReadOptions& options = {}, std::size_t size = 0);
Recording readCsvFile(const std::string& path, const ChannelChoice& choice, const ReadOptions& options = {});

} // namespace i2c::capture
