#include "i2c_gyakorlas/export/exercise_words.h"

#include "i2c_advetszim/export/transaction_words.h"

#include <gtest/gtest.h>

namespace i2c::gyakorlas {
namespace {

// A verdict task says the rule it is judged by, and a wrong answer is told the engine's reasons
// in the engine's own words.
TEST(ExerciseWords, AVerdictTaskStatesItsRuleAndPassesOnTheEnginesReasons) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const Task task = makeTask(TaskKind::TransactionVerdict, seed, Level::Hard);
        const QStringList question = taskQuestion(task);
        EXPECT_TRUE(question.filter(QStringLiteral("A szabály:")).size() == 1) << seed;

        const auto& v = std::get<VerdictTask>(task.given);
        const Grade wrong = grade(task, VerdictAnswer{!v.ok, v.slaveReceived, v.masterReceived});
        QStringList reasons;
        for (const TransactionLine& line : verdictReasons(v)) {
            reasons << QStringLiteral("A szimuláció: ") + advetszim::transactionLineText(line);
        }
        ASSERT_FALSE(reasons.isEmpty());
        EXPECT_EQ(feedbackTexts(wrong).filter(QStringLiteral("A szimuláció: ")), reasons) << seed;
        EXPECT_EQ(feedbackTexts(wrong).size(), reasons.size() + 2)
            << "the verdict and the parts right";
    }
}

} // namespace
} // namespace i2c::gyakorlas
