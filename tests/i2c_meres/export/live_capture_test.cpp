// A capture read as sigrok-cli records it: a sigrok session played back through it decodes as the
// file it was made from, and every way a capture can end says why and keeps what it can.
#include "i2c_meres/export/live_capture.h"

#include "i2c/capture/recording.h"
#include "i2c_meres/capture_analysis.h"
#include "i2c_meres/export/sigrok_run.h"
#include "support/fake_sigrok.h"
#include "support/qt_printers.h"
#include "support/core_application.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace i2c::meres {
namespace {

// The logic channels of the device or session, as the dialog takes them from sigrok-cli.
QStringList channelsOf(const CaptureSettings& s) {
    QProcess show;
    show.start(sigrokCli, showArguments(s.driver, s.connection, s.replay));
    EXPECT_TRUE(show.waitForFinished(30000));
    return parseShow(QString::fromLocal8Bit(show.readAllStandardOutput())).logicChannels;
}

// The capture's result once it has finished, within `waitMs`.
LiveCapture::Result captured(const CaptureSettings& s, const QString& path,
                             std::size_t edgeLimit = capture::maxEdges, int waitMs = 120000) {
    needAnApplication();
    LiveCapture c(s, path);
    c.setEdgeLimit(edgeLimit);
    QEventLoop loop;
    QObject::connect(&c, &LiveCapture::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    c.start();
    loop.exec();
    EXPECT_FALSE(c.running());
    return c.takeResult();
}

// What a transfer was read as, to compare two decodes whole.
std::vector<std::string> transfersOf(const CaptureAnalysis& a) {
    std::vector<std::string> out;
    for (const Transfer& t : a.transfers) {
        std::string s = std::to_string(t.address) + (t.rw == Direction::Read ? " R" : " W");
        for (const int b : t.bytes) {
            s += " " + std::to_string(b);
        }
        for (const bool ack : t.acks) {
            s += ack ? " A" : " N";
        }
        out.push_back(s);
    }
    return out;
}

TEST(LiveCapture, AReplayedSessionDecodesAsTheFileItWasMadeFrom) {
    QTemporaryDir dir;
    const QString original = QStringLiteral(I2CSIM_TEST_DATA "/pec-1mhz.vcd");
    const QString session = dir.filePath("pec.sr");
    QProcess convert;
    convert.start("sigrok-cli", {"-I", "vcd", "-i", original, "-o", session});
    ASSERT_TRUE(convert.waitForFinished(30000));
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();

    CaptureSettings replay;
    replay.replay = session;
    replay.scl = "SCL";
    replay.sda = "SDA";
    replay.channels = channelsOf(replay);
    EXPECT_EQ(replay.channels, QStringList({"M1_SDA", "M1_SCL", "S1_SDA", "S1_SCL", "SDA", "SCL"}));
    const QString copy = dir.filePath("rogzites.vcd");
    LiveCapture::Result r = captured(replay, copy);
    ASSERT_EQ(r.end, LiveCapture::End::Whole) << r.errors.toStdString();
    ASSERT_TRUE(r.recorded());
    EXPECT_TRUE(r.fileError.isEmpty());
    // Read as it came, it is what the file reader reads from the copy kept for saving.
    const capture::Recording fromCopy = capture::readRecordingFile(copy.toStdString(), {});
    EXPECT_EQ(r.recording->capture.scl.edges, fromCopy.capture.scl.edges);
    EXPECT_EQ(r.recording->capture.sda.edges, fromCopy.capture.sda.edges);
    EXPECT_EQ(r.recording->capture.end, fromCopy.capture.end);
    EXPECT_EQ(r.recording->sclName, "SCL");
    // And it decodes and checks as the file the session was made from.
    const CaptureAnalysis live = analyse(std::move(*r.recording), std::nullopt);
    const CaptureAnalysis file =
        analyse(capture::readRecordingFile(original.toStdString(), {"SCL", "SDA"}), std::nullopt);
    ASSERT_FALSE(file.transfers.empty());
    EXPECT_EQ(transfersOf(live), transfersOf(file));
    EXPECT_EQ(live.events.size(), file.events.size());
    EXPECT_EQ(live.mode, file.mode);
    EXPECT_EQ(live.timing.violations.size(), file.timing.violations.size());
}

// The channels recorded are the ones chosen, whichever they are: what the device records on D2 and
// D3 when asked for all its channels.
TEST(LiveCapture, TheChosenChannelsAreTheOnesRecorded) {
    QTemporaryDir dir;
    CaptureSettings demo;
    demo.driver = "demo";
    demo.samplerate = 1000000;
    demo.samples = 5000;
    demo.scl = "D3";
    demo.sda = "D2";
    demo.channels = channelsOf(demo);
    ASSERT_EQ(demo.channels.size(), 8);
    LiveCapture::Result r = captured(demo, dir.filePath("d3-d2.vcd"));
    ASSERT_EQ(r.end, LiveCapture::End::Whole) << r.errors.toStdString();
    QProcess all;
    all.setStandardOutputFile(dir.filePath("all.vcd"));
    // Every logic channel, none renamed (analog ones would be written in between as text).
    all.start(sigrokCli, {"--driver", "demo", "--config", "samplerate=1000000", "--samples", "5000",
                          "--channels", demo.channels.join(QLatin1Char(',')), "-O", "vcd"});
    ASSERT_TRUE(all.waitForFinished(30000));
    const capture::Recording direct =
        capture::readRecordingFile(dir.filePath("all.vcd").toStdString(), {"D3", "D2"});
    ASSERT_GT(direct.capture.sda.edges.size(), 100u);
    EXPECT_EQ(r.recording->capture.scl.initial, direct.capture.scl.initial);
    EXPECT_EQ(r.recording->capture.scl.edges, direct.capture.scl.edges);
    EXPECT_EQ(r.recording->capture.sda.edges, direct.capture.sda.edges);
    EXPECT_EQ(r.recording->capture.end, 5000 * bus::ticksPerUs);
}

TEST(LiveCapture, EveryEndSaysWhyAndKeepsWhatItCan) {
    QTemporaryDir dir;
    QFile notASession(dir.filePath("nem.sr"));
    ASSERT_TRUE(notASession.open(QIODevice::WriteOnly));
    notASession.write("this is no session\n");
    notASession.close();
    CaptureSettings unknown;
    unknown.driver = "nincsilyen";
    unknown.samples = 1000;
    CaptureSettings broken;
    broken.replay = notASession.fileName();
    CaptureSettings demo;
    demo.driver = "demo";
    demo.samplerate = 1000000;
    demo.samples = 600000000; // ten minutes: only the full window ends it
    demo.scl = "D2";
    demo.sda = "D3";
    const struct {
        const char* what;
        CaptureSettings settings;
        std::size_t edgeLimit;
        LiveCapture::End end;
        bool recorded;
    } cases[] = {
        {"a driver sigrok-cli does not know", unknown, capture::maxEdges, LiveCapture::End::Refused,
         false},
        {"a replay of a file that is no session", broken, capture::maxEdges,
         LiveCapture::End::Refused, false},
        {"more changes than a line keeps", demo, 5000, LiveCapture::End::Full, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QString::fromUtf8(c.what).replace(' ', '-') + ".vcd");
        LiveCapture::Result r = captured(c.settings, path, c.edgeLimit);
        EXPECT_EQ(r.end, c.end) << r.errors.toStdString();
        EXPECT_EQ(r.recorded(), c.recorded);
        if (c.end == LiveCapture::End::Refused) {
            EXPECT_FALSE(r.errors.trimmed().isEmpty());
        }
        if (c.end == LiveCapture::End::Full) {
            // Stopped where a line filled: every change before that instant kept, none after.
            ASSERT_TRUE(r.fullAt.has_value());
            const bus::TwoWireCapture& kept = r.recording->capture;
            EXPECT_LE(kept.scl.edges.size(), c.edgeLimit);
            EXPECT_EQ(std::max(kept.scl.edges.size(), kept.sda.edges.size()), c.edgeLimit);
            EXPECT_EQ(kept.end, *r.fullAt);
            EXPECT_LT(kept.scl.edges.back().at(), *r.fullAt);
            // The copy holds at least what was read, for saving.
            EXPECT_GT(QFile(path).size(), 0);
        }
    }
}

const QByteArray header =
    "printf '$timescale 1 us $end\\n$var wire 1 ! SCL $end\\n$var wire 1 \" SDA $end\\n"
    "$enddefinitions $end\\n#0 1! 1\"\\n#10 0\"\\n#20 0!\\n#30 1!\\n#4'\n";

// A device unplugged in the middle of a line: its complaint, and the recording up to its last
// whole line; output that goes wrong while the device records: the capture stopped at once.
TEST(LiveCapture, AFaultInTheMiddleKeepsWhatCameBefore) {
    {
        FakeSigrok fake(
            header +
            "echo 'sr: fx2lafw: Failed to submit transfer: LIBUSB_ERROR_NO_DEVICE.' >&2\nexit 1\n");
        CaptureSettings s;
        s.driver = "fx2lafw";
        s.samples = 1000000;
        LiveCapture::Result r = captured(s, fake.file("unplugged.vcd"));
        EXPECT_EQ(r.end, LiveCapture::End::Refused);
        EXPECT_TRUE(r.errors.contains("LIBUSB_ERROR_NO_DEVICE"));
        ASSERT_TRUE(r.recorded());
        EXPECT_EQ(r.recording->capture.end, 30 * bus::ticksPerUs);
        EXPECT_EQ(r.recording->capture.scl.edges.size(), 2u);
        EXPECT_EQ(r.recording->capture.sda.edges.size(), 1u);
    }
    {
        // The output goes wrong and the process would go on for a minute: stopped at once.
        FakeSigrok fake(header + "printf '0 1!\\n#50 garbage\\n'\nexec sleep 60\n");
        CaptureSettings s;
        s.driver = "fx2lafw";
        s.samples = 1000000;
        LiveCapture::Result r = captured(s, fake.file("garbage.vcd"), capture::maxEdges, 20000);
        EXPECT_EQ(r.end, LiveCapture::End::Unreadable);
        ASSERT_TRUE(r.readError.has_value());
        EXPECT_EQ(r.readError->say, capture::ReadSay::ValueChangeInvalid);
        ASSERT_TRUE(r.recorded());
        EXPECT_EQ(r.recording->capture.end, 50 * bus::ticksPerUs);
        EXPECT_EQ(r.recording->capture.scl.edges.size(), 2u);
    }
}

// A million samples of an analyser through a sigrok-cli that runs `script`.
LiveCapture::Result capturedBy(const QByteArray& script) {
    FakeSigrok fake(script);
    CaptureSettings s;
    s.driver = "fx2lafw";
    s.samples = 1000000;
    return captured(s, fake.file("capture.vcd"));
}

// Complaints without end: only their last lines kept, and the capture stopped.
TEST(LiveCapture, AFloodOfComplaintsIsStopped) {
    const LiveCapture::Result r = capturedBy(header + "printf '0 1!\\n'\nexec yes 'sr: a complaint' >&2\n");
    EXPECT_EQ(r.end, LiveCapture::End::Flooded);
    EXPECT_LE(r.errors.size(), maxSigrokErrors);
    EXPECT_TRUE(r.errors.endsWith("sr: a complaint\n"));
}

// Output without a newline, without end: handed on as it is once it is longer than a line is
// held, refused by the reader, and the capture stopped.
TEST(LiveCapture, ALineWithoutEndIsRefused) {
    const LiveCapture::Result r = capturedBy(header + "printf '0 1!\\n'\nexec yes | tr -d '\\n'\n");
    EXPECT_EQ(r.end, LiveCapture::End::Unreadable);
    ASSERT_TRUE(r.readError.has_value());
    EXPECT_EQ(r.readError->say, capture::ReadSay::WordTooLong);
}

TEST(LiveCapture, WithoutSigrokCliItSaysSo) {
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toLocal8Bit());
    CaptureSettings demo;
    demo.driver = "demo";
    demo.samples = 1000;
    const LiveCapture::Result r = captured(demo, empty.filePath("x.vcd"));
    qputenv("PATH", path);
    EXPECT_EQ(r.end, LiveCapture::End::NotStarted);
    EXPECT_FALSE(r.recorded());
}

} // namespace
} // namespace i2c::meres
