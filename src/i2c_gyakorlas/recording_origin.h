// Where a task made from a teacher's recording comes from: the file (its name and SHA-256, so
// that a series names the recording it needs and tells a changed one), the stretch of it the
// chart shows, and what the decoder and the checker found there.
#pragma once

#include "i2c/bus/edge_model.h"
#include "i2c_gyakorlas/timing_task.h"

#include <string>
#include <vector>

namespace i2c::gyakorlas {

struct RecordingOrigin {
    std::string file;   // its name, without the folder
    std::string sha256; // of its bytes, lower-case hex
    bus::TwoWireCapture stretch; // the part the chart shows, in the recording's own time
    double atUs = 0;             // a transfer to decode: where it begins (its START or Sr)
    // A fault to find: every fault of an offered parameter the checker found in the stretch, so
    // that any of them shown is right (the one asked first).
    std::vector<TimingTask> faults;

    friend bool operator==(const RecordingOrigin& a, const RecordingOrigin& b) {
        const auto sameLine = [](const bus::Line& x, const bus::Line& y) {
            return x.initial == y.initial && x.edges == y.edges;
        };
        return a.file == b.file && a.sha256 == b.sha256 && a.atUs == b.atUs &&
               a.faults == b.faults && a.stretch.begin == b.stretch.begin &&
               a.stretch.end == b.stretch.end && sameLine(a.stretch.scl, b.stretch.scl) &&
               sameLine(a.stretch.sda, b.stretch.sda);
    }
};

} // namespace i2c::gyakorlas
