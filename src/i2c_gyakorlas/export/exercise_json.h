// Practice tasks, answers and grades as JSON: what `i2csim-export exercise` prints and takes,
// and what the practice page saves a series in. Its keys are part of the interface.
#pragma once

#include "i2c_gyakorlas/exercise.h"
#include "i2c_gyakorlas/recording_task.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace i2c::gyakorlas {

// {"kind", "seed", "level", "task": {…}, "answer": {…}}
QJsonObject taskJson(const Task& task);
// The task a task's JSON names by its kind, seed and level; none where it names none.
std::optional<Task> taskFromJson(const QJsonObject& json);
QJsonObject answerJson(const Task& task, const Answer& answer);
// A student's answer for a task's kind: the answer object itself, or a whole task's JSON whose
// "answer" it is. Values of a wrong type are left out, as if not answered.
Answer answerFromJson(TaskKind kind, const QJsonObject& json);
// The same for a task: a recording's read as the transfer or the fault it asks.
Answer answerFromJson(const Task& task, const QJsonObject& json);
// {"correct", "points", "feedback": [texts in the installed language]}
QJsonObject gradeJson(const Grade& grade);

// A series as a file keeps it and a student hands it in: the seeds, the answers, the results
// and the time. Read back, its tasks are made again from their seeds and every answer graded
// again: a result in the file is never taken on trust.
// A series made from a recording keeps the recording's file name and SHA-256 ("recording",
// "sha256"); read back, its tasks are made again from that recording, which must be given.
QJsonObject seriesJson(const Series& series);
std::optional<Series> seriesFromJson(const QJsonObject& json,
                                     const RecordingSource* recording = nullptr);
// The recording a series file names (none for a series of another kind).
struct SeriesRecording {
    QString file;
    QString sha256;
};
std::optional<SeriesRecording> seriesRecording(const QJsonObject& json);
// Whether a series file's "checksum" (SHA-256 of the rest, as written) still holds: false for a
// file damaged or edited by hand since it was written, and for one without a checksum.
bool seriesIntact(const QJsonObject& json);

} // namespace i2c::gyakorlas
