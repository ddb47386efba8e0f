// Captions kept by their source: set in the installed language when made and again after each
// language change, wherever their widget has moved.
#include "i2c/export/language.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/radio_group.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using i2c::ui::CaptionKeeper;
using i2c::ui::Language;

// Each test gets its own switch, but the language it applies reaches the whole application, so the
// destructor puts Hungarian back for the next test.
struct Switching : ::testing::Test {
    void to(Language l) {
        language.apply(l);
        // Delivers the queued language change events for all objects at once; the tests run no
        // event loop that would do it before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~Switching() override { language.apply(Language::Hungarian); }
    i2c::ui::LanguageSwitch language;
};

TEST_F(Switching, ATabKeepsItsCaptionWhereverItsPageMoves) {
    QTabWidget tabs;
    CaptionKeeper& captions = i2c::ui::captionsOf(&tabs, "BreakdownTabs");
    EXPECT_EQ(&captions, &i2c::ui::captionsOf(&tabs, "BreakdownTabs")); // one keeper a context
    auto* write = new QWidget;
    auto* read = new QWidget;
    tabs.addTab(write, QString());
    tabs.addTab(read, QString());
    // The macro marks the text for translation and yields it unchanged. Its context has to match
    // the one the keeper was made with, or the lookup finds nothing.
    captions.keepTab(&tabs, write, QT_TRANSLATE_NOOP("BreakdownTabs", "adat (W)"));
    captions.keepTab(&tabs, read, QT_TRANSLATE_NOOP("BreakdownTabs", "adat (R)"));
    EXPECT_EQ(tabs.tabText(0), "adat (W)");
    // The read page moves first, as a read-first run puts it.
    tabs.removeTab(1);
    // Removing a tab does not delete its page, so the same widget returns at index 0 and pushes
    // the write page to 1. A keeper that remembered indexes would swap the two captions at the
    // next language change.
    tabs.insertTab(0, read, tabs.tabText(0));
    tabs.setTabText(0, "adat (R)");
    to(Language::English);
    EXPECT_EQ(tabs.tabText(0), "data (R)");
    EXPECT_EQ(tabs.tabText(1), "data (W)");
    to(Language::Hungarian);
    EXPECT_EQ(tabs.tabText(0), "adat (R)");
}

TEST_F(Switching, CaptionsPlacedInPixelsGrowForLongerTexts) {
    QWidget page;
    CaptionKeeper& captions = i2c::ui::captionsOf(&page, "BreakdownTabs");
    // "Cím típusa" becomes "Address type"; "7 bit" stays.
    i2c::ui::RadioGroup* group = i2c::ui::makeRadioGroup(
        captions, QT_TRANSLATE_NOOP("BreakdownTabs", "Cím típusa"),
        {QT_TRANSLATE_NOOP("BreakdownTabs", "7 bit"), QT_TRANSLATE_NOOP("BreakdownTabs", "10 bit")}, 2, &page);
    group->resize(group->sizeHint());
    QLabel* label = i2c::ui::makeLabel(captions, QT_TRANSLATE_NOOP("BreakdownTabs", "Nyugta:"), &page, 0, 40);
    // "A cím típusától függően…": a wrapped note, taller in a longer language.
    QLabel* note = i2c::ui::makeLabel(captions, QT_TRANSLATE_NOOP("BreakdownTabs", "A cím típusától függően más a keret felépítése."),
                                      &page, 0, 80, i2c::ui::LabelStyle::Plain, 60);
    const int noteHeight = note->height();
    QLabel* second = i2c::ui::makeLabel(QString(), &page, 0, 120);
    captions.keep(second, "text", QT_TRANSLATE_NOOP("BreakdownTabs", "%1. adat:"),
                  [](const QString& t) { return t.arg(2); });
    EXPECT_EQ(second->text(), QString::fromUtf8("2. adat:"));
    to(Language::English);
    EXPECT_EQ(group->title(), "Address type");
    EXPECT_EQ(group->button(0)->text(), "7 bit");
    EXPECT_GE(group->width(), group->sizeHint().width());
    EXPECT_EQ(label->text(), "Acknowledge bit:");
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    EXPECT_GE(note->height(), noteHeight);
    EXPECT_EQ(second->text(), "Data 2:");
}

} // namespace
