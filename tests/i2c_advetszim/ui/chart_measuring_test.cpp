// The measuring tools of the signal charts, driven through the real transaction and packet pages.
#include "i2c/export/bit_row_words.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/chart_window.h"
#include "i2c/ui/spin_field.h"
#include "i2c/ui/signal_chart.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "support/decoded_row.h"
#include "support/form_fixture.h"
#include "support/qt_printers.h"

namespace {

using i2c::ui::SignalChart;

struct Measuring : FormFixture {
    SignalChart* runTransaction(const char* chartName = "lab_i2c_avsz_chart") {
        QTest::mouseClick(find<QPushButton>("lab_i2c_avsz_szim"), Qt::LeftButton);
        auto* chart = find<SignalChart>(chartName);
        showPageOf(chart);
        return chart;
    }
    // Shows the tab pages up to the chart, as a user's clicks would.
    void showPageOf(QWidget* w) {
        for (QWidget* p = w; p != nullptr; p = p->parentWidget()) {
            if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget())) {
                stack->setCurrentWidget(p);
            }
        }
        QCoreApplication::processEvents();
    }
    static int firstMark(const SignalChart& chart, const i2c::BitRow& element) {
        const auto& marks = chart.marks();
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (i2c::sameElement(marks[i].row, element)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    static QPoint pointAt(const SignalChart& chart, double time) {
        return {static_cast<int>(std::lround(chart.xOfTime(time))), chart.height() / 2};
    }
};

TEST(ChartMeasuring, HoverOverABitReadsItsTimeLevelsAndElement) {
    Measuring f;
    SignalChart* chart = f.runTransaction();
    const int m = Measuring::firstMark(*chart, i2c::addressBitRow(i2c::Direction::Write, 5, false));
    ASSERT_GE(m, 0);
    const i2c::bus::ChartMark mark = chart->marks()[static_cast<std::size_t>(m)];
    // The middle of the bit's clock pulse: SCL high, SDA holding the bit.
    const double time = (mark.at + mark.to) / 2;
    QTest::mouseMove(chart, Measuring::pointAt(*chart, time));
    const QStringList lines = chart->readout();
    ASSERT_EQ(lines.size(), 3) << lines.join(" | ").toStdString();
    EXPECT_TRUE(lines[0].startsWith("t = ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8("µs"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("SCL = 1   SDA = " + QString::fromStdString(mark.row.value)))
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], QString::fromUtf8("cím (W) 5. bit (A4) = ") + QString::fromStdString(mark.row.value));

    // Over the acknowledge and the repeated start, and nothing outside the plot.
    for (const auto& [element, text] : std::vector<std::pair<i2c::BitRow, const char*>>{
             {i2c::ackRow(false), "nyugtázó bit: ACK"}, {i2c::repeatedStartRow(), "ismételt start"}}) {
        const int k = Measuring::firstMark(*chart, element);
        ASSERT_GE(k, 0) << text;
        QTest::mouseMove(chart, Measuring::pointAt(*chart, chart->marks()[static_cast<std::size_t>(k)].at));
        EXPECT_EQ(chart->readout().value(2), QString::fromUtf8(text)) << text;
    }
    QTest::mouseMove(chart, {2, 2});
    EXPECT_TRUE(chart->readout().isEmpty());
}

TEST(ChartMeasuring, TwoCursorsGiveTheBitPeriodAndTheRate) {
    Measuring f;
    SignalChart* chart = f.runTransaction();
    chart->setFocus();
    // From the START to the first address bit and on to the second, with the keyboard.
    QTest::keyClick(chart, Qt::Key_Right);
    QTest::keyClick(chart, Qt::Key_Right);
    QTest::keyClick(chart, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(chart, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(chart, Qt::Key_Right, Qt::ShiftModifier);
    const auto& marks = chart->marks();
    ASSERT_GE(marks.size(), 3u);
    // The first press puts a cursor on mark 0 and the next ones step it on: two presses end on
    // mark 1, three with Shift on mark 2. The second cursor starts from the first mark as well,
    // not from where the other one stands.
    EXPECT_EQ(chart->measureCursor(0), marks[1].at);
    EXPECT_EQ(chart->measureCursor(1), marks[2].at);
    // 100 000 bit/s: one bit is 10 µs.
    EXPECT_EQ(chart->cursorText(), QString::fromUtf8("Δt = 10µs   1/Δt = 100 kHz"));
    // The highlight stays with the first cursor, although the second was moved last.
    EXPECT_EQ(chart->highlightedMark(), 1);

    // By mouse: a click places the first cursor, Shift+click the second; Esc clears both.
    QTest::mouseClick(chart, Qt::LeftButton, {}, {200, 60});
    QTest::mouseClick(chart, Qt::LeftButton, Qt::ShiftModifier, {300, 60});
    // A click takes the time of its pixel as it is, without snapping to a mark as the arrow keys
    // do.
    EXPECT_DOUBLE_EQ(*chart->measureCursor(0), chart->timeAtX(200));
    EXPECT_DOUBLE_EQ(*chart->measureCursor(1), chart->timeAtX(300));
    EXPECT_TRUE(chart->cursorText().startsWith(QString::fromUtf8("Δt = ")));
    QTest::keyClick(chart, Qt::Key_Escape);
    EXPECT_FALSE(chart->measureCursor(0));
    EXPECT_FALSE(chart->measureCursor(1));
    EXPECT_TRUE(chart->cursorText().isEmpty());
}

TEST(ChartMeasuring, CtrlWheelZoomsAroundThePointerAndHomeFitsTheRun) {
    Measuring f;
    SignalChart* chart = f.runTransaction("lab_i2c_avsz_msv_chart");
    const i2c::AxisRange run = chart->model().bottomAxis();
    const QPoint at(250, 80);
    // The time under the pointer is noted before zooming; it is the fixed point that must still
    // lie at the same x afterwards.
    const double under = chart->timeAtX(at.x());
    for (int notch = 0; notch < 4; ++notch) {
        // Qt reports one notch of an ordinary wheel as an angle delta of 120, so the loop sends
        // four separate zoom steps.
        QWheelEvent wheel(at, chart->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(chart, &wheel);
    }
    // Each notch divides the span by 1.25, and 1.25 to the fourth is about 2.44: a run from -10 to
    // 1147.5 µs, 1157.5 wide, shrinks to about 474 µs.
    EXPECT_NEAR(chart->model().bottomAxis().span(), run.span() / std::pow(1.25, 4), 1e-9);
    EXPECT_NEAR(chart->timeAtX(at.x()), under, 1e-9);
    // A wheel without Ctrl leaves the axis to the page.
    QWheelEvent plain(at, chart->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(chart, &plain);
    EXPECT_NEAR(chart->model().bottomAxis().span(), run.span() / std::pow(1.25, 4), 1e-9);
    // The ×2 button works on the same axis; Home and a double click fit the run again.
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_avsz_msv_tengelycsok"), Qt::LeftButton);
    EXPECT_NEAR(chart->model().bottomAxis().span(), 2 * run.span() / std::pow(1.25, 4), 1e-9);
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Home);
    EXPECT_EQ(chart->model().bottomAxis(), run);
    // Home has just fitted the run, so the view is zoomed again to give the double click something
    // to undo.
    chart->zoomAround(500, 0.1);
    QTest::mouseDClick(chart, Qt::LeftButton, {}, at);
    EXPECT_EQ(chart->model().bottomAxis(), run);
}

TEST(ChartMeasuring, TableRowsAndChartBitsChooseEachOther) {
    Measuring f;
    SignalChart* chart = f.runTransaction();
    auto* table = f.find<i2c::ui::BitTable>("lab_i2c_avsz_tabla");
    // Body row 12 (grid row 11) is a data bit of the first byte.
    const int row = 12;
    const std::string type = table->cellText(row, 2).toStdString();
    ASSERT_EQ(type.rfind("adat (W)", 0), 0u) << type;
    chart->zoomAround(0, 0.05); // the bit is out of view
    table->setCurrentCell(row - 1, 2);
    const int m = chart->highlightedMark();
    ASSERT_GE(m, 0);
    const i2c::bus::ChartMark& mark = chart->marks()[static_cast<std::size_t>(m)];
    EXPECT_EQ(i2c::ui::bitRowCell(mark.row), type);
    EXPECT_EQ(mark.row.value, table->cellText(row, 3).toStdString().substr(0, 1));
    EXPECT_EQ(m, row - 1) << "every row of the run is on the chart, in order";
    const i2c::AxisRange view = chart->model().bottomAxis();
    EXPECT_LE(view.minimum, mark.from);
    EXPECT_GE(view.maximum, mark.to);

    // A click on another bit selects its row.
    chart->fitRun();
    const i2c::bus::ChartMark& other = chart->marks()[20];
    QTest::mouseClick(chart, Qt::LeftButton, {}, Measuring::pointAt(*chart, other.at));
    EXPECT_EQ(table->currentRow(), 20);
    EXPECT_EQ(chart->highlightedMark(), 20);
    EXPECT_EQ(table->cellText(21, 2).toStdString(), i2c::ui::bitRowCell(other.row));
}

TEST(ChartMeasuring, PacketChartsCountBitPeriods) {
    Measuring f;
    auto* chart = f.find<SignalChart>("lab_i2c_acsszim");
    ASSERT_NE(chart, nullptr);
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_acssz_szim"), Qt::LeftButton);
    f.showPageOf(chart);
    const int m = Measuring::firstMark(*chart, i2c::addressBitRow(i2c::Direction::Write, 7, false));
    ASSERT_GE(m, 0);
    const i2c::bus::ChartMark& mark = chart->marks()[static_cast<std::size_t>(m)];
    QTest::mouseMove(chart, Measuring::pointAt(*chart, mark.at + 0.25));
    const QStringList lines = chart->readout();
    ASSERT_EQ(lines.size(), 3) << lines.join(" | ").toStdString();
    EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8(" bitidő"))) << lines[0].toStdString();
    EXPECT_EQ(lines[2], QString::fromUtf8("cím (W) 7. bit (A6) = ") + QString::fromStdString(mark.row.value));
    auto* table = f.find<i2c::ui::BitTable>("lab_i2c_acssz_tabla");
    table->setCurrentCell(1, 1);
    EXPECT_EQ(i2c::ui::bitRowCell(chart->marks()[static_cast<std::size_t>(chart->highlightedMark())].row),
              table->cellText(2, 1).toStdString());
}

} // namespace

namespace decoded {


TEST(ChartMeasuring, UnderTheLanesTheDecodedRowTellsTheRunInTheLanguage) {
    Measuring f;
    SignalChart* transaction = f.runTransaction();
    EXPECT_EQ(decodedRowText(*transaction).toStdString(),
              "S 08h W ACK 00h ACK 00h ACK 00h ACK 00h NACK Sr 08h R ACK 00h ACK 00h ACK 00h ACK 00h NACK P");
    // A 10-bit frame reads its header apart from the whole address.
    auto* frame = f.find<SignalChart>("lab_i2c_acssz_mav10_chart");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(decodedRowText(*frame).startsWith(QString::fromUtf8("S 10 bites cím W ACK 000h W ACK"))) << decodedRowText(*frame).toStdString();
    f.form->setLanguage(foprogram::Language::English, false);
    EXPECT_TRUE(decodedRowText(*frame).startsWith("S 10-bit address W ACK 000h W ACK")) << decodedRowText(*frame).toStdString();
    // Painted under the lanes: the address's box in its element's colour, blended over white.
    const QImage picture = transaction->renderImage();
    const i2c::bus::Annotation& address = transaction->annotations()[1];
    const int x = static_cast<int>(transaction->xOfTime((address.from + address.to) / 2));
    bool tinted = false;
    for (int y = transaction->height() - 40; y < transaction->height(); ++y) {
        const QColor c = picture.pixelColor(x, y);
        tinted = tinted || (c.blue() > c.red() + 20 && c.red() > 150);
    }
    EXPECT_TRUE(tinted);
}

} // namespace decoded

namespace own_window {

using i2c::ui::ChartWindow;

TEST(ChartMeasuring, AChartOpensInItsOwnWindowAndFollowsThePagesRuns) {
    Measuring f;
    SignalChart* chart = f.runTransaction();
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_avsz_ablak"), Qt::LeftButton);
    auto* window = f.find<ChartWindow>("lab_i2c_avsz_chart_ablak");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    SignalChart& big = window->chart();
    EXPECT_EQ(big.points("lab_i2c_avsz_sadatvonal"), chart->points("lab_i2c_avsz_sadatvonal"));
    EXPECT_EQ(decodedRowText(big), decodedRowText(*chart));
    EXPECT_TRUE(window->windowTitle().contains("ZELK LAB4T2-I2C"));
    // Resizable, the chart filling it; its tools are its own: zooming it leaves the page's chart.
    window->resize(1200, 700);
    QCoreApplication::processEvents();
    EXPECT_GT(big.width(), 1000);
    const i2c::AxisRange pageView = chart->model().bottomAxis();
    QTest::keyClick(&big, Qt::Key_Plus);
    EXPECT_LT(big.model().bottomAxis().span(), pageView.span());
    EXPECT_EQ(chart->model().bottomAxis(), pageView);
    EXPECT_NE(window->findChild<QPushButton*>("lab_i2c_avsz_chart_nagy_nezetmentes"), nullptr);
    // Another run on the page: the window shows it, axis and all.
    auto* address = f.find<i2c::ui::SpinField>("lab_i2c_avsz_m_cim7");
    address->setValue(0x50);
    f.find<i2c::ui::SpinField>("lab_i2c_avsz_s_cim7")->setValue(0x50);
    f.runTransaction();
    QCoreApplication::processEvents();
    EXPECT_TRUE(decodedRowText(big).startsWith("S 50h W")) << decodedRowText(big).toStdString();
    EXPECT_EQ(big.model().bottomAxis(), chart->model().bottomAxis());
    // F11 on the page's chart brings the same window forward; closed, it goes, and comes again.
    QTest::keyClick(chart, Qt::Key_F11);
    EXPECT_EQ(f.form->findChildren<ChartWindow*>().size(), 1);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.find<ChartWindow>("lab_i2c_avsz_chart_ablak"), nullptr);
    QTest::keyClick(chart, Qt::Key_F11);
    EXPECT_NE(f.find<ChartWindow>("lab_i2c_avsz_chart_ablak"), nullptr);
}

} // namespace own_window
