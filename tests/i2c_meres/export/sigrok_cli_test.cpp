// What sigrok-cli's answers are read as: the devices of a scan, and what a device takes.
#include "i2c_meres/export/sigrok_cli.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace i2c::meres {
namespace {

TEST(SigrokCli, TheScanNamesDriversConnectionsAndChannels) {
    const std::vector<CaptureDevice> d =
        parseScan("The following devices were found:\n"
                  "demo - Demo device with 13 channels: D0 D1 D2 D3 D4 D5 D6 D7 A0 A1 A2 A3 A4\n"
                  "fx2lafw:conn=1.7 - Saleae Logic with 8 channels: D0 D1 D2 D3 D4 D5 D6 D7\n"
                  "garbage line\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].driver, "demo");
    EXPECT_TRUE(d[0].connection.isEmpty());
    EXPECT_EQ(d[0].channels.size(), 13);
    EXPECT_EQ(d[1].driver, "fx2lafw");
    EXPECT_EQ(d[1].connection, "1.7");
    EXPECT_EQ(d[1].description, "Saleae Logic");
    EXPECT_EQ(showArguments(d[1].driver, d[1].connection),
              (QStringList{"--driver", "fx2lafw:conn=1.7", "--show"}));
}

// The demo device tells a span of rates and has analog channels; an FX2 board lists its rates;
// a device may tell neither, or no triggers.
TEST(SigrokCli, ADevicesRatesChannelsAndTriggers) {
    const std::vector<long long> usual = {100000, 1000000, 4000000, 24000000, 100000000};
    const struct {
        const char* name;
        const char* show;
        QStringList channels;
        std::vector<long long> offered;
        bool triggers;
        bool preTrigger;
    } cases[] = {
        {"demo",
         "demo - Demo device with 13 channels: D0 D1 D2 D3 D4 D5 D6 D7 A0 A1 A2 A3 A4\n"
         "Channel groups:\n    Logic: channels D0 D1 D2 D3 D4 D5 D6 D7\n    Analog: channels A0 "
         "A1\n"
         "Supported configuration options across all channel groups:\n"
         "    samplerate (1 Hz - 1 GHz in steps of 1 Hz)\n    Supported triggers: 0 1 r f e \n",
         {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7"},
         usual,
         true,
         false},
        {"fx2lafw",
         "Channel groups:\n    Logic: channels D0 D1 D2 D3\n"
         "Supported configuration options:\n    Supported triggers: 0 1 r f e \n"
         "    samplerate - supported samplerates:\n      20 kHz\n      1 MHz\n      1.5 MHz\n"
         "      24 MHz (current)\n      12 MHz\n    captureratio: 0 (current)\n",
         {"D0", "D1", "D2", "D3"},
         {20000, 1000000, 1500000, 12000000, 24000000},
         true,
         true},
        {"slow span",
         "    Logic: channels D0 D1\n    samplerate (10 Hz - 2 MHz in steps of 1 Hz)\n",
         {"D0", "D1"},
         {100000, 1000000},
         false,
         false},
        {"nothing told", "", {}, usual, false, false},
    };
    for (const auto& c : cases) {
        const DeviceDetails d = parseShow(QString::fromUtf8(c.show));
        EXPECT_EQ(d.logicChannels, c.channels) << c.name;
        EXPECT_EQ(offeredRates(d, usual), c.offered) << c.name;
        EXPECT_EQ(d.triggers, c.triggers) << c.name;
        EXPECT_EQ(d.preTrigger, c.preTrigger) << c.name;
    }
}

// The share from before the trigger goes with the rate, only where a trigger is asked for.
TEST(SigrokCli, APreTriggerShareGoesWithTheTrigger) {
    CaptureSettings s;
    s.driver = "demo";
    s.samples = 1000;
    s.preTrigger = 30;
    EXPECT_TRUE(captureArguments(s, "out.vcd").contains("samplerate=1000000"));
    s.triggerOnStart = true;
    const QStringList a = captureArguments(s, "out.vcd");
    EXPECT_TRUE(a.contains("samplerate=1000000:captureratio=30")) << a.join(' ').toStdString();
    EXPECT_TRUE(a.contains("SCL=1,SDA=f"));
}

} // namespace
} // namespace i2c::meres

namespace i2c::meres {
namespace {

// Every channel is recorded, the chosen two renamed (sigrok-cli 0.5.2 writes the first channels'
// bits for a selection of others); only the two where the channels are not known.
TEST(SigrokCli, EveryChannelIsAskedForTheChosenTwoRenamed) {
    CaptureSettings s;
    s.driver = "demo";
    s.scl = "D3";
    s.sda = "D1";
    const auto channelsAsked = [&s] {
        const QStringList a = captureArguments(s, QString());
        const qsizetype at = a.indexOf("--channels");
        return at >= 0 && at + 1 < a.size() ? a[at + 1] : QString();
    };
    EXPECT_EQ(channelsAsked(), "D3=SCL,D1=SDA");
    s.channels = {"D0", "D1", "D2", "D3"};
    EXPECT_EQ(channelsAsked(), "D0,D1=SDA,D2,D3=SCL");
    // No output file: the VCD comes on the standard output.
    EXPECT_FALSE(captureArguments(s, QString()).contains("--output-file"));
    // A session names its channels a line each.
    const DeviceDetails session =
        parseShow("Samplerate: 1000000000\nChannels: 3\n- M1_SDA: logic\n- SDA: logic\n"
                  "- SCL: logic\nLogic unitsize: 1\n");
    EXPECT_EQ(session.logicChannels, QStringList({"M1_SDA", "SDA", "SCL"}));
    EXPECT_EQ(showArguments("demo", "", "x.sr"), QStringList({"--input-file", "x.sr", "--show"}));
}

} // namespace
} // namespace i2c::meres

namespace i2c::meres {
namespace {

// sigrok-cli's complaints, told with what to do where it can be told.
TEST(SigrokCli, AComplaintSaysWhatToDo) {
    const struct {
        const char* errors;
        const char* said;
    } cases[] = {
        {"sr: fx2lafw: Failed to open potential device with VID:PID 0925:3881: "
         "LIBUSB_ERROR_ACCESS.",
         "plugdev"},
        {"sr: resource: Failed to open resource 'fx2lafw-saleae-logic.fw' (use loglevel 5/spew for "
         "details).\n"
         "sr: fx2lafw: Firmware upload failed for device 1.7 (logical).",
         "sigrok-firmware-fx2lafw"},
        {"sr: fx2lafw: receive_transfer(): status LIBUSB_TRANSFER_NO_DEVICE received.\n"
         "sr: fx2lafw: Failed to submit transfer: LIBUSB_ERROR_NO_DEVICE.",
         "kihúzták"},
        {"Failed to configure device: invalid argument.",
         "A sigrok-cli nem rögzített: Failed to configure"},
        {"", "A sigrok-cli nem rögzített: ?"},
    };
    for (const auto& c : cases) {
        const QString text = refusalText(QString::fromUtf8(c.errors));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.said))) << text.toStdString();
        // sigrok-cli's own words are kept, for the one who can read them.
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.errors).trimmed().left(20)))
            << text.toStdString();
    }
}

} // namespace
} // namespace i2c::meres
