// Recordings that go wrong partway, or are made to cost more than they hold: the command's
// output stays a whole document that says why it stopped, and the message points the right way.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Ran {
    int code = -1;
    QByteArray out;
    QString err;
};

Ran run(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), arguments);
    p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

// `count` writes of one byte to address 0x50, 5 µs a half period.
QByteArray transfersVcd(int count) {
    QByteArray v = "$timescale 1 us $end\n$var wire 1 ! SCL $end\n$var wire 1 \" SDA $end\n"
                   "$enddefinitions $end\n#0\n1!\n1\"\n";
    long long t = 10;
    const auto at = [&](const char* change) {
        v += "#" + QByteArray::number(t) + "\n" + change + "\n";
        t += 5;
    };
    for (int i = 0; i < count; ++i) {
        at("0\"");
        at("0!");
        for (const char* bit : {"0\"", "1\"", "0\"", "1\"", "0\"", "0\"", "0\"", "0\"", "0\""}) {
            at(bit);
            at("1!");
            at("0!");
        }
        at("0\"");
        at("1!");
        at("1\"");
        t += 20;
    }
    return v;
}

// A reading that fails after the document began: JSON ends with its "error" and its brackets,
// CSV with a row that says why; the message on standard error too, exit 1.
TEST(BrokenInput, AStreamedDocumentThatBreaksOffEndsWhole) {
    QTemporaryDir dir;
    // Long enough to be read in several parts, so that events were written before the fault.
    const QByteArray vcd = transfersVcd(1000);
    const int lines = static_cast<int>(vcd.count('\n'));
    const QString path = dir.filePath("late.vcd");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(vcd + "#999999999\nbogus\n");
    }
    const Ran json = run({"decode", path, "--format", "json"});
    EXPECT_EQ(json.code, 1);
    QJsonParseError parsed;
    const QJsonObject doc = QJsonDocument::fromJson(json.out, &parsed).object();
    ASSERT_EQ(parsed.error, QJsonParseError::NoError) << json.out.right(300).toStdString();
    EXPECT_EQ(doc.keys(), (QStringList{"error", "events", "source", "transactions"}));
    EXPECT_FALSE(doc["events"].toArray().isEmpty());
    const QJsonObject error = doc["error"].toObject();
    EXPECT_EQ(error["line"].toInt(), lines + 2);
    EXPECT_TRUE(error["message"].toString().startsWith(path + ", ")) << error["message"].toString().toStdString();
    EXPECT_TRUE(json.err.contains(error["message"].toString()));

    const Ran csv = run({"decode", path, "--format", "csv", "--lang", "en"});
    EXPECT_EQ(csv.code, 1);
    const QList<QByteArray> rows = csv.out.trimmed().split('\n');
    ASSERT_GT(rows.size(), 2);
    EXPECT_TRUE(rows.back().startsWith(",,error,\"" + path.toUtf8() + ", line ")) << rows.back().toStdString();

    // Nothing read at all: no document begun, only the message.
    const Ran empty = run({"decode", "-", "--format", "json"}, "$bogus\n");
    EXPECT_EQ(empty.code, 1);
    EXPECT_TRUE(empty.out.isEmpty());
    EXPECT_TRUE(empty.err.startsWith(QString::fromUtf8("i2csim-export: (szabványos bemenet), 1. sor")))
        << empty.err.toStdString();
}

} // namespace
