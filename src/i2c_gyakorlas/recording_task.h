// Tasks from a teacher's recording: a transfer to decode (its address, direction, bytes and
// acknowledges) or, where the checker finds one, a timing fault to find (its parameter and its
// place on the chart). Keyed by the decoder and the checker as the recording page runs them;
// the seed chooses the transfer or fault, the level how long a stretch the chart shows and
// whether faults are asked. Answered and graded as reading a frame or finding a fault.
#pragma once

#include "i2c_gyakorlas/exercise.h"
#include "i2c_meres/capture_analysis.h"

#include <cstdint>
#include <optional>
#include <string>

namespace i2c::gyakorlas {

// A recording as a task is made from: its name, its SHA-256 and what the analysis found.
struct RecordingSource {
    std::string file;   // its name, without the folder
    std::string sha256; // lower-case hex
    meres::CaptureAnalysis analysis;
};

// The analysis a recording's tasks are keyed by: decoded and checked in the mode its bit rate
// gives, as the recording page does.
meres::CaptureAnalysis recordingAnalysis(capture::Recording recording);

// What a recording offers: its addressed transfers, and its faults of an offered parameter.
struct RecordingOffer {
    std::size_t transfers = 0;
    std::size_t faults = 0;
};
RecordingOffer recordingOffer(const meres::CaptureAnalysis& analysis);

// None where the recording holds no addressed transfer.
std::optional<Task> recordingTask(const RecordingSource& source, std::uint32_t seed,
                                  Level level);

// `count` tasks from `firstSeed` on; none where the recording holds no addressed transfer.
Series recordingSeries(const RecordingSource& source, Level level, std::uint32_t firstSeed,
                       int count);

// A recording's task as it is answered: a read-frame or a timing-violation task of the same
// seed and level. For an answer that shows one of the faults on the chart, that fault.
Task answeredAs(const Task& task, const Answer& answer = FrameBitsAnswer{});

} // namespace i2c::gyakorlas
