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

} // namespace
} // namespace i2c::gyakorlas
