// grade: recordings made by the program's own transaction simulation graded against an
// assignment, a class in one call as one by one, and what cannot be graded said with its place.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exit = -1;
    QByteArray out, err;
};

Outcome run(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), args);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

void write(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Write 10h and a byte at 50h, then read three bytes back after a repeated START, at 100 kbit/s.
const char* const readBack = R"({"title": "Visszaolvasás", "mode": "sm", "rate": {"bps": 100000, "tolerance": 0.05},
  "expect": [
    {"transfer": {"address": "0x50", "rw": "W", "bytes": ["0x10", "*"], "then": "sr"}},
    {"transfer": {"address": "0x50", "rw": "R", "count": 3}, "points": 2}]})";

// The simulation's transaction as a student's recording: `slave` the address that answers,
// `rate` the clock, `reads` the bytes read back.
QString simulated(const QTemporaryDir& dir, const QString& name, int slave, int rate, int reads, int data) {
    const QString path = dir.filePath(name + ".vcd");
    const Outcome r = run({"transaction", "--master-address", "0x50", "--slave-address", QString::number(slave),
                       "--mode", "both", "--master-length", "2", "--master-data",
                       QStringLiteral("0x10,%1").arg(data), "--master-read", QString::number(reads),
                       "--slave-length", "3", "--slave-data", "1,2,3", "--real-timing", "--rate",
                       QString::number(rate), "--format", "vcd", "--output", path});
    EXPECT_EQ(r.exit, 0) << r.err.toStdString();
    return path;
}

QJsonArray gradedFiles(const QStringList& args) {
    const Outcome r = run(args);
    EXPECT_EQ(r.exit, 0) << r.err.toStdString();
    return QJsonDocument::fromJson(r.out).object()["files"].toArray();
}

QString criteriaPoints(const QJsonObject& file) {
    QStringList out;
    for (const QJsonValue c : file["criteria"].toArray()) {
        out << QStringLiteral("%1=%2").arg(c["name"].toString()).arg(c["points"].toInt());
    }
    return out.join(' ');
}

TEST(Grade, SimulatedRecordingsAreGradedPerCriterionWithTheirFirstDifference) {
    QTemporaryDir dir;
    write(dir.filePath("a.json"), readBack);
    const QStringList files = {simulated(dir, "anna", 0x50, 100000, 3, 0x48),
                               simulated(dir, "bela", 0x51, 100000, 3, 0x48),
                               simulated(dir, "cili", 0x50, 100000, 2, 0x48),
                               simulated(dir, "dani", 0x50, 400000, 3, 0x48)};
    const QJsonArray graded = gradedFiles(QStringList{"grade", "--assignment", dir.filePath("a.json")} + files);
    ASSERT_EQ(graded.size(), 4);
    const QJsonObject anna = graded[0].toObject();
    EXPECT_EQ(anna["student"].toString(), "anna");
    EXPECT_EQ(anna["points"].toInt(), 8);
    EXPECT_EQ(anna["maxPoints"].toInt(), 8);
    EXPECT_TRUE(anna["passed"].toBool());
    EXPECT_TRUE(anna["firstDifference"].isNull());
    EXPECT_EQ(anna["timing"]["mode"].toString(), "sm");
    // The Slave at 51h: no ACK to 50h.
    const QJsonObject bela = graded[1].toObject();
    EXPECT_EQ(criteriaPoints(bela), "sequence=0 step1=0 step2=0 timing=2 rate=1");
    EXPECT_EQ(bela["firstDifference"]["text"].toString(),
              QStringLiteral("1. átvitel: 50h W 10 ?? várt, 50h W látott — NACK a címre, ahol ACK várt, 15,08 µs"));
    const QJsonObject cili = graded[2].toObject();
    EXPECT_EQ(criteriaPoints(cili), "sequence=0 step1=1 step2=0 timing=2 rate=1");
    EXPECT_TRUE(cili["firstDifference"]["text"].toString().contains(QStringLiteral("az utolsó bájt hiányzik")));
    EXPECT_EQ(cili["firstDifference"]["expected"].toString(), "50h R ×3");
    EXPECT_EQ(cili["firstDifference"]["seen"].toString(), "50h R 01 02");
    // 400 kbit/s where Standard-mode is asked: the timing and the rate fail, the sequence holds.
    const QJsonObject dani = graded[3].toObject();
    EXPECT_EQ(criteriaPoints(dani), "sequence=2 step1=1 step2=2 timing=0 rate=0");
    EXPECT_FALSE(dani["passed"].toBool());
    EXPECT_GT(dani["timing"]["violationCount"].toInt(), 0);
}

TEST(Grade, AClassGradedInOneCallIsGradedAsOneByOne) {
    QTemporaryDir dir;
    write(dir.filePath("a.json"), readBack);
    QStringList files;
    for (int i = 0; i < 30; ++i) {
        files << simulated(dir, QStringLiteral("student%1").arg(i), i % 7 == 3 ? 0x52 : 0x50,
                           i % 5 == 4 ? 125000 : 100000, 1 + i % 3, i);
    }
    const QJsonArray together =
        gradedFiles(QStringList{"grade", "--assignment", dir.filePath("a.json"), "--jobs", "4"} + files);
    ASSERT_EQ(together.size(), files.size());
    int passed = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QJsonArray alone = gradedFiles({"grade", "--assignment", dir.filePath("a.json"), files[i], "--jobs", "1"});
        ASSERT_EQ(alone.size(), 1);
        EXPECT_EQ(together[i].toObject(), alone[0].toObject()) << files[i].toStdString();
        passed += together[i]["passed"].toBool() ? 1 : 0;
    }
    EXPECT_GT(passed, 0);
    EXPECT_LT(passed, 30);
}

TEST(Grade, ABrokenRecordingIsOneRowThatSaysWhy) {
    QTemporaryDir dir;
    write(dir.filePath("a.json"), readBack);
    write(dir.filePath("broken.vcd"), "$timescale 1 ns $end\n$var wire 1 ! SCL $end\n#x\n");
    const QString good = simulated(dir, "good", 0x50, 100000, 3, 1);
    const QStringList args = {"grade", "--assignment", dir.filePath("a.json"), dir.filePath("missing.vcd"),
                              dir.filePath("broken.vcd"), good};
    const QJsonArray graded = gradedFiles(args);
    ASSERT_EQ(graded.size(), 3);
    EXPECT_TRUE(graded[0]["error"].toString().contains("missing.vcd"));
    EXPECT_TRUE(graded[1]["error"].toString().contains("broken.vcd"));
    EXPECT_FALSE(graded[1]["passed"].toBool());
    EXPECT_TRUE(graded[2]["error"].isNull());
    EXPECT_TRUE(graded[2]["passed"].toBool());
    // The class table: a row a file, a column a criterion, each file's total and what it could get.
    const Outcome csv = run(args + QStringList{"--format", "csv"});
    ASSERT_EQ(csv.exit, 0);
    const QList<QByteArray> lines = csv.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].trimmed(), "Hallgató,Fájl,Sorrend,1. lépés,2. lépés,Időzítés,Bitsebesség,Összesen,Elérhető,Megjegyzés");
    EXPECT_TRUE(lines[1].startsWith("missing,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains("missing.vcd: "));
    EXPECT_TRUE(lines[3].trimmed().endsWith(",2,1,2,2,1,8,8,")) << lines[3].toStdString();
    // On paper too.
    const Outcome pdf = run(args + QStringList{"--format", "pdf", "--output", dir.filePath("class.pdf")});
    EXPECT_EQ(pdf.exit, 0) << pdf.err.toStdString();
    QFile paper(dir.filePath("class.pdf"));
    ASSERT_TRUE(paper.open(QIODevice::ReadOnly));
    EXPECT_TRUE(paper.read(5) == "%PDF-");
}

TEST(Grade, ABrokenAssignmentIsRefusedWithItsPlace) {
    QTemporaryDir dir;
    const QString good = simulated(dir, "good", 0x50, 100000, 3, 1);
    struct Case {
        QByteArray text;
        QString said;
    };
    const std::vector<Case> cases = {
        {R"({"title":"t","expect":[{"transfer":{"address":"0x50","rw":"W","bytes":["0x1G"]}}]})",
         QStringLiteral("a(z) \"expect[0].transfer.bytes[0]\" értéke szám legyen")},
        {R"({"title":"t","devices":[{"device":"NOPE","address":80}],"expect":[{"operation":"page-write","device":"NOPE"}]})",
         QStringLiteral("a(z) \"devices[0].device\" értéke ismeretlen: \"NOPE\"")},
    };
    for (const Case& c : cases) {
        write(dir.filePath("a.json"), c.text);
        const Outcome r = run({"grade", "--assignment", dir.filePath("a.json"), good});
        EXPECT_EQ(r.exit, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(c.said)) << r.err.toStdString();
    }
    const Outcome none = run({"grade", good});
    EXPECT_EQ(none.exit, 2);
    EXPECT_TRUE(none.err.contains("--assignment"));
}

// The student's name from the recording's metadata where it gives one, the file's name otherwise:
// in the JSON, the class table and so its PDF.
TEST(Grade, TheStudentIsTheOneTheRecordingNames) {
    QTemporaryDir dir;
    write(dir.filePath("a.json"), readBack);
    const QString plain = simulated(dir, "anna", 0x50, 100000, 3, 1);
    QFile in(plain);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QString named = dir.filePath("hand-in-07.vcd");
    write(named, QByteArray("$comment student: Kovács Béla $end\n") + in.readAll());
    const QStringList args = {"grade", "--assignment", dir.filePath("a.json"), plain, named};
    const QJsonArray graded = gradedFiles(args);
    ASSERT_EQ(graded.size(), 2);
    EXPECT_EQ(graded[0]["student"].toString(), "anna");
    EXPECT_EQ(graded[1]["student"].toString(), QStringLiteral("Kovács Béla"));
    EXPECT_TRUE(graded[1]["passed"].toBool());
    const Outcome csv = run(args + QStringList{"--format", "csv"});
    ASSERT_EQ(csv.exit, 0);
    const QList<QByteArray> lines = csv.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(QString::fromUtf8(lines[2]).startsWith(QStringLiteral("Kovács Béla,"))) << lines[2].toStdString();
}

// A practice task whose answer is a bus sequence, written as an assignment that grade reads; a
// task of another kind refused with what it is.
TEST(ExerciseAssignment, EverySequenceKindIsWrittenAndReadBackByGrade) {
    QTemporaryDir dir;
    const QString recording = simulated(dir, "any", 0x50, 100000, 3, 1);
    for (const char* kind : {"frame-bits", "read-frame", "transaction-verdict", "arbitration", "pec"}) {
        for (const char* level : {"easy", "hard"}) {
            const QString path = dir.filePath(QStringLiteral("%1-%2.json").arg(kind, level));
            const Outcome w = run({"exercise", "--kind", kind, "--seed", "7", "--level", level, "--format",
                                   "assignment", "--output", path});
            ASSERT_EQ(w.exit, 0) << kind << " " << w.err.toStdString();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QJsonObject a = QJsonDocument::fromJson(file.readAll()).object();
            EXPECT_FALSE(a["expect"].toArray().isEmpty()) << kind;
            const Outcome g = run({"grade", "--assignment", path, recording});
            ASSERT_EQ(g.exit, 0) << kind << " " << g.err.toStdString();
            EXPECT_EQ(QJsonDocument::fromJson(g.out).object()["assignment"].toString(), a["title"].toString()) << kind;
        }
    }
    const Outcome english = run({"exercise", "--kind", "pec", "--seed", "7", "--format", "assignment", "--lang", "en"});
    ASSERT_EQ(english.exit, 0);
    EXPECT_TRUE(QJsonDocument::fromJson(english.out).object()["title"].toString().contains("PEC"))
        << english.out.toStdString();
    const Outcome pullUp = run({"exercise", "--kind", "pull-up", "--seed", "7", "--format", "assignment"});
    EXPECT_EQ(pullUp.exit, 1);
    EXPECT_TRUE(pullUp.out.isEmpty());
    EXPECT_TRUE(pullUp.err.contains("pull-up")) << pullUp.err.toStdString();
    EXPECT_TRUE(pullUp.err.contains("read-frame")) << pullUp.err.toStdString();
    const Outcome many = run({"exercise", "--kind", "pec", "--seed", "7", "--count", "3", "--format", "assignment"});
    EXPECT_EQ(many.exit, 2);
    const Outcome notHere = run({"decode", recording, "--format", "assignment"});
    EXPECT_EQ(notHere.exit, 2);
}

} // namespace

namespace {

// decode and check over several recordings in one call: each file's document as it is alone.
TEST(Batch, SeveralRecordingsAreOneArrayOfTheirDocumentsOrOneTableWithAFileColumn) {
    QTemporaryDir dir;
    const QString a = simulated(dir, "a", 0x50, 100000, 3, 1);
    const QString b = simulated(dir, "b", 0x51, 400000, 2, 2);
    const QString missing = dir.filePath("missing.vcd");
    for (const QString& command : {QStringLiteral("decode"), QStringLiteral("check")}) {
        const QStringList mode = command == "check" ? QStringList{"--mode", "fm"} : QStringList{};
        const Outcome together = run(QStringList{command, a, b, missing} + mode);
        EXPECT_EQ(together.exit, 1) << command.toStdString();
        EXPECT_TRUE(together.err.contains("missing.vcd"));
        const QJsonArray documents = QJsonDocument::fromJson(together.out).array();
        ASSERT_EQ(documents.size(), 3) << command.toStdString();
        for (int i = 0; i < 2; ++i) {
            const Outcome alone = run(QStringList{command, i == 0 ? a : b} + mode);
            QJsonObject document = documents[i].toObject();
            EXPECT_EQ(document.take("file").toString(), i == 0 ? a : b);
            EXPECT_EQ(document, QJsonDocument::fromJson(alone.out).object()) << command.toStdString();
        }
        EXPECT_TRUE(documents[2]["error"]["message"].toString().contains("missing.vcd"));
    }
    const Outcome csv = run({"decode", a, b, "--format", "csv"});
    ASSERT_EQ(csv.exit, 0);
    const QList<QByteArray> lines = csv.out.trimmed().split('\n');
    EXPECT_TRUE(lines[0].startsWith("Fájl,Nr.,"));
    EXPECT_TRUE(lines[1].startsWith(a.toUtf8() + ",1.,"));
    EXPECT_TRUE(lines.back().startsWith(b.toUtf8() + ","));
    EXPECT_EQ(lines.count(lines[0]), 1);
}

} // namespace
