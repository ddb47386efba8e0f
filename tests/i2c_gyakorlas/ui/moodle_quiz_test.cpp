// The Moodle question bank read back as Moodle reads it: every question's type, its answers and
// tolerances against the task's key, its chart a PNG that loads, its categories.
#include "i2c_gyakorlas/picture/moodle_quiz.h"
#include "i2c_gyakorlas/export/bus_kind_words.h"

#include "i2c/export/pull_up_words.h"
#include "i2c_gyakorlas/export/exercise_words.h"
#include "i2c_gyakorlas/recording_task.h"
#include "i2c_gyakorlas/task_chart.h"

#include <QSet>

#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using namespace i2c;
using namespace i2c::gyakorlas;

// One answer field as the file has it: a cloze part or a question's answers.
struct Part {
    QString type; // NUMERICAL, MULTICHOICE, MULTIRESPONSE, SHORTANSWER
    QStringList right;
    QStringList wrong;
    double tolerance = 0;
};

struct Question {
    QString type, idnumber, text, feedback, category;
    QByteArray png;
    std::vector<Part> parts;
};

std::vector<Part> clozeParts(const QString& text) {
    std::vector<Part> out;
    static const QRegularExpression part(QStringLiteral(R"(\{1:([A-Z]+):((?:[^}\\]|\\.)*)\})"));
    for (const QRegularExpressionMatch& m : part.globalMatch(text)) {
        Part p{m.captured(1), {}, {}, 0};
        for (QString option :
             m.captured(2).split(QRegularExpression(QStringLiteral(R"((?<!\\)~)")))) {
            option.replace(QRegularExpression(QStringLiteral(R"(\\(.))")), QStringLiteral("\\1"));
            const bool right = option.startsWith('=') ||
                               (option.startsWith('%') && !option.startsWith(QLatin1String("%-")));
            option.remove(QRegularExpression(QStringLiteral("^(=|%-?[0-9.]+%)")));
            if (p.type == QLatin1String("NUMERICAL")) {
                const QStringList valueAndTolerance = option.split(':');
                option = valueAndTolerance[0];
                p.tolerance = valueAndTolerance.value(1).toDouble();
            }
            (right ? p.right : p.wrong) << option;
        }
        out.push_back(p);
    }
    return out;
}

// The file as Moodle's import reads it; each question with the category it falls in.
std::vector<Question> readBack(const QByteArray& xml) {
    std::vector<Question> out;
    QXmlStreamReader r(xml);
    QString category;
    EXPECT_TRUE(r.readNextStartElement());
    EXPECT_EQ(r.name(), QLatin1String("quiz"));
    while (r.readNextStartElement()) {
        EXPECT_EQ(r.name(), QLatin1String("question"));
        Question q;
        q.type = r.attributes().value("type").toString();
        Part single;
        while (r.readNextStartElement()) {
            const QString name = r.name().toString();
            if (name == QLatin1String("category") || name == QLatin1String("generalfeedback") ||
                name == QLatin1String("name")) {
                r.readNextStartElement();
                const QString text = r.readElementText();
                r.skipCurrentElement();
                (name == QLatin1String("category") ? category
                 : name == QLatin1String("name")   ? q.idnumber
                                                   : q.feedback) = text;
            } else if (name == QLatin1String("questiontext")) {
                while (r.readNextStartElement()) {
                    if (r.name() == QLatin1String("file")) {
                        EXPECT_EQ(r.attributes().value("encoding"), QLatin1String("base64"));
                        q.png = QByteArray::fromBase64(r.readElementText().toLatin1());
                    } else {
                        q.text = r.readElementText();
                    }
                }
            } else if (name == QLatin1String("idnumber")) {
                q.idnumber = r.readElementText();
            } else if (name == QLatin1String("answer")) {
                const double fraction = r.attributes().value("fraction").toDouble();
                QString text;
                while (r.readNextStartElement()) {
                    if (r.name() == QLatin1String("text")) {
                        text = r.readElementText();
                    } else if (r.name() == QLatin1String("tolerance")) {
                        single.tolerance = r.readElementText().toDouble();
                    } else {
                        r.skipCurrentElement();
                    }
                }
                (fraction > 0 ? single.right : single.wrong) << text;
            } else {
                r.skipCurrentElement();
            }
        }
        if (q.type == QLatin1String("category")) {
            continue;
        }
        q.category = category;
        if (q.type == QLatin1String("cloze")) {
            q.parts = clozeParts(q.text);
        } else {
            single.type = q.type == QLatin1String("numerical")     ? QStringLiteral("NUMERICAL")
                          : q.type == QLatin1String("shortanswer") ? QStringLiteral("SHORTANSWER")
                          : single.right.size() > 1                ? QStringLiteral("MULTIRESPONSE")
                                                                   : QStringLiteral("MULTICHOICE");
            q.parts = {single};
        }
        out.push_back(q);
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

QString hex(int v) {
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

// What the key says, part by part, in the test's own reading of each kind.
void expectKey(const Task& task, const std::vector<Part>& parts) {
    const auto choiceIs = [](const Part& p, const QString& right) {
        EXPECT_TRUE(p.type == QLatin1String("MULTICHOICE")) << p.type.toStdString();
        EXPECT_EQ(p.right, QStringList{right});
    };
    const auto numberIs = [](const Part& p, double value, double tolerance) {
        EXPECT_EQ(p.type, QLatin1String("NUMERICAL"));
        ASSERT_EQ(p.right.size(), 1);
        EXPECT_NEAR(p.right[0].toDouble(), value, 1e-6 * std::max(1.0, std::abs(value)));
        EXPECT_NEAR(p.tolerance, tolerance, 1e-6 * std::max(1.0, tolerance));
    };
    const auto byteIs = [](const Part& p, int v) {
        EXPECT_EQ(p.type, QLatin1String("SHORTANSWER"));
        EXPECT_TRUE(p.right.contains(hex(v)) && p.right.contains("0x" + hex(v)) &&
                    p.right.contains(hex(v) + "h"))
            << p.right.join(',').toStdString();
    };
    switch (task.kind) {
    case TaskKind::FrameBits: {
        const auto& t = std::get<FrameTask>(task.given);
        QString bits;
        for (const Part& p : parts) {
            EXPECT_EQ(p.type, QLatin1String("SHORTANSWER"));
            ASSERT_GE(p.right.size(), 1);
            for (const QString& form : p.right) {
                EXPECT_EQ(QString(form).remove(' '), p.right[0]);
            }
            bits += p.right[0];
        }
        EXPECT_EQ(bits.toStdString(), t.sda);
        break;
    }
    case TaskKind::ReadFrame: {
        const Frame& f = std::get<FrameTask>(task.given).frame;
        ASSERT_EQ(parts.size(), 2 + f.data.size() + f.acks.size());
        byteIs(parts[0], f.address);
        choiceIs(parts[1], f.rw == Direction::Read ? "R" : "W");
        for (std::size_t i = 0; i < f.data.size(); ++i) {
            byteIs(parts[2 + i], f.data[i]);
        }
        for (std::size_t i = 0; i < f.acks.size(); ++i) {
            choiceIs(parts[2 + f.data.size() + i], f.acks[i] ? "ACK" : "NACK");
        }
        break;
    }
    case TaskKind::TransactionVerdict: {
        const auto& t = std::get<VerdictTask>(task.given);
        ASSERT_FALSE(parts.empty());
        choiceIs(parts[0], t.ok ? QString::fromUtf8("sikeres") : QString::fromUtf8("sikertelen"));
        const std::size_t counts = grade(task, rightAnswer(task)).parts.size() - 1;
        ASSERT_EQ(parts.size(), 1 + counts);
        if (counts == 2) {
            numberIs(parts[1], t.slaveReceived, 0);
            numberIs(parts[2], t.masterReceived, 0);
        }
        break;
    }
    case TaskKind::PullUp: {
        const auto& t = std::get<PullUpTask>(task.given);
        ASSERT_EQ(parts.size(), 3u);
        numberIs(parts[0], t.rpMinOhm, 0.02 * t.rpMinOhm);
        numberIs(parts[1], t.rpMaxOhm, 0.02 * t.rpMaxOhm);
        // One choice: every value from the smallest to the largest, or none.
        const QString e12 = t.e12.empty() ? QString::fromUtf8("nincs megfelelő")
                            : t.e12.size() == 1
                                ? ui::ohmsText(t.e12.front())
                                : ui::ohmsText(t.e12.front()) + QString::fromUtf8(" … ") +
                                      ui::ohmsText(t.e12.back()) +
                                      QString::fromUtf8(" (mindegyik E12 érték)");
        choiceIs(parts[2], e12);
        EXPECT_GE(parts[2].wrong.size(), 2);
        break;
    }
    case TaskKind::Arbitration: {
        const auto& t = std::get<ArbitrationTask>(task.given);
        ASSERT_EQ(parts.size(), t.lostAtClock ? 2u : 1u);
        choiceIs(parts[0], t.winner ? QStringLiteral("M%1").arg(*t.winner)
                                    : QString::fromUtf8("senki (ugyanazt küldik)"));
        if (t.lostAtClock) {
            numberIs(parts[1], *t.lostAtClock, 0);
        }
        break;
    }
    case TaskKind::Pec:
        ASSERT_EQ(parts.size(), 1u);
        byteIs(parts[0], std::get<PecTask>(task.given).pec);
        break;
    case TaskKind::TimingViolation: {
        const auto& t = std::get<TimingTask>(task.given);
        ASSERT_EQ(parts.size(), 2u);
        choiceIs(parts[0], QString::fromLatin1(bus::parameterName(t.parameter).data()));
        const double bit = 1e6 / t.rate;
        numberIs(parts[1], (t.fromUs + t.toUs) / 2, (t.toUs - t.fromUs) / 2 + bit);
        break;
    }
    case TaskKind::RiseTime: {
        const auto& t = std::get<RiseTimeTask>(task.given);
        ASSERT_EQ(parts.size(), 2u);
        numberIs(parts[0], t.trNs, 0.02 * t.trNs);
        choiceIs(parts[1],
                 t.holds ? QString::fromUtf8("belefér") : QString::fromUtf8("nem fér bele"));
        break;
    }
    case TaskKind::NackCause: {
        ASSERT_EQ(parts.size(), 1u);
        choiceIs(parts[0], nackCauseName(std::get<NackCauseTask>(task.given).cause));
        EXPECT_EQ(parts[0].wrong.size(), 4);
        break;
    }
    case TaskKind::ClockStretch: {
        const auto& t = std::get<ClockStretchTask>(task.given);
        ASSERT_EQ(parts.size(), 2u);
        numberIs(parts[0], t.heldUs(), stretchToleranceUs(t));
        numberIs(parts[1], t.afterByte, 0);
        break;
    }
    case TaskKind::RegisterRead: {
        const auto& t = std::get<RegisterReadTask>(task.given);
        if (t.byBits) {
            QString bits;
            for (const Part& p : parts) {
                ASSERT_GE(p.right.size(), 1);
                bits += p.right[0];
            }
            EXPECT_EQ(bits.toStdString(), t.sda);
            break;
        }
        ASSERT_EQ(parts.size(), 1 + t.data.size());
        byteIs(parts[0], t.pointer);
        for (std::size_t i = 0; i < t.data.size(); ++i) {
            byteIs(parts[1 + i], t.data[i]);
        }
        break;
    }
    case TaskKind::Eeprom: {
        const auto& t = std::get<EepromTask>(task.given);
        const std::vector<int>& bytes = t.ask == EepromAsk::ReadBack ? t.readBack : t.frame;
        ASSERT_EQ(parts.size(), bytes.size() + t.landAt.size());
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            byteIs(parts[i], bytes[i]);
        }
        for (std::size_t i = 0; i < t.landAt.size(); ++i) {
            EXPECT_TRUE(parts[bytes.size() + i].right.contains(hex(t.landAt[i]) + "h"));
        }
        break;
    }
    case TaskKind::Register: {
        const auto& t = std::get<RegisterTask>(task.given);
        ASSERT_EQ(parts.size(), 1u);
        if (t.datetime.empty()) {
            numberIs(parts[0], *t.value, temperatureTolerance);
        } else {
            EXPECT_TRUE(parts[0].right.contains(QString::fromStdString(t.datetime)));
        }
        break;
    }
    case TaskKind::Recording: // asked as reading a frame or finding a fault
        expectKey(answeredAs(task), parts);
        break;
    }
}

// Every kind and level from many seeds: one question a task, of the type its answer asks, its
// answers those of the key, the grader's tolerance, its chart where the task has one.
TEST(MoodleQuiz, EveryQuestionHoldsItsKey) {
    for (TaskKind kind : allTaskKinds) {
        for (Level level : allLevels) {
            std::vector<Task> tasks;
            for (std::uint32_t seed = 1; seed <= 20; ++seed) {
                tasks.push_back(makeTask(kind, seed, level));
            }
            const std::vector<Question> read = readBack(moodleQuiz({{"x", tasks}}));
            ASSERT_EQ(read.size(), tasks.size());
            for (std::size_t i = 0; i < tasks.size(); ++i) {
                const Task& task = tasks[i];
                const Question& q = read[i];
                SCOPED_TRACE(q.idnumber.toStdString());
                EXPECT_EQ(q.idnumber, QStringLiteral("%1-%2-%3")
                                          .arg(QString::fromLatin1(kindKey(kind).data()))
                                          .arg(task.seed)
                                          .arg(QString::fromLatin1(levelKey(level).data())));
                EXPECT_EQ(q.type, q.parts.size() == 1
                                      ? (q.parts[0].type == "NUMERICAL"     ? "numerical"
                                         : q.parts[0].type == "SHORTANSWER" ? "shortanswer"
                                                                            : "multichoice")
                                      : "cloze");
                expectKey(task, q.parts);
                EXPECT_TRUE(q.feedback.contains(answerText(task).toHtmlEscaped()));
                const bool chart = taskChart(task, false).has_value();
                EXPECT_EQ(!q.png.isEmpty(), chart);
                EXPECT_EQ(q.text.contains("@@PLUGINFILE@@/chart.png"), chart);
                if (chart) {
                    EXPECT_FALSE(QImage::fromData(q.png, "PNG").isNull());
                }
            }
        }
    }
}

// The tolerance is the grader's: a value at its edge is graded right, one beyond it wrong.
TEST(MoodleQuiz, TolerancesAreTheGradersOwn) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const Task rise = makeTask(TaskKind::RiseTime, seed, Level::Medium);
        const Part tr = readBack(moodleQuiz({{"x", {rise}}}))[0].parts[0];
        const bool holds = std::get<RiseTimeTask>(rise.given).holds;
        const auto riseRight = [&](double ns) {
            return grade(rise, RiseTimeAnswer{ns, holds}).correct;
        };
        EXPECT_TRUE(riseRight(tr.right[0].toDouble() + tr.tolerance * 0.999));
        EXPECT_FALSE(riseRight(tr.right[0].toDouble() + tr.tolerance * 1.01));

        const Task timing = makeTask(TaskKind::TimingViolation, seed, Level::Medium);
        const Part at = readBack(moodleQuiz({{"x", {timing}}}))[0].parts[1];
        const bus::Parameter p = std::get<TimingTask>(timing.given).parameter;
        const auto placedRight = [&](double us) {
            return grade(timing, TimingAnswer{p, us}).correct;
        };
        EXPECT_TRUE(placedRight(at.right[0].toDouble() - at.tolerance * 0.999));
        EXPECT_FALSE(placedRight(at.right[0].toDouble() - at.tolerance * 1.01));
    }
}

// A class's bank: a category per task, each holding its variants of the task's kind and level,
// no task in two categories.
TEST(MoodleQuiz, VariantsFillACategoryPerTask) {
    std::vector<Task> series;
    for (std::uint32_t seed = 40; seed < 47; ++seed) {
        series.push_back(makeTask(mixedKind(seed), seed, Level::Hard));
    }
    const std::vector<QuizCategory> categories = quizCategories(series, 4);
    const std::vector<Question> read = readBack(moodleQuiz(categories));
    ASSERT_EQ(read.size(), 7u * 4u);
    QSet<QString> ids, names;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const Task& task = series[i / 4];
        const Question& q = read[i];
        EXPECT_TRUE(q.category.endsWith('/' + taskLabel(task))) << q.category.toStdString();
        EXPECT_TRUE(q.idnumber.startsWith(QString::fromLatin1(kindKey(task.kind).data()) + '-'));
        EXPECT_TRUE(q.idnumber.endsWith("-hard"));
        ids.insert(q.idnumber);
        names.insert(q.category);
    }
    EXPECT_EQ(ids.size(), 28);
    EXPECT_EQ(names.size(), 7);
    EXPECT_TRUE(read[0].idnumber.endsWith("-40-hard")) << read[0].idnumber.toStdString();
    EXPECT_EQ(quizCategories(series, 0).size(), 1u);
}

} // namespace
