// One recording graded against an assignment: read a part at a time, decoded, read by the
// assignment's parts, checked in its mode, and matched. Pure: recordings may be graded side by
// side on several threads.
#pragma once

#include "i2c/capture/recording.h"
#include "i2c_gyakorlas/assignment_match.h"

#include <string>
#include <vector>

namespace i2c::gyakorlas {

struct GradedRecording {
    Recorded recorded;
    AssignmentGrade grade;
    bool modeGuessed = true;
};

// Throws capture::CaptureError where the file cannot be read.
// `window`: the part of the recording graded (the window shows a long one a part at a time).
Recorded readRecorded(const std::string& path, const Assignment& a, const std::vector<devices::ChosenPart>& parts,
                      const capture::ChannelChoice& channels = {}, const capture::TimeWindow& window = {});
GradedRecording gradeRecording(const std::string& path, const Assignment& a,
                               const std::vector<devices::ChosenPart>& parts,
                               const capture::ChannelChoice& channels = {}, const capture::TimeWindow& window = {});

} // namespace i2c::gyakorlas
