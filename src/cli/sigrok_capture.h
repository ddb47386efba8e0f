// A capture from the command line: sigrok-cli run to its end, its recording left in a file.
#pragma once

#include "i2c_meres/export/sigrok_cli.h"

#include <QString>

#include <optional>
#include <vector>

namespace cli {

using i2c::meres::CaptureDevice;
using i2c::meres::CapturedLength;
using i2c::meres::CaptureSettings;

// What went wrong, in the installed language.
struct CaptureFailure {
    QString message;
};

// How messages name a capture's recording: the device it came from (or the session played).
QString captureName(const CaptureSettings& settings);

// How long the recording in `path` came out (its span, read without keeping its changes);
// nothing where it cannot be read.
std::optional<CapturedLength> measuredCapture(const CaptureSettings& settings, const QString& path);

std::vector<CaptureDevice> scanDevices(std::optional<CaptureFailure>& failure);
// Records into `path`; a failure where nothing whole was recorded. `errors`, where given, gets
// the last lines sigrok-cli wrote on its standard error (its notes on a capture that went well).
std::optional<CaptureFailure> capture(const CaptureSettings& settings, const QString& path,
                                      QString* errors = nullptr);

} // namespace cli
