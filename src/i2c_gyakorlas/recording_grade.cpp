#include "i2c_gyakorlas/recording_grade.h"

#include "i2c_meres/capture_analysis.h"
#include "i2c_meres/device_transfer.h"

#include <optional>

namespace i2c::gyakorlas {

namespace {

// The mode the check is made in: the assignment's, else the slowest that admits its rate.
std::optional<bus::SpeedMode> checkedMode(const Assignment& a) {
    if (a.mode) {
        return a.mode;
    }
    if (a.rate) {
        return bus::modeForRate(a.rate->bps);
    }
    return std::nullopt;
}

} // namespace

Recorded readRecorded(const std::string& path, const Assignment& a, const std::vector<devices::ChosenPart>& parts,
                      const capture::ChannelChoice& channels, const capture::TimeWindow& window) {
    Recorded out;
    devices::DeviceLayer layer(parts);
    const auto keep = [&out](std::vector<devices::Operation> ops) {
        for (devices::Operation& op : ops) {
            out.operations.push_back(std::move(op));
        }
    };
    meres::RecordingPass::Sinks sinks;
    sinks.transfer = [&](const meres::Transfer& t, const std::vector<bus::BusEvent>& events, const bus::TwoWireCapture&) {
        out.transfers.push_back(meres::busTransfer(t, events));
        keep(layer.feed(out.transfers.back()));
    };
    meres::StreamedRecording done = meres::streamRecording(path, channels, checkedMode(a), sinks, window);
    keep(layer.finish());
    out.bitRate = done.bitRate;
    out.student = done.recording.student;
    out.timing = std::move(done.timing);
    return out;
}

GradedRecording gradeRecording(const std::string& path, const Assignment& a,
                               const std::vector<devices::ChosenPart>& parts, const capture::ChannelChoice& channels,
                               const capture::TimeWindow& window) {
    GradedRecording g;
    g.recorded = readRecorded(path, a, parts, channels, window);
    g.modeGuessed = !a.mode;
    g.grade = matchAssignment(a, g.recorded);
    return g;
}

} // namespace i2c::gyakorlas
