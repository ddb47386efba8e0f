#include "i2c/bit_rows.h"
#include "foprogram/info_panel.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c_idozites/ui/timing_page.h"
#include "foprogram/tform1.h"
#include "i2c/capture/vcd_reader.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/form_fixture.h"
#include "support/qt_printers.h"

namespace {

using i2c::ui::RadioGroup;
using i2c::ui::SpinField;

// Opens the form on the timing page's first inner tab. A test that looks at the state before the
// page exists must use the plain FormFixture instead, as BuiltWhenItsTabIsFirstShown does.
struct TimingPage : FormFixture {
    TimingPage() {
        // Typing needs the page on screen and the window active, so that a field can be left.
        find<QTabWidget>("lab_i2c_pc")->setCurrentIndex(3);
        // Comes after the outer tab, since widgets of this page can be found only once tab 3 has
        // been shown.
        find<QTabWidget>("lab_i2c_ido_pc")->setCurrentIndex(0);
        QApplication::setActiveWindow(form.get());
    }
    // Types a value as a user would: select the text, type, leave the field.
    void type(const char* name, const QString& text) {
        // The field must be enabled and on screen to take the keys. In Ultra Fast-mode, for
        // example, the Rp field is disabled.
        auto* field = find<SpinField>(name);
        field->setFocus();
        // With the old text selected the keys replace it; otherwise "400" would be added to the
        // digits already there.
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), text);
        // Focus has to land on some other field for this one to be left. That is the supply field,
        // except when the supply itself was typed; then it is the capacitance field.
        find<SpinField>("lab_i2c_ido_vdd" == QString(name) ? "lab_i2c_ido_cb" : "lab_i2c_ido_vdd")->setFocus();
    }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }
    QString label(const char* name) { return find<QLabel>(name)->text(); }
    i2c::ui::BitTable* checkTable() { return find<i2c::ui::BitTable>("lab_i2c_ido_tabla"); }
    // The "Ért." cell of a parameter's row in the check table.
    QString verdictOf(const QString& parameter) {
        // Row 0 is skipped as the heading row. Column 0 holds the parameter's name and column 4
        // its verdict.
        auto* table = checkTable();
        for (int r = 1; r < table->rowCount(); ++r) {
            if (table->cellText(r, 0) == parameter) {
                return table->cellText(r, 4);
            }
        }
        // Matches no verdict text, so a row that has vanished or been renamed fails the comparison
        // with a readable message.
        return "missing";
    }
    // Returned by value, so a caller can loop over the list without holding on to the chart's
    // model. Call it again after a change of settings.
    std::vector<i2c::DimensionMarker> markers() {
        return find<i2c::ui::SignalChart>("lab_i2c_ido_chart")->model().markers();
    }
};

TEST(TimingPageTest, TheRealWaveformIsReadBitByBit) {
    TimingPage f;
    f.find<QTabWidget>("lab_i2c_ido_pc")->setCurrentIndex(1);
    auto* chart = f.find<i2c::ui::SignalChart>("lab_i2c_ido_chart");
    // START, address 55h W with its acknowledge, A5h with its acknowledge, STOP, START.
    const auto& marks = chart->marks();
    ASSERT_GE(marks.size(), 21u);
    EXPECT_EQ(marks[0].row, i2c::startRow());
    EXPECT_EQ(marks[1].row, i2c::addressBitRow(i2c::Direction::Write, 7, true));
    EXPECT_EQ(marks[18].row, i2c::ackRow(false));
    EXPECT_EQ(marks[19].row, i2c::stopRow());
    EXPECT_EQ(marks[20].row, i2c::startRow());
    QTest::mouseMove(chart, {static_cast<int>(chart->xOfTime((marks[2].at + marks[2].to) / 2)), 60});
    const QStringList lines = chart->readout();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8("µs")));
    EXPECT_EQ(lines[2], QString::fromUtf8("cím (W) 6. bit (A5) = 0"));
}

TEST(TimingPageTest, BuiltWhenItsTabIsFirstShown) {
    FormFixture f;
    EXPECT_EQ(f.find<QWidget>("lab_i2c_ido_mod"), nullptr); // nothing to pay for at start-up
    f.find<QTabWidget>("lab_i2c_pc")->setCurrentIndex(3);
    auto* mode = f.find<RadioGroup>("lab_i2c_ido_mod");
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->isVisible());
    EXPECT_TRUE(f.find<QWidget>("lab_i2c_ido_hatarok")->isVisible());
    // A widget on an inner tab that is not selected counts as not visible, so the chart can be
    // checked only after the switch.
    f.find<QTabWidget>("lab_i2c_ido_pc")->setCurrentIndex(1);
    EXPECT_TRUE(f.find<QWidget>("lab_i2c_ido_chart")->isVisible());
    EXPECT_TRUE(f.find<QWidget>("lab_i2c_ido_nezetmentes")->isVisible());
}

TEST(TimingPageTest, DefaultsDrawACleanFastModeTransfer) {
    TimingPage f;
    EXPECT_EQ(f.find<RadioGroup>("lab_i2c_ido_mod")->itemIndex(), 1);
    EXPECT_EQ(f.find<SpinField>("lab_i2c_ido_seb")->value(), 400000);
    EXPECT_EQ(f.text("lab_i2c_ido_rpmin"), QString::fromUtf8("966,7 Ω"));
    EXPECT_EQ(f.text("lab_i2c_ido_rpmax"), QString::fromUtf8("1770,3 Ω"));
    EXPECT_EQ(f.text("lab_i2c_ido_tr"), QString::fromUtf8("254,2 ns"));
    EXPECT_TRUE(f.label("lab_i2c_ido_rpitelet").contains(QString::fromUtf8("megfelelő")));
    // Clean, and the real edges slow the synchronising master's clock: said beside the verdict.
    EXPECT_TRUE(f.label("lab_i2c_ido_itelet").startsWith(QString::fromUtf8("Az időzítés megfelel a gyors mód (Fm) előírásainak.\n"
                                                                          "A beállított 400 kHz helyett 348,33 kHz")))
        << f.label("lab_i2c_ido_itelet").toStdString();
    EXPECT_EQ(f.verdictOf("tLOW"), "ok");
    EXPECT_EQ(f.verdictOf("tSU;STA"), QString::fromUtf8("nem mért"));
    EXPECT_EQ(f.markers().size(), 12u);
    auto* chart = f.find<i2c::ui::SignalChart>("lab_i2c_ido_chart");
    EXPECT_TRUE(chart->model().findSeries("lab_i2c_ido_scl")->sloped);
    EXPECT_FALSE(chart->points("lab_i2c_ido_sda").empty());
    // The limits of all five modes side by side.
    auto* limits = f.find<i2c::ui::BitTable>("lab_i2c_ido_hatarok");
    EXPECT_EQ(limits->cellText(0, 4), "Fm+");
    EXPECT_EQ(limits->cellText(3, 0), "tLOW");
    EXPECT_EQ(limits->cellText(3, 3), QString::fromUtf8("≥ 1,3 µs"));
}

TEST(TimingPageTest, TypedSettingsRedrawAndExplainWhatBreaks) {
    TimingPage f;
    // 400 pF on a Fast-mode bus: no resistor fits, and the chosen 1.5 kΩ rises too slowly.
    f.type("lab_i2c_ido_cb", "400");
    EXPECT_TRUE(f.label("lab_i2c_ido_rpitelet").startsWith(QString::fromUtf8("Nincs megfelelő ellenállás")));
    EXPECT_EQ(f.verdictOf("tr"), "HIBA");
    EXPECT_FALSE(f.find<QPushButton>("lab_i2c_ido_rpjavasolt")->isEnabled());
    auto* list = f.find<QListWidget>("lab_i2c_ido_hibak");
    ASSERT_GT(list->count(), 0);
    EXPECT_TRUE(list->item(0)->text().startsWith("tr = ")) << list->item(0)->text().toStdString();
    bool redMarker = false;
    for (const i2c::DimensionMarker& m : f.markers()) {
        redMarker = redMarker || (m.text.rfind("tr ", 0) == 0 && m.colour == 0x0000C0 && m.measured);
    }
    EXPECT_TRUE(redMarker);
    // Choosing a violation in the list marks that place and turns the chart to it.
    list->setCurrentRow(2);
    const auto& chosen = f.form->timingPage().scene().report.violations.at(2).measurement;
    const auto axis = f.find<i2c::ui::SignalChart>("lab_i2c_ido_chart")->model().bottomAxis();
    EXPECT_NEAR((axis.minimum + axis.maximum) / 2, i2c::bus::toUs(chosen.from + chosen.to) / 2, 1e-6);
    // Zoomed to about three bit periods around it.
    EXPECT_NEAR(axis.maximum - axis.minimum, 3 * i2c::bus::toUs(f.form->timingPage().scene().plan.period()), 1e-6);
    bool marked = false;
    for (const i2c::DimensionMarker& m : f.markers()) {
        marked = marked || (m.from == i2c::bus::toUs(chosen.from) && m.to == i2c::bus::toUs(chosen.to));
    }
    EXPECT_TRUE(marked);

    // Back to 200 pF, a resistor too large, then the recommended one.
    f.type("lab_i2c_ido_cb", "200");
    f.type("lab_i2c_ido_rp", "10000");
    EXPECT_TRUE(f.label("lab_i2c_ido_rpitelet").contains(QString::fromUtf8("nagyobb, mint Rp(max)")));
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_ido_rpjavasolt"), Qt::LeftButton);
    EXPECT_EQ(f.find<SpinField>("lab_i2c_ido_rp")->value(), 1500);
    EXPECT_TRUE(f.label("lab_i2c_ido_itelet").startsWith(QString::fromUtf8("Az időzítés megfelel a gyors mód (Fm) előírásainak.")));
}

TEST(TimingPageTest, ModesBringTheirRateAndSinkCurrent) {
    TimingPage f;
    auto* mode = f.find<RadioGroup>("lab_i2c_ido_mod");
    mode->button(2)->click();
    EXPECT_EQ(f.find<SpinField>("lab_i2c_ido_seb")->value(), 1000000);
    EXPECT_EQ(f.find<SpinField>("lab_i2c_ido_iol")->value(), 20);
    mode->button(0)->click();
    EXPECT_EQ(f.find<SpinField>("lab_i2c_ido_seb")->maximum(), 100000);
    // A rate typed above the mode's limit is clamped when the field is left.
    f.type("lab_i2c_ido_seb", "400000");
    EXPECT_EQ(f.find<SpinField>("lab_i2c_ido_seb")->value(), 100000);
    EXPECT_EQ(f.form->timingPage().scene().settings.bitRate, 100000);
    // Hs at 3,4 MHz is specified up to 100 pF: choosing it brings that capacitance.
    mode->button(3)->click();
    EXPECT_EQ(f.find<SpinField>("lab_i2c_ido_cb")->value(), 100);
    // Its drawing begins with the master code, and its title says so.
    EXPECT_TRUE(f.label("lab_i2c_ido_diagramcim").startsWith(QString::fromUtf8("Hs mód: START, mesterkód (09h)")));
    mode->button(1)->click();
    EXPECT_EQ(f.find<SpinField>("lab_i2c_ido_cb")->value(), 200);
    EXPECT_TRUE(f.label("lab_i2c_ido_diagramcim").startsWith(QString::fromUtf8("Egy rövid átvitel")));
    mode->button(4)->click();
    EXPECT_FALSE(f.find<SpinField>("lab_i2c_ido_rp")->isEnabled());
    EXPECT_EQ(f.text("lab_i2c_ido_rpmin"), QString::fromUtf8("—"));
    EXPECT_TRUE(f.label("lab_i2c_ido_rpitelet").contains("push-pull"));
}

TEST(TimingPageTest, ImpossibleValuesGiveAVerdict) {
    TimingPage f;
    f.type("lab_i2c_ido_rp", "0");
    EXPECT_TRUE(f.label("lab_i2c_ido_rpitelet").startsWith(QString::fromUtf8("Rp = 0 Ω")));
    EXPECT_TRUE(f.find<QLabel>("lab_i2c_ido_megjegyzes")->text().contains(QString::fromUtf8("nincs átvitel")));
    EXPECT_EQ(f.label("lab_i2c_ido_itelet"), QString::fromUtf8("Nincs mérhető időzítés: a jelek között nincs START feltétel."));
    f.type("lab_i2c_ido_rp", "1500");
    f.type("lab_i2c_ido_cb", "0");
    EXPECT_TRUE(f.label("lab_i2c_ido_rpitelet").contains("Cb = 0 pF"));
    // Cb is still 0 at this point, so the label must name the missing supply even when the
    // capacitance is impossible as well.
    f.type("lab_i2c_ido_vdd", "0");
    EXPECT_TRUE(f.label("lab_i2c_ido_rpitelet").contains("0 V"));
    // Such values are answered in the page's own labels; nothing may be reported through a
    // message.
    EXPECT_TRUE(f.messages.entries.empty());
}

// A pull-up too strong for the driver is a fault of the lines, said first and in red; a bus
// that never reads low is never "clean". The fast modes' shortest fall follows the supply.
TEST(TimingPageTest, ALowLevelAboveVolIsAFaultOfTheLines) {
    TimingPage f;
    auto* limits = f.find<i2c::ui::BitTable>("lab_i2c_ido_hatarok");
    const auto tfRow = [&] {
        for (int r = 1; r < limits->rowCount(); ++r) {
            if (limits->cellText(r, 0) == "tf") {
                return r;
            }
        }
        return -1;
    };
    EXPECT_EQ(limits->cellText(tfRow(), 3), QString::fromUtf8("12 ns … 300 ns"));
    f.type("lab_i2c_ido_vdd", "5500");
    EXPECT_EQ(limits->cellText(tfRow(), 3), QString::fromUtf8("20 ns … 300 ns"));
    // 100 Ω against the driver's 133 Ω: the line stops at 3,14 V.
    f.type("lab_i2c_ido_rp", "100");
    EXPECT_EQ(f.text("lab_i2c_ido_also"), QString::fromUtf8("3,14 V"));
    EXPECT_EQ(f.text("lab_i2c_ido_tf"), QString::fromUtf8("—"));
    auto* verdict = f.find<QLabel>("lab_i2c_ido_itelet");
    EXPECT_TRUE(verdict->text().contains("VIL")) << verdict->text().toStdString();
    EXPECT_NE(verdict->palette().color(QPalette::WindowText), QColor(0, 112, 0));
    auto* list = f.find<QListWidget>("lab_i2c_ido_hibak");
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->text().startsWith("VOL: a vonal nem éri el a VIL szintet"));
    auto* recommend = f.find<QPushButton>("lab_i2c_ido_rpjavasolt");
    EXPECT_FALSE(recommend->isEnabled());
    EXPECT_TRUE(recommend->toolTip().contains("E12")) << recommend->toolTip().toStdString();

    // 470 Ω at 3,3 V: 0,73 V reads low, with less margin than allowed; choosing a timing
    // violation (1 nF rises too slowly) below the fault still turns the chart to that violation.
    f.type("lab_i2c_ido_vdd", "3300");
    f.type("lab_i2c_ido_cb", "1000");
    f.type("lab_i2c_ido_rp", "470");
    ASSERT_GE(list->count(), 2);
    EXPECT_TRUE(list->item(0)->text().startsWith(QString::fromUtf8("VOL: az alacsony szint 0,73 V"))) << list->item(0)->text().toStdString();
    const auto& report = f.form->timingPage().scene().report;
    ASSERT_FALSE(report.violations.empty());
    list->setCurrentRow(1);
    const auto& chosen = report.violations.at(0).measurement;
    const auto axis = f.find<i2c::ui::SignalChart>("lab_i2c_ido_chart")->model().bottomAxis();
    EXPECT_NEAR((axis.minimum + axis.maximum) / 2, i2c::bus::toUs(chosen.from + chosen.to) / 2, 1e-6);
}

// A slow rise: the waiting master's slower clock is said beside the verdict, with the rate set
// beside the one measured; unticked, the master keeps its times and SCL never reads high.
TEST(TimingPageTest, ClockSynchronisationCanBeSwitchedOff) {
    TimingPage f;
    f.type("lab_i2c_ido_rp", "10000");
    f.type("lab_i2c_ido_cb", "400");
    auto* verdict = f.find<QLabel>("lab_i2c_ido_itelet");
    EXPECT_TRUE(verdict->text().contains(QString::fromUtf8("A beállított 400 kHz helyett 136,46 kHz"))) << verdict->text().toStdString();
    EXPECT_EQ(f.checkTable()->cellText(1, 1), QString::fromUtf8("SCL órajel frekvenciája (beállítva: 400 kHz)"));
    auto* sync = f.find<QCheckBox>("lab_i2c_ido_szinkron");
    ASSERT_TRUE(sync->isChecked());
    QTest::mouseClick(sync, Qt::LeftButton, {}, QPoint(6, sync->height() / 2));
    EXPECT_FALSE(sync->isChecked());
    EXPECT_FALSE(f.form->timingPage().scene().settings.clockSync);
    EXPECT_TRUE(verdict->text().startsWith(QString::fromUtf8("Nincs mérhető időzítés: az SCL nem éri el a VIH"))) << verdict->text().toStdString();
    auto* list = f.find<QListWidget>("lab_i2c_ido_hibak");
    ASSERT_GT(list->count(), 0);
    EXPECT_TRUE(list->item(0)->text().startsWith("VIH: az SCL 19 helyen"));
    EXPECT_EQ(f.verdictOf("fSCL"), QString::fromUtf8("nem mért"));
}

// The sink current follows the standard's rating of the mode and supply until one is typed:
// 2 mA at 2 V or less; a typed one stays. The weak driver falls slower and says why.
TEST(TimingPageTest, TheDriverFollowsTheSupplyUntilTyped) {
    TimingPage f;
    auto* iol = f.find<SpinField>("lab_i2c_ido_iol");
    EXPECT_EQ(iol->value(), 3);
    f.type("lab_i2c_ido_vdd", "1800");
    EXPECT_EQ(iol->value(), 2);
    EXPECT_EQ(f.text("lab_i2c_ido_rpmin"), QString::fromUtf8("720,0 Ω"));
    EXPECT_TRUE(f.label("lab_i2c_ido_rpitelet").contains(QString::fromUtf8("VOL = 0,2 · VDD"))) << f.label("lab_i2c_ido_rpitelet").toStdString();
    f.type("lab_i2c_ido_vdd", "3300");
    EXPECT_EQ(iol->value(), 3);
    f.type("lab_i2c_ido_iol", "4");
    f.type("lab_i2c_ido_vdd", "1800");
    EXPECT_EQ(iol->value(), 4);
    EXPECT_EQ(f.form->timingPage().scene().pullUp.iolMa, 4);
    // A new mode brings its own rating again.
    f.find<RadioGroup>("lab_i2c_ido_mod")->button(2)->click();
    EXPECT_EQ(iol->value(), 2);
    f.type("lab_i2c_ido_vdd", "3300");
    EXPECT_EQ(iol->value(), 20);

    f.find<RadioGroup>("lab_i2c_ido_mod")->button(1)->click();
    f.type("lab_i2c_ido_cb", "400");
    f.type("lab_i2c_ido_rp", "1000");
    const double compliant = *f.form->timingPage().scene().pullUp.tfNs;
    auto* weak = f.find<QCheckBox>("lab_i2c_ido_gyenge");
    ASSERT_FALSE(weak->isChecked());
    QTest::mouseClick(weak, Qt::LeftButton, {}, QPoint(6, weak->height() / 2));
    ASSERT_TRUE(weak->isChecked());
    EXPECT_GT(*f.form->timingPage().scene().pullUp.tfNs, 3 * compliant);
    EXPECT_EQ(f.verdictOf("tf"), "HIBA");
    EXPECT_TRUE(f.label("lab_i2c_ido_rpitelet").contains(QString::fromUtf8("Gyenge meghajtó"))) << f.label("lab_i2c_ido_rpitelet").toStdString();
}

TEST(TimingPageTest, TheInformationPanelDescribesTiming) {
    TimingPage f;
    auto* box = f.find<QComboBox>("lab_i2c_infobox");
    ASSERT_EQ(box->count(), 4);
    box->setCurrentIndex(2);
    // Called directly, so the test does not depend on which combo box signal the handler is
    // connected to.
    f.form->infoPanel().lab_i2c_infoboxChange();
    EXPECT_TRUE(f.messages.entries.empty());
    EXPECT_TRUE(f.find<QTextEdit>("lab_i2c_inf_re")->toPlainText().startsWith(QString::fromUtf8("Az I2C busz időzítése")));
}

TEST(TransactionTimingTab, RealTimingOptionAndItsVerdict) {
    TimingPage f;
    f.find<RadioGroup>("lab_i2c_avsz_m_sebrg")->button(3)->click(); // 400 000 bps
    // Results are read only after a run, so the button is pressed again after each change of the
    // option below.
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_avsz_szim"), Qt::LeftButton);
    auto* verdict = f.find<QLabel>("lab_i2c_avsz_idozites_itelet");
    EXPECT_TRUE(verdict->text().contains("tLOW")) << verdict->text().toStdString();
    auto* table = f.find<i2c::ui::BitTable>("lab_i2c_avsz_idozites_tabla");
    EXPECT_EQ(table->cellText(3, 0), "tLOW");
    // Half of the 2.5 µs period at 400 kHz. An even split falls short of Fast-mode's 1.3 µs
    // minimum low time, hence the failed verdict.
    EXPECT_EQ(table->cellText(3, 2), QString::fromUtf8("1,25 µs"));
    EXPECT_EQ(table->cellText(3, 4), "HIBA");
    auto* breakdown = f.find<QTabWidget>("lab_i2c_avsz_eredmeny_pc");
    EXPECT_EQ(breakdown->tabText(breakdown->count() - 1), QString::fromUtf8("Időzítés"));

    auto* real = f.find<QCheckBox>("lab_i2c_avsz_m_valosido");
    EXPECT_FALSE(real->isChecked());
    real->click();
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_avsz_szim"), Qt::LeftButton);
    EXPECT_EQ(verdict->text(), QString::fromUtf8("Az időzítés megfelel a gyors mód (Fm) előírásainak."));
    auto* chart = f.find<i2c::ui::SignalChart>("lab_i2c_avsz_msv_chart");
    EXPECT_TRUE(chart->model().findSeries("lab_i2c_avsz_msv_sorajel")->sloped);
    // The option slopes the first series only; this one keeps its vertical edges even with real
    // timing on.
    EXPECT_FALSE(chart->model().findSeries("lab_i2c_avsz_msv_smaster")->sloped);
    real->click();
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_avsz_szim"), Qt::LeftButton);
    EXPECT_FALSE(chart->model().findSeries("lab_i2c_avsz_msv_sorajel")->sloped);
    // Checked after the option is off again, so the time axis must return along with the vertical
    // edges. Both ends are exact in binary (1147.5 / 4 = 286.875), which allows a comparison
    // without tolerance.
    EXPECT_EQ(chart->model().bottomAxis(), (i2c::AxisRange{-2.5, 1147.5 / 4}));
}

} // namespace

// In a wider fallback font (DejaVu Sans where no Tahoma is installed) nothing is cut: the limits
// table shows every row, the settings above it stay clear of its title, the six frame tabs stay
// whole, in either language.
TEST(TimingPageTest, AWiderFallbackFontCutsNoRowTabOrCaption) {
    const QFont before = QApplication::font();
    QFont wide(QStringLiteral("DejaVu Sans"));
    wide.setPixelSize(11);
    QApplication::setFont(wide);
    for (const foprogram::Language language : {foprogram::Language::Hungarian, foprogram::Language::English}) {
        TimingPage p;
        p.form->setLanguage(language, false);
        QCoreApplication::processEvents();
        auto* limits = p.find<i2c::ui::BitTable>("lab_i2c_ido_hatarok");
        const int body = limits->QTableWidget::rowCount();
        EXPECT_GE(limits->viewport()->height(), body * limits->verticalHeader()->defaultSectionSize());
        EXPECT_GT(limits->verticalHeader()->defaultSectionSize(), i2c::ui::BitTable::rowHeight)
            << "the font is no wider than the interface's: the test shows nothing";
        const QRect sync = p.find<QCheckBox>("lab_i2c_ido_szinkron")->geometry();
        EXPECT_LT(sync.bottom(), limits->geometry().top() - 16);
        // Every meaning is whole in its column.
        const QFontMetrics metrics(limits->font());
        for (int r = 1; r < limits->rowCount(); ++r) {
            EXPECT_LE(metrics.horizontalAdvance(limits->cellText(r, 1)), limits->columnWidth(1) - 2)
                << limits->cellText(r, 1).toStdString();
        }
        p.find<QTabWidget>("lab_i2c_pc")->setCurrentIndex(1);
        p.find<QTabWidget>("PageControl12")->setCurrentIndex(0);
        QCoreApplication::processEvents();
        auto* frames = p.find<QTabWidget>("PageControl26");
        EXPECT_GT(frames->width(), 600);
        EXPECT_LE(frames->tabBar()->sizeHint().width(), frames->width());
    }
    QApplication::setFont(before);
}

namespace {

// The save dialog offers the drawn voltages as a VCD; saved so, the file reads back as two
// lines recorded as voltages at the page's VDD.
TEST(TimingPageTest, TheSaveOffersTheDrawnVoltages) {
    TimingPage f;
    QTemporaryDir dir;
    const QString path = dir.filePath("idozites.vcd");
    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        offered = dialog->nameFilters();
        const QString voltages = offered.filter("*.vcd").value(1);
        dialog->selectNameFilter(voltages);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_ido_nezetmentes"), Qt::LeftButton);
    EXPECT_EQ(offered.filter("*.vcd").size(), 2) << offered.join(" | ").toStdString();
    const i2c::capture::Recording r = i2c::capture::readVcdFile(path.toStdString(), {});
    ASSERT_TRUE(r.sclAnalog && r.sdaAnalog);
    EXPECT_NEAR(r.sclAnalog->thresholds.vdd, 3.3, 1e-6);
    EXPECT_FALSE(r.capture.scl.edges.empty());
}

} // namespace
