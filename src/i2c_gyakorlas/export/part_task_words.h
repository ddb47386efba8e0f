// The words of the practice tasks about parts (a register read, an EEPROM, a sensor or a clock),
// in the user's language; exercise_words.h asks them for these kinds.
#pragma once

#include "i2c_gyakorlas/exercise.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace i2c::gyakorlas {

QString partKindName(TaskKind kind);
QStringList partQuestion(const Task& task);
QString partHint(const Task& task);
QString partAnswerText(const Task& task);
QStringList partKeyWorking(const Task& task);
// None where the answer, the feedback or the part is not one of these kinds'.
std::optional<QString> partGivenAnswerText(const Answer& answer);
std::optional<QString> partFeedbackText(const Feedback& f);
std::optional<QString> partPartName(TaskPart part);
// A transfer as it stands on the bus: "S A0h 1Ch 37h P", a repeated START as "Sr".
QString transferText(const std::vector<int>& bytes, bool repeated, bool stopped);

} // namespace i2c::gyakorlas
