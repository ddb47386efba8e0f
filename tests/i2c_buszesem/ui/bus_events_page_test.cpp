#include "i2c/ui/bit_table.h"
#include "i2c/ui/display_group.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c_buszesem/ui/bus_events_page.h"
#include "foprogram/info_panel.h"
#include "foprogram/tform1.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "support/form_fixture.h"
#include "support/qt_printers.h"

namespace {

using i2c::ui::SpinField;

struct BusPage : FormFixture {
    // The outer tab must be selected first: the page's widgets do not exist until it is shown.
    // Making the form the active window matters because Qt gives keyboard focus only inside an
    // active window, and type() relies on focus.
    BusPage() {
        find<QTabWidget>("lab_i2c_pc")->setCurrentIndex(4);
        find<QTabWidget>("lab_i2c_busz_pc")->setCurrentIndex(0);
        QApplication::setActiveWindow(form.get());
    }
    void choose(int row) { find<QListWidget>("lab_i2c_busz_lista")->setCurrentRow(row); }
    // Selecting everything first makes the typed text replace the old value instead of being
    // inserted into it. Focus then moves to the list, so the edit ends as it does when a user
    // leaves the field, before the next choose() or simulate().
    void type(const char* name, const QString& text) {
        auto* field = find<SpinField>(name);
        field->setFocus();
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), text);
        find<QListWidget>("lab_i2c_busz_lista")->setFocus();
    }
    void simulate() { QTest::mouseClick(find<QPushButton>("lab_i2c_busz_szim"), Qt::LeftButton); }
    QString memo() { return find<QPlainTextEdit>("lab_i2c_busz_memo")->toPlainText(); }
    i2c::ui::BitTable* table() { return find<i2c::ui::BitTable>("lab_i2c_busz_tabla"); }
    i2c::ui::SignalChart* chart() { return find<i2c::ui::SignalChart>("lab_i2c_busz_chart"); }
    // isVisible() is true only when every ancestor is visible too, so a widget on a tab that is
    // not in front counts as not shown. The widget must already exist, since find gives null for
    // an unknown name.
    bool shown(const char* name) { return find<QWidget>(name)->isVisible(); }
};

TEST(BusEventsPageTest, BuiltWhenItsTabIsFirstShownWithTheFirstScenarioRun) {
    FormFixture f;
    EXPECT_EQ(f.find<QWidget>("lab_i2c_busz_lista"), nullptr);
    BusPage p;
    ASSERT_NE(p.find<QWidget>("lab_i2c_busz_lista"), nullptr);
    EXPECT_TRUE(p.shown("lab_i2c_busz_lista"));
    EXPECT_EQ(p.find<QListWidget>("lab_i2c_busz_lista")->count(), 8);
    EXPECT_TRUE(p.memo().startsWith(QString::fromUtf8("Órajel-nyújtás")));
    EXPECT_EQ(p.table()->cellText(1, 3), QString::fromUtf8("start feltétel"));
    EXPECT_EQ(p.table()->cellText(1, 2), "M1");
    p.find<QTabWidget>("lab_i2c_busz_pc")->setCurrentIndex(1);
    EXPECT_TRUE(p.shown("lab_i2c_busz_chart"));
    EXPECT_TRUE(p.shown("lab_i2c_busz_nezetmentes"));
    EXPECT_EQ(p.find<QLabel>("lab_i2c_busz_sav0")->text(), "M1 SDA");
    EXPECT_EQ(p.find<QLabel>("lab_i2c_busz_sav5")->text(), "SCL");
    EXPECT_TRUE(p.find<QLabel>("lab_i2c_busz_sav6")->text().isEmpty());
}

TEST(BusEventsPageTest, EachScenarioShowsOnlyItsSettings) {
    BusPage p;
    struct Case {
        int row;
        std::vector<const char*> shown, hidden;
    };
    const std::vector<Case> cases = {
        {0, {"lab_i2c_busz_nyujtas", "lab_i2c_busz_adat1"}, {"lab_i2c_busz_seb2", "lab_i2c_busz_ragadt"}},
        {1, {"lab_i2c_busz_seb2", "lab_i2c_busz_cim2", "lab_i2c_busz_m2_adat1"}, {"lab_i2c_busz_nyujtas"}},
        // The general call and the bus clear do not depend on any address: none is offered.
        {2, {"lab_i2c_busz_masodik"}, {"lab_i2c_busz_adat1", "lab_i2c_busz_seb2", "lab_i2c_busz_cim", "lab_i2c_busz_cim2"}},
        {4, {"lab_i2c_busz_mesterkod", "lab_i2c_busz_hsseb", "lab_i2c_busz_cim"}, {"lab_i2c_busz_masodik"}},
        {5, {"lab_i2c_busz_ragadt"}, {"lab_i2c_busz_adat1", "lab_i2c_busz_hsseb", "lab_i2c_busz_cim"}},
        // The part answers at its own address: only the bytes and the word address are set.
        {7, {"lab_i2c_busz_szocim", "lab_i2c_busz_adat1"}, {"lab_i2c_busz_cim", "lab_i2c_busz_ragadt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        p.choose(c.row);
        for (const char* name : c.shown) {
            EXPECT_TRUE(p.shown(name)) << name;
        }
        for (const char* name : c.hidden) {
            EXPECT_FALSE(p.shown(name)) << name;
        }
    }
}

// The EEPROM event: the simulated 24C02 takes the page write, refuses the polls of its write
// cycle and is read back; the memo tells it in the part's words.
TEST(BusEventsPageTest, EepromEventPollsThroughTheWriteCycleAndReadsBack) {
    BusPage p;
    p.choose(7);
    p.type("lab_i2c_busz_szocim", "6");
    p.simulate();
    EXPECT_TRUE(p.messages.entries.empty());
    const QString memo = p.memo();
    EXPECT_TRUE(memo.contains(QString::fromUtf8("S1 szerint: Lapírás, 06h szócímtől 2 bájt: 12h 34h"))) << memo.toStdString();
    EXPECT_TRUE(memo.contains(QString::fromUtf8("S1 szerint: Sorozatos véletlen olvasás, 06h szócímtől 2 bájt: 12h 34h")));
    EXPECT_TRUE(memo.contains(QString::fromUtf8("alkalommal kérdezi hiába")));
    // The table: a poll the part refuses, its address NACKed by nobody but the bus's pull-up.
    bool refused = false;
    for (int row = 1; row < p.table()->rowCount(); ++row) {
        refused = refused || p.table()->cellText(row, 4) == "1/NACK";
    }
    EXPECT_TRUE(refused);
}

TEST(BusEventsPageTest, TypedArbitrationRunsWithItsWinnerAndLaneCaptions) {
    BusPage p;
    p.choose(1);
    p.type("lab_i2c_busz_cim", "80");  // 50h = 101 0000
    p.type("lab_i2c_busz_cim2", "72"); // 48h = 100 1000: wins at the third bit
    p.simulate();
    EXPECT_TRUE(p.messages.entries.empty());
    // The memo names the deciding bit as the table does: its row, its caption, its time; the
    // row stands out, and the chart marks the bit over both masters and the bus.
    EXPECT_TRUE(p.memo().contains(QString::fromUtf8("M1 a táblázat 4. sorában („cím (W) 5. bit (A4)”,"))) << p.memo().toStdString();
    EXPECT_TRUE(p.memo().contains(QString::fromUtf8("M2 nyert")));
    EXPECT_EQ(p.table()->cellText(2, 2), "M1, M2");
    EXPECT_EQ(p.table()->cellText(4, 2), "M2");
    EXPECT_EQ(p.table()->cellText(4, 3), QString::fromUtf8("cím (W) 5. bit (A4)"));
    EXPECT_TRUE(p.table()->item(3, 3)->font().bold());
    EXPECT_FALSE(p.table()->item(2, 3)->font().bold());
    EXPECT_EQ(p.chart()->model().markers().size(), 3u);
    EXPECT_EQ(p.find<QLabel>("lab_i2c_busz_sav6")->text(), "S2 SDA");
    EXPECT_FALSE(p.chart()->points("lab_i2c_busz_m2_sda").empty());
    EXPECT_FALSE(p.chart()->points("lab_i2c_busz_s2_scl").empty());
    // The bus lines read back from the chart equal the run's.
    const auto& run = p.form->busEventsPage().run();
    EXPECT_EQ(run.arbitration->winner, 1U);
    EXPECT_EQ(p.chart()->model().bottomAxis().maximum, i2c::bus::toUs(run.lines.end));
}

// A refused run leaves no old results beside the settings that were refused: the memo says why,
// the chart and the table are empty.
TEST(BusEventsPageTest, AContradictionIsReportedAndTheOldRunCleared) {
    BusPage p;
    // One data byte with a hold after the third cannot be met, so the run is refused. Both values
    // pass as field input; only simulate() compares them.
    p.type("lab_i2c_busz_hossz", "1");
    p.type("lab_i2c_busz_nyujtas_utan", "3");
    p.simulate();
    ASSERT_EQ(p.messages.entries.size(), 1U);
    EXPECT_EQ(p.messages.entries[0].kind, i2c::ui::MessageKind::Error);
    EXPECT_TRUE(p.messages.entries[0].text.contains(QString::fromUtf8("csak 1 adatbájt")));
    EXPECT_TRUE(p.memo().contains(QString::fromUtf8("csak 1 adatbájt")));
    // An emptied table still reports one row, not none.
    EXPECT_EQ(p.table()->rowCount(), 1);
    EXPECT_TRUE(p.form->busEventsPage().chart()->points("lab_i2c_busz_scl").empty());
    // The fourth byte field follows the count.
    EXPECT_FALSE(p.find<SpinField>("lab_i2c_busz_adat2")->isEnabled());
}

// Choosing another scenario clears the last one's results, and every scenario keeps its own
// rate: Hs entry's 400 kbit/s does not follow into the next.
TEST(BusEventsPageTest, AnotherScenarioClearsTheOldResultsAndKeepsItsOwnRate) {
    BusPage p;
    // The first scenario has already run, so there is a trace to lose; without this check the
    // empty one below would prove nothing.
    EXPECT_FALSE(p.form->busEventsPage().chart()->points("lab_i2c_busz_scl").empty());
    auto* rate = p.find<SpinField>("lab_i2c_busz_seb");
    EXPECT_EQ(rate->value(), 100000);
    p.choose(4); // Hs entry
    EXPECT_EQ(rate->value(), 400000);
    EXPECT_TRUE(p.form->busEventsPage().chart()->points("lab_i2c_busz_scl").empty());
    EXPECT_EQ(p.table()->rowCount(), 1);
    EXPECT_TRUE(p.memo().contains(QString::fromUtf8("Szimuláció")));
    p.choose(0);
    EXPECT_EQ(rate->value(), 100000);
    // A rate other than the default tells remembering from resetting: bus clear still shows
    // 100000, and going back to row 0 brings 250000.
    p.type("lab_i2c_busz_seb", "250000");
    p.choose(5);
    EXPECT_EQ(rate->value(), 100000);
    p.choose(0);
    EXPECT_EQ(rate->value(), 250000);
    p.simulate();
    EXPECT_FALSE(p.form->busEventsPage().chart()->points("lab_i2c_busz_scl").empty());
}

TEST(BusEventsPageTest, BusClearAndTheInformationPanel) {
    BusPage p;
    p.choose(5);
    p.type("lab_i2c_busz_ragadt", "4");
    p.simulate();
    EXPECT_TRUE(p.memo().contains(QString::fromUtf8("A 4. impulzus után az SDA magas")));
    EXPECT_EQ(p.table()->cellText(1, 3), "SCL impulzus");
    // Four stuck bits give four pulse rows, 1 to 4, with S1 holding SDA, and the STOP follows in
    // row 5.
    EXPECT_EQ(p.table()->cellText(1, 2), "S1");
    EXPECT_EQ(p.table()->cellText(4, 2), "S1");
    EXPECT_EQ(p.table()->cellText(5, 3), QString::fromUtf8("stop feltétel"));
    auto* box = p.find<QComboBox>("lab_i2c_infobox");
    box->setCurrentIndex(3);
    // The handler is called directly, so the text check does not depend on which combo box signal
    // it is connected to.
    p.form->infoPanel().lab_i2c_infoboxChange();
    EXPECT_TRUE(p.messages.entries.empty());
    EXPECT_TRUE(p.find<QTextEdit>("lab_i2c_inf_re")->toPlainText().startsWith(QString::fromUtf8("A megosztott I2C busz")));
}

} // namespace
