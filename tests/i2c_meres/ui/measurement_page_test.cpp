#include "i2c/export/bit_row_words.h"
#include "i2c/picture/interface_font.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/chart_window.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c/ui/timing_verdict_view.h"
#include "i2c_meres/ui/device_row.h"
#include "i2c_meres/ui/measurement_page.h"
#include "foprogram/tform1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QDragEnterEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QStyle>
#include <QTextLayout>
#include <QThread>
#include <QToolButton>
#include <QTest>
#include <QUrl>

#include "i2c/export/annotation_words.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "i2c/bus/analog_samples.h"
#include "i2c/bus/bus_script.h"
#include "support/decoded_row.h"
#include "support/form_fixture.h"
#include "support/hs_transfer.h"
#include "support/qt_printers.h"

namespace {

const QString data = QStringLiteral(I2CSIM_SOURCE_DIR "/tests/data/");

struct MeasurementPage : FormFixture {
    // Opens a recording as the menu, a drop or the command line do, and waits for the worker.
    void open(const QString& path) {
        form->openRecording(path);
        QSignalSpy done(&form->measurementPage(), &i2c::meres::MeasurementPage::finished);
        ASSERT_TRUE(done.wait(30000));
    }
    QListWidget* list() { return find<QListWidget>("lab_i2c_meres_lista"); }
    i2c::ui::BitTable* table() { return find<i2c::ui::BitTable>("lab_i2c_meres_tabla"); }
    // The line as it reads: its no-break spaces as spaces, its word joiners unseen.
    QString fileLine() {
        return find<QLabel>("lab_i2c_meres_fajl")->text().replace(QChar(0x00A0), QLatin1Char(' ')).remove(QChar(0x2060));
    }
};

TEST(MeasurementPageTest, OpensEachFormatAndShowsTheTransfer) {
    for (const char* file : {"arbitration.vcd", "arbitration.sr", "arbitration.csv"}) {
        SCOPED_TRACE(file);
        MeasurementPage p;
        EXPECT_EQ(p.find<QWidget>("lab_i2c_meres_lista"), nullptr); // built when first needed
        p.open(data + file);
        EXPECT_TRUE(p.messages.entries.empty());
        EXPECT_EQ(p.find<QTabWidget>("lab_i2c_pc")->currentWidget()->objectName(), "lab_i2c_pc_meres");
        EXPECT_TRUE(p.fileLine().contains("100 kbit/s"));
        ASSERT_EQ(p.list()->count(), 1);
        EXPECT_EQ(p.list()->item(0)->text(), QString::fromUtf8("10 µs: 50h W, 2 bájt, ACK ACK ACK"));
        EXPECT_EQ(p.table()->cellText(1, 2), QString::fromUtf8("start feltétel"));
        EXPECT_EQ(p.table()->cellText(10, 2), QString::fromUtf8("nyugtázó bit"));
        EXPECT_EQ(p.table()->cellText(10, 3), "0/ACK");
        EXPECT_TRUE(p.table()->cellText(2, 1).startsWith("21,"));
        // The chart shows the transfer, SDA in the element colours.
        auto* chart = p.find<i2c::ui::SignalChart>("lab_i2c_meres_chart");
        EXPECT_GT(chart->points("lab_i2c_meres_sda").size(), 20U);
        EXPECT_NEAR(chart->model().bottomAxis().minimum, 10 - 0.05 * 300, 5);
        EXPECT_TRUE(p.find<QLabel>("lab_i2c_meres_idozites_itelet")->text().contains(QString::fromUtf8("normál mód")));
        // The breakdown shows the address.
        EXPECT_EQ(p.find<i2c::ui::SpinField>("lab_i2c_meres_cimw7")->value(), 0x50);
    }
}

TEST(MeasurementPageTest, TheChartReadsTheRecordingAndFollowsTheTable) {
    MeasurementPage p;
    p.open(data + "arbitration.vcd");
    auto* chart = p.find<i2c::ui::SignalChart>("lab_i2c_meres_chart");
    // Row 10 is the address's acknowledge: choosing it highlights that bit on the chart.
    p.table()->setCurrentCell(9, 2);
    const int m = chart->highlightedMark();
    ASSERT_GE(m, 0);
    const i2c::bus::ChartMark mark = chart->marks()[static_cast<std::size_t>(m)];
    EXPECT_EQ(i2c::ui::bitRowText(mark.row), QString::fromUtf8("nyugtázó bit"));
    QTest::mouseMove(chart, {static_cast<int>(chart->xOfTime(mark.at)), chart->height() / 2});
    EXPECT_EQ(chart->readout().value(2), QString::fromUtf8("nyugtázó bit: ACK"));
    // And back: a click on the chart selects the bit's row.
    const i2c::bus::ChartMark first = chart->marks()[1];
    QTest::mouseClick(chart, Qt::LeftButton, {}, {static_cast<int>(chart->xOfTime(first.at)), chart->height() / 2});
    EXPECT_EQ(p.table()->currentRow(), 1);
    // A bit further on, in English.
    p.form->setLanguage(foprogram::Language::English, false);
    const i2c::bus::ChartMark later = chart->marks()[15];
    QTest::mouseClick(chart, Qt::LeftButton, {}, {static_cast<int>(chart->xOfTime(later.at)), chart->height() / 2});
    QCoreApplication::processEvents();
    EXPECT_EQ(p.table()->currentRow(), 15);
    EXPECT_TRUE(p.table()->item(15, 2)->isSelected());
}

TEST(MeasurementPageTest, ARecordingReadInEnglishIsShownInEnglish) {
    MeasurementPage p;
    p.form->setLanguage(foprogram::Language::English, false);
    p.open(data + "arbitration.vcd");
    QCoreApplication::processEvents(); // what the worker's end sets off
    EXPECT_EQ(p.list()->item(0)->text(), QString::fromUtf8("10 µs: 50h W, 2 bytes, ACK ACK ACK"));
    EXPECT_EQ(p.table()->cellText(1, 2), "START");
    EXPECT_EQ(p.table()->cellText(2, 2), "addr. (W) bit 7 (A6)");
    EXPECT_TRUE(p.fileLine().contains("measured rate 100 kbit/s")) << p.fileLine().toStdString();
    // One transfer is one; times take the language's decimal sign.
    EXPECT_TRUE(p.fileLine().contains("70 edges, 1 transfer,")) << p.fileLine().toStdString();
    EXPECT_EQ(p.table()->cellText(2, 1), "21.351");
    // Back in Hungarian, what the page shows from the recording is Hungarian again.
    p.form->setLanguage(foprogram::Language::Hungarian, false);
    EXPECT_EQ(p.list()->item(0)->text(), QString::fromUtf8("10 µs: 50h W, 2 bájt, ACK ACK ACK"));
    EXPECT_EQ(p.table()->cellText(2, 1), "21,351");
    EXPECT_TRUE(p.fileLine().contains(QString::fromUtf8("70 jelváltás, 1 átvitel, mért sebesség 100 kbit/s")))
        << p.fileLine().toStdString();
}

// Channel names are the user's data: in English a channel named "adat" is still "adat".
TEST(MeasurementPageTest, ChannelNamesStayAsTheFileHasThemInEnglish) {
    QTemporaryDir dir;
    const QString path = dir.filePath("hungarian-names.vcd");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QFile source(data + "arbitration.vcd");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // The bus lines renamed: SCL "cím", SDA "adat" (each a word the catalogue translates).
    QByteArray text = source.readAll();
    text.replace(" SCL $end", " c\xc3\xadm $end").replace(" SDA $end", " adat $end");
    f.write(text);
    f.close();
    MeasurementPage p;
    p.form->setLanguage(foprogram::Language::English, false);
    p.open(path);
    p.form->setLanguage(foprogram::Language::English, false);
    auto* scl = p.find<QComboBox>("lab_i2c_meres_scl");
    auto* sda = p.find<QComboBox>("lab_i2c_meres_sda");
    ASSERT_GE(scl->findText("adat"), 0);
    ASSERT_GE(sda->findText(QString::fromUtf8("cím")), 0);
    EXPECT_EQ(scl->findText("data"), -1);
    EXPECT_EQ(scl->findText("address"), -1);
}

TEST(MeasurementPageTest, BrokenFilesGiveOneMessageAndKeepThePageUsable) {
    MeasurementPage p;
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.csv");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Time,SCL,SDA\n0,1,1\n1e-6,1\n");
    f.close();
    p.open(broken);
    ASSERT_EQ(p.messages.entries.size(), 1U);
    EXPECT_EQ(p.messages.entries[0].kind, i2c::ui::MessageKind::Error);
    EXPECT_TRUE(p.messages.entries[0].text.contains("broken.csv, 3. sor"));
    EXPECT_EQ(p.list()->count(), 0);
    p.open(data + "arbitration.vcd");
    EXPECT_EQ(p.list()->count(), 1);
    p.open(dir.filePath("missing.vcd"));
    EXPECT_EQ(p.messages.entries.size(), 2U);
    EXPECT_EQ(p.list()->count(), 1); // the last good recording stays
}

TEST(MeasurementPageTest, AChosenModeChecksAgainAndViolationsAreMarked) {
    MeasurementPage p;
    p.open(data + "pec-1mhz.vcd"); // a 1 Mbit/s transfer: Fast-mode Plus is guessed and met
    auto* verdict = p.find<QLabel>("lab_i2c_meres_idozites_itelet");
    EXPECT_TRUE(verdict->text().contains("(Fm+)")) << verdict->text().toStdString();
    auto* violations = p.find<QListWidget>("lab_i2c_meres_idozites_hibak");
    ASSERT_EQ(violations->count(), 1);
    EXPECT_EQ(violations->item(0)->text(), QString::fromUtf8("Nincs időzítési hiba."));
    auto* mode = p.find<QComboBox>("lab_i2c_meres_mod");
    mode->setCurrentIndex(1); // Standard-mode: far too fast for it
    // Checked again in the worker, its progress shown, the page answering meanwhile.
    QSignalSpy again(&p.form->measurementPage(), &i2c::meres::MeasurementPage::finished);
    emit mode->activated(1);
    EXPECT_TRUE(p.form->measurementPage().loading());
    EXPECT_FALSE(p.find<QProgressBar>("lab_i2c_meres_folyamat")->isHidden());
    ASSERT_TRUE(again.wait(30000));
    EXPECT_TRUE(p.find<QProgressBar>("lab_i2c_meres_folyamat")->isHidden());
    EXPECT_TRUE(verdict->text().contains("(Sm)"));
    ASSERT_GT(violations->count(), 1);
    auto* chart = p.find<i2c::ui::SignalChart>("lab_i2c_meres_chart");
    EXPECT_FALSE(chart->model().markers().empty());
    violations->setCurrentRow(0);
    const auto& v = p.form->measurementPage().analysis()->timing.violations.front();
    const double middle = (i2c::bus::toUs(v.measurement.from) + i2c::bus::toUs(v.measurement.to)) / 2;
    const i2c::AxisRange view = chart->model().bottomAxis();
    EXPECT_NEAR((view.minimum + view.maximum) / 2, middle, 1e-6);
    bool labelled = false;
    for (const i2c::DimensionMarker& m : chart->model().markers()) {
        labelled = labelled || !m.text.empty();
    }
    EXPECT_TRUE(labelled);
}

// An Hs recording is judged part by part as the command line judges it: a fault in the master
// code is Fast-mode's, and its line in the list says so.
TEST(MeasurementPageTest, AnHsRecordingSaysWhichPartAViolationIsIn) {
    using i2c::bus::test::Pace;
    i2c::bus::test::HsTransfer t;
    t.start(1000).byte(0x09, true, Pace{1000, 1600, 300}).repeatedStart(Pace{1600, 1000, 300}, 800, 200);
    t.byte(0x50 << 1, false, Pace{200, 100, 30}).byte(0x3C, false, Pace{200, 100, 30}).stop(Pace{200, 100, 30}, 200);
    QTemporaryDir dir;
    const QString path = dir.filePath("hs.vcd");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(t.vcd()));
    file.close();
    MeasurementPage p;
    p.open(path);
    auto* verdict = p.find<QLabel>("lab_i2c_meres_idozites_itelet");
    EXPECT_TRUE(verdict->text().contains("(Hs)")) << verdict->text().toStdString();
    EXPECT_TRUE(verdict->text().contains(QString::fromUtf8("mesterkódon"))) << verdict->text().toStdString();
    auto* violations = p.find<QListWidget>("lab_i2c_meres_idozites_hibak");
    ASSERT_GE(violations->count(), 1);
    for (int i = 0; i < violations->count(); ++i) {
        const QString line = violations->item(i)->text();
        EXPECT_TRUE(line.startsWith("tLOW") && line.contains(QString::fromUtf8("A START és a mesterkód részében, a gyors mód (Fm) határaival.")))
            << line.toStdString();
    }
    // The table's tLOW row: the master code's worst, by Fast-mode's limit, and broken.
    auto* table = p.find<i2c::ui::BitTable>("lab_i2c_meres_idozites_tabla");
    bool seen = false;
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 0) != nullptr && table->item(r, 0)->text() == "tLOW") {
            seen = true;
            EXPECT_EQ(table->item(r, 2)->text(), QString::fromUtf8("1 µs"));
            EXPECT_EQ(table->item(r, 3)->text(), QString::fromUtf8("≥ 1,3 µs (Fm)"));
            EXPECT_EQ(table->item(r, 4)->text(), "HIBA");
        }
    }
    EXPECT_TRUE(seen);
    // The transfer after the master code begins with a repeated START: its elements begin with
    // it, named so, and no START of its own is shown; the first transfer's START is.
    auto* tabs = p.find<QTabWidget>("lab_i2c_meres_bontas_pc");
    const auto visibleCaptions = [tabs] {
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->isTabVisible(i)) {
                captions << tabs->tabText(i);
            }
        }
        return captions;
    };
    ASSERT_GE(p.list()->count(), 2);
    p.list()->setCurrentRow(1);
    EXPECT_EQ(visibleCaptions(), (QStringList{"ismételt start", "cím (W)", "adat (W)", "stop feltétel"}));
    EXPECT_EQ(tabs->currentWidget()->objectName(), "lab_i2c_meres_istart_ts");
    p.list()->setCurrentRow(0);
    EXPECT_EQ(visibleCaptions().front(), "start feltétel");
}

TEST(MeasurementPageTest, ALongReadingShowsItsProgressAndCanBeCancelled) {
    MeasurementPage p;
    p.open(data + "arbitration.vcd");
    // About 60 MB of one recording: long enough to be under way when the button is pressed.
    QTemporaryDir dir;
    const QString path = dir.filePath("long.vcd");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("$timescale 1 us $end\n$var wire 1 ! SCL $end\n$var wire 1 \" SDA $end\n$enddefinitions $end\n");
        // Times rise through the whole file: a time that went back would end the reading with
        // an error (and a message) instead of leaving it to the cancel button.
        for (int i = 0; i < 50; ++i) {
            QByteArray block;
            for (int t = i * 100000; t < (i + 1) * 100000; ++t) {
                block += "#" + QByteArray::number(t) + "\n" + QByteArray::number(t % 2) + "!\n";
            }
            f.write(block);
        }
    }
    auto& page = p.form->measurementPage();
    QSignalSpy done(&page, &i2c::meres::MeasurementPage::finished);
    page.open(path);
    EXPECT_TRUE(page.loading());
    EXPECT_TRUE(p.find<QProgressBar>("lab_i2c_meres_folyamat")->isVisible());
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_meres_megszakit"), Qt::LeftButton);
    ASSERT_TRUE(done.wait(30000));
    EXPECT_FALSE(page.loading());
    EXPECT_TRUE(p.messages.entries.empty()) << (p.messages.entries.empty() ? std::string() : p.messages.entries.front().text.toStdString());
    EXPECT_FALSE(p.find<QProgressBar>("lab_i2c_meres_folyamat")->isVisible());
    // The recording read before stays.
    EXPECT_EQ(p.list()->count(), 1);
    EXPECT_TRUE(p.fileLine().contains("megszakadt"));
}

TEST(MeasurementPageTest, MenuItemAndDroppedFiles) {
    MeasurementPage p;
    auto* item = p.find<QAction>("Mrsmegnyitsa1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(item->text(), QString::fromUtf8("&Mérés megnyitása…"));
    EXPECT_TRUE(p.form->acceptDrops());
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(data + "arbitration.csv")});
    QSignalSpy done(&p.form->measurementPage(), &i2c::meres::MeasurementPage::finished);
    // As a drag does: it enters the window (and is accepted there), then drops.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p.form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p.form.get(), &drop);
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(p.list()->count(), 1);
}

} // namespace

namespace {

// A recording longer than the window holds is not refused: the page offers the part that fits,
// and opens the part the user chooses.
TEST(MeasurementPageTest, ARecordingBeyondTheLimitOpensAsATimeWindow) {
    MeasurementPage p;
    // The arbitration's SCL changes 38 times: with room for 20 a line it does not fit.
    p.form->measurementPage().setEdgeLimit(20);
    p.open(data + "arbitration.vcd");
    EXPECT_TRUE(p.messages.entries.empty());
    auto* dialog = p.form->findChild<QDialog*>("lab_i2c_meres_ablak");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const QString question = dialog->findChild<QLabel*>()->text();
    EXPECT_TRUE(question.contains("arbitration.vcd")) << question.toStdString();
    auto* from = dialog->findChild<QDoubleSpinBox*>("lab_i2c_meres_tol");
    auto* to = dialog->findChild<QDoubleSpinBox*>("lab_i2c_meres_ig");
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(from->value(), 0);
    // The first part that fits ends just before the change that did not.
    EXPECT_GT(to->value(), 10);
    const double end = to->value();

    QSignalSpy done(&p.form->measurementPage(), &i2c::meres::MeasurementPage::finished);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
    ASSERT_TRUE(done.wait(30000));
    EXPECT_TRUE(p.messages.entries.empty());
    EXPECT_TRUE(p.fileLine().contains(QString::fromUtf8("időablak: 0 – "))) << p.fileLine().toStdString();
    const auto& shown = *p.form->measurementPage().analysis();
    EXPECT_LE(shown.recording.capture.scl.edges.size(), 20u);
    EXPECT_NEAR(i2c::bus::toUs(shown.recording.capture.end), end, 0.001);
    // The transfer begins inside the window: its address is read.
    ASSERT_GE(p.list()->count(), 1);
    EXPECT_TRUE(p.list()->item(0)->text().contains("50h W")) << p.list()->item(0)->text().toStdString();

    // Cancelled, the dialog opens nothing and the page keeps what it shows.
    p.form->measurementPage().setEdgeLimit(5);
    p.open(data + "arbitration.vcd");
    dialog = p.form->findChild<QDialog*>("lab_i2c_meres_ablak");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    QApplication::processEvents();
    EXPECT_FALSE(p.form->measurementPage().loading());
    EXPECT_LE(p.form->measurementPage().analysis()->recording.capture.scl.edges.size(), 20u);
}

} // namespace

namespace {

// SCL and SDA are chosen from the file's own channels, swapped with one button, and the
// recording is decoded again with them.
TEST(MeasurementPageTest, ChannelsAreChosenAndSwapped) {
    MeasurementPage p;
    p.open(data + "arbitration.vcd");
    auto* scl = p.find<QComboBox>("lab_i2c_meres_scl");
    auto* sda = p.find<QComboBox>("lab_i2c_meres_sda");
    auto* swap = p.find<QToolButton>("lab_i2c_meres_csere");
    ASSERT_NE(swap, nullptr);
    ASSERT_EQ(scl->count(), 10);
    EXPECT_EQ(scl->currentText(), "SCL");
    EXPECT_EQ(sda->currentText(), "SDA");
    EXPECT_TRUE(swap->isEnabled());

    QSignalSpy done(&p.form->measurementPage(), &i2c::meres::MeasurementPage::finished);
    QTest::mouseClick(swap, Qt::LeftButton);
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(scl->currentText(), "SDA");
    EXPECT_EQ(sda->currentText(), "SCL");
    EXPECT_TRUE(p.fileLine().contains("SCL = SDA, SDA = SCL")) << p.fileLine().toStdString();

    // Master 1's own lines, chosen one after the other.
    scl->setCurrentIndex(scl->findText("M1_SCL"));
    emit scl->activated(scl->currentIndex());
    ASSERT_TRUE(done.wait(30000));
    sda->setCurrentIndex(sda->findText("M1_SDA"));
    emit sda->activated(sda->currentIndex());
    ASSERT_TRUE(done.wait(30000));
    EXPECT_TRUE(p.fileLine().contains("SCL = M1_SCL, SDA = M1_SDA")) << p.fileLine().toStdString();
    ASSERT_GE(p.list()->count(), 1);

    // Another file is read by its names again.
    p.open(data + "arbitration.csv");
    EXPECT_EQ(scl->currentText(), "SCL");
}

// A reading replaced by a newer one ends, and every worker's thread is freed.
TEST(MeasurementPageTest, AReplacedReadingFreesItsThread) {
    MeasurementPage p;
    QSignalSpy done(&p.form->measurementPage(), &i2c::meres::MeasurementPage::finished);
    p.form->openRecording(data + "arbitration.sr");
    p.form->openRecording(data + "arbitration.vcd");
    ASSERT_TRUE(done.wait(30000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.form->measurementPage().findChildren<QThread*>().isEmpty());
    EXPECT_TRUE(p.fileLine().contains("arbitration.vcd"));
}

} // namespace


TEST(MeasurementPageTest, TheDecodedRowTellsWhatTheDecoderRead) {
    MeasurementPage p;
    p.open(data + "arbitration.vcd");
    auto* chart = p.find<i2c::ui::SignalChart>("lab_i2c_meres_chart");
    EXPECT_EQ(decodedRowText(*chart), "S 50h W ACK 12h ACK 34h ACK P");
    // A view that begins inside the transfer still reads its address whole, never a guess from
    // the middle of it.
    const i2c::bus::ChartMark secondByte = chart->marks()[19];
    chart->setBottomRange(secondByte.from, chart->model().bottomAxis().maximum);
    EXPECT_EQ(decodedRowText(*chart), "S 50h W ACK 12h ACK 34h ACK P");
}

TEST(MeasurementPageTest, ARecordingsOwnWindowDrawsItsOwnView) {
    MeasurementPage p;
    p.open(data + "arbitration.vcd");
    auto* chart = p.find<i2c::ui::SignalChart>("lab_i2c_meres_chart");
    QTest::keyClick(chart, Qt::Key_F11);
    auto* window = p.find<i2c::ui::ChartWindow>("lab_i2c_meres_chart_ablak");
    ASSERT_NE(window, nullptr);
    window->resize(1400, 600);
    QCoreApplication::processEvents();
    i2c::ui::SignalChart& big = window->chart();
    EXPECT_EQ(decodedRowText(big), "S 50h W ACK 12h ACK 34h ACK P");
    // Zoomed into a bit of the last byte, the window draws that part of the recording itself
    // (the byte it cuts is not guessed), while the page's chart keeps its view.
    const i2c::AxisRange pageView = chart->model().bottomAxis();
    const i2c::bus::ChartMark byte = chart->marks()[19];
    big.setBottomRange(byte.from, byte.to);
    EXPECT_FALSE(big.points("lab_i2c_meres_sda").empty());
    EXPECT_GE(big.points("lab_i2c_meres_scl").front().time, byte.from - 1);
    EXPECT_EQ(decodedRowText(big), "S 50h W ACK 12h ACK");
    EXPECT_EQ(chart->model().bottomAxis(), pageView);
}

namespace {

// A 24C02 chosen on "Részegységek": its operations beside the transfers, its row under the
// chart, its memory as the recording leaves it.
TEST(MeasurementPageTest, PartsChosenReadTheRecordingAsOperations) {
    MeasurementPage p;
    p.open(data + "eeprom-24c02.vcd");
    ASSERT_EQ(p.list()->count(), 5);
    auto* operations = p.find<QListWidget>("lab_i2c_meres_muveletek");
    EXPECT_EQ(operations->count(), 0); // no part chosen yet
    auto* part = p.find<QComboBox>("lab_i2c_meres_eszkoz_nev");
    part->setCurrentIndex(part->findText("24C02"));
    auto* address = p.find<QComboBox>("lab_i2c_meres_eszkoz_cim");
    EXPECT_EQ(address->count(), 8);
    EXPECT_EQ(address->currentText(), "50h");
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_meres_eszkoz_hozzaad"), Qt::LeftButton);
    ASSERT_EQ(operations->count(), 4);
    EXPECT_TRUE(operations->item(0)->text().contains(QString::fromUtf8("24C02: Lapírás (cím 08h, 8 bájt): 00 01 02 03 04 05 06 07")))
        << operations->item(0)->text().toStdString();
    EXPECT_TRUE(operations->item(1)->text().contains(QString::fromUtf8("Nyugtázás-lekérdezés")));
    EXPECT_TRUE(operations->item(3)->text().contains(QString::fromUtf8("Sorozatos véletlen olvasás")));
    // Choosing the read moves the chart over its two transfers and shows its first one's bits.
    operations->setCurrentRow(3);
    auto* chart = p.find<i2c::ui::SignalChart>("lab_i2c_meres_chart");
    const auto& op = p.form->measurementPage().operations()[3];
    EXPECT_LT(chart->model().bottomAxis().minimum, i2c::bus::toUs(op.t));
    EXPECT_GT(chart->model().bottomAxis().maximum, i2c::bus::toUs(op.end));
    EXPECT_LT(chart->model().bottomAxis().maximum - chart->model().bottomAxis().minimum, 1300); // 11 bytes at 100 kbit/s
    EXPECT_EQ(p.list()->currentRow(), 3);
    // The device row draws it in view; a click on it chooses it.
    auto* row = p.find<i2c::meres::DeviceRow>("lab_i2c_meres_eszkozsor");
    const auto boxes = row->boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].operation, 3u);
    operations->setCurrentRow(0);
    chart->setBottomRange(0, 5000);
    ASSERT_EQ(row->boxes().size(), 4u);
    QTest::mouseClick(row, Qt::LeftButton, {}, row->boxes()[1].rect.center());
    EXPECT_EQ(operations->currentRow(), 1);
    // The memory: the eight bytes written at 08h–0Fh marked, the rest never seen.
    auto* memory = p.find<QTableWidget>("lab_i2c_meres_eszkoz_memoria");
    ASSERT_EQ(memory->rowCount(), 16);
    EXPECT_EQ(memory->item(0, 8)->text(), "00");
    EXPECT_EQ(memory->item(0, 15)->text(), "07");
    EXPECT_TRUE(memory->item(0, 8)->font().bold());
    EXPECT_FALSE(memory->item(0, 7)->font().bold());
    EXPECT_EQ(memory->item(1, 0)->text(), QString::fromUtf8("··"));
    // In English the operations are told again.
    p.form->setLanguage(foprogram::Language::English, false);
    EXPECT_TRUE(operations->item(0)->text().contains("Page write (address 08h, 8 bytes)")) << operations->item(0)->text().toStdString();
}

TEST(MeasurementPageTest, PartsFoundFromTheAddressesListTheCandidates) {
    MeasurementPage p;
    p.open(data + "eeprom-24c02.vcd");
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_meres_eszkoz_auto"), Qt::LeftButton);
    // 50h fits every 24xx EEPROM and a display: none is chosen, the candidates are told.
    EXPECT_EQ(p.find<QListWidget>("lab_i2c_meres_eszkoz_lista")->count(), 0);
    const QString note = p.find<QLabel>("lab_i2c_meres_eszkoz_megjegyzes")->text();
    EXPECT_TRUE(note.contains("50h")) << note.toStdString();
    EXPECT_TRUE(note.contains("24C02"));
    EXPECT_TRUE(note.contains("EDID"));
}

} // namespace

namespace {

TEST(MeasurementPageTest, TransfersFilteredAndAddressesAsBytes) {
    MeasurementPage p;
    p.open(data + "eeprom-24c02.vcd");
    ASSERT_EQ(p.list()->count(), 5);
    auto* address = p.find<QLineEdit>("lab_i2c_meres_szuro_cim");
    auto* nack = p.find<QCheckBox>("lab_i2c_meres_szuro_nack");
    auto* direction = p.find<QComboBox>("lab_i2c_meres_szuro_irany");
    auto* form = p.find<QComboBox>("lab_i2c_meres_cimforma");
    // Two polls the part did not answer, and the read the master ended with its NACK.
    QTest::mouseClick(nack, Qt::LeftButton);
    ASSERT_EQ(p.list()->count(), 3);
    EXPECT_TRUE(p.list()->item(0)->text().startsWith(QString::fromUtf8("1940 µs: 50h W, 0 bájt, NACK")))
        << p.list()->item(0)->text().toStdString();
    // The chosen row's own transfer in the table: the poll's 9 bits after its START.
    p.list()->setCurrentRow(0);
    EXPECT_EQ(p.table()->cellText(1, 1).left(4), QString::fromUtf8("1940"));
    QTest::mouseClick(nack, Qt::LeftButton);
    QTest::keyClicks(address, "51");
    EXPECT_EQ(p.list()->count(), 0);
    address->clear();
    direction->setCurrentIndex(2);
    emit direction->activated(2);
    ASSERT_EQ(p.list()->count(), 1);
    EXPECT_TRUE(p.list()->item(0)->text().contains("50h R"));
    // The byte on the bus: A1h for a read of 50h; typed as a byte it names address and direction.
    form->setCurrentIndex(1);
    emit form->activated(1);
    EXPECT_TRUE(p.list()->item(0)->text().contains("A1h (R)")) << p.list()->item(0)->text().toStdString();
    // The chart's decoded row tells the same bytes, and its 7-bit form again when chosen back.
    auto* chart = p.find<i2c::ui::SignalChart>("lab_i2c_meres_chart");
    const auto addresses = [chart] {
        QStringList out;
        for (const i2c::bus::Annotation& a : chart->annotations()) {
            if (a.what == i2c::bus::AnnotationKind::Address) {
                out << i2c::ui::annotationText(a, i2c::ui::AnnotationLength::Whole);
            }
        }
        return out.join(QLatin1Char(' '));
    };
    EXPECT_EQ(addresses(), "A0h (W) A1h (R)"); // the transfers the view shows
    form->setCurrentIndex(0);
    emit form->activated(0);
    EXPECT_EQ(addresses(), "50h W 50h R");
    form->setCurrentIndex(1);
    emit form->activated(1);
    direction->setCurrentIndex(0);
    emit direction->activated(0);
    QTest::keyClicks(address, "A0");
    EXPECT_EQ(p.list()->count(), 4);
    EXPECT_TRUE(p.list()->item(0)->text().contains("A0h (W)"));
    // A part's operation: the transfers of the 24C02's page write.
    address->clear();
    auto* part = p.find<QComboBox>("lab_i2c_meres_eszkoz_nev");
    part->setCurrentIndex(part->findText("24C02"));
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_meres_eszkoz_hozzaad"), Qt::LeftButton);
    auto* operation = p.find<QComboBox>("lab_i2c_meres_szuro_muvelet");
    const int pageWrite = operation->findText(QString::fromUtf8("Lapírás"));
    ASSERT_GE(pageWrite, 0);
    operation->setCurrentIndex(pageWrite);
    emit operation->activated(pageWrite);
    ASSERT_EQ(p.list()->count(), 1);
    EXPECT_TRUE(p.list()->item(0)->text().contains(QString::fromUtf8("9 bájt")));
}

// An oscilloscope's CSV of both lines: the voltages offered as channels, read with hysteresis,
// and the status line says at which VDD and thresholds.
// A scope's CSV of the short transfer, SDA pulled down to `sdaLowV`.
QString scopeCsv(const QTemporaryDir& dir, double sdaLowV) {
    const i2c::bus::TwoWireCapture c =
        i2c::bus::test::BusScript(5000).wait(3000).start().byte(0xA0).byte(0x3C).stop().wait(3000).capture();
    const std::vector<float> scl = i2c::bus::test::drivenVolts(c.scl, c.end, 10, 1, 0.2);
    const std::vector<float> sda = i2c::bus::test::drivenVolts(c.sda, c.end, 10, 2, sdaLowV);
    const QString path = dir.filePath("scope.csv");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Model,X\nTime [s],SCL analog,SDA analog\n");
    for (std::size_t i = 0; i < scl.size(); ++i) {
        f.write(QStringLiteral("%1,%2,%3\n").arg(static_cast<double>(i) * 1e-7).arg(scl[i]).arg(sda[i]).toUtf8());
    }
    return path;
}

TEST(MeasurementPageTest, VoltagesAreReadAndTheStatusSaysAtWhichThresholds) {
    QTemporaryDir dir;
    const QString path = scopeCsv(dir, 0.2);
    MeasurementPage p;
    p.open(path);
    EXPECT_TRUE(p.messages.entries.empty());
    EXPECT_GE(p.find<QComboBox>("lab_i2c_meres_scl")->findText("SCL analog"), 0);
    ASSERT_EQ(p.list()->count(), 1);
    EXPECT_TRUE(p.list()->item(0)->text().endsWith(QString::fromUtf8("50h W, 1 bájt, ACK ACK")));
    // The drawn charge reaches 3,3 V in a straight line from five time constants on: it settles at 3,29 V.
    EXPECT_TRUE(p.fileLine().endsWith(QString::fromUtf8("; SCL és SDA: feszültség, VDD 3,29 V (mért), VIL 0,99 V, VIH 2,3 V")))
        << p.fileLine().toStdString();
}

// A low level that keeps no noise margin is named in the timing tab's verdict and listed first
// among the faults; a low level with its margin is not.
TEST(MeasurementPageTest, TheVerdictNamesALowLevelWithoutItsMargin) {
    for (const double lowV : {0.2, 0.9}) {
        SCOPED_TRACE(lowV);
        QTemporaryDir dir;
        MeasurementPage p;
        p.open(scopeCsv(dir, lowV));
        const QString verdict = p.find<QLabel>("lab_i2c_meres_idozites_itelet")->text();
        EXPECT_EQ(verdict.contains(QString::fromUtf8("Az SDA alacsony szintje")), lowV > 0.66)
            << verdict.toStdString();
        auto* faults = p.find<QListWidget>("lab_i2c_meres_idozites_hibak");
        EXPECT_EQ(faults->count() > 0 && faults->item(0)->text().startsWith("VOL"), lowV > 0.66);
    }
}

} // namespace

namespace {

// Where a label's text would start its lines at the given width, laid out as the label does.
std::vector<int> lineStarts(const QLabel* label, int width) {
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<int> starts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    return starts;
}

// The quantities of a line: a number (its digit groups too) and its unit.
std::vector<std::pair<int, int>> quantities(const QString& text) {
    static const QRegularExpression quantity(QString::fromUtf8(
        "\\d[\\d,.\\x{00A0} ]*[\\x{00A0} ](?:[nµmkM]?(?:bit/\\x{2060}?s|Hz|s|V))(?!\\w)"));
    std::vector<std::pair<int, int>> found;
    for (auto m = quantity.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch one = m.next();
        found.emplace_back(one.capturedStart(), one.capturedEnd());
    }
    return found;
}

// A two-wire capture as a VCD at a 1 ns timescale, SCL and SDA named.
std::string vcdOf(const i2c::bus::TwoWireCapture& c) {
    std::map<long long, std::string> changes;
    for (const auto& [line, id] : {std::pair{&c.scl, '!'}, std::pair{&c.sda, '"'}}) {
        for (const i2c::bus::Edge& e : line->edges) {
            changes[std::llround(i2c::bus::toNs(e.at()))] += std::string(e.level ? "1" : "0") + id + "\n";
        }
    }
    std::string out = "$timescale 1ns $end\n$scope module bus $end\n$var wire 1 ! SCL $end\n"
                      "$var wire 1 \" SDA $end\n$upscope $end\n$enddefinitions $end\n#0\n1!\n1\"\n";
    for (const auto& [ns, levels] : changes) {
        out += "#" + std::to_string(ns) + "\n" + levels;
    }
    return out + "#" + std::to_string(std::llround(i2c::bus::toNs(c.end))) + "\n";
}

} // namespace

// In the interface font (the Tahoma copy) and in the wider DejaVu fallback, in either language:
// every cell of the timing table is whole in its column, and the recording's line above the chart
// never breaks a number from its unit or "kbit/s" at its slash, at whatever width it wraps.
TEST(MeasurementPageTest, NoTimingCellIsCutAndNoUnitBreaksApart) {
    // SDA and SCL falling in one sample: a START held for less than a sample ("< 1 minta (≤ 2,5 µs)").
    i2c::bus::test::BusScript falls(5000);
    falls.wait(5000).both(false, false).wait(2500);
    for (int i = 0; i < 18; ++i) {
        falls.bit(i % 3 == 0);
    }
    falls.stop();
    QTemporaryDir dir;
    const QString withinSample = dir.filePath("within-a-sample.vcd");
    QFile written(withinSample);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(QByteArray::fromStdString(vcdOf(falls.capture())));
    written.close();
    const QFont before = QApplication::font();
    QFont fallback(QStringLiteral("DejaVu Sans"));
    fallback.setPixelSize(11);
    for (const QFont& font : {i2c::ui::interfaceFont(), fallback}) {
        QApplication::setFont(font);
        for (const foprogram::Language language : {foprogram::Language::Hungarian, foprogram::Language::English}) {
            for (const QString& file : {withinSample, data + "arbitration.sr", data + "arbitration.csv",
                                        data + "eeprom-24c02.vcd", data + "pec-1mhz.vcd"}) {
                SCOPED_TRACE(font.family().toStdString() + " " + file.toStdString());
                MeasurementPage p;
                p.form->setLanguage(language, false);
                p.open(file);
                p.find<QTabWidget>("lab_i2c_meres_pc")->setCurrentIndex(2);
                QCoreApplication::processEvents();
                auto* table = p.find<i2c::ui::BitTable>("lab_i2c_meres_idozites_tabla");
                ASSERT_NE(table, nullptr);
                const QFontMetrics metrics(table->font());
                const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
                bool withinOne = false;
                for (int r = 0; r < table->rowCount(); ++r) {
                    withinOne = withinOne || table->cellText(r, 2).startsWith("< 1 ");
                    for (int c = 0; c < table->columnCount(); ++c) {
                        const QString text = table->cellText(r, c);
                        EXPECT_LE(metrics.horizontalAdvance(text), table->columnWidth(c) - margin) << text.toStdString();
                    }
                }
                EXPECT_EQ(withinOne, file == withinSample);
                const auto* line = p.find<QLabel>("lab_i2c_meres_fajl");
                const auto whole = quantities(line->text());
                EXPECT_TRUE(file == withinSample || !whole.empty()) << line->text().toStdString();
                for (int width = 120; width <= line->contentsRect().width(); width += 3) {
                    for (const int start : lineStarts(line, width)) {
                        for (const auto& [from, to] : whole) {
                            EXPECT_FALSE(start > from && start < to)
                                << width << ": " << line->text().mid(from, to - from).toStdString();
                        }
                    }
                }
            }
        }
    }
    QApplication::setFont(before);
}
