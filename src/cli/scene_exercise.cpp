// The scenes of exercise: practice tasks, the grade of an answer, a class's table.
#include "cli/scene_parts.h"

#include "i2c_gyakorlas/export/class_grading.h"
#include "i2c_gyakorlas/export/exercise_json.h"
#include "i2c_gyakorlas/export/recording_source.h"

#include <QJsonDocument>

#include <QFile>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace cli {

namespace {

// The teacher's recording of --kind recording, opened and analysed once; refused in words where
// it cannot be read or holds no transfer.
i2c::gyakorlas::RecordingSource exerciseRecording(const ExportRequest& r) {
    const i2c::gyakorlas::OpenedRecording opened =
        i2c::gyakorlas::openRecording(QString::fromStdString(r.exercise.recordingFile));
    if (!opened.source) {
        throw std::runtime_error(opened.error.toStdString());
    }
    return *opened.source;
}

// The task of a seed: of the options' kind (or the seed's, mixed), or from the recording.
i2c::gyakorlas::Task exerciseTask(const ExportRequest& r, std::optional<i2c::gyakorlas::TaskKind> kind,
                                  std::uint32_t seed, i2c::gyakorlas::Level level,
                                  const std::optional<i2c::gyakorlas::RecordingSource>& recording) {
    using namespace i2c::gyakorlas;
    if (kind == TaskKind::Recording) {
        if (!recording) {
            throw std::runtime_error(saidIn(
                r.language,
                QT_TRANSLATE_NOOP("Usage", "a recording feladat a felvételéből készül: adja meg "
                                           "a --file FÁJL kapcsolót"),
                {}));
        }
        // The recording holds a transfer (exerciseRecording refuses one without).
        return *recordingTask(*recording, seed, level);
    }
    return makeTask(kind.value_or(mixedKind(seed)), seed, level);
}

std::optional<i2c::gyakorlas::RecordingSource> recordingIfNamed(const ExportRequest& r) {
    return r.exercise.recordingFile.empty() ? std::nullopt
                                            : std::optional(exerciseRecording(r));
}

} // namespace

std::vector<i2c::gyakorlas::Task> exerciseTasks(const ExportRequest& r) {
    const std::optional<i2c::gyakorlas::RecordingSource> recording = recordingIfNamed(r);
    std::vector<i2c::gyakorlas::Task> out;
    for (int i = 0; i < r.exercise.count; ++i) {
        const std::uint32_t seed = r.exercise.seed + static_cast<std::uint32_t>(i);
        out.push_back(exerciseTask(r, r.exercise.kind, seed, r.exercise.level, recording));
    }
    return out;
}

i2c::ui::ClassTable exerciseClassTable(const ExportRequest& r) {
    std::vector<i2c::gyakorlas::HandedInSeries> files;
    for (const std::string& path : r.exercise.gradeFiles) {
        const QString name = QString::fromStdString(path);
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            i2c::gyakorlas::HandedInSeries unread;
            unread.file = name;
            unread.error = QString::fromStdString(
                saidIn(r.language, QT_TRANSLATE_NOOP("Usage", "nem olvasható: %1"),
                       {file.errorString().toStdString()}));
            files.push_back(unread);
            continue;
        }
        // A series file is small: what is beyond 4 MiB is no series of this program's.
        files.push_back(i2c::gyakorlas::readHandedIn(
            name, file.read(4 << 20), QString::fromStdString(r.exercise.recordingFile)));
    }
    return i2c::gyakorlas::classTable(files);
}

namespace {

// The task an answer file answers: the kind, seed and level it names, where it names them (the
// options may repeat them, never contradict them), the options' otherwise. A series is graded
// with --grade.
i2c::gyakorlas::Task answeredTask(const ExportRequest& r, const QJsonObject& answer,
                                  const QString& name) {
    using namespace i2c::gyakorlas;
    const auto refuse = [&](const char* what, std::vector<std::string> values) {
        values.insert(values.begin(), name.toStdString());
        throw std::runtime_error(saidIn(r.language, what, values));
    };
    if (answer.value("tasks").isArray()) {
        refuse(QT_TRANSLATE_NOOP("Usage", "%1 egy egész sorozat: az exercise --grade FÁJL… "
                                          "értékeli"),
               {});
    }
    const ExerciseRequest& e = r.exercise;
    const std::optional<TaskKind> kind =
        kindFromKey(answer.value("kind").toString().toStdString());
    const std::optional<Level> level = levelFromKey(answer.value("level").toString().toStdString());
    const double seed = answer.value("seed").toDouble(-1);
    const bool seedNamed = seed >= 0 && seed <= 4294967295.0 && seed == std::floor(seed);
    if ((kind && e.kind && e.kind != kind) ||
        (seedNamed && e.seedGiven && static_cast<std::uint32_t>(seed) != e.seed) ||
        (level && e.levelGiven && e.level != level)) {
        refuse(QT_TRANSLATE_NOOP("Usage", "%1 egy másik feladatra felel (%2, %3, %4), mint "
                                          "amit a kapcsolók neveznek"),
               {answer.value("kind").toString().toStdString(),
                std::to_string(static_cast<long long>(seed)),
                answer.value("level").toString().toStdString()});
    }
    if ((!kind && !e.kind) || (!seedNamed && !e.seedGiven)) {
        refuse(QT_TRANSLATE_NOOP("Usage", "%1 nem nevezi meg a feladatot: adja meg a --kind és "
                                          "a --seed kapcsolót"),
               {});
    }
    const std::uint32_t s = seedNamed ? static_cast<std::uint32_t>(seed) : e.seed;
    const std::optional<TaskKind> k = kind ? kind : e.kind;
    return exerciseTask(r, k, s, level.value_or(e.level),
                        k == TaskKind::Recording ? recordingIfNamed(r) : std::nullopt);
}

} // namespace

// A task with its answer, a series of them, or the grade of an answer read from a file.
ExportScene exerciseScene(const ExportRequest& r) {
    using namespace i2c::gyakorlas;
    const ExerciseRequest& e = r.exercise;
    ExportScene s;
    if (!e.gradeFiles.empty()) {
        const i2c::ui::ClassTable table = exerciseClassTable(r);
        s.json = i2c::ui::classTableJson(table);
        s.table = i2c::ui::classTableRows(table);
        return s;
    }
    if (e.grading) {
        QFile file(QString::fromStdString(r.input));
        const QString name =
            r.inputName.empty() ? file.fileName() : QString::fromStdString(r.inputName);
        const bool opened = r.input == "-" ? file.open(stdin, QIODevice::ReadOnly)
                                           : file.open(QIODevice::ReadOnly);
        if (!opened) {
            throw std::runtime_error(
                saidIn(r.language, QT_TRANSLATE_NOOP("Usage", "a válasz nem olvasható: %1 (%2)"),
                       {name.toStdString(), file.errorString().toStdString()}));
        }
        QJsonParseError error;
        const QJsonDocument answer = QJsonDocument::fromJson(file.read(1 << 20), &error);
        if (!answer.isObject()) {
            throw std::runtime_error(saidIn(
                r.language, QT_TRANSLATE_NOOP("Usage", "a válasz nem JSON objektum: %1 (%2)"),
                {name.toStdString(), error.errorString().toStdString()}));
        }
        const Task t = answeredTask(r, answer.object(), name);
        s.json = gradeJson(grade(t, answerFromJson(t, answer.object())));
        return s;
    }
    const std::vector<Task> made = exerciseTasks(r);
    if (e.count == 1) {
        s.json = taskJson(made.front());
        return s;
    }
    QJsonArray tasks;
    for (const Task& t : made) {
        tasks.append(taskJson(t));
    }
    s.text = QJsonDocument(tasks).toJson(QJsonDocument::Indented).toStdString();
    return s;
}

} // namespace cli
