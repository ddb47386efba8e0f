#include "i2c/ui/chart_tools.h"
#include "i2c/ui/display_group.h"
#include "i2c/ui/frame_strip.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c_acsszim/export/label_words.h"
#include "i2c_acsszim/ui/simplified_frame_tab.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <array>
#include <memory>

namespace i2c::acsszim {
namespace {

// Notes the name of the chart it is asked to print or save and does nothing else, so a test can
// check which chart a button passed on.
struct NoPrinting : ui::ChartActions {
    void printChart(const ui::SignalChart& chart) override { printed.push_back(chart.objectName()); }
    void saveChart(const ui::SignalChart& chart, const ui::ChartExport&) override {
        saved.push_back(chart.objectName());
    }
    QStringList saved;
    QStringList printed;
};

// The six tabs on their pages, drawn once as at start-up.
struct SixTabs {
    SixTabs() {
        pages.resize(900, 740);
        for (PacketType type : allPacketTypes) {
            auto* page = new QWidget;
            pages.addTab(page, packetTypeName(type));
            // The enum value is the array index, so the packet types have to run from 0 to 5 to
            // fit the six slots.
            tabs[static_cast<std::size_t>(type)] = new SimplifiedFrameTab(type, page, printing);
        }
        // Drawing waits until all six tabs exist. It also happens before a test can attach a
        // signal spy, so these first redraws are not counted.
        for (SimplifiedFrameTab* tab : tabs) {
            tab->drawSimplifiedFrame();
        }
        pages.show();
    }
    SimplifiedFrameTab& tab(PacketType type) { return *tabs[static_cast<std::size_t>(type)]; }
    template <typename T> T* find(const QString& name) { return pages.findChild<T*>(name); }
    // Swaps the last part of a series name for "chart" to find its owner:
    // lab_i2c_acssz_mav7_smaster is looked up on lab_i2c_acssz_mav7_chart. A series name must
    // therefore share its chart's prefix.
    Trace series(const QString& name) {
        const QString prefix = name.left(name.lastIndexOf('_') + 1);
        return find<ui::SignalChart>(prefix + "chart")->points(name);
    }

    // Declared before the pages, so it is built first and destroyed last; the tabs are handed this
    // object when they are made.
    NoPrinting printing;
    QTabWidget pages;
    // Plain pointers for lookup by type; the array does not delete them.
    std::array<SimplifiedFrameTab*, 6> tabs{};
};

TEST(SimplifiedFrameTab, DesignedControlsAndFirstDrawing) {
    SixTabs f;
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"lab_i2c_acssz_masv7_cimh", "08h"},        {"lab_i2c_acssz_masv7_cimb", "000 1000"},
        {"lab_i2c_acssz_masv7_adatb", "0000 0000"}, {"lab_i2c_acssz_mav10_cimh", "000h"},
        {"lab_i2c_acssz_mav10_cimb", "00 0000 0000"}, {"lab_i2c_acssz_mav7_vadatb", "0000 0000"},
    };
    for (const auto& [name, text] : texts) {
        ASSERT_NE(f.find<QLineEdit>(name), nullptr) << name;
        EXPECT_EQ(f.find<QLineEdit>(name)->text(), text) << name;
    }
    EXPECT_EQ(f.find<ui::RadioGroup>("lab_i2c_acssz_masv7_ack")->itemIndex(), 1);
    EXPECT_EQ(f.find<ui::RadioGroup>("lab_i2c_acssz_mvsa7_ack"), nullptr);
    EXPECT_EQ(f.find<ui::RadioGroup>("lab_i2c_acssz_mav7_rw1")->itemIndex(), 1);
    EXPECT_EQ(f.find<ui::RadioGroup>("lab_i2c_acssz_mav7_rw2")->itemIndex(), 0);
    // This tab is not the current page, so isVisible() would be false for both groups. isHidden()
    // tells them apart by their own state.
    EXPECT_TRUE(!f.find<ui::RadioGroup>("lab_i2c_acssz_mav7_ack1")->isHidden());
    EXPECT_FALSE(!f.find<ui::RadioGroup>("lab_i2c_acssz_mav7_ack2")->isHidden());
    // The ends grow with the frame: each byte takes 21 units, a repeated start 8, and start and
    // stop 12 together. Two bytes give 42 + 12 = 54, three give 75, four with a repeated start
    // give 84 + 12 + 8 = 104, and five give 125.
    const std::vector<std::pair<const char*, double>> ranges = {
        {"lab_i2c_acssz_masv7_chart", 54},  {"lab_i2c_acssz_mvsa7_chart", 54},
        {"lab_i2c_acssz_mav7_chart", 104},  {"lab_i2c_acssz_masv10_chart", 75},
        {"lab_i2c_acssz_mvsa10_chart", 104}, {"lab_i2c_acssz_mav10_chart", 125}};
    for (const auto& [name, end] : ranges) {
        auto* chart = f.find<ui::SignalChart>(name);
        ASSERT_NE(chart, nullptr) << name;
        EXPECT_EQ(chart->size(), QSize(725, 412));
        EXPECT_EQ(chart->geometry().topLeft(), QPoint(77, 114));
        EXPECT_EQ(chart->model().bottomAxis(), (AxisRange{0, end}));
        EXPECT_EQ(chart->model().leftAxis(), (AxisRange{0, 4}));
        EXPECT_FALSE(chart->model().timeLabelsVisible());
    }
    EXPECT_EQ(f.series("lab_i2c_acssz_masv7_sorajel").size(), 41u);
    EXPECT_EQ(f.series("lab_i2c_acssz_mav10_sorajel").size(), 99u);
    for (const char* strip : {"Image27", "Image69", "lab_i2c_acssz_mav7_image1", "Image28",
                              "Image77", "Image29"}) {
        ASSERT_NE(f.find<ui::FrameStrip>(strip), nullptr) << strip;
        EXPECT_EQ(f.find<ui::FrameStrip>(strip)->size(), QSize(716, 103));
    }
    EXPECT_EQ(f.find<QPushButton>("lab_i2c_acssz_masv7_nezetmasol")->text(),
              QString::fromUtf8("Nézet másolása        "));
    EXPECT_EQ(f.find<QPushButton>("lab_i2c_acssz_mav10_nezetnyomtat")->text(),
              QString::fromUtf8("Nézet nyomtatása     "));
}

TEST(SimplifiedFrameTab, TypingIntoAFieldRedrawsOnlyItsOwnChart) {
    SixTabs f;
    // QSignalSpy cannot be copied or moved, so the vector holds pointers. Index i is the packet
    // type's number, as in the tabs array.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (SimplifiedFrameTab* tab : f.tabs) {
        spies.push_back(std::make_unique<QSignalSpy>(tab, &SimplifiedFrameTab::redrawn));
    }
    const Trace before = f.series("lab_i2c_acssz_mvsa10_sadatvonal");
    auto* field = f.find<ui::SpinField>("lab_i2c_acssz_mvsa10_cim");
    f.pages.setCurrentIndex(4);
    field->setFocus();
    // With the old text selected the first key replaces it, and the field passes through 1, 10,
    // 102 and 1023.
    field->selectAll();
    QTest::keyClicks(field, "1023");
    EXPECT_EQ(f.find<QLineEdit>("lab_i2c_acssz_mvsa10_cimb")->text(), "11 1111 1111");
    for (std::size_t i = 0; i < spies.size(); ++i) {
        EXPECT_EQ(spies[i]->count(), i == 4 ? 4 : 0) << i; // one redraw per key
    }
    EXPECT_NE(f.series("lab_i2c_acssz_mvsa10_sadatvonal"), before);
    // A9 and A8 are now high: the master trace is high over 17.5 … 21.5.
    const Trace master = f.series("lab_i2c_acssz_mvsa10_smaster");
    // A point closes the stretch it gives the level for, and bit n of the first byte ends at 7.5 +
    // 2n. A9 follows the five fixed header bits, so it is bit 6 and ends at 19.5. These times are
    // exact in binary, so == is enough.
    const auto a9 = std::find_if(master.begin(), master.end(),
                                 [](const TracePoint& p) { return p.time == 19.5; });
    ASSERT_NE(a9, master.end());
    EXPECT_EQ(a9->level, 3.9);

    // The ACK choice redraws too: with "ACK" the slave pulls the data acknowledge low.
    QSignalSpy spy(&f.tab(PacketType::MasterTx7), &SimplifiedFrameTab::redrawn);
    QTest::mouseClick(f.find<ui::RadioGroup>("lab_i2c_acssz_masv7_ack")->button(0), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    const Trace slave = f.series("lab_i2c_acssz_masv7_sslave");
    // The last point only finishes the trace; the one before it closes the data acknowledge.
    EXPECT_EQ(slave[slave.size() - 2].time, 46.5);
    EXPECT_EQ(slave[slave.size() - 2].level, 2.1);
}

TEST(SimplifiedFrameTab, ReadWriteCouplingOfTheSevenBitCombinedTab) {
    SixTabs f;
    // The tab has to be the current page here, because the checks below use isVisible().
    f.pages.setCurrentIndex(2);
    auto* rw1 = f.find<ui::RadioGroup>("lab_i2c_acssz_mav7_rw1");
    auto* rw2 = f.find<ui::RadioGroup>("lab_i2c_acssz_mav7_rw2");
    auto* kadatl = f.find<QLabel>("lab_i2c_acssz_mav7_kadatl");
    auto* vadatl = f.find<QLabel>("lab_i2c_acssz_mav7_vadatl");
    auto* ack1 = f.find<ui::RadioGroup>("lab_i2c_acssz_mav7_ack1");
    auto* ack2 = f.find<ui::RadioGroup>("lab_i2c_acssz_mav7_ack2");
    auto* image1 = f.find<ui::FrameStrip>("lab_i2c_acssz_mav7_image1");
    auto* image2 = f.find<ui::FrameStrip>("lab_i2c_acssz_mav7_image2");
    QSignalSpy redraws(&f.tab(PacketType::MasterTxRx7), &SimplifiedFrameTab::redrawn);

    QTest::mouseClick(rw1->button(0), Qt::LeftButton); // "R" first
    EXPECT_EQ(rw1->itemIndex(), 0);
    // The two directions are kept opposite: choosing "R" in one group moves the other to "W", and
    // labels, acknowledge groups and strips change places with them.
    EXPECT_EQ(rw2->itemIndex(), 1);
    EXPECT_EQ(kadatl->text(), QString::fromUtf8("Vételi adat:"));
    EXPECT_EQ(vadatl->text(), QString::fromUtf8("Küldendő adat:"));
    EXPECT_FALSE(ack1->isVisible());
    EXPECT_TRUE(ack2->isVisible());
    EXPECT_FALSE(image1->isVisible());
    EXPECT_TRUE(image2->isVisible());
    // One click changes two groups, so the test asks for at least one redraw and not for an exact
    // number.
    EXPECT_GE(redraws.count(), 1);
    // Read first: R/W at 23.5 is high, and the first byte is the slave's.
    const Trace master = f.series("lab_i2c_acssz_mav7_smaster");
    // R/W is the eighth bit of the byte, ending at 7.5 + 16 = 23.5.
    const auto rw = std::find_if(master.begin(), master.end(),
                                 [](const TracePoint& p) { return p.time == 23.5; });
    EXPECT_EQ(rw->level, 3.9);

    QTest::mouseClick(rw2->button(0), Qt::LeftButton); // "R" second: the default again
    EXPECT_EQ(rw1->itemIndex(), 1);
    EXPECT_EQ(rw2->itemIndex(), 0);
    EXPECT_EQ(kadatl->text(), QString::fromUtf8("Küldendő adat:"));
    EXPECT_EQ(vadatl->text(), QString::fromUtf8("Vételi adat:"));
    EXPECT_TRUE(ack1->isVisible());
    EXPECT_FALSE(ack2->isVisible());
    EXPECT_TRUE(image1->isVisible());
    EXPECT_FALSE(image2->isVisible());
    // The expected trace is built straight from the starting values, without the tab, so a
    // leftover of the "R" first state would show as a difference.
    const SimplifiedInputs defaults{"000 1000", "0000 0000", "0000 0000", 1, 1, 1, 0};
    EXPECT_EQ(f.series("lab_i2c_acssz_mav7_sadatvonal"),
              buildSimplifiedFrame(PacketType::MasterTxRx7, defaults).sda);
}

TEST(SimplifiedFrameTab, CopyPutsTheChartOnTheClipboardAndPrintAsksTheWindow) {
    SixTabs f;
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_acssz_masv7_nezetmasol"), Qt::LeftButton);
    // The copied picture has the pixel size of the chart widget itself.
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(725, 412));
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_acssz_masv7_nezetnyomtat"), Qt::LeftButton);
    EXPECT_EQ(f.printing.printed, QStringList{"lab_i2c_acssz_masv7_chart"});
}

} // namespace
} // namespace i2c::acsszim
