// Reads a logic analyser's binary export (Saleae Logic 2) as the two-wire edge model. The
// export is a folder holding one file a channel ("digital_0.bin", "analog_1.bin", …), each
// beginning with "<SALEAE>", a version (0 or 1) and a type: digital, the times in seconds of its
// level's changes (version 1 in chunks, with gaps between them); analog, float32 voltages at a
// sample rate (version 1 in waveforms), read through the receivers' hysteresis. The channels are
// named after their files, without the ".bin".
#pragma once

#include "i2c/capture/recording.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace i2c::capture {

inline constexpr std::string_view binaryExportMagic = "<SALEAE>";
// The most files of a folder looked at for the channels of one export.
inline constexpr std::size_t maxExportFolderEntries = 4096;
// The most waveforms (pieces between gaps) one analog channel's file may declare: each is read
// from the file apart, so a file of millions of one-sample pieces would be opened millions of
// times.
inline constexpr std::uint64_t maxExportWaveforms = 65536;

// Whether the bytes begin as a binary export's file.
bool isBinaryExport(std::string_view start);

// `path` is the export's folder, or one of its files (which stands for its folder: a file
// dialog chooses files).
// The files of the export `path` names (as readBinaryExport takes it), in their channels' order:
// every byte the export is read from lies in them.
std::vector<std::string> binaryExportFiles(const std::string& path);

Recording readBinaryExport(const std::string& path, const ChannelChoice& choice,
                           const ReadOptions& options = {});

} // namespace i2c::capture
