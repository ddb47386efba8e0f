// Practice tasks in the user's language: what a task asks, what the grader says, and the names of
// the kinds and levels. Shared by the practice page, its worksheet and the command line.
#pragma once

#include "i2c_gyakorlas/exercise.h"

#include <QString>
#include <QStringList>

namespace i2c::gyakorlas {

QString kindName(TaskKind kind);
QString levelName(Level level);
QString partName(TaskPart part);
// How the task is scored: its parts, each an equal share of the point.
QString scoringText(const Task& task);
// "feladat 7-123": how a teacher names a task (its kind and seed).
QString taskLabel(const Task& task);
// "feladat 1-7 · Rajzolja meg az SDA bitjeit · közepes"
QString taskTitle(const Task& task);
// Where a task is answered: on the page (click, choose), on paper (write, mark) or in a quiz
// (type, choose).
enum class TaskMedium { Window, Paper, Quiz };
// The task's question, with its given data, a line at a time.
QStringList taskQuestion(const Task& task, TaskMedium medium = TaskMedium::Window);
// The hint a task offers (it costs half the task's points).
QString taskHint(const Task& task);
QString feedbackText(const Feedback& feedback);
QStringList feedbackTexts(const Grade& grade);
// The right answer, in words.
QString answerText(const Task& task);
// An answer as the student gave it, in the words of the right one ("–" for a part left out).
QString givenAnswerText(const Task& task, const Answer& answer);
// How the answer is worked out, a line at a time, with the values the engines used: the bytes
// and their bits, VOL, IOL and tr(max) of a pull-up with the sizing's own remarks, the CRC after
// each byte, the transaction engine's reasons, the broken interval against its limit.
QStringList keyWorking(const Task& task);
// The two masters' bits and the wire's (wired AND) up to the clock where one drops out, each
// byte's 8 bits and acknowledge; empty where nobody loses.
QStringList arbitrationRows(const ArbitrationTask& task);

} // namespace i2c::gyakorlas
