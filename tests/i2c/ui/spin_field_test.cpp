/*
 * Feeds an integer field with pasted text, single keys, steps and values from code, and compares
 * the text shown with the value read. Text is filtered but not forced into the range, so a typed
 * value may lie outside it until a step clamps it. When no usable integer is left after filtering,
 * the minimum takes its place.
 */
#include "i2c/ui/spin_field.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace i2c::ui {
namespace {

TEST(SpinField, APastedTextKeepsItsDigitsAndNoDigitsPutTheMinimumBack) {
    SpinField field(8, 119, 8);
    QSignalSpy spy(&field, &SpinField::changed);
    // Filtering keeps ASCII digits and a leading minus: "1e3" becomes 13 and "4-2" becomes 42.
    // 99999999999 does not fit an int, so it falls back to 8, while 400000 stays although the
    // maximum is 119.
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {"", "8"},        {"-", "8"},        {"+", "8"},     {"1e3", "13"},       {"12a", "12"},
        {"0x10", "010"},  {"400 000", "400000"}, {"99999999999", "8"}, {"Lorem ipsum,\nconsectetur", "8"},
        {"日本語", "8"},  {"٣", "8"},        {"-30", "-30"}, {"4-2", "42"},
    };
    for (const auto& c : cases) {
        // Puts a known text in first, so each case is a real change, then clears the signals this
        // caused.
        field.lineEdit()->setText("50");
        spy.clear();
        field.lineEdit()->setText(c.text);
        EXPECT_EQ(field.text(), c.shown) << c.text.toStdString();
        EXPECT_EQ(field.value(), c.shown.toInt()) << c.text.toStdString();
        // Signals on the way are allowed, but the last one must carry the final value.
        EXPECT_GE(spy.count(), 1) << c.text.toStdString();
        EXPECT_EQ(spy.last().at(0).toInt(), c.shown.toInt());
    }
}

TEST(SpinField, KeysThatCannotMakeAnIntegerAreRefused) {
    SpinField rate(10000, 3400000, 100000);
    SpinField signedField(-50, 50, 0);
    const struct {
        SpinField* field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {&rate, "400 000", "400000"}, {&rate, "12a", "12"}, {&rate, "3,4", "34"},
        {&rate, "x4-2", "42"},        {&signedField, "a5", "5"},
    };
    for (const auto& c : cases) {
        c.field->show();
        c.field->setFocus();
        // A refused first key, such as the x in "x4-2", must leave this selection alone so that
        // the 4 still replaces the old value.
        c.field->selectAll();
        QTest::keyClicks(c.field->lineEdit(), QString::fromUtf8(c.typed));
        EXPECT_EQ(c.field->text(), c.shown) << c.typed;
        c.field->hide();
    }
}

TEST(SpinField, StepsClampAndStayInRange) {
    SpinField field(1, 4, 4);
    field.stepBy(1);
    EXPECT_EQ(field.value(), 4);
    field.lineEdit()->setText("-30");
    EXPECT_EQ(field.value(), -30); // typed, out of range, read as typed
    field.stepBy(1);
    // -30 plus 1 is still below the range, so the step lands on the minimum.
    EXPECT_EQ(field.value(), 1);
    field.stepBy(-5);
    EXPECT_EQ(field.value(), 1);
    field.lineEdit()->setText("2147483647");
    // The text is the largest int; adding 1 as an int would overflow, yet the result has to be the
    // maximum 4.
    field.stepBy(1);
    EXPECT_EQ(field.value(), 4);
}

TEST(SpinField, ResultFieldHasNoButtonsAndTakesNoTyping) {
    SpinField field(0, 255, 0);
    field.setResultField(true);
    EXPECT_TRUE(field.isReadOnly());
    EXPECT_EQ(field.buttonSymbols(), QAbstractSpinBox::NoButtons);
    field.setValue(77);
    EXPECT_EQ(field.value(), 77);
}

} // namespace
} // namespace i2c::ui
