#include "../i2c/capture/scope_csv.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace i2c;
using capture::test::scopeVdd;

QJsonObject run(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), args);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// A scope's CSV of the Fast-mode transfer: SCL with a 40 ns spike in a low phase, an overshoot
// to 3,9 V at 2 µs and an undershoot to −0,4 V at 11,05 µs; SDA with a 60 ns dip while idle.
QString spikedCsv(const QTemporaryDir& dir) {
    capture::test::ScopeLines lines = capture::test::fastTransferVolts();
    capture::test::addPulse(lines.scl, lines.samplesPerUs, 11.3, 40, 10, 0.2, scopeVdd);
    capture::test::addPulse(lines.sda, lines.samplesPerUs, 1.0, 60, 30, scopeVdd, 0.2);
    capture::test::addExcursion(lines.scl, lines.samplesPerUs, 2.0, 3.9, 20);
    capture::test::addExcursion(lines.scl, lines.samplesPerUs, 11.05, -0.4, 20);
    const QString path = dir.filePath("scope.csv");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(capture::test::scopeCsv(lines)));
    return path;
}

// The spikes a voltage shows are listed with the filter's, at their width where they cross the
// threshold; the excursions beyond the rails with their peak and time; "check" and "decode" alike.
TEST(AnalogSpikeJson, SpikesAndPeaksBeyondTheRails) {
    QTemporaryDir dir;
    const QString path = spikedCsv(dir);
    for (const char* command : {"check", "decode"}) {
        SCOPED_TRACE(command);
        const QJsonObject r = run({command, path, "--mode", "fm"});
        EXPECT_EQ(r["spikeCount"].toInt(), 1);
        const QJsonArray spikes = r["spikes"].toArray();
        ASSERT_EQ(spikes.size(), 1);
        EXPECT_EQ(spikes[0]["line"].toString(), "SCL");
        EXPECT_NEAR(spikes[0]["widthNs"].toDouble(), 40, 2);
        EXPECT_NEAR(spikes[0]["t"].toDouble(), 11.3, 0.002);
        const QJsonArray analog =
            (QString(command) == "check" ? r["analog"] : r["source"]["analog"]).toArray();
        ASSERT_EQ(analog.size(), 2);
        const QJsonObject scl = analog[0].toObject();
        ASSERT_EQ(scl["line"].toString(), "SCL");
        EXPECT_NEAR(scl["overshootPeak"]["volts"].toDouble(), 3.9, 0.01);
        EXPECT_NEAR(scl["overshootPeak"]["t"].toDouble(), 2.0, 0.002);
        EXPECT_NEAR(scl["undershootPeak"]["volts"].toDouble(), -0.4, 0.01);
        EXPECT_NEAR(scl["undershootPeak"]["t"].toDouble(), 11.05, 0.002);
        EXPECT_NEAR(scl["overshoot"].toDouble(), 3.9 - scl["vdd"].toDouble(), 0.01);
        // SDA stays within its rails but for its noise.
        const QJsonObject sda = analog[1].toObject();
        EXPECT_TRUE(sda["overshootPeak"].isNull());
        EXPECT_TRUE(sda["undershootPeak"].isNull());
    }
}

} // namespace
