// A recording held against a lab assignment, as the pages show it: the expected steps in the
// bus's notation, where each was found, the points of each criterion and the first place the
// recording differs. The pages ask for it through LabChecker, which the practice module
// implements, so that a page of another module shows the same grade as `grade` without
// including practice.
#pragma once

#include "i2c/bus/edge_model.h"
#include "i2c/capture/recording.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace i2c::ui {

struct LabCheckStep {
    QString text;  // "50h W 10 48 45 4C 4C 4F"
    QString words; // "írás az 50h címre: 10 48 45 4C 4C 4F, majd STOP"
    // Where it was found: the recording's time from its first transfer's start to its last one's
    // end; none where it was not.
    std::optional<bus::Tick> from, to;
    bool differs = false; // the first difference is at this step
};

struct LabCheckCriterion {
    QString name;
    int points = 0, maxPoints = 0;
    bool passed = false;
};

struct LabCheck {
    QString title;
    QString setting; // the bus it is done on: mode, rate, order
    QString student; // the recording's metadata's name, else its file's; empty before one
    std::vector<LabCheckStep> steps;
    bool graded = false; // a recording was graded (the rest below holds its grade)
    std::vector<LabCheckCriterion> criteria;
    int points = 0, maxPoints = 0;
    bool passed = false;
    QString difference; // the first difference told; empty where there is none
    std::optional<bus::Tick> differenceAt;
    bool differenceIsTransfer =
        false; // differenceAt is the start of a transfer the step differs at
    // Why the assignment or the recording cannot be read, with the place; the rest is empty then.
    QString refusal;
};

// A recording as the page that shows it has it: its file, channels and time window.
struct LabRecording {
    std::string path;
    capture::ChannelChoice channels;
    capture::TimeWindow window;
};

// Composes the view in the language of the moment, each time it is called (on the window's
// thread).
using LabCheckWords = std::function<LabCheck()>;

class LabChecker {
public:
    virtual ~LabChecker() = default;
    // The assignment at `assignment` read and, where a recording is given, that recording graded
    // against it, as `grade` grades it. Pure: may run on a worker thread; never throws.
    virtual LabCheckWords check(const std::string& assignment,
                                const std::optional<LabRecording>& recording) const = 0;
};

} // namespace i2c::ui
