// The words of a task made from a teacher's recording: what it asks (a transfer to decode, a
// fault to find, in the stretch the chart shows), its hint and key; and why a recording gives no
// task. exercise_words hands the kind over to them.
#pragma once

#include "i2c_gyakorlas/export/exercise_words.h"

#include <QString>
#include <QStringList>

namespace i2c::gyakorlas {

QString recordingKindName();
QStringList recordingQuestion(const Task& task, TaskMedium medium);
QString recordingHint(const Task& task);
// The key's working: where the decoder or the checker found it, then the working of the kind it
// is answered as.
QStringList recordingWorking(const Task& task);

} // namespace i2c::gyakorlas
