// `exercise --kind recording`: tasks from a teacher's recording on the command line, its
// refusals, and a series made from it graded again where the recording is found unchanged.
#include "i2c_gyakorlas/export/exercise_json.h"
#include "i2c_gyakorlas/export/recording_source.h"
#include "support/teacher_recording.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace recording_exercises {

using namespace i2c::gyakorlas;

struct Ran {
    int code;
    QByteArray out;
    QString err;
};

Ran run(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), arguments);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

QString written(const QTemporaryDir& dir, const QString& name, const std::string& text) {
    const QString path = dir.filePath(name);
    i2c::test::writeText(path.toStdString(), text);
    return path;
}

QString sha256(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
}

// The task names its recording and its SHA-256, and keys the transfer or fault it asks.
TEST(RecordingExercise, ATaskFromTheTeachersRecording) {
    QTemporaryDir dir;
    const QString vcd =
        written(dir, "labor.vcd", i2c::test::vcdOf(i2c::test::teacherRecording().capture));
    for (const char* level : {"easy", "hard"}) {
        const Ran ran = run({"exercise", "--kind", "recording", "--file", vcd, "--seed", "4", "--level", level});
        ASSERT_EQ(ran.code, 0) << ran.err.toStdString();
        const QJsonObject task = QJsonDocument::fromJson(ran.out).object();
        EXPECT_EQ(task["kind"].toString(), "recording");
        EXPECT_EQ(task["task"]["recording"].toString(), "labor.vcd");
        EXPECT_EQ(task["task"]["sha256"].toString(), sha256(vcd));
        const bool fault = QLatin1String(level) == QLatin1String("hard");
        EXPECT_EQ(task["task"]["ask"].toString(), fault ? "fault" : "decode");
        EXPECT_EQ(task["answer"].toObject().keys(),
                  fault ? QStringList({"atUs", "parameter"})
                        : QStringList({"acks", "address", "data", "rw"}));
        // Its own key, handed back as the answer, is right.
        const QString answer = dir.filePath("answer.json");
        {
            QFile f(answer);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(ran.out);
        }
        const Ran graded = run({"exercise", "--answer", answer, "--file", vcd});
        ASSERT_EQ(graded.code, 0) << graded.err.toStdString();
        EXPECT_TRUE(QJsonDocument::fromJson(graded.out).object()["correct"].toBool());
    }
}

TEST(RecordingExercise, WhatCannotMakeATaskIsRefusedInWords) {
    QTemporaryDir dir;
    i2c::bus::TwoWireCapture idle;
    idle.end = i2c::bus::fromUs(500);
    idle.scl.edges = {{i2c::bus::fromUs(100), 0, false}, {i2c::bus::fromUs(200), 0, true}};
    const QString quiet = written(dir, "csend.vcd", i2c::test::vcdOf(idle));
    const QString junk = written(dir, "szemet.vcd", "$timescale nonsense");
    const struct {
        QStringList arguments;
        int code;
        const char* said;
    } cases[] = {
        {{"exercise", "--kind", "recording", "--seed", "1"}, 2, "--file"},
        {{"exercise", "--kind", "recording", "--seed", "1", "--lang", "en"}, 2, "--file FILE"},
        {{"exercise", "--kind", "pec", "--seed", "1", "--file", quiet}, 2, "--kind recording"},
        {{"exercise", "--kind", "recording", "--seed", "1", "--file", quiet}, 1, "csend.vcd"},
        {{"exercise", "--kind", "recording", "--seed", "1", "--file", quiet, "--lang", "en"}, 1,
         "no addressed transfer"},
        {{"exercise", "--kind", "recording", "--seed", "1", "--file", junk}, 1, "szemet.vcd"},
        {{"exercise", "--kind", "recording", "--seed", "1", "--file", dir.filePath("nincs.vcd")}, 1,
         "nincs.vcd"},
    };
    for (const auto& c : cases) {
        const Ran ran = run(c.arguments);
        EXPECT_EQ(ran.code, c.code) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(ran.err.contains(QString::fromUtf8(c.said))) << ran.err.toStdString();
        EXPECT_TRUE(ran.out.isEmpty());
    }
}

// A series made from a recording is graded again from it: found beside the series or named with
// --file; a recording missing or changed since is said, naming the file.
TEST(RecordingExercise, ASeriesIsGradedAgainFromItsRecording) {
    QTemporaryDir dir;
    const std::string text = i2c::test::vcdOf(i2c::test::teacherRecording().capture);
    const QString vcd = written(dir, "labor.vcd", text);
    const OpenedRecording opened = openRecording(vcd);
    ASSERT_TRUE(opened.source) << opened.error.toStdString();
    Series s = recordingSeries(*opened.source, Level::Medium, 10, 4);
    ASSERT_EQ(s.entries.size(), 4u);
    s.student = "Kiss Anna";
    for (std::size_t i = 0; i < 3; ++i) {
        s.entries[i].attempt(rightAnswer(s.entries[i].task), false, 10);
    }
    const QJsonObject json = seriesJson(s);
    EXPECT_EQ(json["recording"].toString(), "labor.vcd");
    EXPECT_EQ(json["sha256"].toString(), sha256(vcd));
    QDir(dir.path()).mkdir("beadott");
    const QString series = dir.filePath("beadott/anna.json");
    {
        QFile f(series);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(json).toJson());
    }
    const auto total = [](const Ran& ran) {
        return QJsonDocument::fromJson(ran.out).object()["students"].toArray()[0].toObject();
    };
    // Named with --file.
    const Ran named = run({"exercise", "--grade", series, "--file", vcd});
    ASSERT_EQ(named.code, 0) << named.err.toStdString();
    EXPECT_EQ(total(named)["total"].toDouble(), 3.0);
    // Beside the series.
    QFile::copy(vcd, dir.filePath("beadott/labor.vcd"));
    EXPECT_EQ(total(run({"exercise", "--grade", series}))["total"].toDouble(), 3.0);
    // Changed since: named, and not graded.
    written(dir, "beadott/labor.vcd", text + "#999999999\n");
    const QJsonObject changed = total(run({"exercise", "--grade", series}));
    ASSERT_EQ(changed["notes"].toArray().size(), 1);
    const QString said = changed["notes"].toArray()[0].toString();
    EXPECT_TRUE(said.contains("labor.vcd") && said.contains(QString::fromUtf8("megváltozott")))
        << said.toStdString();
    EXPECT_EQ(changed["total"].toDouble(), 0.0);
    // Missing: named.
    QFile::remove(dir.filePath("beadott/labor.vcd"));
    const QJsonObject missing = total(run({"exercise", "--grade", series, "--lang", "en"}));
    ASSERT_EQ(missing["notes"].toArray().size(), 1);
    EXPECT_TRUE(missing["notes"].toArray()[0].toString().contains("labor.vcd"));
    EXPECT_TRUE(missing["notes"].toArray()[0].toString().contains("not found"))
        << missing["notes"].toArray()[0].toString().toStdString();
}

} // namespace recording_exercises
