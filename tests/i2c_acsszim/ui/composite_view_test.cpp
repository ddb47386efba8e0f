/*
 * Drives the composite frame page with mouse clicks and field values, then checks what its result
 * widgets show. Composite builds on the form fixture and gives the tests short steps: choose a
 * frame type, set a field, run, then read back a text, the visible tabs or whether a widget is
 * shown. Choosing a type changes the input side at once, while the table, the main chart and the
 * result tabs are read after a run, so the tests set their inputs first and call run() before
 * checking results. Each test builds its own Composite, so no settings carry over from one to the
 * next.
 */
#include "i2c/ui/bit_table.h"
#include "i2c/ui/colour_swatch.h"
#include "i2c/ui/display_group.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c_acsszim/ui/composite_result_page.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "support/form_fixture.h"
#include "support/qt_printers.h"

namespace {

using i2c::ui::BitTable;
using i2c::ui::RadioGroup;
using i2c::ui::SignalChart;
using i2c::ui::SpinField;

struct Composite : FormFixture {
    // Clicks the button instead of setting the index, so the page reacts as it does to a user. The
    // argument is the button's position: 0 and 2 give 7-bit frames in these tests, 4 and 5 give
    // 10-bit ones.
    void choose(int type) {
        QTest::mouseClick(find<RadioGroup>("lab_i2c_acssz_csom_tip")->button(type), Qt::LeftButton);
    }
    void set(const char* name, int value) { find<SpinField>(name)->setValue(value); }
    void run() { QTest::mouseClick(find<QPushButton>("lab_i2c_acssz_szim"), Qt::LeftButton); }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }
    QStringList visibleTabs() {
        auto* tabs = find<QTabWidget>("PageControl34");
        QStringList out;
        // count() includes hidden tabs, which keep their index, so each one has to be asked for
        // its visibility.
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->isTabVisible(i)) {
                out << tabs->tabText(i);
            }
        }
        return out;
    }
    // Shown on its page: neither it nor a container up to the page is hidden.
    bool shown(const char* name) {
        // isVisible() would also be false for a widget on a page that is not the current one.
        // Testing isHidden() on the way up, and stopping at the widget whose parent is the stack,
        // leaves the choice of page out of the answer.
        for (QWidget* w = find<QWidget>(name);
             w != nullptr && !qobject_cast<QStackedWidget*>(w->parentWidget()); w = w->parentWidget()) {
            if (w->isHidden()) {
                return false;
            }
        }
        return true;
    }
};

TEST(CompositeView, StartState) {
    Composite f;
    EXPECT_EQ(f.find<RadioGroup>("lab_i2c_acssz_csom_tip")->itemIndex(), 2);
    auto* chart = f.find<SignalChart>("lab_i2c_acsszim");
    EXPECT_EQ(chart->model().bottomAxis(), (i2c::AxisRange{0, 120}));
    EXPECT_EQ(chart->size(), QSize(739, 326));
    EXPECT_TRUE(chart->model().panningAllowed());
    auto* table = f.find<BitTable>("lab_i2c_acssz_tabla");
    EXPECT_EQ(table->rowCount(), 150);
    EXPECT_EQ(table->cellText(0, 0) + "|" + table->cellText(0, 1) + "|" + table->cellText(0, 2),
              QString::fromUtf8("Nr.|Típus|Ért."));
    EXPECT_EQ(f.visibleTabs().size(), 7);
    // The address pattern shows 8 at start: a single high bit in the fourth of seven cells.
    std::vector<double> levels;
    // Seven bits take eight points: point 0 opens the trace and point n closes cell n, so the
    // fourth bit of 000 1000 appears at index 4.
    for (const i2c::TracePoint& p : f.find<SignalChart>("lab_i2c_acssz_csom_cimc")->points("lab_i2c_acssz_csom_cims")) {
        levels.push_back(p.level);
    }
    EXPECT_EQ(levels, (std::vector<double>{0.1, 0.1, 0.1, 0.1, 0.9, 0.1, 0.1, 0.1}));
    EXPECT_EQ(f.find<SignalChart>("lab_i2c_acssz_csom_vd2c")->points("lab_i2c_acssz_csom_vd2s").size(), 9u);
    EXPECT_EQ(f.find<i2c::ui::ColourSwatch>("lab_can_acssz_cimw_rw_szm")->colour(), 0x70651Bu);
}

TEST(CompositeView, AddressWidthFollowsTheType) {
    Composite f;
    // Set before the type changes, so that the later check can tell whether the switch to a 10-bit
    // address disturbs the data bytes. 65 is the ASCII code of A.
    f.set("lab_i2c_acssz_csom_d1", 65);
    EXPECT_EQ(f.text("lab_i2c_acssz_csom_d1a"), "A");
    f.choose(4);
    EXPECT_FALSE(f.shown("lab_i2c_acssz_csom_cim7"));
    EXPECT_TRUE(f.shown("lab_i2c_acssz_csom_cim10"));
    EXPECT_EQ(f.text("lab_i2c_acssz_csom_cim10b"), "00 0000 0000");
    auto* chart = f.find<SignalChart>("lab_i2c_acssz_csom_cimc");
    // The axis gives each bit one unit, so ten bits end at 10 and need eleven points.
    EXPECT_EQ(chart->model().bottomAxis().maximum, 10);
    EXPECT_EQ(chart->points("lab_i2c_acssz_csom_cims").size(), 11u);
    EXPECT_EQ(f.text("lab_i2c_acssz_csom_d1a"), "A"); // bytes untouched
    f.choose(0);
    EXPECT_TRUE(f.shown("lab_i2c_acssz_csom_cim7"));
    EXPECT_EQ(chart->model().bottomAxis().maximum, 7);
    EXPECT_EQ(chart->points("lab_i2c_acssz_csom_cims").size(), 8u);
}

TEST(CompositeView, RunsFillChartTableAndTabs) {
    Composite f;
    f.choose(0);
    f.set("lab_i2c_acssz_csom_cim7", 85);
    f.set("lab_i2c_acssz_csom_d1", 165);
    f.set("lab_i2c_acssz_csom_d2", 60);
    f.run();
    auto* table = f.find<BitTable>("lab_i2c_acssz_tabla");
    auto* chart = f.find<SignalChart>("lab_i2c_acsszim");
    // Row 0 holds the headings. Below it come start (1), address with R/W and acknowledge (9), two
    // data bytes with theirs (18) and stop (1): 29 rows, so stop is row 29 and the count is 30.
    EXPECT_EQ(table->rowCount(), 30);
    EXPECT_EQ(table->cellText(1, 0) + table->cellText(1, 1) + table->cellText(1, 2),
              QString::fromUtf8("1.start feltételok"));
    EXPECT_EQ(table->cellText(29, 1), QString::fromUtf8("stop feltétel"));
    EXPECT_EQ(chart->model().bottomAxis(), (i2c::AxisRange{-1, 73.5}));
    EXPECT_EQ(f.visibleTabs(), (QStringList{QString::fromUtf8("start feltétel"), QString::fromUtf8("cím (W)"),
                                            "adat (W)", QString::fromUtf8("stop feltétel")}));
    EXPECT_EQ(f.find<SpinField>("lab_can_acssz_cimw7")->value(), 85);
    EXPECT_EQ(f.text("lab_can_acssz_cimw7h"), "55h");
    EXPECT_EQ(f.text("lab_can_acssz_adatw_d1b"), "1010 0101");
    EXPECT_EQ(f.text("lab_can_acssz_adatw_d2h"), "3Ch");

    // A longer frame, then a shorter one: nothing of the longer one stays.
    f.choose(5);
    f.set("lab_i2c_acssz_csom_cim10", 677);
    f.run();
    // The combined 10-bit frame has 66 rows under the headings: start 1, two address bytes 18, two
    // written bytes 18, repeated start 1, header byte again 9, two read bytes 18, stop 1.
    EXPECT_EQ(table->rowCount(), 67);
    EXPECT_EQ(chart->model().bottomAxis(), (i2c::AxisRange{-1, 165.5}));
    EXPECT_EQ(f.find<RadioGroup>("lab_can_acssz_cimw_tip")->itemIndex(), 1);
    EXPECT_TRUE(f.shown("lab_can_acssz_cimw10"));
    EXPECT_EQ(f.text("lab_can_acssz_cimr10b"), "10 1010 0101");
    // Taken before the next run, which refills this series.
    const std::size_t longPoints = chart->points("lab_i2c_acssz_msv_sorajel").size();
    f.choose(2);
    f.run();
    EXPECT_EQ(table->rowCount(), 58);
    // Row 58 is one past the last row now, but the longer frame had filled it.
    EXPECT_EQ(table->cellText(58, 1), "");
    EXPECT_EQ(f.find<RadioGroup>("lab_can_acssz_cimw_tip")->itemIndex(), 0);
    EXPECT_TRUE(f.shown("lab_can_acssz_cimw7"));
    EXPECT_FALSE(f.shown("lab_can_acssz_cimw10"));
    EXPECT_TRUE(f.shown("lab_can_acssz_cimr7"));
    EXPECT_LT(chart->points("lab_i2c_acssz_msv_sorajel").size(), longPoints);
    EXPECT_LE(chart->points("lab_i2c_acssz_msv_sorajel").back().time, 144.5);

    // Two presses with the same settings give the same picture.
    const i2c::Trace sda = chart->points("lab_i2c_acssz_msv_sadatvonal");
    f.run();
    EXPECT_EQ(chart->points("lab_i2c_acssz_msv_sadatvonal"), sda);
}

TEST(CompositeView, ReadOnlyTypeHidesTheWriteTabsAndKeepsTheirValues) {
    Composite f;
    f.choose(0);
    f.set("lab_i2c_acssz_csom_d1", 77);
    f.run();
    auto* tabs = f.find<QTabWidget>("PageControl34");
    // This tab is about to be hidden, so the page has to move to another one, which the check on
    // the current index below asks for.
    tabs->setCurrentIndex(2); // adat (W) on display
    f.choose(1);
    // The same input field now holds the byte of a read frame. The write result must still show
    // 77, the value from the run that last wrote.
    f.set("lab_i2c_acssz_csom_d1", 12);
    f.run();
    EXPECT_EQ(f.visibleTabs(), (QStringList{QString::fromUtf8("start feltétel"), QString::fromUtf8("cím (R)"),
                                            "adat (R)", QString::fromUtf8("stop feltétel")}));
    EXPECT_TRUE(tabs->isTabVisible(tabs->currentIndex()));
    EXPECT_EQ(f.find<SpinField>("lab_can_acssz_adatw_d1")->value(), 77);
}

TEST(CompositeView, ResultIndicatorsCannotBeChanged) {
    Composite f;
    f.run(); // type 2, 7-bit
    auto* tabs = f.find<QTabWidget>("PageControl34");
    tabs->setCurrentIndex(1);
    auto* radio = f.find<RadioGroup>("lab_can_acssz_cimw_tip");
    QTest::mouseClick(radio->button(1), Qt::LeftButton);
    EXPECT_EQ(radio->itemIndex(), 0);
    EXPECT_TRUE(f.shown("lab_can_acssz_cimw7"));
    EXPECT_FALSE(f.shown("lab_can_acssz_cimw10"));
    for (const char* name : {"lab_i2c_acssz_startfelt", "lab_can_acssz_istart", "lab_can_acssz_stop"}) {
        auto* box = f.find<QCheckBox>(name);
        ASSERT_NE(box, nullptr) << name;
        // The three boxes may sit on different tabs, and a click needs its target on the current
        // one.
        tabs->setCurrentWidget(box->parentWidget());
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_TRUE(box->isChecked()) << name;
    }
    EXPECT_TRUE(f.find<SpinField>("lab_can_acssz_adatw_d1")->isReadOnly());
}

TEST(CompositeView, CompressAndStretchKeepTheLeftEnd) {
    Composite f;
    auto* chart = f.find<SignalChart>("lab_i2c_acsszim");
    // Compressing doubles the span and stretching halves it, with the left end fixed: 120, 240,
    // 480, then back to 240.
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_acssz_tengelycsok"), Qt::LeftButton);
    EXPECT_EQ(chart->model().bottomAxis(), (i2c::AxisRange{0, 240}));
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_acssz_tengelycsok"), Qt::LeftButton);
    EXPECT_EQ(chart->model().bottomAxis(), (i2c::AxisRange{0, 480}));
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_acssz_tengelynov"), Qt::LeftButton);
    EXPECT_EQ(chart->model().bottomAxis(), (i2c::AxisRange{0, 240}));
    for (int i = 0; i < 10; ++i) {
        QTest::mouseClick(f.find<QPushButton>("lab_i2c_acssz_tengelynov"), Qt::LeftButton);
    }
    // Ten more halvings divide by 2 to the power of 10, which is 1024.
    EXPECT_DOUBLE_EQ(chart->model().bottomAxis().span(), 240.0 / 1024);
    // A run sets the axis to fit its own frame, whatever the zoom was.
    f.run();
    EXPECT_EQ(chart->model().bottomAxis(), (i2c::AxisRange{-1, 144.5}));
}

} // namespace
