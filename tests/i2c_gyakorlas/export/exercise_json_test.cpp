#include "i2c_gyakorlas/export/exercise_json.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace i2c::gyakorlas {
namespace {

QJsonObject parsed(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// A series file a student hands in may be anything: what is not a series is refused, what is
// out of range is held in it, and nothing is taken from it but the seeds and the answers.
TEST(ExerciseJson, ASeriesFileIsReadWithoutTrustingIt) {
    const char* refused[] = {
        "{}",
        R"({"kind": "pec", "level": "easy", "firstSeed": 1, "count": 0})",
        R"({"kind": "pec", "level": "easy", "firstSeed": 1, "count": 100000})",
        R"({"kind": "pec", "level": "expert", "firstSeed": 1, "count": 2})",
        R"({"kind": "timing", "level": "easy", "firstSeed": 1, "count": 2})",
        R"({"kind": "pec", "level": "easy", "firstSeed": -3, "count": 2})",
        R"({"kind": "pec", "level": "easy", "firstSeed": 1.5, "count": 2})",
    };
    for (const char* json : refused) {
        EXPECT_FALSE(seriesFromJson(parsed(json)).has_value()) << json;
    }
    const std::optional<Series> s =
        seriesFromJson(parsed(R"({"kind": "mixed", "level": "hard", "firstSeed": 7,
        "count": 2, "current": 99, "seconds": -5,
        "tasks": [{"answer": {"pec": "x", "sda": 5}, "hint": true, "correct": true, "points": 9},
                  {"answer": null}, {"answer": {"sda": "1"}}]})"));
    ASSERT_TRUE(s.has_value());
    ASSERT_EQ(s->entries.size(), 2u);
    EXPECT_EQ(s->entries[0].task, makeTask(mixedKind(7), 7, Level::Hard));
    EXPECT_EQ(s->current, 1u);
    EXPECT_EQ(s->seconds, 0);
    EXPECT_TRUE(s->entries[0].hint);
    ASSERT_TRUE(s->entries[0].grade.has_value());
    EXPECT_FALSE(s->entries[0].grade->correct) << "the file's \"correct\" is not believed";
    EXPECT_FALSE(s->entries[1].answer.has_value());
    EXPECT_EQ(s->points(), 0.0);
}

// A task's JSON names the task again, and its answer is graded right.
TEST(ExerciseJson, ATasksJsonNamesItAgain) {
    for (TaskKind kind : allTaskKinds) {
        const Task t = makeTask(kind, 42, Level::Medium);
        const QJsonObject json = taskJson(t);
        EXPECT_EQ(taskFromJson(json), t);
        EXPECT_TRUE(grade(t, answerFromJson(kind, json)).correct)
            << QJsonDocument(json).toJson().toStdString();
    }
}

} // namespace
} // namespace i2c::gyakorlas
