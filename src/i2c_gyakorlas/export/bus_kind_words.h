// The words of the practice tasks on the bus itself ("why this NACK?", clock stretching): what
// they ask, how they are answered and why. exercise_words hands these kinds over to them.
#pragma once

#include "i2c_gyakorlas/export/exercise_words.h"

#include <optional>

namespace i2c::gyakorlas {

// Whether the kind is one of these.
bool isBusKind(TaskKind kind);
QString busKindName(TaskKind kind);
QStringList busKindQuestion(const Task& task, TaskMedium medium);
QString busKindHint(const Task& task);
QStringList busKindWorking(const Task& task);
QString busKindAnswer(const Task& task);
// None for a feedback or an answer of another kind.
std::optional<QString> busKindFeedback(const Feedback& feedback);
std::optional<QString> busKindGivenAnswer(const Answer& answer);
std::optional<QString> busKindPartName(TaskPart part);
// "Nincs eszköz ezen a címen", … (the choices of a NACK's cause).
QString nackCauseName(NackCause cause);

} // namespace i2c::gyakorlas
