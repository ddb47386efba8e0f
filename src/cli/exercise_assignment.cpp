#include "cli/exercise_assignment.h"

#include "cli/export_scene.h"
#include "i2c_gyakorlas/export/exercise_words.h"
#include "i2c_gyakorlas/task_assignment.h"

#include <QCoreApplication>

#include <stdexcept>

namespace cli {

std::string exerciseAssignmentText(const ExportRequest& request) {
    using namespace i2c::gyakorlas;
    const Task task = exerciseTasks(request).front();
    std::optional<Assignment> a = taskAssignment(task);
    if (!a) {
        std::string sequences;
        for (const TaskKind k : allTaskKinds) {
            if (isSequenceTask(k)) {
                sequences += (sequences.empty() ? "" : ", ") + std::string(kindKey(k));
            }
        }
        throw std::runtime_error(
            saidIn(request.language,
                   QT_TRANSLATE_NOOP("Usage", "a(z) %1 feladat válasza nem a buszon futó sorozat, "
                                              "ezért nem írható belőle laborfeladat; "
                                              "a --format assignment ezekből ír: %2"),
                   {std::string(kindKey(task.kind)), sequences}));
    }
    a->title = taskTitle(task).toStdString();
    return assignmentText(*a);
}

} // namespace cli
