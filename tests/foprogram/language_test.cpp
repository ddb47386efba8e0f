// The interface in English: every caption of the window has an English text, switching is
// immediate and keeps what was set, and Hungarian comes back whole.
#include "foprogram/tform1.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/spin_field.h"
#include "i2c/ui/text_translation.h"
#include "i2c_buszesem/ui/bus_events_page.h"
#include "i2c_idozites/ui/timing_page.h"
#include "i2c_meres/ui/measurement_page.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include "support/form_fixture.h"
#include "support/qt_printers.h"

namespace {

using foprogram::Language;

struct English : FormFixture {
    English() {
        form->timingPage();
        form->busEventsPage();
        form->measurementPage();
    }
    std::vector<QString> captions() {
        std::vector<QString> out;
        for (const i2c::ui::ShownText& t : i2c::ui::shownTexts(*form)) {
            out.push_back(t.owner + "=" + t.shown);
        }
        return out;
    }
};

// Texts the program writes from a run's results; they are translated with the results.
bool isResult(const QString& owner) {
    return owner.startsWith("StatusBar1_panel2") || owner.startsWith("lab_i2c_ido_rpitelet");
}

TEST(EnglishInterface, EveryCaptionOfTheWindowHasAnEnglishText) {
    English f;
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/i2csim_en.qm")));
    std::vector<QString> missing;
    for (const i2c::ui::ShownText& t : i2c::ui::shownTexts(*f.form)) {
        if (!isResult(t.owner) &&
            english.translate(i2c::ui::textContext, t.source.toUtf8().constData()).isEmpty()) {
            missing.push_back(t.owner + ": " + t.source);
        }
    }
    EXPECT_TRUE(missing.empty()) << QStringList(missing.begin(), missing.end()).join('\n').toStdString();
}

TEST(EnglishInterface, SwitchingIsImmediateKeepsTheSettingsAndComesBackWhole) {
    English f;
    auto* rate = f.find<i2c::ui::SpinField>("lab_i2c_avsz_m_seb");
    rate->setValue(400000);
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_avsz_szim"), Qt::LeftButton);
    const std::vector<QString> hungarian = f.captions();

    f.find<QAction>("English1")->trigger();
    EXPECT_EQ(f.form->language(), Language::English);
    EXPECT_TRUE(f.find<QAction>("English1")->isChecked());
    EXPECT_EQ(f.find<QAction>("Kilps1")->text(), "Exit");
    EXPECT_EQ(f.find<QTabWidget>("lab_i2c_pc")->tabText(2), "Transaction simulation");
    EXPECT_EQ(f.find<QPushButton>("lab_i2c_avsz_szim")->text(), "     Simulate            ");
    EXPECT_EQ(f.find<QTabWidget>("lab_i2c_avsz_eredmeny_pc")->tabText(0), "START");
    EXPECT_EQ(rate->value(), 400000);
    EXPECT_EQ(f.find<i2c::ui::BitTable>("lab_i2c_avsz_tabla")->cellText(0, 2), "Type");

    f.find<QAction>("Magyar1")->trigger();
    EXPECT_EQ(f.captions(), hungarian);
    EXPECT_EQ(f.find<QAction>("Kilps1")->text(), QString::fromUtf8("Kilépés"));
}

TEST(EnglishInterface, TheChoiceIsRememberedAndAPageBuiltLaterIsEnglishToo) {
    QString saved;
    foprogram::Environment env;
    i2c::ui::RecordedMessages messages;
    env.messages = &messages;
    env.screenSize = [] { return QSize(1600, 1200); };
    env.now = [] { return QDateTime(QDate(2024, 5, 17), QTime(9, 5, 3)); };
    env.descriptionFolders = {QStringLiteral(I2CSIM_SOURCE_DIR "/inf")};
    env.language = QStringLiteral("en");
    env.saveLanguage = [&saved](const QString& code) { saved = code; };
    foprogram::TForm1 form(env);
    EXPECT_EQ(form.language(), Language::English);
    EXPECT_TRUE(saved.isEmpty()) << "a language given at start is not a choice to remember";
    form.timingPage();
    EXPECT_EQ(form.findChild<QTabWidget*>("lab_i2c_ido_pc")->tabText(0), "Settings");
    form.findChild<QAction*>("Magyar1")->trigger();
    EXPECT_EQ(saved, "hu");
    EXPECT_EQ(form.findChild<QTabWidget*>("lab_i2c_ido_pc")->tabText(0), QString::fromUtf8("Beállítások"));
}

} // namespace
