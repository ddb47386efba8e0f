// The pages' lab checks as `grade` makes them: the assignment read and its parts found among those
// installed, the recording read again from its file in the assignment's mode and matched, and
// the grade worded.
#pragma once

#include "i2c/export/lab_check.h"

namespace i2c::gyakorlas {

class AssignmentChecker : public ui::LabChecker {
public:
    ui::LabCheckWords check(const std::string& assignment,
                            const std::optional<ui::LabRecording>& recording) const override;
};

} // namespace i2c::gyakorlas
