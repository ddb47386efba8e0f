// A teacher's recording opened for practice: read with the program's readers, its SHA-256 taken
// from its bytes, decoded and checked; or why it gives no task, in the user's language (it
// cannot be read, it holds no transfer, it is not there, it changed since a series was made).
#pragma once

#include "i2c_gyakorlas/recording_task.h"

#include <QString>

#include <optional>

namespace i2c::gyakorlas {

struct OpenedRecording {
    std::optional<RecordingSource> source;
    QString error; // where there is none
};

OpenedRecording openRecording(const QString& path);

// The recording a series names: `given` where the user names one, otherwise the file of the
// recorded name beside the series; refused where it is missing or its SHA-256 differs.
OpenedRecording recordingOfSeries(const QString& seriesFile, const QString& given,
                                  const QString& file, const QString& sha256);

} // namespace i2c::gyakorlas
