#include "i2c/ui/display_group.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c/export/language.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/typing.h"

#include <memory>

namespace i2c::ui {
namespace {

// A window with one display group and a neighbour to move the focus to.
struct GroupFixture {
    explicit GroupFixture(DisplayGroupConfig config, bool withPattern = false) {
        window = std::make_unique<QWidget>();
        group = new DisplayGroup(config, window.get());
        other = new QLineEdit(window.get());
        other->move(0, 40);
        if (withPattern) {
            // One cell for each bit of the value, so the pattern's length follows the kind.
            const int cells = config.kind == ValueKind::Address10 ? 10
                              : config.kind == ValueKind::Byte    ? 8
                                                                  : 7;
            chart = makePatternChart(config.name + "c", config.name + "s", cells, window.get());
            group->attachPattern(chart, config.name + "s");
        }
        window->show();
        // Focus changes reach widgets of the active window, and the correction on leaving depends
        // on them.
        QApplication::setActiveWindow(window.get());
    }
    void type(const QString& text) {
        SpinField* spin = group->spin();
        spin->setFocus();
        // With everything selected, the first accepted key replaces the old value instead of
        // adding to it.
        spin->selectAll();
        typeText(spin, text);
    }
    void leave() { other->setFocus(); }
    QString texts() const {
        QString s = group->spin()->text() + "|" + group->hex()->text() + "|" + group->bin()->text();
        // Address fields have no character display, so their string has three parts instead of
        // four.
        if (group->ascii() != nullptr) {
            s += "|" + group->ascii()->text();
        }
        return s;
    }
    // Returns one level more than there are cells: a leading point comes before the bits, so seven
    // cells give eight levels.
    std::vector<double> levels() const {
        std::vector<double> out;
        for (const TracePoint& p : chart->points(group->spin()->objectName() + "s")) {
            out.push_back(p.level);
        }
        return out;
    }

    std::unique_ptr<QWidget> window;
    DisplayGroup* group = nullptr;
    QLineEdit* other = nullptr;
    SignalChart* chart = nullptr;
};

// After the name and kind come the minimum, the maximum and the starting value.
const DisplayGroupConfig address7{"lab_i2c_acssz_masv7_cim", ValueKind::Address7, 8, 119, 8};
const DisplayGroupConfig byteField{"lab_i2c_acssz_masv7_adat", ValueKind::Byte, 0, 255, 0};
const DisplayGroupConfig address10{"lab_i2c_acssz_masv10_cim", ValueKind::Address10, 0, 1023, 0};

TEST(DisplayGroup, MembersAreNamedAfterTheField) {
    GroupFixture f(byteField);
    EXPECT_EQ(f.window->findChild<SpinField*>("lab_i2c_acssz_masv7_adat"), f.group->spin());
    EXPECT_EQ(f.window->findChild<QLineEdit*>("lab_i2c_acssz_masv7_adath"), f.group->hex());
    EXPECT_EQ(f.window->findChild<QLineEdit*>("lab_i2c_acssz_masv7_adatb"), f.group->bin());
    EXPECT_EQ(f.window->findChild<QLineEdit*>("lab_i2c_acssz_masv7_adata"), f.group->ascii());
    EXPECT_EQ(f.texts(), "0|00h|0000 0000|");
    GroupFixture a(address7);
    EXPECT_EQ(a.group->ascii(), nullptr);
    EXPECT_EQ(a.texts(), "8|08h|000 1000");
}

struct TypedCase {
    const DisplayGroupConfig* config;
    const char* typed;
    const char* whileTyping; // field|HEX|BIN[|ASCII]
    const char* afterLeaving;
};

// While typing, HEX and BIN stop at the maximum but not at the minimum: in the 8 to 119 field, 127
// shows 77h and 5 shows 05h. The character comes from the low byte instead: 300 is 44 modulo 256,
// a comma, beside FFh. Leaving the field brings the number into range and all displays agree
// again.
TEST(DisplayGroup, TypedValuesShowAsTypedUntilTheFieldIsLeft) {
    const std::vector<TypedCase> cases = {
        {&address7, "127", "127|77h|111 0111", "119|77h|111 0111"},
        {&address7, "5", "5|05h|000 0101", "8|08h|000 1000"},
        {&address7, "119", "119|77h|111 0111", "119|77h|111 0111"},
        {&byteField, "300", "300|FFh|1111 1111|,", "255|FFh|1111 1111|˙"},
        {&byteField, "245", "245|F5h|1111 0101|ő", "245|F5h|1111 0101|ő"},
        {&byteField, "65", "65|41h|0100 0001|A", "65|41h|0100 0001|A"},
        {&byteField, "abc", "0|00h|0000 0000|", "0|00h|0000 0000|"},
        {&byteField, "-", "0|00h|0000 0000|", "0|00h|0000 0000|"},
        {&byteField, "árvíztűrő", "0|00h|0000 0000|", "0|00h|0000 0000|"},
        {&address7, "xyz", "8|08h|000 1000", "8|08h|000 1000"},
        {&address10, "1023", "1023|3FFh|11 1111 1111", "1023|3FFh|11 1111 1111"},
        {&address10, "512", "512|200h|10 0000 0000", "512|200h|10 0000 0000"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new window for each case, so no focus or text carries over.
        GroupFixture f(*c.config);
        f.type(QString::fromUtf8(c.typed));
        EXPECT_EQ(f.texts(), QString::fromUtf8(c.whileTyping));
        f.leave();
        EXPECT_EQ(f.texts(), QString::fromUtf8(c.afterLeaving));
    }
}

TEST(DisplayGroup, EmptiedFieldShowsTheMinimumAndTheNextKeyReplacesIt) {
    GroupFixture f(address7);
    f.type("50");
    QTest::keyClick(f.group->spin(), Qt::Key_Backspace);
    EXPECT_EQ(f.texts(), "5|05h|000 0101");
    QTest::keyClick(f.group->spin(), Qt::Key_Backspace);
    // Deleting the last digit puts the minimum 8 in the field, and the next key must replace it:
    // typing 42 gives 42, not 842.
    EXPECT_EQ(f.texts(), "8|08h|000 1000");
    QTest::keyClicks(f.group->spin(), "42");
    EXPECT_EQ(f.texts(), "42|2Ah|010 1010");
}

TEST(DisplayGroup, PastedTextWithoutAnIntFallsBackToTheMinimum) {
    GroupFixture f(byteField);
    const QStringList pasted = {"123456789012345678901234567890", "Egy bekezdés,\nkét sorban.",
                                "Привет", ""};
    for (const QString& text : pasted) {
        // Starts each round from a valid value other than the minimum, so a paste that was simply
        // ignored would leave 77 and fail.
        f.group->setValue(77);
        f.group->spin()->lineEdit()->setText(text);
        EXPECT_EQ(f.texts(), "0|00h|0000 0000|") << text.toStdString();
    }
}

TEST(DisplayGroup, NegativeByteShowsAllCellsHigh) {
    GroupFixture f(byteField, true);
    f.group->spin()->lineEdit()->setText("-5");
    // HEX and BIN show all ones for a negative byte, while the character uses the low byte: -5 is
    // 251 there, which shows as ű.
    EXPECT_EQ(f.texts(), "-5|FFh|1111 1111|ű");
    EXPECT_EQ(f.levels(), std::vector<double>(9, 0.9));
}

TEST(DisplayGroup, PatternFieldShowsTypedAddressWithItsOwnBits) {
    GroupFixture f(address7, true);
    f.type("125");
    // With a pattern attached, HEX and BIN are not held at the maximum: 125 shows 7Dh here, where
    // the field without a pattern shows 77h for 127.
    EXPECT_EQ(f.texts(), "125|7Dh|111 1101");
    // 125 is 1111101 in binary: the leading point, five high cells, one low and one high.
    EXPECT_EQ(f.levels(), (std::vector<double>{0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.1, 0.9}));
    f.leave();
    EXPECT_EQ(f.texts(), "119|77h|111 0111");
    EXPECT_EQ(f.levels(), (std::vector<double>{0.9, 0.9, 0.9, 0.9, 0.1, 0.9, 0.9, 0.9}));

    GroupFixture g(address10, true);
    g.group->setValue(1023);
    EXPECT_EQ(g.levels(), std::vector<double>(11, 0.9));
}

TEST(DisplayGroup, EveryChangeIsAnnouncedOnceAfterTheDisplays) {
    GroupFixture f(byteField);
    QString binAtSignal;
    // Reads the binary display inside the handler. Were the signal sent before the displays were
    // updated, this would catch the previous value's bits.
    QObject::connect(f.group, &DisplayGroup::changed,
                     [&] { binAtSignal = f.group->bin()->text(); });
    QSignalSpy spy(f.group, &DisplayGroup::changed);
    f.group->setValue(165);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(binAtSignal, "1010 0101");
    f.group->spin()->stepBy(1);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(f.group->value(), 166);
    f.group->setValue(1000); // clamped from code
    EXPECT_EQ(f.group->value(), 255);
    EXPECT_EQ(spy.count(), 3);
    f.group->setValue(255); // same text: no change
    EXPECT_EQ(spy.count(), 3);
}

// The read-only fields look read-only (the window's colour, not a field's white) and say how
// the value is changed, in the language shown.
TEST(DisplayGroup, ReadOnlyFieldsLookSoAndSayHowTheValueChanges) {
    LanguageSwitch language;
    DisplayGroup typed({"typed", ValueKind::Byte, 0, 255, 0});
    DisplayGroup written({"written", ValueKind::Byte, 0, 255, 0, true});
    for (QLineEdit* field : {typed.hex(), typed.bin(), typed.ascii()}) {
        EXPECT_NE(field->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(field->toolTip(), QString::fromUtf8("Csak olvasható: az érték a DEC mezőben változtatható."));
    }
    EXPECT_EQ(written.hex()->toolTip(), QString::fromUtf8("Csak olvasható: az értéket a szimuláció írja."));
    language.apply(Language::English);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(typed.bin()->toolTip(), QStringLiteral("Read only: change the value in the DEC field."));
    EXPECT_EQ(written.ascii()->toolTip(), QStringLiteral("Read only: the simulation writes this value."));
    language.apply(Language::Hungarian);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(typed.hex()->toolTip(), QString::fromUtf8("Csak olvasható: az érték a DEC mezőben változtatható."));
}

} // namespace
} // namespace i2c::ui
