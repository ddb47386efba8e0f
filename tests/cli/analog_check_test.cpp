#include "i2c/bus/analog_samples.h"
#include "i2c/bus/bus_script.h"
#include "i2c/bus/line_voltage.h"
#include "i2c/capture/session_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

using namespace i2c;

constexpr double samplesPerUs = 100;

// A Fast-mode transfer (312,5 kHz) whose SCL is recorded as a voltage (its pull-up's RC and its low
// level as given), SDA as a logic channel.
std::string fastModeSession(double rcNs, double lowV) {
    const bus::TwoWireCapture c = bus::test::BusScript(1600)
                                      .wait(2000)
                                      .start()
                                      .byte(0xA0)
                                      .byte(0x3C)
                                      .stop()
                                      .wait(2000)
                                      .capture();
    bus::LineElectrics e;
    e.vdd = 3.3;
    e.rcNs = rcNs;
    e.fallNs = 40;
    e.lowV = lowV;
    bus::test::AnalogSamples s(samplesPerUs, 3);
    s.trace(bus::drivenVoltageTrace(c.scl, e, {}, 0, c.end), bus::toUs(c.end)).noise(0.010);
    std::string logic;
    std::string volts;
    for (std::size_t i = 0; i < s.volts.size(); ++i) {
        logic += static_cast<char>(
            bus::test::levelAt(c.sda, static_cast<double>(i) / samplesPerUs) ? 1 : 0);
        char b[4];
        std::memcpy(b, &s.volts[i], 4);
        volts.append(b, 4);
    }
    return capture::test::session(
        "[device 1]\ncapturefile=logic-1\ntotal probes=1\nsamplerate=100 MHz\n"
        "total analog=1\nprobe1=SDA\nanalog2=SCL\nunitsize=1\n",
        {{"logic-1-1", logic}, {"analog-1-2-1", volts}});
}

QJsonObject check(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), args);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QStringList parametersOf(const QJsonArray& violations) {
    QStringList out;
    for (const QJsonValue& v : violations) {
        out << v["parameter"].toString();
    }
    out.removeDuplicates();
    return out;
}

TEST(AnalogCheck, RiseFallAndLowLevelJudgedAgainstTheMode) {
    struct Case {
        double rcNs, lowV;
        QStringList violated;
    };
    for (const Case& c : {Case{250, 0.3, {}}, Case{450, 0.3, {"tr"}}, Case{250, 0.75, {"VOL"}}}) {
        SCOPED_TRACE(testing::Message() << c.rcNs << " ns, low " << c.lowV << " V");
        const std::string path = fastModeSession(c.rcNs, c.lowV);
        const QJsonObject r = check({"check", QString::fromStdString(path), "--mode", "fm"});
        const QJsonObject measured = r["measured"].toObject();
        // RC · ln(7/3) to within a sample (10 ns).
        EXPECT_NEAR(measured["tr"].toDouble(), 0.8473 * c.rcNs, 10);
        EXPECT_NEAR(measured["tf"].toDouble(), 40, 10); // fallNs is 70 % → 30 %
        EXPECT_NEAR(measured["VOL"].toDouble(), c.lowV, 0.02);
        EXPECT_TRUE(r["unmeasurable"].toArray().isEmpty());
        EXPECT_EQ(parametersOf(r["violations"].toArray()), c.violated);
        EXPECT_EQ(r["violationCount"].toInt() > 0, !c.violated.isEmpty());
        const QJsonObject analog = r["analog"].toArray().first().toObject();
        EXPECT_EQ(analog["line"].toString(), "SCL");
        EXPECT_EQ(analog["vddFrom"].toString(), "recording");
        EXPECT_NEAR(analog["vdd"].toDouble(), 3.3, 0.03);
        const QJsonObject low = r["lowLevels"].toArray().first().toObject();
        EXPECT_NEAR(low["limit"].toDouble(), 0.2 * analog["vdd"].toDouble(), 1e-9);
        EXPECT_DOUBLE_EQ(low["volMax"].toDouble(), 0.4);
        EXPECT_EQ(low["ok"].toBool(), c.lowV < 0.66);
        // The verdict names a low level that keeps no noise margin, and only that.
        EXPECT_EQ(r["verdict"].toString().contains("Az SCL alacsony szintje"), c.lowV > 0.66)
            << r["verdict"].toString().toStdString();
        std::filesystem::remove(path);
    }
}

TEST(AnalogCheck, AGivenSupplySetsTheThresholds) {
    const std::string path = fastModeSession(250, 0.3);
    const QJsonObject r =
        check({"check", QString::fromStdString(path), "--mode", "fm", "--vdd", "3"});
    const QJsonObject analog = r["analog"].toArray().first().toObject();
    EXPECT_EQ(analog["vddFrom"].toString(), "given");
    EXPECT_DOUBLE_EQ(analog["vil"].toDouble(), 0.9);
    EXPECT_DOUBLE_EQ(analog["vih"].toDouble(), 2.1);
    const QJsonObject decoded = check({"decode", QString::fromStdString(path), "--vdd", "3"});
    EXPECT_EQ(decoded["source"]["analog"].toArray().first()["vddFrom"].toString(), "given");
    EXPECT_EQ(decoded["events"].toArray().size(), 6);
    EXPECT_NEAR(decoded["timing"]["measured"]["VOL"].toDouble(), 0.3, 0.02);
    std::filesystem::remove(path);
}

// A session sigrok-cli's demo device records with a logic and an analog channel (its A0 a square
// wave of ±10 V): the analog channel is offered, read as a voltage at the level it settles high.
TEST(AnalogCheck, ASessionSigrokRecordsWithAnAnalogChannel) {
    if (QStandardPaths::findExecutable("sigrok-cli").isEmpty()) {
        GTEST_SKIP() << "sigrok-cli is not installed (Debian package sigrok-cli)";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("demo.sr");
    QProcess sigrok;
    sigrok.start("sigrok-cli", {"-d", "demo", "--channels", "D0,D1,A0", "--config", "samplerate=1M",
                                "--samples", "20000", "-o", path});
    ASSERT_TRUE(sigrok.waitForFinished(30000));
    ASSERT_EQ(sigrok.exitCode(), 0) << sigrok.readAllStandardError().toStdString();
    const QJsonObject decoded = check({"decode", path, "--scl", "A0", "--sda", "D1"});
    const QJsonObject source = decoded["source"].toObject();
    EXPECT_EQ(source["channels"].toArray(), (QJsonArray{"D0", "D1", "A0"}));
    const QJsonObject analog = source["analog"].toArray().first().toObject();
    EXPECT_EQ(analog["line"].toString(), "SCL");
    EXPECT_NEAR(analog["vdd"].toDouble(), 10, 0.05);
    EXPECT_EQ(analog["vddFrom"].toString(), "recording");
}

} // namespace
