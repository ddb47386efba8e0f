#include "i2c_gyakorlas/exercise.h"

#include <gtest/gtest.h>

namespace i2c::gyakorlas {
namespace {

Answer wrongOf(const Task& task) {
    PecAnswer a = std::get<PecAnswer>(rightAnswer(task));
    a.pec = *a.pec ^ 1;
    return a;
}

// The first check counts: a wrong answer checked again with the right one shown stays wrong; a
// hint halves the first check; "Mutassa meg" before any check makes the task practice.
TEST(Series, TheFirstCheckCountsAndAShownAnswerIsPractice) {
    const struct {
        bool shownFirst;
        bool hint;
        bool firstRight;
        double points;
        bool practice;
    } cases[] = {
        {false, false, true, 1.0, false},
        {false, true, true, 0.5, false},
        {false, false, false, 0.0, false},
        {true, false, true, 0.0, true},
    };
    for (const auto& c : cases) {
        Series s = makeSeries(TaskKind::Pec, Level::Easy, 7, 1);
        SeriesEntry& e = s.entries.front();
        if (c.shownFirst) {
            e.shown();
        }
        e.attempt(c.firstRight ? rightAnswer(e.task) : wrongOf(e.task), c.hint, 30);
        e.attempt(rightAnswer(e.task), false, 45);
        e.shown(); // after a check: changes nothing
        EXPECT_EQ(e.attempts.size(), 2u);
        EXPECT_EQ(e.attempts.front().atSeconds, 30);
        EXPECT_EQ(e.practice(), c.practice);
        EXPECT_DOUBLE_EQ(s.points(), c.points) << c.shownFirst << c.hint << c.firstRight;
        EXPECT_TRUE(e.grade->correct) << "the last check is shown as it is";
    }
}

// Part credit: each part of a task an equal share, stated in the grade.
TEST(Series, PartsRightEarnTheirShare) {
    const Task frame = makeTask(TaskKind::ReadFrame, 11, Level::Medium);
    auto a = std::get<ReadFrameAnswer>(rightAnswer(frame));
    a.rw = a.rw == Direction::Read ? Direction::Write : Direction::Read;
    Grade g = grade(frame, a);
    EXPECT_FALSE(g.correct);
    EXPECT_DOUBLE_EQ(g.points, 0.75);
    EXPECT_EQ(g.parts.size(), 4u);
    EXPECT_DOUBLE_EQ(grade(frame, a, true).points, 0.375);

    const Task pullUp = makeTask(TaskKind::PullUp, 3, Level::Medium);
    auto p = std::get<PullUpAnswer>(rightAnswer(pullUp));
    p.rpMaxOhm = *p.rpMaxOhm * 2;
    p.e12.push_back(1e7);
    EXPECT_NEAR(grade(pullUp, p).points, 1.0 / 3, 1e-12);

    // Frame bits: only the data bits wrong leaves the address, the direction and the acks.
    const Task bits = makeTask(TaskKind::FrameBits, 4, Level::Easy);
    std::string sda = std::get<FrameTask>(bits.given).sda;
    sda[9] = sda[9] == '0' ? '1' : '0'; // the data byte's first bit
    g = grade(bits, FrameBitsAnswer{sda});
    EXPECT_DOUBLE_EQ(g.points, 0.75);
    EXPECT_EQ(g.parts[2], (PartGrade{TaskPart::Data, false}));
    sda[7] = sda[7] == '0' ? '1' : '0'; // the R/W bit
    EXPECT_DOUBLE_EQ(grade(bits, FrameBitsAnswer{sda}).points, 0.5);
}

} // namespace
} // namespace i2c::gyakorlas
