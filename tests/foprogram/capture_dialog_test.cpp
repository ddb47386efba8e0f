// "Rögzítés eszközről" through its widgets: once end to end with libsigrok's demo device (always
// there), whose capture lands on the "Mérés" page; a long capture cancelled and one that fills a
// line through a stand-in sigrok-cli whose output is known; without sigrok-cli the dialog says
// why capture is unavailable while the window goes on.
#include "foprogram/tform1.h"
#include "i2c/capture/recording.h"
#include "i2c_meres/export/sigrok_cli.h"
#include "i2c_meres/export/sigrok_run.h"
#include "i2c_meres/ui/capture_dialog.h"
#include "i2c_meres/ui/measurement_page.h"
#include "support/fake_sigrok.h"
#include "support/qt_printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace foprogram {
namespace {

struct CaptureFixture {
    CaptureFixture() {
        Environment env;
        env.messages = &messages;
        env.screenSize = [] { return QSize(1600, 1200); };
        env.descriptionFolders = {QStringLiteral(I2CSIM_SOURCE_DIR "/inf")};
        form = std::make_unique<TForm1>(env);
    }
    i2c::meres::CaptureDialog& open() {
        form->findChild<QAction*>("Rgzitseszkozrol1")->trigger();
        auto* dialog = form->findChild<i2c::meres::CaptureDialog*>("Rogzites");
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    template <class T> T* control(const char* name) { return form->findChild<T*>(name); }
    QString state() { return control<QLabel>("Rogzites_allapot")->text(); }

    i2c::ui::RecordedMessages messages;
    std::unique_ptr<TForm1> form;
};

// The dialog scans when first opened; the demo device's entry is chosen.
void chooseDemo(CaptureFixture& f) {
    auto* device = f.control<QComboBox>("Rogzites_eszkoz");
    auto* dialog = f.form->findChild<i2c::meres::CaptureDialog*>("Rogzites");
    // The scan, then what the chosen device takes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->count() > 0 && !dialog->busy(); }, 60000));
    const int demo = device->findText("(demo)", Qt::MatchContains);
    ASSERT_GE(demo, 0) << f.state().toStdString();
    device->setCurrentIndex(demo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->busy(); }, 60000));
    // Its logic channels only (not its analog ones), its span of rates, its triggers.
    EXPECT_EQ(f.control<QComboBox>("Rogzites_scl")->count(), 8);
    EXPECT_GT(f.control<QComboBox>("Rogzites_frekvencia")->count(), 5);
    EXPECT_TRUE(f.control<QWidget>("Rogzites_trigger")->isEnabled());
    // The share from before the START is asked only with the trigger.
    auto* trigger = f.control<QCheckBox>("Rogzites_trigger");
    EXPECT_FALSE(f.control<QWidget>("Rogzites_elotte")->isEnabled());
    trigger->setChecked(true);
    EXPECT_TRUE(f.control<QWidget>("Rogzites_elotte")->isEnabled());
    EXPECT_EQ(dialog->settings().preTrigger, 10);
    trigger->setChecked(false);
    EXPECT_FALSE(dialog->settings().preTrigger.has_value());
}

// A capture of `ms` milliseconds at the rate named.
void askFor(CaptureFixture& f, const char* rate, int ms) {
    auto* rates = f.control<QComboBox>("Rogzites_frekvencia");
    rates->setCurrentIndex(rates->findText(rate));
    f.control<QComboBox>("Rogzites_egyseg")->setCurrentIndex(0);
    f.control<QSpinBox>("Rogzites_hossz")->setValue(ms);
}

TEST(CaptureDialog, ACaptureFromTheDemoDeviceLandsOnTheMeasurementPage) {
    CaptureFixture f;
    i2c::meres::CaptureDialog& dialog = f.open();
    EXPECT_EQ(f.form->findChild<QAction*>("Rgzitseszkozrol1")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_R));
    chooseDemo(f);
    EXPECT_EQ(f.control<QComboBox>("Rogzites_scl")->currentText(), "D0");
    EXPECT_EQ(f.control<QComboBox>("Rogzites_sda")->currentText(), "D1");

    // The same channel for both lines is refused before sigrok-cli is asked.
    f.control<QComboBox>("Rogzites_sda")->setCurrentText("D0");
    f.control<QPushButton>("Rogzites_inditas")->click();
    EXPECT_FALSE(dialog.busy());
    EXPECT_EQ(f.state(), QString::fromUtf8("Az SCL és az SDA csatorna nem lehet ugyanaz."));

    // 20 000 samples at 1 MHz on D2 and D3: 20 ms of recording named SCL and SDA.
    f.control<QComboBox>("Rogzites_scl")->setCurrentText("D2");
    f.control<QComboBox>("Rogzites_sda")->setCurrentText("D3");
    auto* rate = f.control<QComboBox>("Rogzites_frekvencia");
    // Under the rate, what one sample cannot show.
    rate->setCurrentIndex(rate->findText("24 MHz"));
    const auto resolution = [&f] {
        QTextDocument shown;
        shown.setHtml(f.control<QLabel>("Rogzites_minta")->text());
        return shown.toPlainText();
    };
    EXPECT_EQ(resolution(),
              QString::fromUtf8("Egy minta 41,7 ns: ennél rövidebb tüskét és ennél kisebb "
                                "időzítési eltérést a felvétel nem mutat ki."));
    rate->setCurrentIndex(rate->findText("1 MHz"));
    EXPECT_TRUE(resolution().startsWith("Egy minta 1000 ns:"));
    f.control<QComboBox>("Rogzites_egyseg")->setCurrentIndex(1);
    f.control<QSpinBox>("Rogzites_hossz")->setValue(20000);
    EXPECT_FALSE(f.control<QPushButton>("Rogzites_mentes")->isEnabled());
    QSignalSpy captured(&dialog, &i2c::meres::CaptureDialog::captured);
    f.control<QPushButton>("Rogzites_inditas")->click();
    EXPECT_TRUE(dialog.busy());
    EXPECT_FALSE(f.control<QPushButton>("Rogzites_inditas")->isEnabled());
    ASSERT_TRUE(captured.wait(60000)) << f.state().toStdString();
    QSignalSpy read(&f.form->measurementPage(), &i2c::meres::MeasurementPage::finished);
    ASSERT_TRUE(read.wait(30000));
    const auto& analysis = f.form->measurementPage().analysis();
    ASSERT_TRUE(analysis.has_value());
    EXPECT_EQ(analysis->recording.sclName, "SCL");
    EXPECT_EQ(analysis->recording.sdaName, "SDA");
    EXPECT_EQ(analysis->recording.capture.end, 20000 * i2c::bus::ticksPerUs);
    EXPECT_GT(analysis->recording.capture.scl.edges.size() +
                  analysis->recording.capture.sda.edges.size(),
              100u);
    EXPECT_TRUE(f.control<QPushButton>("Rogzites_mentes")->isEnabled());
    // Kept as the VCD it is, and as a sigrok session (a zip) made from it.
    QTemporaryDir kept;
    dialog.saveAs(kept.filePath("felvetel.vcd"), false);
    QFile vcd(kept.filePath("felvetel.vcd"));
    ASSERT_TRUE(vcd.open(QIODevice::ReadOnly)) << f.state().toStdString();
    QFile original(dialog.capturedPath());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(vcd.readAll(), original.readAll());
    dialog.saveAs(kept.filePath("felvetel.sr"), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.busy(); }, 60000));
    QFile session(kept.filePath("felvetel.sr"));
    ASSERT_TRUE(session.open(QIODevice::ReadOnly)) << f.state().toStdString();
    EXPECT_TRUE(session.read(2) == "PK");
    EXPECT_EQ(f.state(), QString::fromUtf8("Mentve: %1").arg(kept.filePath("felvetel.sr")));
    // Not in the recent menu: the capture lives in a temporary folder.
    EXPECT_TRUE(f.form->recentRecordings().isEmpty());
    for (const auto& e : f.messages.entries) {
        ADD_FAILURE() << e.text.toStdString();
    }
}

// The demo device keeps only so many samples after its trigger: the capture says how long it
// came out and why, and from then on the dialog tells, with the trigger, what the device gives.
TEST(CaptureDialog, ATriggeredCaptureShorterThanAskedSaysWhatItGot) {
    CaptureFixture f;
    i2c::meres::CaptureDialog& dialog = f.open();
    chooseDemo(f);
    askFor(f, "4 MHz", 100);
    auto* trigger = f.control<QCheckBox>("Rogzites_trigger");
    trigger->setChecked(true);
    auto* note = f.control<QLabel>("Rogzites_trigger_hossz");
    EXPECT_TRUE(note->isHidden());
    QSignalSpy captured(&dialog, &i2c::meres::CaptureDialog::captured);
    f.control<QPushButton>("Rogzites_inditas")->click();
    ASSERT_TRUE(captured.wait(60000)) << f.state().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.busy(); }, 10000));
    EXPECT_TRUE(f.state().startsWith(
        QString::fromUtf8("A felvétel elkészült; a Mérés lapon látható. A felvétel rövidebb a kértnél: ")))
        << f.state().toStdString();
    EXPECT_TRUE(f.state().contains(QString::fromUtf8(
        " a kért 400\u00a0000 minta (100 ms) helyett, mert az eszköz az indítás után csak ennyi mintát küldött.")))
        << f.state().toStdString();
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->text().startsWith(QString::fromUtf8("Ez az eszköz az indítás után csak ")))
        << note->text().toStdString();
    trigger->setChecked(false);
    EXPECT_TRUE(note->isHidden());
}

// A stand-in analyser of eight logic channels whose capture is `body` (a shell script writing
// the VCD to standard output).
QByteArray analyser(const QByteArray& body) {
    return "case \"$*\" in\n"
           "*--scan*) echo 'The following devices were found:'\n"
           "  echo 'demo - Demo device with 8 channels: D0 D1 D2 D3 D4 D5 D6 D7' ;;\n"
           "*--show*) printf 'Channel groups:\\n    Logic: channels D0 D1 D2 D3 D4 D5 D6 D7\\n"
           "Supported configuration options across all channel groups:\\n"
           "    samplerate (1 Hz - 1 GHz in steps of 1 Hz)\\n"
           "    Supported triggers: 0 1 r f e \\n    captureratio: 20 (current)\\n' ;;\n"
           "*) " + body + " ;;\n"
           "esac\n";
}

// Its header: SCL and SDA high at 0, in microseconds.
const QByteArray vcdHeader =
    "printf '$timescale 1 us $end\\n$var wire 1 ! SCL $end\\n$var wire 1 \" SDA $end\\n"
    "$enddefinitions $end\\n#0 1! 1\"\\n'\n";

// Half a megabyte of the time `t` again, without a change: the reader takes its input a block of
// 64 KiB at a time, so what came before is read (and its time told) whatever follows.
QByteArray nothingNewAt(const char* t) {
    return QByteArray("  yes '#") + t + "' | head -n 80000\n";
}

// The stand-in's only device chosen, once scanned and shown.
void chooseStandIn(CaptureFixture& f) {
    auto* device = f.control<QComboBox>("Rogzites_eszkoz");
    auto* dialog = f.form->findChild<i2c::meres::CaptureDialog*>("Rogzites");
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->count() == 1 && !dialog->busy(); }, 30000))
        << f.state().toStdString();
    ASSERT_EQ(f.control<QComboBox>("Rogzites_scl")->count(), 8);
}

TEST(CaptureDialog, ALongCaptureIsStoppedAndWhatItRecordedIsShown) {
    // One millisecond recorded, then the analyser goes on without end.
    FakeSigrok fake(
        analyser(vcdHeader + "printf '#1000 0\"\\n'\n" + nothingNewAt("1000") + "  exec sleep 600"));
    CaptureFixture f;
    i2c::meres::CaptureDialog& dialog = f.open();
    chooseStandIn(f);
    askFor(f, "1 MHz", 600000); // ten minutes
    QSignalSpy captured(&dialog, &i2c::meres::CaptureDialog::captured);
    f.control<QPushButton>("Rogzites_inditas")->click();
    ASSERT_TRUE(dialog.busy());
    // The bar and the state tell the time recorded so far, as it has come in.
    const QString recorded = QString::fromUtf8("Rögzítés… 1 / 600000 ms");
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.state() == recorded; }, 10000))
        << f.state().toStdString();
    auto* bar = f.control<QProgressBar>("Rogzites_folyamat");
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    ASSERT_TRUE(f.control<QPushButton>("Rogzites_megszakitas")->isEnabled());
    f.control<QPushButton>("Rogzites_megszakitas")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.busy(); }, 10000));
    EXPECT_EQ(
        f.state(),
        QString::fromUtf8("Rögzítés megszakítva. Az addig rögzített rész a Mérés lapon látható."));
    ASSERT_EQ(captured.count(), 1);
    QSignalSpy read(&f.form->measurementPage(), &i2c::meres::MeasurementPage::finished);
    ASSERT_TRUE(read.wait(60000));
    const auto& analysis = f.form->measurementPage().analysis();
    ASSERT_TRUE(analysis.has_value());
    EXPECT_EQ(analysis->recording.capture.end, 1000 * i2c::bus::ticksPerUs);
    EXPECT_EQ(analysis->recording.capture.sda.edges.size(), 1u);
    EXPECT_TRUE(f.control<QPushButton>("Rogzites_inditas")->isEnabled());
    EXPECT_FALSE(f.control<QPushButton>("Rogzites_megszakitas")->isEnabled());
    EXPECT_TRUE(f.control<QPushButton>("Rogzites_mentes")->isEnabled());

    // Closed while it records (Esc), the dialog stops the capture rather than record unseen.
    f.control<QPushButton>("Rogzites_inditas")->click();
    ASSERT_TRUE(dialog.busy());
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.state() == recorded; }, 10000))
        << f.state().toStdString();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.busy(); }, 10000));
    EXPECT_TRUE(f.state().startsWith(QString::fromUtf8("Rögzítés megszakítva.")))
        << f.state().toStdString();
}

// More changes than a line keeps: the capture stops there, and what fitted is shown.
TEST(CaptureDialog, ACaptureThatFillsTheWindowStopsWhereItFilled) {
    // SCL changes every 10 µs, 40 000 times (more than a chunk the reader hands on), and the
    // analyser goes on without end.
    FakeSigrok fake(analyser(
        vcdHeader +
        "  awk 'BEGIN { for (i = 1; i <= 40000; i++) print \"#\" i * 10 \" \" i % 2 \"!\" }'\n"
        "  exec sleep 600"));
    CaptureFixture f;
    i2c::meres::CaptureDialog& dialog = f.open();
    chooseStandIn(f);
    dialog.setEdgeLimit(2000);
    f.control<QComboBox>("Rogzites_egyseg")->setCurrentIndex(0);
    f.control<QSpinBox>("Rogzites_hossz")->setValue(600000);
    EXPECT_EQ(dialog.settings().channels.size(), 8);
    QSignalSpy captured(&dialog, &i2c::meres::CaptureDialog::captured);
    f.control<QPushButton>("Rogzites_inditas")->click();
    ASSERT_TRUE(captured.wait(30000)) << f.state().toStdString();
    EXPECT_FALSE(dialog.busy());
    EXPECT_TRUE(f.state().contains("megtelt")) << f.state().toStdString();
    EXPECT_TRUE(
        f.state().endsWith(QString::fromUtf8("Az addig rögzített rész a Mérés lapon látható.")));
    QSignalSpy read(&f.form->measurementPage(), &i2c::meres::MeasurementPage::finished);
    ASSERT_TRUE(read.wait(30000));
    const auto& analysis = f.form->measurementPage().analysis();
    ASSERT_TRUE(analysis.has_value());
    const auto& lines = analysis->recording.capture;
    EXPECT_EQ(lines.scl.edges.size(), 2000u);
    EXPECT_TRUE(lines.sda.edges.empty());
    EXPECT_LT(lines.end, 40000 * 10 * i2c::bus::ticksPerUs);
    EXPECT_TRUE(f.control<QPushButton>("Rogzites_mentes")->isEnabled());
}

TEST(CaptureDialog, WithoutSigrokCliTheDialogSaysWhatToInstall) {
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toLocal8Bit());
    CaptureFixture f;
    i2c::meres::CaptureDialog& dialog = f.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.busy(); }, 10000));
    qputenv("PATH", path);
    EXPECT_EQ(f.state(), i2c::meres::notInstalledText());
    EXPECT_EQ(f.control<QComboBox>("Rogzites_eszkoz")->count(), 0);
    EXPECT_FALSE(f.control<QPushButton>("Rogzites_inditas")->isEnabled());
    EXPECT_TRUE(f.control<QPushButton>("Rogzites_kereses")->isEnabled());
    // The window goes on: a recording still opens.
    f.form->openRecording(QStringLiteral(I2CSIM_SOURCE_DIR "/tests/data/arbitration.vcd"));
    QSignalSpy read(&f.form->measurementPage(), &i2c::meres::MeasurementPage::finished);
    ASSERT_TRUE(read.wait(30000));
    EXPECT_TRUE(f.form->measurementPage().analysis().has_value());
}

// A sigrok-cli whose device list has no end: stopped, and said so, while the window goes on.
TEST(CaptureDialog, AScanWithoutEndIsStoppedAndSaidSo) {
    FakeSigrok fake("exec yes 'demo - Demo device with 2 channels: D0 D1'\n");
    CaptureFixture f;
    i2c::meres::CaptureDialog& dialog = f.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.busy(); }, 30000));
    EXPECT_EQ(f.state(), i2c::meres::floodText());
    EXPECT_TRUE(f.state().contains(QString::fromUtf8("több mint 4 MB")));
    EXPECT_EQ(f.control<QComboBox>("Rogzites_eszkoz")->count(), 0);
    EXPECT_TRUE(f.control<QPushButton>("Rogzites_kereses")->isEnabled());
}

// The dialog speaks the window's language, and follows a switch while it is open.
TEST(CaptureDialog, SpeaksTheWindowsLanguage) {
    CaptureFixture f;
    f.form->setLanguage(Language::English, false);
    i2c::meres::CaptureDialog& dialog = f.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.busy(); }, 60000));
    EXPECT_EQ(dialog.windowTitle(), "Capture from device");
    EXPECT_TRUE(f.state().endsWith("found.")) << f.state().toStdString();
    const std::pair<const char*, const char*> buttons[] = {{"Rogzites_kereses", "Scan"},
                                                           {"Rogzites_inditas", "Capture"},
                                                           {"Rogzites_megszakitas", "Cancel"},
                                                           {"Rogzites_mentes", "Save…"},
                                                           {"Rogzites_bezaras", "Close"}};
    for (const auto& [name, text] : buttons) {
        EXPECT_EQ(f.control<QPushButton>(name)->text(), QString::fromUtf8(text)) << name;
    }
    EXPECT_EQ(f.control<QComboBox>("Rogzites_egyseg")->itemText(1), "samples");
    EXPECT_TRUE(f.control<QLabel>("Rogzites_minta")->text().contains(">One sample is "));
    f.form->setLanguage(Language::Hungarian, false);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Rögzítés eszközről"));
    EXPECT_EQ(f.control<QPushButton>("Rogzites_kereses")->text(), QString::fromUtf8("Keresés"));
    EXPECT_TRUE(f.state().endsWith(QString::fromUtf8("található."))) << f.state().toStdString();
}

} // namespace
} // namespace foprogram
