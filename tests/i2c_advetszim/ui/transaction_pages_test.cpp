#include "i2c/ui/bit_table.h"
#include "i2c/ui/display_group.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c_advetszim/ui/transaction_result_pages.h"
#include "i2c_advetszim/ui/transaction_settings_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QScrollBar>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "support/form_fixture.h"
#include "support/qt_printers.h"

namespace {

using i2c::ui::RadioGroup;
using i2c::ui::SpinField;

// Short names for the form's controls, found by object name. click() and set() change a setting,
// run() simulates with the settings as they stand, and text(), shown() and tabs() read the window
// back.
struct Transaction : FormFixture {
    void click(const char* radio, int item) {
        // Clicking the button, rather than setting the group's index, sends the change through the
        // same signals as a user's click.
        find<RadioGroup>(radio)->button(item)->click();
    }
    void set(const char* name, int value) { find<SpinField>(name)->setValue(value); }
    void run() { QTest::mouseClick(find<QPushButton>("lab_i2c_avsz_szim"), Qt::LeftButton); }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }
    // Shown on its page: neither it nor a container up to the page is hidden.
    bool shown(const char* name) {
        // The walk ends at the page and does not test the page itself, because a stack hides the
        // pages that are not current. isVisible() would not do here: it is false for a field on a
        // tab in the background.
        for (QWidget* w = find<QWidget>(name);
             w != nullptr && !qobject_cast<QStackedWidget*>(w->parentWidget()); w = w->parentWidget()) {
            if (w->isHidden()) {
                return false;
            }
        }
        return true;
    }
    // Lists the tab titles in order and adds "-" to a hidden one, so "adat (R)-" is a tab that
    // exists but is not offered. One string comparison then covers titles, order and visibility.
    QStringList tabs() {
        auto* pc = find<QTabWidget>("lab_i2c_avsz_eredmeny_pc");
        QStringList out;
        for (int i = 0; i < pc->count(); ++i) {
            out << pc->tabText(i) + (pc->isTabVisible(i) ? "" : "-");
        }
        return out;
    }
};

TEST(TransactionSettings, DesignedStateAgreesWithTheRules) {
    Transaction f;
    EXPECT_EQ(f.find<RadioGroup>("lab_i2c_avsz_m_adatkulde")->itemIndex(), 2);
    EXPECT_TRUE(f.shown("lab_i2c_avsz_m_advetsorrend"));
    EXPECT_TRUE(f.shown("lab_i2c_avsz_m_d4"));
    EXPECT_FALSE(f.shown("lab_i2c_avsz_m_aktilt"));
    EXPECT_FALSE(f.shown("lab_i2c_avsz_m_cim10"));
    EXPECT_EQ(f.find<SpinField>("lab_i2c_avsz_m_seb")->value(), 100000);
    // The preset list follows the rate field: item 2 stands for the 100 000 in the field. Item 1
    // is 50 000 and item 3, used further down, 400 000.
    EXPECT_EQ(f.find<RadioGroup>("lab_i2c_avsz_m_sebrg")->itemIndex(), 2);
    EXPECT_EQ(f.find<RadioGroup>("lab_i2c_avsz_m_sebrg")->button(1)->text(),
              QString::fromUtf8("50 000 bps  (normál mód)"));
    EXPECT_TRUE(f.find<QCheckBox>("lab_i2c_avsz_m_nackvane")->isChecked());
    // The mini charts hold the placeholders: address 8, bytes 0.
    EXPECT_EQ(f.find<i2c::ui::SignalChart>("lab_i2c_avsz_s_cimc")->points("lab_i2c_avsz_s_cims").size(), 8u);
    EXPECT_EQ(f.find<i2c::ui::SignalChart>("lab_i2c_avsz_m_d3c")->points("lab_i2c_avsz_m_d3s").size(), 9u);
}

TEST(TransactionSettings, ModeRule) {
    Transaction f;
    // With the Master only reading, its own data bytes give way to a notice and its NACK field
    // appears. On the Slave's side it is the other way round: the data bytes show and the NACK
    // field goes. The order group needs both directions, so it is hidden.
    f.click("lab_i2c_avsz_m_adatkulde", 1); // vétel
    EXPECT_FALSE(f.shown("lab_i2c_avsz_m_d1"));
    EXPECT_TRUE(f.shown("lab_i2c_avsz_m_aktilt"));
    EXPECT_EQ(f.find<QLabel>("lab_i2c_avsz_m_aktilt")->text(), QString::fromUtf8("Adatküldés tiltott!"));
    EXPECT_TRUE(f.shown("lab_i2c_avsz_m_nackah"));
    EXPECT_TRUE(f.shown("lab_i2c_avsz_s_d1"));
    EXPECT_TRUE(f.shown("lab_i2c_avsz_s_avtilt"));
    EXPECT_FALSE(f.shown("lab_i2c_avsz_s_nackah"));
    EXPECT_FALSE(f.shown("lab_i2c_avsz_m_advetsorrend"));
    f.click("lab_i2c_avsz_m_adatkulde", 0); // adás mirrors it
    EXPECT_TRUE(f.shown("lab_i2c_avsz_m_d1"));
    EXPECT_TRUE(f.shown("lab_i2c_avsz_m_avtilt"));
    EXPECT_FALSE(f.shown("lab_i2c_avsz_m_nackah"));
    EXPECT_TRUE(f.shown("lab_i2c_avsz_s_aktilt"));
    EXPECT_TRUE(f.shown("lab_i2c_avsz_s_nackah"));
    EXPECT_FALSE(f.shown("lab_i2c_avsz_s_d1"));
}

TEST(TransactionSettings, AddressTypeRuleAndOrderGroup) {
    Transaction f;
    // A value other than the default 8, so that the check after switching back can tell a reset
    // from a field that was left alone.
    f.set("lab_i2c_avsz_m_cim7", 100);
    f.click("lab_i2c_avsz_m_cimtip", 1);
    // The mode still has both directions here; the ten-bit address type alone is enough to hide
    // the order group.
    EXPECT_FALSE(f.shown("lab_i2c_avsz_m_advetsorrend"));
    EXPECT_TRUE(f.shown("lab_i2c_avsz_m_cim10"));
    EXPECT_EQ(f.find<i2c::ui::SignalChart>("lab_i2c_avsz_m_cimc")->model().bottomAxis().maximum, 10);
    EXPECT_EQ(f.text("lab_i2c_avsz_m_cim10h"), "000h");
    f.click("lab_i2c_avsz_m_cimtip", 0);
    EXPECT_TRUE(f.shown("lab_i2c_avsz_m_advetsorrend"));
    // Going back to seven bits does not restore the 100 but puts 8 in the field, and the hex and
    // binary texts follow: 8 is 08h and 000 1000.
    EXPECT_EQ(f.find<SpinField>("lab_i2c_avsz_m_cim7")->value(), 8);
    EXPECT_EQ(f.text("lab_i2c_avsz_m_cim7h"), "08h");
    EXPECT_EQ(f.text("lab_i2c_avsz_m_cim7b"), "000 1000");
}

TEST(TransactionSettings, ByteRowsNackBoxesAndRate) {
    Transaction f;
    f.set("lab_i2c_avsz_m_adathossz", 2);
    EXPECT_TRUE(f.shown("lab_i2c_avsz_m_d2"));
    EXPECT_FALSE(f.shown("lab_i2c_avsz_m_d3"));
    f.click("lab_i2c_avsz_m_adatkulde", 1);
    f.click("lab_i2c_avsz_m_adatkulde", 0);
    EXPECT_TRUE(f.shown("lab_i2c_avsz_m_d4")); // whole groups, until the length changes again

    auto* slaveNack = f.find<QCheckBox>("lab_i2c_avsz_s_nackvane");
    slaveNack->click();
    EXPECT_FALSE(slaveNack->isChecked());
    EXPECT_FALSE(f.shown("lab_i2c_avsz_s_nackah"));
    EXPECT_TRUE(f.shown("lab_i2c_avsz_s_nackinfl"));
    f.click("lab_i2c_avsz_m_adatkulde", 2);
    EXPECT_TRUE(f.shown("lab_i2c_avsz_s_nackah"));
    EXPECT_FALSE(slaveNack->isChecked());

    auto* masterNack = f.find<QCheckBox>("lab_i2c_avsz_m_nackvane");
    masterNack->click();
    EXPECT_TRUE(masterNack->isChecked());
    // The Master's NACK is a fact, not a choice: shown ticked and not offered, saying why; the
    // Slave's is a choice.
    EXPECT_FALSE(masterNack->isEnabled());
    EXPECT_TRUE(masterNack->toolTip().contains("NACK")) << masterNack->toolTip().toStdString();
    EXPECT_TRUE(slaveNack->isEnabled());

    auto* rate = f.find<SpinField>("lab_i2c_avsz_m_seb");
    auto* list = f.find<RadioGroup>("lab_i2c_avsz_m_sebrg");
    rate->setFocus();
    rate->selectAll();
    QTest::keyClicks(rate, "123456");
    EXPECT_EQ(list->itemIndex(), -1);
    list->button(3)->click();
    EXPECT_EQ(rate->value(), 400000);
    EXPECT_EQ(list->itemIndex(), 3);
    rate->lineEdit()->setText("0"); // never divides by zero, never crashes
    f.run();
    EXPECT_NE(f.shown("lab_i2c_avsz_ok"), f.shown("lab_i2c_avsz_hiba"));
    // A rate field holding 0 is taken as 10 000 bit/s (T = 50 µs); two bytes are written.
    EXPECT_DOUBLE_EQ(f.find<i2c::ui::SignalChart>("lab_i2c_avsz_chart")->model().bottomAxis().maximum,
                     187.5 * 50);
}

TEST(TransactionRun, DefaultRunReadBackFromTheWindow) {
    Transaction f;
    f.run();
    // The memo is split into lines because its first line carries the verdict on the address.
    const QStringList memo = f.find<QPlainTextEdit>("lab_i2c_avsz_eredmeny")->toPlainText().split('\n');
    EXPECT_EQ(memo.first(), QString::fromUtf8("Cím (W) nyugtázás megfelelő, Slave egység válaszolt."));
    EXPECT_EQ(memo.size(), 8);
    for (const char* name : {"lab_i2c_avsz_eredmeny_mk", "lab_i2c_avsz_eredmeny_msvalos",
                             "lab_i2c_avsz_eredmeny_smvalos"}) {
        EXPECT_EQ(f.find<SpinField>(name)->value(), 4) << name;
    }
    auto* table = f.find<i2c::ui::BitTable>("lab_i2c_avsz_tabla");
    // One heading and 93 bus elements: start, 9 for the address byte with its acknowledge, 4 x 9
    // for the written bytes, repeated start, 9 and 4 x 9 again for the reading half, and stop.
    EXPECT_EQ(table->rowCount(), 94);
    EXPECT_EQ(table->cellText(0, 1), QString::fromUtf8("Küldő"));
    // Sender, type and value are joined so that one comparison covers the row. Row 10 closes the
    // address byte: start is row 1, the eight bits are rows 2 to 9.
    EXPECT_EQ(table->cellText(10, 1) + table->cellText(10, 2) + table->cellText(10, 3),
              QString::fromUtf8("   Snyugtázó bit0/ACK"));
    EXPECT_EQ(table->cellText(93, 0), "93.");
    EXPECT_TRUE(f.shown("lab_i2c_avsz_ok"));
    EXPECT_FALSE(f.shown("lab_i2c_avsz_hiba"));
    EXPECT_EQ(f.tabs().join("|"), QString::fromUtf8("start feltétel|cím (W)|adat (W)|ismételt start|cím (R)|adat (R)|stop feltétel|Időzítés"));
    auto* chart = f.find<i2c::ui::SignalChart>("lab_i2c_avsz_msv_chart");
    // The axis begins 10 µs before time 0, one bit period at this rate, and both charts get the
    // same range.
    EXPECT_EQ(chart->model().bottomAxis(), (i2c::AxisRange{-10, 1147.5}));
    EXPECT_EQ(f.find<i2c::ui::SignalChart>("lab_i2c_avsz_chart")->model().bottomAxis(), (i2c::AxisRange{-10, 1147.5}));
    // The fourth and last written byte is refused in the default settings, and the run still
    // counts as good.
    EXPECT_EQ(f.text("lab_i2c_avsz_eredmeny_adatw_d4ny"), "1/NACK");
}

TEST(TransactionRun, FailuresDifferencesAndTabs) {
    Transaction f;
    // The Master reads 4 while the Slave has 2, and the Slave cuts the write at 2.
    f.set("lab_i2c_avsz_s_adathossz", 2);
    f.set("lab_i2c_avsz_s_nackah", 2);
    f.run();
    auto* mksv = f.find<SpinField>("lab_i2c_avsz_eredmeny_mksv");
    auto* skmv = f.find<SpinField>("lab_i2c_avsz_eredmeny_skmv");
    // Both directions are two bytes short of the four asked for. The differences are signed, one
    // -2 and the other 2, and either sign turns its field red.
    EXPECT_EQ(mksv->value(), -2);
    EXPECT_EQ(skmv->value(), 2);
    EXPECT_EQ(mksv->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(skmv->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_TRUE(f.shown("lab_i2c_avsz_hiba"));
    EXPECT_FALSE(f.shown("lab_i2c_avsz_ok"));
    // The Slave has no third and fourth byte to send. Nobody pulls the open-drain data line low,
    // so the Master reads ones: 1111 1111, or FFh.
    EXPECT_EQ(f.text("lab_i2c_avsz_eredmeny_adatr_d3h"), "FFh");
    EXPECT_EQ(f.text("lab_i2c_avsz_eredmeny_adatr_d4b"), "1111 1111");
    EXPECT_FALSE(f.shown("lab_i2c_avsz_eredmeny_adatw_d3")); // write length 2

    // The next run follows its own settings: unacknowledged address in "adás".
    f.set("lab_i2c_avsz_s_adathossz", 4);
    f.set("lab_i2c_avsz_s_nackah", 4);
    f.set("lab_i2c_avsz_s_cim7", 9);
    f.click("lab_i2c_avsz_m_adatkulde", 0);
    f.run();
    EXPECT_EQ(mksv->value(), 0);
    // The red of the previous run has to be taken back, not just the number.
    EXPECT_EQ(mksv->palette().color(QPalette::Base), QColor(0xF4, 0xF9, 0xFF));
    // The Master gives up after the refused address: heading, start, 9 rows for the address byte
    // and stop make 12.
    EXPECT_EQ(f.find<i2c::ui::BitTable>("lab_i2c_avsz_tabla")->rowCount(), 12);
    EXPECT_EQ(f.text("lab_i2c_avsz_eredmeny_cimw_nyugta"), "1/NACK");
    EXPECT_EQ(f.tabs().join("|"), QString::fromUtf8("start feltétel|cím (W)|adat (W)-|ismételt start-|cím (R)-|adat (R)-|stop feltétel|Időzítés"));
}

TEST(TransactionRun, ReadFirstOrderAndBackAndTenBit) {
    Transaction f;
    // Reading first swaps the two halves: the tabs are reordered and the memo opens with the read
    // address.
    f.click("lab_i2c_avsz_m_advetsorrend", 1);
    f.run();
    EXPECT_EQ(f.tabs().join("|"), QString::fromUtf8("start feltétel|cím (R)|adat (R)|ismételt start|cím (W)|adat (W)|stop feltétel|Időzítés"));
    EXPECT_TRUE(f.find<QPlainTextEdit>("lab_i2c_avsz_eredmeny")->toPlainText().startsWith(
        QString::fromUtf8("Cím (R) nyugtázás megfelelő")));
    f.click("lab_i2c_avsz_m_advetsorrend", 0);
    f.run();
    EXPECT_EQ(f.tabs().join("|"), QString::fromUtf8("start feltétel|cím (W)|adat (W)|ismételt start|cím (R)|adat (R)|stop feltétel|Időzítés"));

    // Both sides need the ten-bit type for the addresses to match. The type is chosen before the
    // address, since a change of type can reset an address field.
    f.click("lab_i2c_avsz_m_cimtip", 1);
    f.click("lab_i2c_avsz_s_cimtip", 1);
    f.set("lab_i2c_avsz_m_cim10", 677);
    f.set("lab_i2c_avsz_s_cim10", 677);
    f.run();
    // Nine rows more than the 94 of the seven-bit run: the write address takes a second byte with
    // its acknowledge, while after the repeated start the first byte alone is sent again.
    EXPECT_EQ(f.find<i2c::ui::BitTable>("lab_i2c_avsz_tabla")->rowCount(), 103);
    EXPECT_EQ(f.find<RadioGroup>("lab_i2c_avsz_eredmeny_cimwtip")->itemIndex(), 1);
    EXPECT_TRUE(f.shown("lab_i2c_avsz_eredmeny_cimw10"));
    // 677 is 2 x 256 + 165, and 165 is A5h.
    EXPECT_EQ(f.text("lab_i2c_avsz_eredmeny_cimw10h"), "2A5h");
    // A click on the result radio is undone at once.
    f.find<RadioGroup>("lab_i2c_avsz_eredmeny_cimwtip")->button(0)->click();
    EXPECT_EQ(f.find<RadioGroup>("lab_i2c_avsz_eredmeny_cimwtip")->itemIndex(), 1);
    EXPECT_TRUE(f.shown("lab_i2c_avsz_eredmeny_cimw10"));
    // These boxes report what happened on the bus, so a click must not change them either.
    for (const char* box : {"lab_i2c_avsz_startfelt", "lab_i2c_avsz_ismstartfelt", "lab_i2c_avsz_stopfelt"}) {
        f.find<QCheckBox>(box)->click();
        EXPECT_TRUE(f.find<QCheckBox>(box)->isChecked()) << box;
    }
}

TEST(TransactionRun, StretchAfterPanningKeepsTheLeftEnd) {
    Transaction f;
    f.run();
    auto* chart = f.find<i2c::ui::SignalChart>("lab_i2c_avsz_chart");
    chart->setBottomRange(300, 1500);
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_avsz_tengelynov"), Qt::LeftButton);
    // The button halves the span and holds the left end: 300 to 1500 is 1200 wide, so 600 remain
    // and the axis ends at 900.
    EXPECT_EQ(chart->model().bottomAxis(), (i2c::AxisRange{300, 900}));
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_avsz_msv_tengelycsok"), Qt::LeftButton);
    // This chart was not panned with the other one. Its span of 1157.5 doubles to 2315, and from
    // -10 that reaches 2305.
    EXPECT_EQ(f.find<i2c::ui::SignalChart>("lab_i2c_avsz_msv_chart")->model().bottomAxis(),
              (i2c::AxisRange{-10, 2305}));
    // Copying the transaction chart puts a 739 x 496 bitmap on the clipboard.
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_avsz_nezetmasol"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(739, 496));
    EXPECT_NE(f.find<QPushButton>("lab_i2c_avsz_msv_nezetmentes"), nullptr);
}

TEST(TransactionRun, ANewRunIsReadFromItsStart) {
    Transaction f;
    f.run();
    auto* table = f.find<i2c::ui::BitTable>("lab_i2c_avsz_tabla");
    auto* memo = f.find<QPlainTextEdit>("lab_i2c_avsz_eredmeny");
    auto* tabs = f.find<QTabWidget>("lab_i2c_avsz_eredmeny_pc");
    // Scroll bars get a real range and cells are painted only once the form is laid out, so this
    // test shows the window, which the others do without.
    f.form->show();
    // The memo shows its first line, the verdict.
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
    EXPECT_EQ(memo->textCursor().position(), 0);
    // The cells keep their colour under the table's style sheet.
    table->show();
    const QImage cells = table->viewport()->grab().toImage();
    // Three pixels in from the bottom right corner the sample falls on a cell's background instead
    // of the edge of the viewport.
    EXPECT_EQ(cells.pixelColor(cells.width() - 3, cells.height() - 3), QColor(0xF4, 0xF9, 0xFF));
    // The table is scrolled down and a tab of the reading half is on view; the next run (a write
    // only) scrolls back to row 1 and, having hid that tab, shows the start condition.
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    // If all rows fitted, the bar would stand at 0 anyway and the check after the next run would
    // prove nothing.
    ASSERT_GT(table->verticalScrollBar()->value(), 0);
    // Indexes count hidden tabs as well, so 5 is the read data and 2 the written data whatever the
    // last run has hidden.
    tabs->setCurrentIndex(5); // adat (R)
    f.click("lab_i2c_avsz_m_adatkulde", 0);
    f.run();
    EXPECT_EQ(table->verticalScrollBar()->value(), 0);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QString::fromUtf8("start feltétel"));
    // A tab that stays visible stays on view.
    tabs->setCurrentIndex(2); // adat (W)
    f.run();
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QString::fromUtf8("adat (W)"));
}

} // namespace

namespace {

// A 24C02 as the Slave: the Master writes two bytes at 10h, then reads them back; the memo
// speaks in the part's words and its memory is shown, kept from run to run.
TEST(TransactionRun, ADescribedPartIsTheSlave) {
    Transaction f;
    auto* part = f.find<QComboBox>("lab_i2c_avsz_s_eszkoz");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->currentIndex(), 0); // the generic Slave stays the default
    part->setCurrentIndex(part->findText("24C02"));
    emit part->activated(part->currentIndex());
    f.set("lab_i2c_avsz_m_cim7", 0x50);
    f.click("lab_i2c_avsz_m_adatkulde", 0); // adás
    f.set("lab_i2c_avsz_m_adathossz", 3);
    f.set("lab_i2c_avsz_m_d1", 0x10);
    f.set("lab_i2c_avsz_m_d2", 0xAB);
    f.set("lab_i2c_avsz_m_d3", 0xCD);
    f.run();
    QString memo = f.find<QPlainTextEdit>("lab_i2c_avsz_eredmeny")->toPlainText();
    EXPECT_TRUE(memo.contains(QString::fromUtf8("24C02: Lapírás (cím 10h, 2 bájt): AB CD"))) << memo.toStdString();
    auto* memory = f.find<QTextEdit>("lab_i2c_avsz_s_eszkozmemoria");
    EXPECT_TRUE(memory->toPlainText().contains(QString::fromUtf8("0010h: AB CD ··"))) << memory->toPlainText().toStdString();
    // Then the word address alone and a read of two: the bytes written come back.
    f.click("lab_i2c_avsz_m_adatkulde", 2); // adás és vétel
    f.set("lab_i2c_avsz_m_adathossz", 1);
    f.set("lab_i2c_avsz_m_nackah", 2);
    f.run();
    memo = f.find<QPlainTextEdit>("lab_i2c_avsz_eredmeny")->toPlainText();
    EXPECT_TRUE(memo.contains(QString::fromUtf8("Sorozatos véletlen olvasás (cím 10h, 2 bájt): AB CD"))) << memo.toStdString();
    EXPECT_EQ(f.find<SpinField>("lab_i2c_avsz_eredmeny_adatr_d1")->value(), 0xAB);
    // Another part, or the generic Slave again, starts afresh.
    part->setCurrentIndex(0);
    emit part->activated(0);
    EXPECT_TRUE(memory->toPlainText().isEmpty());
}

} // namespace
