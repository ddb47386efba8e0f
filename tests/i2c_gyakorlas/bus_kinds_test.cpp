#include "i2c_gyakorlas/answer_reading.h"
#include "i2c_gyakorlas/exercise.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace i2c::gyakorlas {
namespace {

// Every cause comes at every level, each often enough to be met in a class.
TEST(BusKinds, EveryNackCauseComesAtEveryLevel) {
    for (Level level : allLevels) {
        std::map<NackCause, int> seen;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            ++seen[std::get<NackCauseTask>(makeTask(TaskKind::NackCause, seed, level).given).cause];
        }
        for (NackCause cause : allNackCauses) {
            EXPECT_GE(seen[cause], 5) << nackCauseKey(cause) << " " << levelKey(level);
        }
    }
}

// The stretch follows each byte somewhere, and is never one the Master's own low would hide.
TEST(BusKinds, EveryStretchIsOneAndFollowsEachByte) {
    for (Level level : allLevels) {
        std::set<int> after;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            const auto t =
                std::get<ClockStretchTask>(makeTask(TaskKind::ClockStretch, seed, level).given);
            EXPECT_GT(t.heldUs(), t.masterLowUs) << seed;
            EXPECT_LE(t.afterByte, static_cast<int>(t.data.size()));
            after.insert(t.afterByte);
        }
        EXPECT_GE(after.size(), 2u) << levelKey(level);
    }
}

struct CauseCase {
    std::optional<NackCause> given;
    bool right;
};

TEST(BusKinds, ACauseIsGradedRightOrWrongWithItsReason) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        const Task task = makeTask(TaskKind::NackCause, seed, Level::Medium);
        const NackCause right = std::get<NackCauseTask>(task.given).cause;
        const NackCause other = allNackCauses[(static_cast<std::size_t>(right) + 1) % 5];
        for (const CauseCase& c :
             {CauseCase{right, true}, CauseCase{other, false}, CauseCase{std::nullopt, false}}) {
            const Grade g = grade(task, NackCauseAnswer{c.given});
            EXPECT_EQ(g.correct, c.right) << seed;
            EXPECT_EQ(g.points, c.right ? 1.0 : 0.0);
            // The reason is told either way, with the cause it is about.
            ASSERT_FALSE(g.feedback.empty());
            EXPECT_EQ(g.feedback.back().say, FeedbackSay::WhyNack);
            EXPECT_EQ(g.feedback.back().numbers.front(), static_cast<long long>(right));
            EXPECT_EQ(g.feedback.front().say,
                      c.right ? FeedbackSay::AllRight : FeedbackSay::WrongCause);
        }
    }
}

struct StretchCase {
    double offBy; // in tolerances
    int byteOff;
    bool length, byte;
};

TEST(BusKinds, AStretchIsGradedWithinItsToleranceAndByPart) {
    const std::vector<StretchCase> cases{
        {0, 0, true, true},     {0.9, 0, true, true}, {-0.9, 0, true, true}, {1.1, 0, false, true},
        {-1.1, 0, false, true}, {0, 1, true, false},  {2, 1, false, false},
    };
    for (Level level : allLevels) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            const Task task = makeTask(TaskKind::ClockStretch, seed, level);
            const auto& t = std::get<ClockStretchTask>(task.given);
            const double tolerance = stretchToleranceUs(t);
            for (const StretchCase& c : cases) {
                const Grade g = grade(task, ClockStretchAnswer{t.heldUs() + c.offBy * tolerance,
                                                               t.afterByte + c.byteOff});
                EXPECT_EQ(g.correct, c.length && c.byte) << seed << " " << c.offBy;
                EXPECT_DOUBLE_EQ(g.points, (c.length ? 0.5 : 0) + (c.byte ? 0.5 : 0));
            }
        }
    }
}

// What cannot be read scores nothing and is said so; the forms the sheets print are read.
TEST(BusKinds, AnswersAreReadOrSaidNotUnderstood) {
    EXPECT_EQ(readNackCause("busy"), NackCause::Busy);
    EXPECT_EQ(readNackCause("BUSY"), NackCause::Busy);
    EXPECT_EQ(readNackCause("8-bit-address"), NackCause::EightBitAddress);
    EXPECT_EQ(readNackCause("5"), NackCause::MasterLast);
    EXPECT_EQ(readNackCause("6"), std::nullopt);
    EXPECT_EQ(readNackCause("maybe"), std::nullopt);
    const Task task = makeTask(TaskKind::ClockStretch, 3, Level::Easy);
    const auto& t = std::get<ClockStretchTask>(task.given);
    const Grade g = grade(task, ClockStretchAnswer{std::nullopt, t.afterByte, {"sokáig"}});
    EXPECT_FALSE(g.correct);
    EXPECT_EQ(g.points, 0);
    EXPECT_EQ(g.feedback.front().say, FeedbackSay::NotUnderstood);
    EXPECT_EQ(g.feedback.front().text, "sokáig");
}

// The EEPROM answers again once its write cycle is over: a frame after it is not "busy".
TEST(BusKinds, TheEepromIsBusyOnlyInItsWriteCycle) {
    NackCauseTask t;
    t.address = t.eepromAddress;
    for (const auto& [since, answers] : std::vector<std::pair<double, bool>>{
             {100, false}, {4999, false}, {5001, true}, {20000, true}}) {
        t.sinceWriteUs = since;
        EXPECT_EQ(eepromAnswers(t), answers) << since;
    }
}

} // namespace
} // namespace i2c::gyakorlas
