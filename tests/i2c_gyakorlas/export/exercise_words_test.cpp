#include "i2c_gyakorlas/export/exercise_words.h"

#include <gtest/gtest.h>

namespace i2c::gyakorlas {
namespace {

// A verdict task says the rule it is judged by, and a wrong answer is told the engine's reasons,
// its verdict among them as it decided.
TEST(ExerciseWords, AVerdictTaskStatesItsRuleAndPassesOnTheEnginesReasons) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const Task task = makeTask(TaskKind::TransactionVerdict, seed, Level::Hard);
        const QStringList question = taskQuestion(task);
        EXPECT_TRUE(question.filter(QStringLiteral("A szabály:")).size() == 1) << seed;

        const auto& v = std::get<VerdictTask>(task.given);
        const Grade wrong = grade(task, VerdictAnswer{!v.ok, v.slaveReceived, v.masterReceived});
        const std::vector<TransactionLine> reasons = verdictReasons(v);
        ASSERT_FALSE(reasons.empty());
        const QStringList said = feedbackTexts(wrong).filter(QStringLiteral("A szimuláció: "));
        EXPECT_EQ(said.size(), static_cast<qsizetype>(reasons.size())) << seed;
        EXPECT_EQ(feedbackTexts(wrong).size(), said.size() + 2)
            << "the verdict and the parts right";
        EXPECT_EQ(!said.filter(QStringLiteral("sikertelen")).isEmpty(), !v.ok) << seed;
        for (const QString& line : said) {
            EXPECT_GT(line.size(), QStringLiteral("A szimuláció: .").size()) << seed;
        }
    }
}

// An arbitration with a 10-bit address says so and gives it in three hex digits; its key's rows
// are the header's and the second byte's bits.
TEST(ExerciseWords, ATenBitArbitrationNamesItsAddressesAndTheirBits) {
    const ArbitrationTask a = answeredArbitration(0x2A5, {0x12}, 0x2B5, {0x34}, true, true);
    const QStringList question = taskQuestion(Task{TaskKind::Arbitration, 1, Level::Hard, a});
    EXPECT_EQ(question.filter(QStringLiteral("M1: 10 bites cím 2A5h, adat ")).size(), 1);
    EXPECT_EQ(question.filter(QStringLiteral("M2: 10 bites cím 2B5h, adat ")).size(), 1);
    const QStringList rows = arbitrationRows(a);
    ASSERT_EQ(rows.size(), 4);
    // Lost at the 13th clock: the header 1111 0100 with its ACK, then 1011 of B5h.
    EXPECT_TRUE(rows[1].endsWith(QStringLiteral("1111 0100 0 | 1011"))) << rows[1].toStdString();
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral("1111 0100 0 | 1010"))) << rows[0].toStdString();

    const ArbitrationTask mixed = answeredArbitration(0x3FF, {0x01}, 0x40, {0x01}, true, false);
    const QStringList q = taskQuestion(Task{TaskKind::Arbitration, 1, Level::Hard, mixed});
    EXPECT_EQ(q.filter(QStringLiteral("M1: 10 bites cím 3FFh, adat ")).size(), 1);
    EXPECT_EQ(q.filter(QStringLiteral("M2: cím 40h, adat ")).size(), 1);
}

} // namespace
} // namespace i2c::gyakorlas
