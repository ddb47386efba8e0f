#include "i2c/ui/spin_field.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace i2c::ui {
namespace {

TEST(SpinField, NonIntegerTextPutsTheMinimumBackAndAnnouncesIt) {
    SpinField field(8, 119, 8);
    QSignalSpy spy(&field, &SpinField::changed);
    const QStringList inputs = {"", "-", "+", "1e3", "12a", "0x10", "99999999999",
                                "Lorem ipsum dolor sit amet,\nconsectetur", "日本語", "٣"};
    for (const QString& text : inputs) {
        field.lineEdit()->setText("50");
        spy.clear();
        field.lineEdit()->setText(text);
        EXPECT_EQ(field.text(), "8") << text.toStdString();
        EXPECT_EQ(field.value(), 8);
        EXPECT_EQ(spy.count(), 1) << text.toStdString();
        EXPECT_EQ(spy.takeFirst().at(0).toInt(), 8);
    }
}

TEST(SpinField, StepsClampAndStayInRange) {
    SpinField field(1, 4, 4);
    field.stepBy(1);
    EXPECT_EQ(field.value(), 4);
    field.lineEdit()->setText("-30");
    EXPECT_EQ(field.value(), -30); // typed, out of range, read as typed
    field.stepBy(1);
    EXPECT_EQ(field.value(), 1);
    field.stepBy(-5);
    EXPECT_EQ(field.value(), 1);
    field.lineEdit()->setText("2147483647");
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
