// Recordings that go wrong partway, or are made to cost more than they hold: the command's
// output stays a whole document that says why it stopped, and the message points the right way.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "support/fake_sigrok.h"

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

namespace {

// Columns no name tells apart, SDA first: told apart by activity, and the decode's "source"
// names them as the check does (the busier line is the clock).
TEST(BrokenInput, TheSourceNamesTheChannelsAsDecided) {
    QByteArray csv = "Time [us],A,B\n";
    long long t = 0;
    int scl = 1;
    int sda = 1;
    const auto row = [&] { csv += QByteArray::number(t) + "," + QByteArray::number(sda) + "," + QByteArray::number(scl) + "\n"; };
    row();
    for (int i = 0; i < 20; ++i) {
        t += 5, sda = 0, row();
        t += 5, scl = 0, row();
        for (const int bit : {0, 1, 0, 1, 0, 0, 0, 0, 0}) {
            t += 5, sda = bit, row();
            t += 5, scl = 1, row();
            t += 5, scl = 0, row();
        }
        t += 5, sda = 0, row();
        t += 5, scl = 1, row();
        t += 5, sda = 1, row();
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("unnamed.csv");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(csv);
    f.close();
    const Ran decoded = run({"decode", path, "--format", "json"});
    ASSERT_EQ(decoded.code, 0) << decoded.err.toStdString();
    const QJsonObject source = QJsonDocument::fromJson(decoded.out).object()["source"].toObject();
    EXPECT_EQ(source["scl"].toString(), "B");
    EXPECT_EQ(source["sda"].toString(), "A");
    EXPECT_EQ(QJsonDocument::fromJson(decoded.out).object()["transactions"].toArray().size(), 20);
    const Ran checked = run({"check", path, "--mode", "sm", "--format", "json"});
    ASSERT_EQ(checked.code, 0) << checked.err.toStdString();
    const QJsonObject channels = QJsonDocument::fromJson(checked.out).object()["channels"].toObject();
    EXPECT_EQ(channels["scl"], source["scl"]);
    EXPECT_EQ(channels["sda"], source["sda"]);
}

// A capture's failure names the device it came from, never the file it was kept in.
TEST(BrokenInput, ACaptureIsNamedByItsDevice) {
    QTemporaryDir dir;
    QFile script(dir.filePath("sigrok-cli"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Whatever it is asked, it writes a recording that is no VCD where the capture asked for one.
    script.write("#!/bin/sh\ncase \"$*\" in *--show*) echo 'Logic: channels D0 D1'; exit 0;; esac\n"
                 "while [ $# -gt 0 ]; do [ \"$1\" = --output-file ] && echo 'not a recording' > \"$2\"; shift; done\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", dir.path() + ":" + env.value("PATH"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(I2CSIM_EXPORT), {"capture", "--driver", "fx2lafw", "--samplerate", "1000000", "--samples", "100", "--format", "json"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    const QString said = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(said.startsWith("i2csim-export: sigrok-cli --driver fx2lafw")) << said.toStdString();
    EXPECT_FALSE(said.contains("capture.vcd")) << said.toStdString();
}

} // namespace

namespace {

// A device that keeps only so many samples after its trigger (as libsigrok's demo keeps 4096):
// the capture says how long it came out and why, sigrok-cli's words passed on, on standard error
// and in the JSON; one as long as asked says nothing.
TEST(BrokenInput, ACaptureShorterThanAskedSaysSo) {
    // 1 µs a sample at 1 MHz: the recording ends at 4096 µs, whatever was asked.
    const QByteArray recording =
        "case \"$*\" in *--show*) echo 'Logic: channels D0 D1'; exit 0;; esac\n"
        "printf '$timescale 1 us $end\\n$var wire 1 ! SCL $end\\n$var wire 1 \" SDA $end\\n"
        "$enddefinitions $end\\n#0 1! 1\"\\n#10 0\"\\n#20 0!\\n#END\\n' > /dev/stdout\n";
    const struct {
        const char* end;
        QStringList asked;
        bool shorter;
    } cases[] = {
        {"4096", {"--samples", "100000", "--trigger", "start"}, true},
        {"100000", {"--samples", "100000"}, false},
    };
    for (const auto& c : cases) {
        QByteArray script = recording;
        script.replace("#END", QByteArray("#") + c.end);
        // The recording goes where the capture asks for it; the complaint as sigrok-cli words it.
        script.replace("> /dev/stdout", "> \"$(echo \"$*\" | sed 's/.*--output-file \\([^ ]*\\).*/\\1/')\"");
        if (c.shorter) {
            script += "echo 'Device only sent 4096 samples.' >&2\n";
        }
        FakeSigrok fake(script);
        const Ran json = run(QStringList{"capture", "--driver", "fx2lafw", "--samplerate", "1000000", "--format", "json", "--lang", "en"} + c.asked);
        ASSERT_EQ(json.code, 0) << json.err.toStdString();
        const QJsonObject captured = QJsonDocument::fromJson(json.out).object()["captured"].toObject();
        EXPECT_EQ(captured["samples"].toInteger(), QByteArray(c.end).toLongLong());
        EXPECT_EQ(captured["asked"].toInteger(), 100000);
        EXPECT_DOUBLE_EQ(captured["seconds"].toDouble(), QByteArray(c.end).toDouble() / 1e6);
        if (c.shorter) {
            EXPECT_TRUE(json.err.contains("The capture is shorter than asked: 4,096 samples (4.096 ms) instead of the "
                                          "100,000 samples (100 ms) asked for, because the device sent only so many "
                                          "samples after its trigger."))
                << json.err.toStdString();
            EXPECT_TRUE(json.err.contains(QString::fromUtf8("sigrok-cli says: “Device only sent 4096 samples.”")));
        } else {
            EXPECT_TRUE(json.err.isEmpty()) << json.err.toStdString();
        }
    }
}

} // namespace

namespace {

// Standard input is read as it comes, as a pipe is: nothing copied into the temporary folder,
// so a decode as CSV from it works with no temporary folder at all.
TEST(BrokenInput, StandardInputNeedsNoTemporaryFolder) {
    const QByteArray vcd = transfersVcd(50);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", "/nonexistent/temporary");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(I2CSIM_EXPORT), {"decode", "-", "--format", "csv"});
    p.write(vcd);
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.readAllStandardOutput().count("stop"), 50);
}

} // namespace
