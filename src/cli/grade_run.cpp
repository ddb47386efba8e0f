#include "cli/grade_run.h"

#include "cli/export_scene.h"
#include "i2c/export/device_words.h"
#include "i2c/capture/recording.h"
#include "i2c_gyakorlas/export/assignment_words.h"
#include "i2c/export/class_table.h"
#include "i2c_gyakorlas/recording_grade.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <variant>

namespace cli {

namespace {

using i2c::gyakorlas::Assignment;
using i2c::gyakorlas::GradedRecording;

// What grading one file came to: its grade, or why it could not be read.
using Outcome = std::variant<GradedRecording, i2c::capture::ReadError, std::string>;

[[noreturn]] void refuse(const i2c::devices::DescriptionError& e) {
    throw std::runtime_error(i2c::ui::descriptionErrorText(e).toStdString());
}

Outcome gradeOne(const std::string& path, const Assignment& a, const std::vector<i2c::devices::ChosenPart>& parts,
                 const i2c::capture::ChannelChoice& channels) {
    try {
        return i2c::gyakorlas::gradeRecording(path, a, parts, channels);
    } catch (const i2c::capture::CaptureError& e) {
        return e.error();
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

// Every file graded, `jobs` at a time, each on the next free thread; the outcomes in the files'
// order.
std::vector<Outcome> gradeAll(const ExportRequest& r, const Assignment& a,
                              const std::vector<i2c::devices::ChosenPart>& parts) {
    std::vector<Outcome> out(r.inputs.size());
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t jobs =
        std::min<std::size_t>(r.inputs.size(), r.jobs > 0 ? static_cast<std::size_t>(r.jobs) : cores);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < r.inputs.size(); i = next++) {
            out[i] = gradeOne(r.inputs[i], a, parts, r.channels);
        }
    };
    std::vector<std::jthread> threads;
    for (std::size_t j = 1; j < jobs; ++j) {
        threads.emplace_back(work);
    }
    work();
    return out;
}

// The name the recording's metadata gives, else the file's own name.
QString studentOf(const std::string& file, const std::string& named = {}) {
    return QString::fromStdString(named.empty() ? std::filesystem::path(file).stem().string() : named);
}

QJsonObject differenceJson(const GradedRecording& g) {
    const auto& d = *g.grade.firstDifference;
    return {{"t", i2c::bus::toUs(d.t)},
            {"expected", d.expected.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(d.expected))},
            {"seen", d.seen.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(d.seen))},
            {"text", i2c::gyakorlas::differenceText(d, g.recorded)}};
}

QJsonObject fileJson(const std::string& file, const GradedRecording& g) {
    QJsonArray criteria;
    for (const i2c::gyakorlas::Criterion& c : g.grade.criteria) {
        criteria.append(QJsonObject{{"name", QString::fromStdString(i2c::gyakorlas::criterionKey(c))},
                                    {"points", c.points},
                                    {"maxPoints", c.maxPoints},
                                    {"passed", c.passed}});
    }
    QJsonObject timing = checkedTimingJson(g.recorded.timing);
    timing["modeGuessed"] = g.modeGuessed;
    return {{"file", QString::fromStdString(file)},
            {"student", studentOf(file, g.recorded.student)},
            {"points", g.grade.points},
            {"maxPoints", g.grade.maxPoints},
            {"passed", g.grade.passed},
            {"criteria", criteria},
            {"firstDifference", g.grade.firstDifference ? QJsonValue(differenceJson(g)) : QJsonValue()},
            {"bitRate", g.recorded.bitRate ? QJsonValue(*g.recorded.bitRate) : QJsonValue()},
            {"timing", timing},
            {"error", QJsonValue()}};
}

// The criteria every grade of the assignment has, in order: from a grade of nothing.
std::vector<i2c::gyakorlas::Criterion> criteriaOf(const Assignment& a) {
    return i2c::gyakorlas::matchAssignment(a, {}).criteria;
}

QString failureText(const ExportRequest& r, const Outcome& o) {
    if (const auto* e = std::get_if<i2c::capture::ReadError>(&o)) {
        return QString::fromStdString(readFailureText(r, *e));
    }
    return QString::fromStdString(std::get<std::string>(o));
}

i2c::ui::ClassRow classRow(const std::string& file, const GradedRecording& g) {
    i2c::ui::ClassRow row;
    row.student = studentOf(file, g.recorded.student);
    row.file = QString::fromStdString(file);
    for (const i2c::gyakorlas::Criterion& c : g.grade.criteria) {
        row.points.emplace_back(c.points);
    }
    row.total = g.grade.points;
    row.possible = g.grade.maxPoints;
    if (g.grade.firstDifference) {
        row.feedback << i2c::gyakorlas::differenceText(*g.grade.firstDifference, g.recorded);
    }
    return row;
}

// The class graded: each file's JSON and the class table.
struct GradedClass {
    QString title;
    QJsonArray files;
    i2c::ui::ClassTable table;
};

GradedClass gradeClass(const ExportRequest& r) {
    const i2c::gyakorlas::AssignmentRead read = i2c::gyakorlas::readAssignmentFile(r.assignment);
    if (const auto* e = std::get_if<i2c::devices::DescriptionError>(&read)) {
        refuse(*e);
    }
    const Assignment& a = std::get<Assignment>(read);
    const i2c::gyakorlas::AssignedParts parts =
        i2c::gyakorlas::assignedParts(a, i2c::ui::installedParts().parts, r.assignment);
    if (const auto* e = std::get_if<i2c::devices::DescriptionError>(&parts)) {
        refuse(*e);
    }
    const std::vector<Outcome> outcomes = gradeAll(r, a, std::get<std::vector<i2c::devices::ChosenPart>>(parts));
    GradedClass out;
    out.title = QString::fromStdString(a.title);
    out.table.title = out.title;
    int maxPoints = 0;
    for (const i2c::gyakorlas::Criterion& c : criteriaOf(a)) {
        out.table.columns << i2c::gyakorlas::criterionName(c);
        maxPoints += c.maxPoints;
    }
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const std::string& file = r.inputs[i];
        if (const auto* g = std::get_if<GradedRecording>(&outcomes[i])) {
            out.files.append(fileJson(file, *g));
            out.table.rows.push_back(classRow(file, *g));
            continue;
        }
        const QString why = failureText(r, outcomes[i]);
        out.files.append(QJsonObject{{"file", QString::fromStdString(file)},
                                     {"student", studentOf(file)},
                                     {"points", 0},
                                     {"maxPoints", maxPoints},
                                     {"passed", false},
                                     {"criteria", QJsonArray()},
                                     {"firstDifference", QJsonValue()},
                                     {"bitRate", QJsonValue()},
                                     {"timing", QJsonValue()},
                                     {"error", why}});
        i2c::ui::ClassRow row;
        row.student = studentOf(file);
        row.file = QString::fromStdString(file);
        row.possible = maxPoints;
        row.notes << why;
        out.table.rows.push_back(row);
    }
    return out;
}

} // namespace

std::string gradeText(const ExportRequest& r) {
    const GradedClass graded = gradeClass(r);
    if (r.format == Format::Csv) {
        return i2c::ui::classTableCsv(graded.table).toStdString();
    }
    const QJsonObject out{{"assignment", graded.title},
                          {"files", graded.files},
                          {"class", i2c::ui::classTableJson(graded.table)}};
    return QJsonDocument(out).toJson(QJsonDocument::Indented).toStdString();
}

i2c::ui::ClassTable gradeClassTable(const ExportRequest& r) {
    return gradeClass(r).table;
}

} // namespace cli
