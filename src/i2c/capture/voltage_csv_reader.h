// Reads a CSV of voltages as the two-wire edge model: an oscilloscope's or a logic analyser's
// analog export, a time column in seconds and one column of volts per channel, named in a header
// row, with any preamble lines before it (a scope's model, settings, units); values with a decimal
// point or, where the columns are separated by ';' or a tab, a decimal comma. Each chosen channel
// is read through the receivers' hysteresis.
#pragma once

#include "i2c/capture/recording.h"

#include <istream>
#include <string>

namespace i2c::capture {

// The most samples a channel of such a file keeps (they are held once to find VDD, as floats).
inline constexpr std::size_t maxVoltageSamples = 50'000'000;

// Whether the first lines of a text are a CSV of voltages: a header row, then rows of numbers
// whose values are not all 0 and 1.
bool isVoltageCsv(const std::string& start);

Recording readVoltageCsv(std::istream& in, const std::string& name, const ChannelChoice& choice,
                         const ReadOptions& options = {});

// A CSV export of either kind, told apart by its first lines: levels (readCsv) or voltages.
Recording readCsvExport(std::istream& in, const std::string& name, const ChannelChoice& choice,
                        const ReadOptions& options = {}, std::size_t size = 0);

} // namespace i2c::capture
