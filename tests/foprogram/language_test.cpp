// The interface in English: every caption of the window has an English text, switching is
// immediate and keeps what was set, and Hungarian comes back whole.
#include "foprogram/tform1.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c_buszesem/ui/bus_events_page.h"
#include "i2c_gyakorlas/ui/practice_page.h"
#include "i2c_idozites/ui/timing_page.h"
#include "i2c_meres/ui/measurement_page.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QHash>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "support/form_fixture.h"
#include "support/qt_printers.h"
#include "support/visible_texts.h"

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
        for (const VisibleText& t : visibleTexts(*form)) {
            out.push_back(t.owner + "=" + t.text);
        }
        return out;
    }
};

int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

// Device names, symbols, units and values read the same in both languages: a text without
// Hungarian letters and without a lower-case word of four letters or more.
bool readsTheSame(const QString& text) {
    static const QRegularExpression words(
        QString::fromUtf8("[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]|\\b[a-z]{4,}\\b"));
    static const QRegularExpression units(QStringLiteral("\\b[kM]?bit/s\\b")); // "100 kbit/s"
    return !words.match(QString(text).remove(units)).hasMatch();
}

// Whether a text is one the program composed in English: translations of the catalogue the
// sources' tr() calls are extracted to, their values (%1, %n) filled in, one after the other
// (a page joins its notes into one paragraph, its verdict lines into one label). A value filled
// in must itself read the same in both languages or be composed in English: "%1: %2" does not
// pass a Hungarian sentence with a colon.
bool composedInEnglish(QStringView text);

bool englishValue(const QString& value) {
    return readsTheSame(value) || composedInEnglish(value);
}

bool composedInEnglish(QStringView text) {
    static const std::vector<QRegularExpression> shapes = [] {
        std::vector<QRegularExpression> out;
        QFile file(QStringLiteral(I2CSIM_SOURCE_DIR "/resources/i18n/i2csim_en.ts"));
        if (!file.open(QIODevice::ReadOnly)) {
            return out;
        }
        QXmlStreamReader xml(&file);
        bool plural = false; // a message with plural forms keeps them in numerusform elements
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            }
            if (xml.isStartElement() && ((xml.name() == QLatin1String("translation") && !plural) ||
                                         xml.name() == QLatin1String("numerusform"))) {
                // Trimmed as the texts it is matched with are.
                const QString english =
                    xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                if (english.isEmpty()) {
                    continue;
                }
                // escape() may have escaped the % of a value too.
                QString pattern = QRegularExpression::escape(english);
                const QRegularExpression value(QStringLiteral("\\\\?%(\\d+|n)"));
                for (const char* filling : {"(.+?)", "(.+)"}) {
                    QString shape = pattern;
                    shape.replace(value, QString::fromLatin1(filling));
                    out.emplace_back(QStringLiteral("\\A(?:") + shape +
                                     QStringLiteral(")(?=[\\s,;]|\\z)"));
                }
            }
        }
        return out;
    }();
    // Lines of a memo follow one another, a blank line between groups.
    text = text.trimmed();
    if (text.isEmpty()) {
        return true;
    }
    // The same tails and values come up again and again as the shapes are tried: each text is
    // judged once (without this the search grows with the catalogue beyond minutes).
    static QHash<QString, bool> judged;
    const QString key = text.toString();
    if (const auto known = judged.constFind(key); known != judged.constEnd()) {
        return *known;
    }
    judged.insert(key, false); // a text that comes back while it is being judged does not pass
    const bool english = [&] {
    for (const QRegularExpression& shape : shapes) {
        const QRegularExpressionMatch m = shape.match(text.toString());
        if (!m.hasMatch()) {
            continue;
        }
        bool valuesEnglish = true;
        for (int i = 1; i <= m.lastCapturedIndex() && valuesEnglish; ++i) {
            valuesEnglish = englishValue(m.captured(i));
        }
        // What follows: another text, after a space, a line or a list's comma.
        QString rest = text.mid(m.capturedLength()).toString();
        while (!rest.isEmpty() &&
               (rest[0].isSpace() || rest[0] == QLatin1Char(',') || rest[0] == QLatin1Char(';'))) {
            rest.remove(0, 1);
        }
        if (valuesEnglish && englishValue(rest)) {
            return true;
        }
    }
    return false;
    }();
    judged.insert(key, english);
    return english;
}

// Every text the window shows in English, after each thing that writes texts: both
// simulations, every scenario of the shared bus, the timing check and a recording read.
TEST(EnglishInterface, EveryTextOfTheWindowIsEnglish) {
    English f;
    // A run on every page before the switch, so that its results are set again in English.
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_avsz_szim"), Qt::LeftButton);
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_acssz_szim"), Qt::LeftButton);
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_busz_szim"), Qt::LeftButton);
    f.form->setLanguage(Language::English, false);
    const auto hungarianLeft = [&f](const QString& after) {
        QStringList missing;
        for (const VisibleText& t : visibleTexts(*f.form)) {
            // The recording's own name is the user's data; a line that keeps its quantities whole
            // is read as it reads (no-break spaces as spaces, its word joiners unseen).
            const QString text = QString(t.text)
                                     .replace(QStringLiteral("arbitration.vcd"), QStringLiteral("FILE"))
                                     .replace(QChar(0x00A0), QLatin1Char(' '))
                                     .remove(QChar(0x2060));
            if (!readsTheSame(text) && !composedInEnglish(text)) {
                missing << t.owner + ": " + t.text;
            }
        }
        return missing.isEmpty() ? QString() : after + ":\n" + missing.join('\n');
    };
    EXPECT_EQ(hungarianLeft("the switch"), QString());
    auto* scenarios = f.find<QListWidget>("lab_i2c_busz_lista");
    for (int row = 0; row < scenarios->count(); ++row) {
        scenarios->setCurrentRow(row);
        QTest::mouseClick(f.find<QPushButton>("lab_i2c_busz_szim"), Qt::LeftButton);
        EXPECT_EQ(hungarianLeft(scenarios->item(row)->text()), QString());
    }
    f.find<i2c::ui::SpinField>("lab_i2c_ido_rp")
        ->setValue(90000); // a pull-up too weak: the check says why
    EXPECT_EQ(hungarianLeft("the timing check"), QString());
    f.form->openRecording(QStringLiteral(I2CSIM_SOURCE_DIR "/tests/data/arbitration.vcd"));
    QSignalSpy read(&f.form->measurementPage(), &i2c::meres::MeasurementPage::finished);
    ASSERT_TRUE(read.wait(30000));
    EXPECT_EQ(hungarianLeft("a recording"), QString());
    // Every kind of practice task, its question, a hint and the feedback on a wrong answer.
    f.find<QTabWidget>("lab_i2c_pc")->setCurrentWidget(f.find<QWidget>("lab_i2c_pc_gyak"));
    QCoreApplication::processEvents();
    for (const i2c::gyakorlas::TaskKind kind : i2c::gyakorlas::allTaskKinds) {
        f.form->practicePage().showTask(
            i2c::gyakorlas::makeTask(kind, 3, i2c::gyakorlas::Level::Hard));
        QTest::mouseClick(f.find<QPushButton>("lab_i2c_gyak_segitseg"), Qt::LeftButton);
        QTest::mouseClick(f.find<QPushButton>("lab_i2c_gyak_ellenoriz"), Qt::LeftButton);
        EXPECT_EQ(hungarianLeft(QString::fromLatin1(i2c::gyakorlas::kindKey(kind).data())),
                  QString());
    }
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_gyak_sorozat"), Qt::LeftButton);
    EXPECT_EQ(hungarianLeft("a practice series"), QString());
}

TEST(EnglishInterface, EachSimulationRunsInEnglish) {
    English f;
    f.find<QAction>("English1")->trigger();
    // Clicked as a user clicks: what a run writes is written in English.
    const auto run = [&f](const char* button) {
        QTest::mouseClick(f.find<QPushButton>(button), Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    run("lab_i2c_avsz_szim");
    EXPECT_EQ(f.find<QPlainTextEdit>("lab_i2c_avsz_eredmeny")->toPlainText().section('\n', 0, 0),
              "Address (W) acknowledged, the Slave unit answered.");
    auto* table = f.find<i2c::ui::BitTable>("lab_i2c_avsz_tabla");
    EXPECT_EQ(table->cellText(1, 2), "START");
    EXPECT_EQ(table->cellText(2, 2), "addr. (W) bit 7 (A6)");
    EXPECT_EQ(table->cellText(10, 2), "acknowledge bit");
    EXPECT_EQ(f.find<QTabWidget>("lab_i2c_avsz_eredmeny_pc")->tabText(1), "address (W)");

    run("lab_i2c_acssz_szim");
    EXPECT_EQ(f.find<i2c::ui::BitTable>("lab_i2c_acssz_tabla")->cellText(2, 1), "addr. (W) bit 7 (A6)");

    run("lab_i2c_busz_szim");
    const QString memo = f.find<QPlainTextEdit>("lab_i2c_busz_memo")->toPlainText();
    EXPECT_TRUE(memo.startsWith("Clock stretching, standard mode (Sm).")) << memo.toStdString();
    EXPECT_TRUE(memo.contains("M1 writes 2 data bytes to S1 (address 50h) at 100,000 bit/s."))
        << memo.toStdString();
    EXPECT_EQ(f.find<i2c::ui::BitTable>("lab_i2c_busz_tabla")->cellText(2, 3), "addr. (W) bit 7 (A6)");
    // Times with the language's decimal sign, in the memo and the table, and back in Hungarian.
    EXPECT_TRUE(memo.contains("from 104.598 µs to 130 µs")) << memo.toStdString();
    auto* events = f.find<i2c::ui::BitTable>("lab_i2c_busz_tabla");
    int fractional = 0; // the first time that is not whole
    for (int r = 1; r < events->rowCount() && fractional == 0; ++r) {
        fractional = events->cellText(r, 1).contains('.') ? r : 0;
    }
    ASSERT_GT(fractional, 0);
    const QString english = events->cellText(fractional, 1);
    EXPECT_FALSE(english.contains(','));
    f.form->setLanguage(Language::Hungarian, false);
    EXPECT_TRUE(f.find<QPlainTextEdit>("lab_i2c_busz_memo")
                    ->toPlainText()
                    .contains(QString::fromUtf8("104,598 µs-tól")));
    EXPECT_EQ(events->cellText(fractional, 1), QString(english).replace('.', ','));
    f.form->setLanguage(Language::English, false);

    // A caption that a choice rewrites is written in the language of the moment: the combined
    // frame's data captions change places with its direction, and again after a switch.
    auto* direction = f.find<i2c::ui::RadioGroup>("lab_i2c_acssz_mav7_rw1");
    auto* first = f.find<QLabel>("lab_i2c_acssz_mav7_kadatl");
    direction->setItemIndex(0);
    EXPECT_EQ(first->text(), "Data to receive:");
    direction->setItemIndex(1);
    EXPECT_EQ(first->text(), "Data to send:");
    direction->setItemIndex(0);
    f.form->setLanguage(Language::Hungarian, false);
    EXPECT_EQ(first->text(), QString::fromUtf8("Vételi adat:"));
    f.form->setLanguage(Language::English, false);
    EXPECT_EQ(first->text(), "Data to receive:");

    // The chart's readout speaks English too.
    auto* chart = f.find<i2c::ui::SignalChart>("lab_i2c_avsz_chart");
    for (QWidget* p = chart; p != nullptr; p = p->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget())) {
            stack->setCurrentWidget(p);
        }
    }
    const auto& marks = chart->marks();
    ASSERT_GE(marks.size(), 2u);
    QTest::mouseMove(chart,
                     {static_cast<int>(chart->xOfTime((marks[1].at + marks[1].to) / 2)), 60});
    EXPECT_EQ(chart->readout().value(2),
              "addr. (W) bit 7 (A6) = " + QString::fromStdString(marks[1].row.value));
}

// What the window's charts paint themselves, their markers' labels, follows the language too.
TEST(EnglishInterface, TheChartsPaintTheirMarkersInTheLanguage) {
    English f;
    f.find<QListWidget>("lab_i2c_busz_lista")->setCurrentRow(1); // the arbitration
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_busz_szim"), Qt::LeftButton);
    const auto markers = [&f] {
        QStringList texts;
        for (const auto* chart : f.form->findChildren<i2c::ui::SignalChart*>()) {
            for (const i2c::DimensionMarker& m : chart->model().markers()) {
                texts << QString::fromStdString(m.text);
            }
        }
        return texts;
    };
    EXPECT_TRUE(markers().contains(QString::fromUtf8("arbitráció")));
    f.form->setLanguage(Language::English, false);
    const QStringList english = markers();
    EXPECT_TRUE(english.contains(QStringLiteral("arbitration")));
    for (const QString& text : english) {
        EXPECT_TRUE(readsTheSame(text) || composedInEnglish(text)) << text.toStdString();
    }
    f.form->setLanguage(Language::Hungarian, false);
    EXPECT_TRUE(markers().contains(QString::fromUtf8("arbitráció")));
}

TEST(EnglishInterface, TheDescriptionsHaveTheirEnglishTexts) {
    English f;
    auto* topology = f.find<QTextEdit>("lab_i2c_top_re");
    auto* info = f.find<QTextEdit>("lab_i2c_inf_re");
    const QString hungarian = topology->toPlainText();
    // The topology picture has words: it has its own English drawing.
    auto* picture = f.find<QLabel>("Image23");
    const QImage hungarianPicture = picture->grab().toImage();
    f.form->setLanguage(Language::English, false);
    QCoreApplication::processEvents();
    const QImage englishPicture = picture->grab().toImage();
    EXPECT_GT(differingPixels(englishPicture, hungarianPicture), 200);
    EXPECT_TRUE(topology->toPlainText().startsWith("The topology of the I2C bus"))
        << topology->toPlainText().left(80).toStdString();
    EXPECT_TRUE(info->toPlainText().startsWith("How an I2C packet is built"))
        << info->toPlainText().left(80).toStdString();
    EXPECT_TRUE(f.find<QTextEdit>("lab_i2c_avsz_szimleir")
                    ->toPlainText()
                    .startsWith("Using the transaction simulation"));
    EXPECT_TRUE(f.messages.entries.empty());
    f.form->setLanguage(Language::Hungarian, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(topology->toPlainText(), hungarian);
    // Drawn again in Hungarian (the glyphs' edges may be shaded a little differently).
    const QImage back = picture->grab().toImage();
    EXPECT_LT(differingPixels(back, hungarianPicture), differingPixels(back, englishPicture) / 4);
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
    EXPECT_EQ(f.find<QAction>("Kilps1")->text(), "E&xit");
    EXPECT_EQ(f.find<QTabWidget>("lab_i2c_pc")->tabText(2), "Transaction simulation");
    EXPECT_EQ(f.find<QPushButton>("lab_i2c_avsz_szim")->text(), "     Simulate            ");
    EXPECT_EQ(f.find<QTabWidget>("lab_i2c_avsz_eredmeny_pc")->tabText(0), "START");
    EXPECT_EQ(rate->value(), 400000);
    EXPECT_EQ(f.find<i2c::ui::BitTable>("lab_i2c_avsz_tabla")->cellText(0, 2), "Type");
    // What the run said and tabulated is told again in the new language.
    EXPECT_TRUE(f.find<QPlainTextEdit>("lab_i2c_avsz_eredmeny")
                    ->toPlainText()
                    .startsWith("Address (W) acknowledged"));
    EXPECT_EQ(f.find<i2c::ui::BitTable>("lab_i2c_avsz_tabla")->cellText(1, 2), "START");
    EXPECT_EQ(f.find<i2c::ui::BitTable>("lab_i2c_avsz_tabla")->cellText(2, 2), "addr. (W) bit 7 (A6)");

    f.find<QAction>("Magyar1")->trigger();
    EXPECT_EQ(f.captions(), hungarian);
    EXPECT_EQ(f.find<QAction>("Kilps1")->text(), QString::fromUtf8("&Kilépés"));
}

// The window's surroundings as the fixture has them, starting in the given language.
foprogram::Environment startingIn(const QString& language, i2c::ui::RecordedMessages& messages) {
    foprogram::Environment env;
    env.messages = &messages;
    env.screenSize = [] { return QSize(1600, 1200); };
    env.now = [] { return QDateTime(QDate(2024, 5, 17), QTime(9, 5, 3)); };
    env.descriptionFolders = {QStringLiteral(I2CSIM_SOURCE_DIR "/inf")};
    env.language = language;
    return env;
}

TEST(EnglishInterface, TheChoiceIsRememberedAndAPageBuiltLaterIsEnglishToo) {
    QString saved;
    i2c::ui::RecordedMessages messages;
    foprogram::Environment env = startingIn(QStringLiteral("en"), messages);
    env.saveLanguage = [&saved](const QString& code) { saved = code; };
    foprogram::TForm1 form(env);
    EXPECT_EQ(form.language(), Language::English);
    EXPECT_TRUE(saved.isEmpty()) << "a language given at start is not a choice to remember";
    form.timingPage();
    EXPECT_EQ(form.findChild<QTabWidget*>("lab_i2c_ido_pc")->tabText(0), "Settings");
    form.findChild<QAction*>("Magyar1")->trigger();
    EXPECT_EQ(saved, "hu");
    EXPECT_EQ(form.findChild<QTabWidget*>("lab_i2c_ido_pc")->tabText(0),
              QString::fromUtf8("Beállítások"));
}

// A window started in English and switched to Hungarian shows what a window started in
// Hungarian shows: the captions its pages composed in English go back to Hungarian, and so do
// the results they show.
TEST(EnglishInterface, AWindowStartedInEnglishComesBackToHungarianWhole) {
    const auto captionsOf = [](const QString& language) {
        i2c::ui::RecordedMessages messages;
        foprogram::TForm1 form(startingIn(language, messages));
        form.show();
        form.buildSimulationPages();
        form.timingPage();
        form.busEventsPage();
        form.measurementPage();
        if (language != QLatin1String("hu")) {
            form.findChild<QAction*>("Magyar1")->trigger();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        std::vector<QString> out;
        for (const VisibleText& t : visibleTexts(form)) {
            out.push_back(t.owner + "=" + t.text);
        }
        return out;
    };
    const std::vector<QString> hungarian = captionsOf(QStringLiteral("hu"));
    const std::vector<QString> back = captionsOf(QStringLiteral("en"));
    ASSERT_EQ(hungarian.size(), back.size());
    for (std::size_t i = 0; i < hungarian.size(); ++i) {
        EXPECT_EQ(back[i], hungarian[i]);
    }
}

} // namespace

namespace {

// Groups placed side by side in pixels stay apart when a switch lengthens their captions:
// no two group boxes of one page overlap, whichever language the window started in.
TEST(EnglishInterface, GroupsDoNotOverlapAfterASwitch) {
    for (const auto& [start, other] :
         {std::pair{"en", Language::Hungarian}, std::pair{"hu", Language::English}}) {
        i2c::ui::RecordedMessages messages;
        foprogram::TForm1 form(startingIn(QString::fromLatin1(start), messages));
        form.show();
        form.buildSimulationPages();
        form.timingPage();
        form.busEventsPage();
        form.measurementPage();
        form.setLanguage(other, false);
        for (QWidget* parent : form.findChildren<QWidget*>()) {
            const QList<QGroupBox*> groups =
                parent->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
            for (qsizetype i = 0; i < groups.size(); ++i) {
                for (qsizetype j = i + 1; j < groups.size(); ++j) {
                    EXPECT_FALSE(groups[i]->geometry().intersects(groups[j]->geometry()))
                        << groups[i]->objectName().toStdString() << " / "
                        << groups[j]->objectName().toStdString();
                }
            }
        }
    }
}

// The rows a scenario's table names are in the language: the bus clear's clock pulses are
// "SCL pulse" in English and "SCL impulzus" again after a switch back.
TEST(EnglishInterface, TheRowsOfAScenarioTableAreInTheLanguage) {
    English f;
    f.form->setLanguage(Language::English, false);
    f.find<QListWidget>("lab_i2c_busz_lista")->setCurrentRow(5);
    QTest::mouseClick(f.find<QPushButton>("lab_i2c_busz_szim"), Qt::LeftButton);
    auto* table = f.find<i2c::ui::BitTable>("lab_i2c_busz_tabla");
    const auto rowsNamed = [table](const QString& name) {
        int n = 0;
        for (const QStringList& row : table->rows()) {
            n += row.value(3).startsWith(name) ? 1 : 0;
        }
        return n;
    };
    EXPECT_GT(rowsNamed(QStringLiteral("SCL pulse")), 0);
    const int pulses = rowsNamed(QStringLiteral("SCL pulse"));
    f.form->setLanguage(Language::Hungarian, false);
    EXPECT_EQ(rowsNamed(QStringLiteral("SCL impulzus")), pulses);
    EXPECT_EQ(rowsNamed(QStringLiteral("SCL pulse")), 0);
}

// The simulations' tables name each bit by its count and its name (cím (W) 7. bit (A6)), whole
// in their columns in either language, with 7- and 10-bit addresses.
TEST(EnglishInterface, TheBitTablesNamesFitTheirColumnsInBothLanguages) {
    English f;
    const auto run = [&f](const char* button) {
        QTest::mouseClick(f.find<QPushButton>(button), Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    for (const char* language : {"English1", "Magyar1"}) {
        f.find<QAction>(language)->trigger();
        for (const int packet : {2, 5}) { // Master adó/vevő with a 7-bit and a 10-bit address
            f.find<i2c::ui::RadioGroup>("lab_i2c_acssz_csom_tip")->setItemIndex(packet);
            run("lab_i2c_acssz_szim");
            run("lab_i2c_avsz_szim");
            run("lab_i2c_busz_szim");
            for (const auto& [name, column] : {std::pair{"lab_i2c_acssz_tabla", 1}, std::pair{"lab_i2c_avsz_tabla", 2},
                                               std::pair{"lab_i2c_busz_tabla", 3}}) {
                auto* table = f.find<i2c::ui::BitTable>(name);
                const QFontMetrics metrics(table->font());
                const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
                bool named = false;
                for (int r = 1; r < table->rowCount(); ++r) {
                    const QString text = table->cellText(r, column);
                    named = named || text.contains(QRegularExpression(QStringLiteral("\\((A|D)\\d\\)$")));
                    EXPECT_LE(metrics.horizontalAdvance(text), table->columnWidth(column) - margin)
                        << language << " " << name << ": " << text.toStdString();
                }
                EXPECT_TRUE(named) << language << " " << name;
            }
        }
    }
}

} // namespace
