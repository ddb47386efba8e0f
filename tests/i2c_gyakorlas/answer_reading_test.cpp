#include "i2c_gyakorlas/answer_reading.h"

#include "i2c_gyakorlas/exercise.h"

#include <gtest/gtest.h>

namespace i2c::gyakorlas {
namespace {

TEST(AnswerReading, HexInEveryFormTheSheetsPrint) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"26", 0x26},          {"26h", 0x26},        {"26H", 0x26},          {"0x26", 0x26},
        {"0X26", 0x26},        {" a5h ", 0xA5},      {"A5", 0xA5},           {"ff", 0xFF},
        {"100", std::nullopt}, {"0x", std::nullopt}, {"h", std::nullopt},    {"", std::nullopt},
        {"g1", std::nullopt},  {"-1", std::nullopt}, {"26 h", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readHex(c.text, 255), c.value) << c.text;
    }
    EXPECT_EQ(readHex("3FFh", 1023), 0x3FF);
}

TEST(AnswerReading, ValuesWithTheirUnitsAndEitherDecimalSign) {
    const struct {
        const char* text;
        std::optional<double> ohms;
    } ohms[] = {
        {"966,7", 966.7},         {"966.7 Ω", 966.7},   {"1,2 kΩ", 1200},
        {"1.2k", 1200},           {"4k7", 4700},        {"1 MΩ", 1e6},
        {"2200 ohm", 2200},       {"1,5 kohm", 1500},   {"abc", std::nullopt},
        {"1,2 kV", std::nullopt}, {"-5", std::nullopt},
    };
    for (const auto& c : ohms) {
        const auto v = readOhms(c.text);
        ASSERT_EQ(v.has_value(), c.ohms.has_value()) << c.text;
        if (v) {
            EXPECT_NEAR(*v, *c.ohms, 1e-9) << c.text;
        }
    }
    EXPECT_NEAR(*readMicroseconds("390,8 µs"), 390.8, 1e-9);
    EXPECT_NEAR(*readMicroseconds("390800 ns"), 390.8, 1e-9);
    EXPECT_NEAR(*readMicroseconds("0.3908 ms"), 390.8, 1e-9);
    EXPECT_NEAR(*readMicroseconds("12us"), 12, 1e-9);
    EXPECT_EQ(readMicroseconds("soon"), std::nullopt);
}

TEST(AnswerReading, LettersInAnyCase) {
    EXPECT_EQ(readDirection("w"), Direction::Write);
    EXPECT_EQ(readDirection("R"), Direction::Read);
    EXPECT_EQ(readDirection("Olvasás"), Direction::Read);
    EXPECT_EQ(readDirection("ÍRÁS"), Direction::Write);
    EXPECT_EQ(readDirection("x"), std::nullopt);
    EXPECT_EQ(readAck("ack"), true);
    EXPECT_EQ(readAck("Nack"), false);
    EXPECT_EQ(readAck("maybe"), std::nullopt);
    EXPECT_EQ(readMaster("m2"), 2);
    EXPECT_EQ(readMaster("M1"), 1);
    EXPECT_EQ(readMaster("m3"), std::nullopt);
    EXPECT_EQ(readVerdict("Sikeres"), true);
    EXPECT_EQ(readVerdict("FAILS"), false);
    EXPECT_EQ(readParameter("tsu;sto"), bus::Parameter::TSuSto);
    EXPECT_EQ(readParameter("TSUDAT"), bus::Parameter::TSuDat);
    EXPECT_EQ(readParameter("tLow"), bus::Parameter::TLow);
    EXPECT_EQ(readParameter("tfoo"), std::nullopt);
    EXPECT_TRUE(readsNone("Nincs"));
    EXPECT_TRUE(readsNone("none"));
    EXPECT_FALSE(readsNone("1k"));
    EXPECT_EQ(readCount("3", 10), 3);
    EXPECT_EQ(readCount("3.5", 10), std::nullopt);
}

TEST(AnswerReading, ListsKeepADecimalComma) {
    EXPECT_EQ(listItems("12h, A5h;0x01  7"), (std::vector<std::string>{"12h", "A5h", "0x01", "7"}));
    EXPECT_EQ(listItems("1,2k, 1,5 kΩ"), (std::vector<std::string>{"1,2k", "1,5kΩ"}));
    EXPECT_EQ(listItems("12 h 0 NACK"), (std::vector<std::string>{"12h", "0", "NACK"}));
    EXPECT_EQ(listItems("1,2k,1,5k"), (std::vector<std::string>{"1,2k", "1,5k"}));
}

// Not understood is said and scores nothing; the mistakes a student makes are named.
TEST(AnswerReading, NotUnderstoodScoresNothingAndMistakesAreNamed) {
    const Task pec = makeTask(TaskKind::Pec, 7, Level::Easy);
    PecAnswer unread{std::nullopt, {"zz"}};
    const Grade g = grade(pec, unread);
    EXPECT_FALSE(g.correct);
    EXPECT_EQ(g.points, 0);
    EXPECT_EQ(g.feedback.front(), (Feedback{FeedbackSay::NotUnderstood, {}, "zz"}));
    // A right answer beside a text not understood still scores nothing.
    PecAnswer both = std::get<PecAnswer>(rightAnswer(pec));
    both.unreadable = {"?"};
    EXPECT_EQ(grade(pec, both).points, 0);
    const Task bits = makeTask(TaskKind::FrameBits, 3, Level::Easy);
    EXPECT_EQ(grade(bits, FrameBitsAnswer{"0101 x"}).feedback.front().say,
              FeedbackSay::NotUnderstood);

    // 35h read, written with its R/W bit: 6Bh.
    const FrameTask read = answeredFrame({0x35, false, Direction::Read, {0x10}, {}}, false);
    const Task readTask{TaskKind::ReadFrame, 0, Level::Medium, read};
    ReadFrameAnswer withRw{0x6B, Direction::Read, {0x10}, {true, false}};
    EXPECT_EQ(grade(readTask, withRw).feedback.front(),
              (Feedback{FeedbackSay::AddressWithRw, {0x6B, 0x35, 1}}));
    ReadFrameAnswer ack{0x35, Direction::Read, {0x10}, {true, true}};
    EXPECT_EQ(grade(readTask, ack).feedback.front(), (Feedback{FeedbackSay::WrongAckOf, {2, 0}}));

    // The address written unshifted as the first byte: 0011 0101 instead of 0110 1011.
    const Task bitsTask{TaskKind::FrameBits, 0, Level::Medium, read};
    std::string sda = read.sda;
    sda.replace(0, 8, "00110101");
    const Grade unshifted = grade(bitsTask, FrameBitsAnswer{sda});
    EXPECT_NE(std::find(unshifted.feedback.begin(), unshifted.feedback.end(),
                        Feedback{FeedbackSay::AddressNotShifted, {0x35, 0x6B}}),
              unshifted.feedback.end());
    std::string wrongAck = read.sda;
    wrongAck[17] = wrongAck[17] == '0' ? '1' : '0';
    const Grade acked = grade(bitsTask, FrameBitsAnswer{wrongAck});
    EXPECT_NE(std::find(acked.feedback.begin(), acked.feedback.end(),
                        Feedback{FeedbackSay::WrongAckOf, {2, 0}}),
              acked.feedback.end());
}

} // namespace
} // namespace i2c::gyakorlas
