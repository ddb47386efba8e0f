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

// A series file keeps every attempt with its time, the shown answers and the exam mode; read
// back, the attempts are graded again and the first one counts, whatever the file says.
TEST(ExerciseJson, ASeriesKeepsItsAttemptsAndTheirFirstCounts) {
    Series s = makeSeries(std::nullopt, Level::Medium, 100, 3);
    s.exam = true;
    s.entries[0].attempt(answerFromJson(s.entries[0].task.kind, QJsonObject{}), false, 12);
    s.entries[0].attempt(rightAnswer(s.entries[0].task), false, 40);
    s.entries[1].shown();
    s.entries[1].attempt(rightAnswer(s.entries[1].task), false, 50);
    s.entries[2].attempt(rightAnswer(s.entries[2].task), true, 70);
    QJsonObject json = seriesJson(s);
    QJsonArray tasks = json["tasks"].toArray();
    QJsonObject first = tasks[0].toObject();
    first["points"] = 1; // edited by hand
    first["correct"] = true;
    tasks[0] = first;
    json["tasks"] = tasks;
    json["points"] = 3;
    const std::optional<Series> back = seriesFromJson(json);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->exam);
    EXPECT_FALSE(back->handedIn);
    ASSERT_EQ(back->entries[0].attempts.size(), 2u);
    EXPECT_EQ(back->entries[0].attempts[1].atSeconds, 40);
    EXPECT_EQ(back->entries[0].points(), 0.0);
    EXPECT_TRUE(back->entries[1].practice());
    EXPECT_EQ(back->entries[1].points(), 0.0);
    EXPECT_EQ(back->entries[2].points(), 0.5);
    EXPECT_EQ(back->points(), 0.5);
    EXPECT_EQ(seriesJson(*back)["tasks"].toArray()[0].toObject()["points"].toDouble(), 0.0);
}

// A series file names each task: read back, the series keeps them whatever rule made it.
TEST(ExerciseJson, ASeriesKeepsTheTasksItsFileNames) {
    const std::optional<Series> s = seriesFromJson(parsed(R"({"kind": "mixed", "level": "easy",
        "firstSeed": 100, "count": 2,
        "tasks": [{"kind": "pec", "seed": 100, "level": "medium"}, {"kind": "nonsense"}]})"));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->entries[0].task, makeTask(TaskKind::Pec, 100, Level::Medium));
    EXPECT_EQ(s->entries[1].task, makeTask(mixedKind(101), 101, Level::Easy));
}

// What a student writes by hand into a file: hex as the sheets print it, letters in any case,
// units with their prefix; what cannot be read is named, not graded wrong.
TEST(ExerciseJson, AnswersAreReadAsWrittenAndWhatIsNotUnderstoodIsNamed) {
    const Task frame = makeTask(TaskKind::ReadFrame, 11, Level::Medium);
    const Frame& f = std::get<FrameTask>(frame.given).frame;
    QJsonArray data;
    for (std::size_t i = 0; i < f.data.size(); ++i) {
        data.append(i % 2 == 0 ? QStringLiteral("0x%1").arg(f.data[i], 2, 16, QLatin1Char('0'))
                               : QStringLiteral("%1h").arg(f.data[i], 2, 16, QLatin1Char('0')));
    }
    QJsonArray acks;
    for (bool a : f.acks) {
        acks.append(a ? "ack" : "nack");
    }
    const QJsonObject written{
        {"address", QStringLiteral("%1h").arg(f.address, 2, 16, QLatin1Char('0'))},
        {"rw", f.rw == Direction::Write ? "w" : "r"},
        {"data", data},
        {"acks", acks}};
    EXPECT_TRUE(grade(frame, answerFromJson(TaskKind::ReadFrame, written)).correct);

    const Task pullUp = makeTask(TaskKind::PullUp, 3, Level::Easy);
    const PullUpTask& p = std::get<PullUpTask>(pullUp.given);
    QJsonArray e12;
    for (double v : p.e12) {
        e12.append(QStringLiteral("%1 kΩ").arg(v / 1000));
    }
    const QJsonObject ohms{{"rpMinOhm", QStringLiteral("%1 kΩ").arg(p.rpMinOhm / 1000, 0, 'f', 4)},
                           {"rpMaxOhm", p.rpMaxOhm},
                           {"e12", e12}};
    EXPECT_TRUE(grade(pullUp, answerFromJson(TaskKind::PullUp, ohms)).correct);

    const Task arbitration = makeTask(TaskKind::Arbitration, 5, Level::Easy);
    const auto& a = std::get<ArbitrationTask>(arbitration.given);
    EXPECT_TRUE(grade(arbitration, answerFromJson(TaskKind::Arbitration,
                                                  {{"winner", QStringLiteral("m%1").arg(*a.winner)},
                                                   {"lostAtClock", *a.lostAtClock}}))
                    .correct);

    const Task pec = makeTask(TaskKind::Pec, 7, Level::Easy);
    const Answer odd = answerFromJson(TaskKind::Pec, {{"pec", "0xZZ"}});
    EXPECT_EQ(std::get<PecAnswer>(odd).unreadable, (std::vector<std::string>{"0xZZ"}));
    const Answer typed = answerFromJson(TaskKind::Pec, {{"pec", true}});
    EXPECT_EQ(std::get<PecAnswer>(typed).unreadable, (std::vector<std::string>{"true"}));
    EXPECT_EQ(grade(pec, odd).feedback.front().say, FeedbackSay::NotUnderstood);
}

} // namespace
} // namespace i2c::gyakorlas
