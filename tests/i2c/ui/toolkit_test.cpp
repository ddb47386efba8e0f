/*
 * Exercises the small widgets the pages are built from, along with the recorder that keeps
 * messages in a list. The radio group tests carry the most weight: selecting from code announces
 * itself just as a click does, and selecting the current item again is silent. That silence is
 * what lets handlers set other groups, or their own, without looping forever.
 */
#include "i2c/ui/bit_table.h"
#include "i2c/ui/colour_swatch.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/messages.h"
#include "i2c/ui/radio_group.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace i2c::ui {
namespace {

TEST(RadioGroup, ClicksAndCodeSelectTheSameWay) {
    RadioGroup group("R/W", {"W", "R"}, 2);
    EXPECT_EQ(group.itemIndex(), -1);
    QSignalSpy spy(&group, &RadioGroup::clicked);
    group.setItemIndex(0);
    EXPECT_EQ(group.itemIndex(), 0);
    EXPECT_EQ(spy.count(), 1);
    group.setItemIndex(0);
    EXPECT_EQ(spy.count(), 1);
    group.show();
    QTest::mouseClick(group.button(1), Qt::LeftButton);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(spy.count(), 2);
    // -1 clears the selection. An exclusive radio button stays checked when merely told to
    // uncheck, so the button is tested as well as the index.
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_FALSE(group.button(1)->isChecked());
}

TEST(RadioGroup, CoupledGroupsSettle) {
    // Two groups that always select opposite items, as the R/W coupling does.
    RadioGroup first("1", {"W", "R"});
    RadioGroup second("2", {"W", "R"});
    // The opposite start is set before the handlers are connected, so the counter sees nothing but
    // the click.
    first.setItemIndex(0);
    second.setItemIndex(1);
    int calls = 0;
    QObject::connect(&first, &RadioGroup::clicked, [&](int i) {
        ++calls;
        second.setItemIndex(1 - i);
    });
    QObject::connect(&second, &RadioGroup::clicked, [&](int i) {
        ++calls;
        first.setItemIndex(1 - i);
    });
    first.show();
    QTest::mouseClick(first.button(1), Qt::LeftButton);
    EXPECT_EQ(first.itemIndex(), 1);
    EXPECT_EQ(second.itemIndex(), 0);
    // The click sets the second group to 0, whose handler asks the first for 1. It already has
    // that, so no third call follows.
    EXPECT_EQ(calls, 2);
}

TEST(RadioGroup, AHandlerMayPutTheSelectionBack) {
    RadioGroup group("cím", {"7 bit", "10 bit"});
    group.setItemIndex(0);
    // Runs inside the group's own signal: going back to 0 announces itself again, and the nested
    // call then finds 0 already selected and stops.
    QObject::connect(&group, &RadioGroup::clicked, [&](int) { group.setItemIndex(0); });
    group.show();
    QTest::mouseClick(group.button(1), Qt::LeftButton);
    EXPECT_EQ(group.itemIndex(), 0);
    EXPECT_TRUE(group.button(0)->isChecked());
    EXPECT_FALSE(group.button(1)->isChecked());
}

TEST(BitTable, HeadingRowAndBodyRows) {
    BitTable table({28, 87, 45});
    EXPECT_EQ(table.rowCount(), 150);
    table.setCellText(0, 0, "Nr.");
    table.setCellText(0, 1, "Típus");
    table.setCellText(3, 2, "0/ACK");
    EXPECT_EQ(table.cellText(0, 0), "Nr.");
    EXPECT_EQ(table.cellText(0, 1), "Típus");
    EXPECT_EQ(table.cellText(3, 2), "0/ACK");
    EXPECT_EQ(table.cellText(4, 2), "");
    EXPECT_EQ(table.columnWidth(1), 87);
    table.setRowCount(30);
    EXPECT_EQ(table.rowCount(), 30);
    // Preparing restores the 150 rows and empties the body but keeps the heading in row 0, so
    // headings need writing once.
    table.prepare();
    EXPECT_EQ(table.rowCount(), 150);
    EXPECT_EQ(table.cellText(3, 2), "");
    EXPECT_EQ(table.cellText(0, 0), "Nr.");
    table.setCellText(200, 0, "x"); // grows instead of writing out of bounds
    EXPECT_EQ(table.cellText(200, 0), "x");
    // Rows grow on demand but columns do not: column 9 of a three-column table is dropped without
    // an error.
    table.setCellText(1, 9, "ignored");
}

TEST(ColourSwatch, CaptionAndColours) {
    ColourSwatch swatch("busz tétlen/vár");
    swatch.setColour(0x000000);
    swatch.setCaptionColour(0xFFFFFF);
    EXPECT_EQ(swatch.palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(swatch.palette().color(QPalette::WindowText), QColor(255, 255, 255));
    swatch.setColour(0x4848FF);
    // The low byte is red, so 0x4848FF comes out as red 255 with 72 of green and blue.
    EXPECT_EQ(swatch.palette().color(QPalette::Window), QColor(255, 72, 72));
}

TEST(FittingFont, NarrowBoxesGetSmallerTextThatFits) {
    QFont base("DejaVu Sans");
    base.setPixelSize(11);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    const struct {
        const char* text;
        QSize box;
    } cases[] = {{"(N)ACK", {30, 60}}, {"Ismételt start", {34, 60}}, {"busz tétlen/vár", {73, 15}}};
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QFont f = fittingFont(base, text, c.box, flags);
        // Measures with the same box and flags as the fitting did. Without the word wrap flag the
        // text would be measured on one line and need another width.
        const QRect needed = QFontMetrics(f).boundingRect(QRect(QPoint(0, 0), c.box), flags, text);
        EXPECT_LE(needed.width(), c.box.width()) << c.text;
        EXPECT_LE(needed.height(), c.box.height()) << c.text;
        EXPECT_LT(f.pixelSize(), 11) << c.text;
    }
    // What fits keeps its size.
    EXPECT_EQ(fittingFont(base, "ACK", {60, 40}, flags).pixelSize(), 11);
}

TEST(Messages, RecorderKeepsKindsAndTexts) {
    // Keeps the messages in the order they came, so a test can look at them without a dialog
    // waiting for an answer.
    RecordedMessages messages;
    messages.warning("Az adott fájl nem található!");
    messages.error("x");
    ASSERT_EQ(messages.entries.size(), 2u);
    EXPECT_EQ(messages.entries[0].kind, MessageKind::Warning);
    EXPECT_EQ(titleOf(MessageKind::Warning), "Warning");
    EXPECT_EQ(titleOf(MessageKind::Information), "Information");
    EXPECT_EQ(titleOf(MessageKind::Error), "Error");
}

} // namespace
} // namespace i2c::ui
