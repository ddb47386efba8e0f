// Practice tasks as a Moodle question bank (Moodle XML): one question a task, its chart embedded
// as a PNG in the question text, the key's working as the general feedback. A task answered by
// one number is a numerical question with the grader's tolerance, by one choice a multichoice,
// by one text a short answer; a task of several parts (bit fields, bytes, a choice and a value)
// is a cloze question holding each part. Each category is one of the bank's folders: a quiz that
// draws a random question from it gives each student another variant.
#pragma once

#include "i2c_gyakorlas/exercise.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace i2c::gyakorlas {

// One answer field of a quiz question: a number within a tolerance, one or several of some
// choices, or a text in any of its accepted forms (case not minded).
struct QuizField {
    enum class Type { Number, Choice, Text };
    Type type = Type::Number;
    QString label;
    double value = 0;
    double tolerance = 0;
    QString unit;
    QStringList choices;
    std::vector<int> right; // the right choices (several: pick every one)
    QStringList accepted;   // a text's forms
};

// The fields a task is answered in, each with the key's value.
std::vector<QuizField> quizFields(const Task& task);

struct QuizCategory {
    QString name; // its path under the course's top category, "/" between folders
    std::vector<Task> tasks;
};

// A series' tasks as the bank's categories: all in one named after the series; with variants, a
// category per task holding that many of its kind and level, the task itself first and then
// the seeds a series' length apart, so that no two categories share a task.
std::vector<QuizCategory> quizCategories(const std::vector<Task>& series, int variants);

// The bank as Moodle XML, in the installed language.
QByteArray moodleQuiz(const std::vector<QuizCategory>& categories);
// Written whole or not at all; throws i2c::io::WriteError, in the program's words, when the file
// cannot be written.
void saveMoodleQuiz(const QString& path, const std::vector<QuizCategory>& categories);

} // namespace i2c::gyakorlas
