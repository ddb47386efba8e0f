// Practice tasks written as lab assignments: every task whose answer is a sequence on the bus
// gives an assignment that its file reads back as it was, and that the task's own simulated bus
// passes whole; a task whose answer is no sequence gives none.
#include "i2c_gyakorlas/task_assignment.h"

#include "i2c_gyakorlas/assignment_match.h"
#include "i2c_gyakorlas/recording_grade.h"
#include "i2c_meres/capture_analysis.h"
#include "i2c_meres/device_transfer.h"

#include "../support/bus_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace i2c::gyakorlas {
namespace {

// A recording of the lines, as grading reads one, in the assignment's mode.
Recorded recordedOf(const bus::TwoWireCapture& lines, const Assignment& a) {
    capture::Recording r;
    r.capture = lines;
    r.channels = {"SCL", "SDA"};
    r.sclName = "SCL";
    r.sdaName = "SDA";
    const meres::CaptureAnalysis analysed = meres::analyse(std::move(r), a.mode);
    Recorded out;
    for (const meres::Transfer& t : analysed.transfers) {
        const std::vector<bus::BusEvent> events(
            analysed.events.begin() + static_cast<std::ptrdiff_t>(t.firstEvent),
            analysed.events.begin() + static_cast<std::ptrdiff_t>(t.endEvent));
        out.transfers.push_back(meres::busTransfer(t, events));
    }
    out.bitRate = analysed.bitRate;
    out.timing = analysed.timing;
    return out;
}

std::string described(const Task& t) {
    return std::string(kindKey(t.kind)) + " seed " + std::to_string(t.seed) + " " +
           std::string(levelKey(t.level));
}

TEST(TaskAssignment, EverySequenceTaskIsWrittenReadBackAndPassedByItsOwnBus) {
    int kinds = 0, passedByBus = 0;
    for (const TaskKind kind : allTaskKinds) {
        if (!isSequenceTask(kind)) {
            continue;
        }
        ++kinds;
        for (const Level level : allLevels) {
            for (std::uint32_t seed = 1; seed <= 12; ++seed) {
                const Task task = makeTask(kind, seed, level);
                std::optional<Assignment> a = taskAssignment(task);
                ASSERT_TRUE(a) << described(task);
                a->title = "T " + described(task);
                ASSERT_FALSE(a->expect.empty()) << described(task);
                const AssignmentRead back = readAssignment(assignmentText(*a), "a.json");
                ASSERT_TRUE(std::holds_alternative<Assignment>(back)) << described(task) << "\n"
                                                                      << assignmentText(*a);
                EXPECT_EQ(std::get<Assignment>(back), *a) << described(task) << "\n"
                                                          << assignmentText(*a);
                if (const std::optional<bus::TwoWireCapture> lines = taskBus(task)) {
                    const AssignmentGrade g = matchAssignment(*a, recordedOf(*lines, *a));
                    EXPECT_EQ(g.points, g.maxPoints) << described(task) << "\n"
                                                     << assignmentText(*a);
                    EXPECT_FALSE(g.firstDifference) << described(task);
                    ++passedByBus;
                }
            }
        }
    }
    EXPECT_EQ(kinds, 5);
    EXPECT_GT(passedByBus, 3 * 3 * 12);
}

// The task's values where they are plain: a frame's bytes and acknowledges, a PEC after its
// message.
TEST(TaskAssignment, TheStepsAreTheTasksBytesAndAcknowledges) {
    Task frame = makeTask(TaskKind::ReadFrame, 1, Level::Easy);
    Frame& f = std::get<FrameTask>(frame.given).frame;
    f = answeredFrame({0x3C, false, Direction::Write, {0x12, 0x34}, {}}, true).frame;
    const std::optional<Assignment> a = taskAssignment(frame);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->expect.size(), 1U);
    const auto& step = std::get<TransferStep>(a->expect[0].what);
    EXPECT_EQ(step.address, 0x3C);
    EXPECT_EQ(step.data.bytes, (std::vector<std::optional<int>>{0x12, 0x34}));
    EXPECT_TRUE(step.lastRefused);
    EXPECT_EQ(step.then, Ending::Stop);
    EXPECT_EQ(a->mode, bus::SpeedMode::Sm);

    const Task pec{TaskKind::Pec, 1, Level::Easy,
                   answeredPec(0x16, Direction::Write, {0x22, 0x05})};
    std::optional<Assignment> p = taskAssignment(pec);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->mode, bus::SpeedMode::Sm);
    // The hand-written bus runs at 133 kbit/s, with Fast-mode's timing.
    p->mode = bus::SpeedMode::Fm;
    p->rate->bps = 133333;
    const int crc = std::get<PecTask>(pec.given).pec;
    EXPECT_EQ(std::get<TransferStep>(p->expect[0].what).data.bytes,
              (std::vector<std::optional<int>>{0x22, 0x05, crc}));
    // A student's bus written by hand: the message with its PEC passes, without it the PEC is
    // missing.
    for (const bool withPec : {true, false}) {
        test::BusWriter w;
        w.start();
        for (const int b : {0x16 << 1, 0x22, 0x05}) {
            w.byte(b, true);
        }
        if (withPec) {
            w.byte(crc, true);
        }
        w.wait(250); // SCL's last low phase as long as Fast-mode's tLOW
        w.stop();
        const test::TempFile file(w.vcd());
        const GradedRecording g = gradeRecording(file.path(), *p, {});
        EXPECT_EQ(g.grade.points == g.grade.maxPoints, withPec);
        if (!withPec) {
            ASSERT_TRUE(g.grade.firstDifference);
            EXPECT_EQ(g.grade.firstDifference->say, Differ::MissingBytes);
        }
    }
}

TEST(TaskAssignment, ATaskThatIsNoSequenceGivesNone) {
    for (const TaskKind kind : allTaskKinds) {
        if (!isSequenceTask(kind)) {
            EXPECT_FALSE(taskAssignment(makeTask(kind, 3, Level::Medium))) << kindKey(kind);
        }
    }
    EXPECT_FALSE(isSequenceTask(TaskKind::PullUp));
    EXPECT_FALSE(isSequenceTask(TaskKind::TimingViolation));
}

} // namespace
} // namespace i2c::gyakorlas
