// `check` and `decode` of High-speed recordings: each part judged in its own mode, the mode and
// part named on every violation, the capacitance given with --cb.
#include "../support/hs_transfer.h"
#include "cli/export_request.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

using i2c::bus::test::HsTransfer;
using i2c::bus::test::Pace;

constexpr Pace fm{1600, 1000, 300};
constexpr Pace hs{200, 100, 30};

// START, master code 09h at 384,6 kbit/s, NACK, repeated START, 50h W and 3Ch at `data`'s pace,
// STOP.
std::string handWritten(const Pace& master, const Pace& data) {
    HsTransfer t;
    t.start(1000).byte(0x09, true, master).repeatedStart(master, 800, 200);
    t.byte(0x50 << 1, false, data).byte(0x3C, false, data).stop(data, 200);
    return t.vcd();
}

QString written(const QTemporaryDir& dir, const QString& name, const std::string& text) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
    return path;
}

QJsonObject run(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), arguments);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << arguments.join(' ').toStdString() << ": " << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QStringList partsOf(const QJsonObject& timing) {
    QStringList out;
    for (const QJsonValue p : timing["parts"].toArray()) {
        out << p["judgedAs"].toString() + "/" + p["part"].toString();
    }
    return out;
}

// Each kind of violation once: parameter, mode and part.
QStringList violationsOf(const QJsonObject& timing) {
    QStringList out;
    for (const QJsonValue v : timing["violations"].toArray()) {
        out << v["parameter"].toString() + "/" + v["judgedAs"].toString() + "/" + v["part"].toString();
    }
    out.removeDuplicates();
    return out;
}

TEST(HighSpeedCheck, HandWrittenRecordingsAreJudgedPartByPart) {
    QTemporaryDir dir;
    const QStringList fmThenHs = {"fm/master-code", "hs/high-speed"};
    struct Case {
        const char* name;
        Pace master, data;
        QStringList extra;
        QStringList violations;
    };
    const Case cases[] = {
        {"clean", fm, hs, {}, {}},
        {"an Hs fault after the repeated START", fm, {200, 100, 100}, {}, {"tHD;DAT/hs/high-speed"}},
        {"an Fm fault in the master code", {1000, 1600, 300}, hs, {}, {"tLOW/fm/master-code"}},
        {"a heavy bus's times at 100 pF", fm, {400, 200, 100}, {"--cb", "100"}, {"tHD;DAT/hs/high-speed"}},
        {"and at 400 pF", fm, {400, 200, 100}, {"--cb", "400"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = written(dir, "hs.vcd", handWritten(c.master, c.data));
        const QJsonObject checked = run(QStringList{"check", path, "--mode", "hs"} + c.extra);
        EXPECT_EQ(violationsOf(checked), c.violations);
        EXPECT_EQ(partsOf(checked), fmThenHs);
        EXPECT_EQ(checked["mode"].toString(), "hs");
        // The top-level keys stay: the whole recording's worst values and Hs mode's limits.
        EXPECT_TRUE(checked["measured"].toObject().contains("tHD;DAT"));
        // Each part has its own mode's parameters: tr and tf in F/S, the per-edge ones in Hs.
        EXPECT_TRUE(checked["parts"][0]["measured"].toObject().contains("tr"));
        EXPECT_TRUE(checked["parts"][1]["limits"].toObject().contains("trCL1"));
        if (!c.violations.isEmpty()) {
            const QString text = checked["violations"][0]["text"].toString();
            EXPECT_TRUE(text.contains(c.violations[0].contains("master-code") ? QString::fromUtf8("mesterkód részében")
                                                                                : QString::fromUtf8("nagysebességű részben")))
                << text.toStdString();
        }
        // decode guesses Hs from the rate, and judges alike.
        const QJsonObject decoded = run(QStringList{"decode", path} + c.extra);
        EXPECT_EQ(decoded["timing"]["mode"].toString(), "hs");
        EXPECT_EQ(violationsOf(decoded["timing"].toObject()), c.violations);
        EXPECT_EQ(decoded["transactions"][0]["reserved"].toString(), "master-code");
        EXPECT_TRUE(decoded["transactions"][1]["reserved"].isNull());
    }
}

TEST(HighSpeedCheck, TheProgramsOwnHsEntryPassesClean) {
    QTemporaryDir dir;
    const QString path = dir.filePath("hs.vcd");
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), {"scenario", "--kind", "hs-entry", "--format", "vcd", "--output", path});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QJsonObject checked = run({"check", path, "--mode", "hs"});
    EXPECT_EQ(checked["violationCount"].toInt(), 0) << checked["verdict"].toString().toStdString();
    EXPECT_EQ(partsOf(checked), (QStringList{"fm/master-code", "hs/high-speed"}));
    EXPECT_TRUE(checked["cbPf"].isNull());
    // At 400 pF its 3,4 MHz is too fast: --cb changes the limits.
    const QJsonObject heavy = run({"check", path, "--mode", "hs", "--cb", "400"});
    EXPECT_GT(heavy["violationCount"].toInt(), 0);
    EXPECT_EQ(heavy["cbPf"].toDouble(), 400);
    EXPECT_EQ(heavy["parts"][1]["limits"]["fSCL"]["max"].toDouble(), 1.7e6);
    for (const QJsonValue v : heavy["violations"].toArray()) {
        EXPECT_EQ(v["judgedAs"].toString(), "hs");
    }
}

// --cb belongs to check and decode (and timing); it takes a capacitance of at least 1 pF.
TEST(HighSpeedCheck, TheCapacitanceOption) {
    const auto parsed = [](std::vector<std::string> args) { return cli::parseExportArguments(args); };
    const auto check = parsed({"check", "x.vcd", "--mode", "hs", "--cb", "250"});
    ASSERT_TRUE(std::holds_alternative<cli::ExportRequest>(check));
    EXPECT_EQ(std::get<cli::ExportRequest>(check).recordedCbPf, 250);
    const auto decode = parsed({"decode", "x.vcd", "--cb", "400"});
    ASSERT_TRUE(std::holds_alternative<cli::ExportRequest>(decode));
    EXPECT_EQ(std::get<cli::ExportRequest>(decode).recordedCbPf, 400);
    EXPECT_FALSE(std::get<cli::ExportRequest>(parsed({"check", "x.vcd", "--mode", "hs"})).recordedCbPf);
    for (const std::vector<std::string>& refused : {std::vector<std::string>{"check", "x.vcd", "--mode", "hs", "--cb", "0"},
                                                    {"check", "x.vcd", "--mode", "hs", "--cb", "many"},
                                                    {"scenario", "--kind", "hs-entry", "--cb", "100"}}) {
        EXPECT_TRUE(std::holds_alternative<cli::Refusal>(parsed(refused))) << refused.back();
    }
}

// sigrok's i2c decoder, an outside judge, reads the hand-written recording as the transfer it
// is meant to be: master code (04h R to sigrok), NACK, repeated START, 50h W, data, STOP.
TEST(HighSpeedCheck, SigrokReadsTheHandWrittenRecordingAsMeant) {
    if (QStandardPaths::findExecutable("sigrok-cli").isEmpty()) {
        GTEST_SKIP() << "sigrok-cli is not installed";
    }
    QTemporaryDir dir;
    const QString path = written(dir, "hs.vcd", handWritten(fm, hs));
    QProcess p;
    p.start("sigrok-cli", {"-I", "vcd", "-i", path, "-P", "i2c:scl=SCL:sda=SDA", "-A",
                           "i2c=start:repeat-start:address-read:address-write:data-read:data-write:ack:nack:stop"});
    ASSERT_TRUE(p.waitForFinished(60000));
    QStringList seen;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        if (const QString text = line.section(": ", 1); text != "Read" && text != "Write") {
            seen << text;
        }
    }
    EXPECT_EQ(seen, (QStringList{"Start", "Address read: 04", "NACK", "Start repeat", "Address write: 50", "ACK",
                                 "Data write: 3C", "ACK", "Stop"}));
}

} // namespace
