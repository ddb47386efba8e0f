#include "i2c_gyakorlas/export/lab_checker.h"

#include "i2c/export/device_words.h"
#include "i2c/export/read_error_words.h"
#include "i2c_gyakorlas/export/assignment_words.h"
#include "i2c_gyakorlas/recording_grade.h"

#include <QFileInfo>

#include <exception>
#include <memory>
#include <variant>

namespace i2c::gyakorlas {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// What a check came to: the assignment, and the recording graded against it where one was.
struct Checked {
    Assignment assignment;
    std::optional<GradedRecording> graded;
    std::string file; // the recording's
};

using Outcome = std::variant<Checked, devices::DescriptionError, capture::ReadError, std::string>;

ui::LabCheck refused(const QString& why) {
    ui::LabCheck out;
    out.refusal = why;
    return out;
}

ui::LabCheck worded(const Checked& c) {
    ui::LabCheck out;
    const Assignment& a = c.assignment;
    out.title = q(a.title);
    out.setting = settingWords(a);
    for (const Step& s : a.expect) {
        out.steps.push_back(
            {q(stepNotation(s, a)), stepWords(s, a), std::nullopt, std::nullopt, false});
    }
    if (!c.graded) {
        return out;
    }
    const GradedRecording& g = *c.graded;
    const std::vector<devices::BusTransfer>& transfers = g.recorded.transfers;
    out.graded = true;
    out.student = g.recorded.student.empty() ? QFileInfo(q(c.file)).completeBaseName()
                                             : q(g.recorded.student);
    for (std::size_t k = 0; k < out.steps.size() && k < g.grade.placed.size(); ++k) {
        if (const std::optional<StepPlace>& p = g.grade.placed[k];
            p && p->transfer < transfers.size()) {
            out.steps[k].from = transfers[p->transfer].start;
            out.steps[k].to = transfers[std::min(transfers.size(), p->transfer + p->count) - 1].end;
        }
    }
    for (const Criterion& criterion : g.grade.criteria) {
        out.criteria.push_back(
            {criterionName(criterion), criterion.points, criterion.maxPoints, criterion.passed});
    }
    out.points = g.grade.points;
    out.maxPoints = g.grade.maxPoints;
    out.passed = g.grade.passed;
    if (const std::optional<Difference>& d = g.grade.firstDifference) {
        out.difference = differenceText(*d, g.recorded);
        out.differenceAt = d->t;
        out.differenceIsTransfer = d->transfer.has_value();
        if (d->step && *d->step < out.steps.size()) {
            out.steps[*d->step].differs = true;
        }
    }
    return out;
}

Outcome checked(const std::string& path, const std::optional<ui::LabRecording>& recording) {
    const AssignmentRead read = readAssignmentFile(path);
    if (const auto* e = std::get_if<devices::DescriptionError>(&read)) {
        return *e;
    }
    Checked out{std::get<Assignment>(read), std::nullopt, {}};
    if (!recording) {
        return out;
    }
    const AssignedParts parts = assignedParts(out.assignment, ui::installedParts().parts, path);
    if (const auto* e = std::get_if<devices::DescriptionError>(&parts)) {
        return *e;
    }
    try {
        out.graded = gradeRecording(recording->path, out.assignment,
                                    std::get<std::vector<devices::ChosenPart>>(parts),
                                    recording->channels, recording->window);
        out.file = recording->path;
    } catch (const capture::CaptureError& e) {
        return e.error();
    } catch (const std::exception& e) {
        return recording->path + ": " + e.what();
    }
    return out;
}

} // namespace

ui::LabCheckWords AssignmentChecker::check(const std::string& assignment,
                                           const std::optional<ui::LabRecording>& recording) const {
    auto outcome = std::make_shared<const Outcome>(checked(assignment, recording));
    return [outcome] {
        if (const auto* c = std::get_if<Checked>(outcome.get())) {
            return worded(*c);
        }
        if (const auto* e = std::get_if<devices::DescriptionError>(outcome.get())) {
            return refused(ui::descriptionErrorText(*e));
        }
        if (const auto* e = std::get_if<capture::ReadError>(outcome.get())) {
            return refused(ui::readErrorText(*e));
        }
        return refused(q(std::get<std::string>(*outcome)));
    };
}

} // namespace i2c::gyakorlas
