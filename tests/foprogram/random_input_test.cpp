// Random typing, clicking and tab switching all over the window, with a fixed seed: nothing
// crashes, and every HEX, BIN and ASCII display agrees with its field after every event.
#include "i2c/value_format.h"
#include "i2c/ui/display_group.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/spin_field.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "support/form_fixture.h"
#include "support/qt_printers.h"
#include "support/typing.h"

#include <random>

namespace {

using i2c::ui::DisplayGroup;

// The samples mix an empty text, lone signs, numbers around the 7-, 8- and 10-bit edges (127, 255
// and 256, 1023 and 1024), 2147483648, which is one above the largest 32-bit int, and letters and
// digits outside ASCII. Both bounds of the distribution are inclusive, hence size() - 1.
QString randomText(std::mt19937& rng) {
    static const QStringList samples = {
        "", "-", "+", "0", "7", "119", "120", "127", "255", "256", "-1", "1023", "1024",
        "99999999999999999999999999999", "0x1F", "12a", "abc", "árvíztűrő", "日本語", "Ωμέγα",
        " 42", "4 2", "3400000", "-2147483648", "2147483648", "\t", "١٢٣"};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(samples.size()) - 1);
    return samples[pick(rng)];
}

// The expected texts are formatted afresh from the spin field's current value, so whatever the
// field made of the input, its displays must follow. A failing ASSERT leaves only this function;
// the caller has to ask HasFatalFailure() to stop the run.
void expectDisplaysAgree(const QList<DisplayGroup*>& groups, int event) {
    for (const DisplayGroup* g : groups) {
        const int v = g->spin()->value();
        const i2c::ValueTexts texts =
            g->showsPattern() ? i2c::formatPatternValue(g->kind(), v) : i2c::formatValue(g->kind(), v);
        ASSERT_EQ(g->hex()->text().toStdString(), texts.hex)
            << g->spin()->objectName().toStdString() << " after event " << event;
        ASSERT_EQ(g->bin()->text().toStdString(), texts.bin)
            << g->spin()->objectName().toStdString() << " after event " << event;
        if (g->ascii() != nullptr) {
            ASSERT_EQ(g->ascii()->text().toStdString(), i2c::asciiText(v))
                << g->spin()->objectName().toStdString() << " after event " << event;
        }
    }
}

TEST(RandomInput, EveryDisplayAgreesWithItsField) {
    FormFixture f;
    // One generator feeds the choice of event, control and text, so a failure reported after some
    // event can be repeated with the same standard library. An extra draw anywhere shifts
    // everything that follows it.
    std::mt19937 rng(20261215);
    const QList<i2c::ui::SpinField*> fields = f.form->findChildren<i2c::ui::SpinField*>();
    const QList<DisplayGroup*> groups = f.form->findChildren<DisplayGroup*>();
    const QList<QRadioButton*> radios = f.form->findChildren<QRadioButton*>();
    const QList<QCheckBox*> boxes = f.form->findChildren<QCheckBox*>();
    QList<QPushButton*> buttons;
    for (QPushButton* b : f.form->findChildren<QPushButton*>()) {
        // Printing and saving open modal dialogs; everything else is fair game.
        if (!b->objectName().endsWith("nezetnyomtat") && !b->objectName().endsWith("nezetmentes")) {
            buttons << b;
        }
    }
    const QList<QTabWidget*> tabs = f.form->findChildren<QTabWidget*>();
    // The lists are taken once and not refreshed, so the pages must have been built by now; a
    // nearly empty window would make the run prove little.
    ASSERT_GT(fields.size(), 60);
    ASSERT_GT(groups.size(), 50);
    auto any = [&rng](auto& list) {
        return list[std::uniform_int_distribution<int>(0, static_cast<int>(list.size()) - 1)(rng)];
    };
    for (int event = 0; event < 1500; ++event) {
        switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
        case 0: { // paste a text
            i2c::ui::SpinField* field = any(fields);
            // setText() does not ask a validator and also reaches read-only fields, so texts get
            // in here that typing might not enter.
            field->lineEdit()->setText(randomText(rng));
            break;
        }
        case 1: { // type into a field, then leave it
            i2c::ui::SpinField* field = any(fields);
            if (!field->isReadOnly()) {
                field->setFocus();
                field->selectAll();
                typeText(field, randomText(rng));
                // Passing the focus to the form stands for the user leaving the field.
                f.form->setFocus();
            }
            break;
        }
        case 2:
            any(radios)->click();
            break;
        case 3:
            any(boxes)->click();
            break;
        case 4:
            any(buttons)->click();
            break;
        case 5: {
            QTabWidget* tab = any(tabs);
            tab->setCurrentIndex(std::uniform_int_distribution<int>(0, tab->count() - 1)(rng));
            break;
        }
        }
        expectDisplaysAgree(groups, event);
        if (HasFatalFailure()) {
            return;
        }
    }
    // This box is in boxes too, so case 3 may click it, yet it must still be checked at the end.
    EXPECT_TRUE(f.form->findChild<QCheckBox*>("lab_i2c_avsz_m_nackvane")->isChecked());
}

} // namespace
