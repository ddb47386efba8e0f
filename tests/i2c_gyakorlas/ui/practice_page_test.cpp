// The practice page through its widgets: a task chosen, answered by clicks and typing, graded,
// shown on its matching page; a series kept, resumed and saved.
#include "i2c_gyakorlas/ui/practice_page.h"
#include "i2c_gyakorlas/export/bus_kind_words.h"

#include "foprogram/tform1.h"
#include "i2c/export/timing_words.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c_gyakorlas/export/exercise_json.h"
#include "i2c_meres/ui/measurement_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "i2c/levels.h"

#include "support/decoded_row.h"
#include "support/form_fixture.h"
#include "support/qt_printers.h"
#include "support/teacher_recording.h"

namespace {

using namespace i2c::gyakorlas;

struct Practice : FormFixture {
    Practice() {
        find<QTabWidget>("lab_i2c_pc")->setCurrentWidget(find<QWidget>("lab_i2c_pc_gyak"));
        QCoreApplication::processEvents();
    }
    PracticePage& page() { return form->practicePage(); }
    void choose(TaskKind kind, Level level, int seed) {
        find<QComboBox>("lab_i2c_gyak_fajta")
            ->setCurrentIndex(
                static_cast<int>(std::find(std::begin(allTaskKinds), std::end(allTaskKinds), kind) -
                                 std::begin(allTaskKinds)));
        find<QComboBox>("lab_i2c_gyak_szint")->setCurrentIndex(static_cast<int>(level));
        find<i2c::ui::SpinField>("lab_i2c_gyak_mag")->setValue(seed);
        QTest::mouseClick(find<QPushButton>("lab_i2c_gyak_uj"), Qt::LeftButton);
    }
    void type(const char* field, const QString& text) {
        auto* edit = find<QLineEdit>(field);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    QString check() {
        QTest::mouseClick(find<QPushButton>("lab_i2c_gyak_ellenoriz"), Qt::LeftButton);
        return find<QTextEdit>("lab_i2c_gyak_visszajelzes")->toPlainText();
    }
};

TEST(PracticePageTest, SDABitsAnsweredByClicksAndTyping) {
    Practice p;
    p.choose(TaskKind::FrameBits, Level::Medium, 7);
    const Task expected = makeTask(TaskKind::FrameBits, 7, Level::Medium);
    EXPECT_EQ(p.page().task(), expected);
    EXPECT_TRUE(
        p.find<QLabel>("lab_i2c_gyak_cim")->text().startsWith(QString::fromUtf8("feladat 1-7")));
    const std::string sda = std::get<FrameTask>(expected.given).sda;
    // Clicks on the cells that hold a 1 write the bits, a byte at a time.
    for (std::size_t i = 0; i < sda.size(); ++i) {
        if (sda[i] == '1') {
            QTest::mouseClick(p.find<QPushButton>(QStringLiteral("lab_i2c_gyak_bit%1").arg(i + 1)),
                              Qt::LeftButton);
        }
    }
    EXPECT_EQ(p.find<QLineEdit>("lab_i2c_gyak_sda")->text().remove(' ').toStdString(), sda);
    EXPECT_EQ(p.check(), QString::fromUtf8("Helyes."));
    // One bit typed wrong: told which, shown red, the right answer given and drawn.
    std::string wrong = sda;
    wrong[3] = wrong[3] == '1' ? '0' : '1';
    p.type("lab_i2c_gyak_sda", QString::fromStdString(wrong));
    const QString said = p.check();
    EXPECT_TRUE(said.startsWith(
        QString::fromUtf8("1 bit hibás; az első a 4. bit, az 1. bájt 4. bitje (balról).")))
        << said.toStdString();
    EXPECT_TRUE(
        said.contains(QString::fromUtf8("A helyes válasz: SDA: ") + QString::fromStdString(sda)));
    EXPECT_FALSE(p.find<QPushButton>("lab_i2c_gyak_bit4")->styleSheet().isEmpty());
    EXPECT_TRUE(p.find<QPushButton>("lab_i2c_gyak_bit5")->styleSheet().isEmpty());
    auto* chart = p.find<i2c::ui::SignalChart>("lab_i2c_gyak_chart");
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(decodedRowText(*chart).startsWith("S ")) << decodedRowText(*chart).toStdString();
}

TEST(PracticePageTest, AFrameReadOffItsChartShowsItsDecodedRowOnlyOnceAnswered) {
    Practice p;
    p.choose(TaskKind::ReadFrame, Level::Medium, 11);
    const Frame f = std::get<FrameTask>(p.page().task().given).frame;
    auto* chart = p.find<i2c::ui::SignalChart>("lab_i2c_gyak_chart");
    EXPECT_TRUE(chart->isVisible());
    EXPECT_FALSE(chart->model().decodedRow()) << "the row would give the answer away";
    EXPECT_TRUE(chart->readoutAt({100, 60}).isEmpty());
    p.find<i2c::ui::SpinField>("lab_i2c_gyak_v_cim")->setValue(f.address);
    p.find<i2c::ui::RadioGroup>("lab_i2c_gyak_v_rw")
        ->setItemIndex(f.rw == i2c::Direction::Write ? 0 : 1);
    QStringList data;
    for (int b : f.data) {
        data << QStringLiteral("%1h").arg(b, 2, 16, QLatin1Char('0'));
    }
    p.type("lab_i2c_gyak_v_adat", data.join(", "));
    QStringList acks;
    for (bool a : f.acks) {
        acks << (a ? "ACK" : "NACK");
    }
    p.type("lab_i2c_gyak_v_nyugtak", acks.join(' '));
    EXPECT_EQ(p.check(), QString::fromUtf8("Helyes."));
    EXPECT_TRUE(chart->model().decodedRow());
    EXPECT_FALSE(chart->annotations().empty());
}

// The practice chart names its lanes as every chart does: "SDA" and "SCL" beside it, each at
// its lane's height; a task that draws no chart leaves no names behind.
TEST(PracticePageTest, TheChartsLanesAreNamed) {
    Practice p;
    p.choose(TaskKind::ReadFrame, Level::Medium, 11);
    QCoreApplication::processEvents();
    auto* chart = p.find<i2c::ui::SignalChart>("lab_i2c_gyak_chart");
    ASSERT_TRUE(chart->isVisible());
    const i2c::ChartLevels lanes = i2c::levelsOf(i2c::ChartFamily::Summary);
    for (const auto& [name, lane] : {std::pair{"SDA", *lanes.sda}, std::pair{"SCL", *lanes.scl}}) {
        const QLabel* caption = nullptr;
        for (const QLabel* l : chart->parentWidget()->findChildren<QLabel*>()) {
            if (l->text() == QLatin1String(name) && l->isVisible()) {
                caption = l;
            }
        }
        ASSERT_NE(caption, nullptr) << name;
        const QPoint centre = caption->mapTo(chart->parentWidget(), caption->rect().center());
        const QPoint chartTop = chart->mapTo(chart->parentWidget(), QPoint(0, 0));
        EXPECT_NEAR(centre.y() - chartTop.y(), chart->yOfLevel((lane.low + lane.high) / 2), 1) << name;
        EXPECT_LE(caption->mapTo(chart->parentWidget(), QPoint(caption->width(), 0)).x(), chartTop.x()) << name;
    }
    p.choose(TaskKind::FrameBits, Level::Medium, 7);
    QCoreApplication::processEvents();
    ASSERT_FALSE(chart->isVisible());
    for (const QLabel* l : chart->parentWidget()->findChildren<QLabel*>()) {
        EXPECT_FALSE((l->text() == "SDA" || l->text() == "SCL") && l->isVisible());
    }
}

// An exam shows no right answer and no "Mutassa meg" until it is handed in; a check after the
// right answer was seen does not raise the score; "Mutassa meg" before a check makes practice.
TEST(PracticePageTest, AnExamShowsNothingUntilHandedInAndTheFirstCheckCounts) {
    Practice p;
    p.choose(TaskKind::Pec, Level::Easy, 7);
    p.find<i2c::ui::SpinField>("lab_i2c_gyak_db")->setValue(3);
    p.find<QCheckBox>("lab_i2c_gyak_vizsga")->setChecked(true);
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_sorozat"), Qt::LeftButton);
    ASSERT_TRUE(p.page().series() && p.page().series()->exam);
    auto* show = p.find<QPushButton>("lab_i2c_gyak_mutasd");
    auto* handIn = p.find<QPushButton>("lab_i2c_gyak_beadas");
    EXPECT_FALSE(show->isEnabled());
    // The keys stay in until it is handed in: no question bank either.
    QTemporaryDir bankDir;
    EXPECT_FALSE(p.page().saveQuiz(bankDir.filePath("bank.xml")));
    EXPECT_FALSE(QFile::exists(bankDir.filePath("bank.xml")));
    ASSERT_FALSE(p.messages.entries.empty());
    EXPECT_EQ(p.messages.entries.back().kind, i2c::ui::MessageKind::Information);
    p.messages.entries.clear();
    EXPECT_TRUE(handIn->isEnabled());
    const int pec = std::get<PecTask>(p.page().task().given).pec;
    p.type("lab_i2c_gyak_v_pec", QStringLiteral("%1h").arg(pec ^ 1, 2, 16, QLatin1Char('0')));
    QString said = p.check();
    EXPECT_TRUE(said.startsWith(QString::fromUtf8("A válasz rögzítve (1. ellenőrzés)")))
        << said.toStdString();
    EXPECT_FALSE(said.contains(QString::fromUtf8("helyes válasz:")));
    EXPECT_FALSE(
        p.find<QLabel>("lab_i2c_gyak_pont")->text().contains(QString::fromUtf8("Pontszám")));
    // Checked again with the right answer: recorded, and the first check still counts.
    p.type("lab_i2c_gyak_v_pec", QStringLiteral("%1h").arg(pec, 2, 16, QLatin1Char('0')));
    p.check();
    QTest::mouseClick(handIn, Qt::LeftButton);
    EXPECT_TRUE(p.page().series()->handedIn);
    EXPECT_FALSE(handIn->isEnabled());
    EXPECT_TRUE(show->isEnabled());
    const QString feedback = p.find<QTextEdit>("lab_i2c_gyak_visszajelzes")->toPlainText();
    EXPECT_TRUE(feedback.contains(
        QString::fromUtf8("Ismételt ellenőrzés: a pontszámba az első ellenőrzés számít (0 pont)")))
        << feedback.toStdString();
    EXPECT_EQ(p.page().series()->points(), 0.0);
    EXPECT_TRUE(p.find<QListWidget>("lab_i2c_gyak_lista")
                    ->item(0)
                    ->text()
                    .endsWith(QString::fromUtf8("hibás")));

    // Not an exam: "Mutassa meg" before the first check makes the task practice.
    p.find<QCheckBox>("lab_i2c_gyak_vizsga")->setChecked(false);
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_sorozat"), Qt::LeftButton);
    QTest::mouseClick(show, Qt::LeftButton);
    const int first = std::get<PecTask>(p.page().task().given).pec;
    p.type("lab_i2c_gyak_v_pec", QStringLiteral("%1h").arg(first, 2, 16, QLatin1Char('0')));
    said = p.check();
    EXPECT_TRUE(
        said.contains(QString::fromUtf8("Gyakorlás: a megoldás az első ellenőrzés előtt látszott")))
        << said.toStdString();
    EXPECT_EQ(p.page().series()->points(), 0.0);
    EXPECT_TRUE(p.find<QListWidget>("lab_i2c_gyak_lista")
                    ->item(0)
                    ->text()
                    .endsWith(QString::fromUtf8("gyakorlás, 0 pont")));
}

// The student's name goes into the series; a series file opened is shown graded from its own
// answers, a damaged one said so.
TEST(PracticePageTest, ASeriesFileIsOpenedAndShownGraded) {
    Practice p;
    EXPECT_EQ(p.find<QComboBox>("lab_i2c_gyak_szint")->currentIndex(),
              static_cast<int>(Level::Medium))
        << "the command line's level";
    p.choose(TaskKind::Pec, Level::Easy, 7);
    p.type("lab_i2c_gyak_nev", QString::fromUtf8("Kiss Anna"));
    p.find<i2c::ui::SpinField>("lab_i2c_gyak_db")->setValue(2);
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_sorozat"), Qt::LeftButton);
    const int pec = std::get<PecTask>(p.page().task().given).pec;
    p.type("lab_i2c_gyak_v_pec", QStringLiteral("%1h").arg(pec, 2, 16, QLatin1Char('0')));
    p.check();
    QTemporaryDir dir;
    const QString path = dir.filePath("anna.json");
    ASSERT_TRUE(p.page().saveSeries(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    EXPECT_EQ(saved["student"].toString(), QString::fromUtf8("Kiss Anna"));

    p.choose(TaskKind::FrameBits, Level::Hard, 3); // another task alone
    ASSERT_TRUE(p.page().openSeries(path));
    ASSERT_TRUE(p.page().series().has_value());
    EXPECT_EQ(p.page().series()->points(), 1.0);
    EXPECT_EQ(p.page().task(), makeTask(TaskKind::Pec, 7, Level::Easy));
    EXPECT_TRUE(p.find<QListWidget>("lab_i2c_gyak_lista")
                    ->item(0)
                    ->text()
                    .endsWith(QString::fromUtf8("helyes, 1 pont")));
    EXPECT_TRUE(p.messages.entries.empty());
    // Its summary names the student and gives each first answer beside the right one.
    const QString summary = dir.filePath("anna.pdf");
    ASSERT_TRUE(p.page().saveSummary(summary));
    QProcess text;
    text.start("pdftotext", {summary, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QString::fromUtf8("Kiss Anna")));
    const QString right =
        QStringLiteral("PEC = %1h").arg(QString::number(pec, 16).toUpper().rightJustified(2, '0'));
    EXPECT_GE(printed.count(right), 2)
        << "the answer given and the right one" << printed.toStdString();

    QJsonObject edited = saved;
    edited["student"] = QStringLiteral("Someone Else");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(edited).toJson());
    file.close();
    ASSERT_TRUE(p.page().openSeries(path));
    ASSERT_EQ(p.messages.entries.size(), 1u);
    EXPECT_TRUE(p.messages.entries[0].text.contains(QString::fromUtf8("ellenőrzőösszeg")));
    EXPECT_FALSE(p.page().openSeries(dir.filePath("none.json")));
    EXPECT_EQ(p.messages.entries.size(), 2u);
}

// On a 1366 × 768 screen the page's answers, feedback, series list and score stand within the
// height a window can show there, also with a chart.
TEST(PracticePageTest, TheSeriesAndItsScoreStayInSightOnASmallScreen) {
    Practice p;
    p.choose(TaskKind::ReadFrame, Level::Hard, 5);
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_sorozat"), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (const char* name : {"lab_i2c_gyak_lista", "lab_i2c_gyak_pont", "lab_i2c_gyak_visszajelzes",
                             "lab_i2c_gyak_ellenoriz"}) {
        auto* w = p.find<QWidget>(name);
        ASSERT_NE(w, nullptr) << name;
        const int bottom = w->mapTo(p.form.get(), QPoint(0, w->height())).y();
        // Less the title bar and the status bar.
        EXPECT_LT(bottom, 768 - 48) << name << " ends at " << bottom;
    }
}

QString hexList(const std::vector<int>& bytes) {
    QStringList out;
    for (int b : bytes) {
        out << QStringLiteral("%1h").arg(b, 2, 16, QLatin1Char('0'));
    }
    return out.join(' ');
}

// The first seed from 1 on whose task fits.
template <typename Given, typename Fits> int seedWhere(TaskKind kind, Level level, Fits fits) {
    for (int seed = 1;; ++seed) {
        if (fits(std::get<Given>(makeTask(kind, static_cast<std::uint32_t>(seed), level).given))) {
            return seed;
        }
    }
}

// The tasks about parts, each answered in its fields as a student types them: right, then with
// one value changed, then with what cannot be read.
TEST(PracticePageTest, PartTasksAreAnsweredInTheirFields) {
    struct Case {
        TaskKind kind;
        Level level;
        int seed;
        std::vector<std::pair<const char*, QString>> right;
        std::pair<const char*, QString> wrong;
    };
    std::vector<Case> cases;
    {
        const int seed = seedWhere<RegisterReadTask>(
            TaskKind::RegisterRead, Level::Easy, [](const auto& r) { return r.data.size() == 2; });
        const auto r =
            std::get<RegisterReadTask>(makeTask(TaskKind::RegisterRead, seed, Level::Easy).given);
        cases.push_back(
            {TaskKind::RegisterRead,
             Level::Easy,
             seed,
             {{"lab_i2c_gyak_v_mutato", QStringLiteral("0x%1").arg(r.pointer, 0, 16)},
              {"lab_i2c_gyak_v_regbajtok", hexList(r.data)}},
             {"lab_i2c_gyak_v_mutato", QStringLiteral("%1").arg((r.pointer + 1) & 0xFF, 0, 16)}});
        const auto bits =
            std::get<RegisterReadTask>(makeTask(TaskKind::RegisterRead, 3, Level::Medium).given);
        QString wrongBits = QString::fromStdString(bits.sda);
        wrongBits[9] = wrongBits[9] == '0' ? '1' : '0';
        cases.push_back({TaskKind::RegisterRead,
                         Level::Medium,
                         3,
                         {{"lab_i2c_gyak_sda", QString::fromStdString(bits.sda)}},
                         {"lab_i2c_gyak_sda", wrongBits}});
    }
    {
        const int seed = seedWhere<EepromTask>(TaskKind::Eeprom, Level::Medium, [](const auto& e) {
            return e.ask == EepromAsk::PageWrite;
        });
        const auto e = std::get<EepromTask>(makeTask(TaskKind::Eeprom, seed, Level::Medium).given);
        std::vector<int> landed = e.landAt;
        std::swap(landed.front(), landed.back());
        QStringList at;
        for (int a : e.landAt) {
            at << QString::number(a, 16);
        }
        cases.push_back({TaskKind::Eeprom,
                         Level::Medium,
                         seed,
                         {{"lab_i2c_gyak_v_eeprom", hexList(e.frame)},
                          {"lab_i2c_gyak_v_helyek", at.join(", ")}},
                         {"lab_i2c_gyak_v_helyek", hexList(landed)}});
    }
    {
        const int seed = seedWhere<RegisterTask>(
            TaskKind::Register, Level::Hard, [](const auto& r) { return r.value && *r.value < 0; });
        const auto r =
            std::get<RegisterTask>(makeTask(TaskKind::Register, seed, Level::Hard).given);
        cases.push_back({TaskKind::Register,
                         Level::Hard,
                         seed,
                         {{"lab_i2c_gyak_v_ertek",
                           QString::number(*r.value).replace('.', ',') + QString::fromUtf8(" °C")}},
                         {"lab_i2c_gyak_v_ertek", QString::number(-*r.value)}});
        const int clock = seedWhere<RegisterTask>(
            TaskKind::Register, Level::Medium, [](const auto& c) { return !c.datetime.empty(); });
        const auto c =
            std::get<RegisterTask>(makeTask(TaskKind::Register, clock, Level::Medium).given);
        cases.push_back(
            {TaskKind::Register,
             Level::Medium,
             clock,
             {{"lab_i2c_gyak_v_ertek", QString::fromStdString(c.datetime).replace('T', ' ')}},
             {"lab_i2c_gyak_v_ertek", QString::fromStdString(c.datetime).replace("T", " 1")}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kindKey(c.kind)) + " " + std::to_string(c.seed));
        Practice p;
        p.choose(c.kind, c.level, c.seed);
        EXPECT_EQ(p.page().task(), makeTask(c.kind, static_cast<std::uint32_t>(c.seed), c.level));
        for (const auto& [field, text] : c.right) {
            p.type(field, text);
        }
        EXPECT_EQ(p.check(), QString::fromUtf8("Helyes."));
        p.type(c.wrong.first, c.wrong.second);
        EXPECT_FALSE(p.check().startsWith(QString::fromUtf8("Helyes.")));
        p.type(c.wrong.first, QStringLiteral("zz"));
        EXPECT_TRUE(p.check().contains(QString::fromUtf8("Nem értelmezhető")));
        EXPECT_TRUE(p.messages.entries.empty());
    }
}

// "Mutassa meg" runs a register read on the transaction page: the pointer written, the part's
// bytes read after a repeated START.
TEST(PracticePageTest, ARegisterReadIsShownOnTheTransactionPage) {
    Practice p;
    p.choose(TaskKind::RegisterRead, Level::Easy, 5);
    const auto r = std::get<RegisterReadTask>(p.page().task().given);
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_mutasd"), Qt::LeftButton);
    EXPECT_EQ(p.find<i2c::ui::SpinField>("lab_i2c_avsz_m_cim7")->value(), r.address);
    EXPECT_EQ(p.find<i2c::ui::SpinField>("lab_i2c_avsz_m_d1")->value(), r.pointer);
    EXPECT_EQ(p.find<i2c::ui::SpinField>("lab_i2c_avsz_s_d1")->value(), r.data.front());
    EXPECT_TRUE(p.messages.entries.empty());
}

// A rise time is answered with its unit and whether the mode holds it; "Mutassa meg" sets the
// timing page to the same bus.
TEST(PracticePageTest, ARiseTimeIsAnsweredAndShown) {
    Practice p;
    p.choose(TaskKind::RiseTime, Level::Medium, 6);
    const RiseTimeTask r = std::get<RiseTimeTask>(p.page().task().given);
    p.type("lab_i2c_gyak_v_tr", QStringLiteral("%1 µs").arg(r.trNs / 1000, 0, 'f', 4));
    p.find<i2c::ui::RadioGroup>("lab_i2c_gyak_v_belefer")->setItemIndex(r.holds ? 0 : 1);
    EXPECT_EQ(p.check(), QString::fromUtf8("Helyes."));
    p.find<i2c::ui::RadioGroup>("lab_i2c_gyak_v_belefer")->setItemIndex(r.holds ? 1 : 0);
    EXPECT_TRUE(p.check().contains(QString::fromUtf8("1 / 2 rész helyes")));
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_mutasd"), Qt::LeftButton);
    EXPECT_EQ(p.find<i2c::ui::SpinField>("lab_i2c_ido_cb")->value(), static_cast<int>(r.cbPf));
    EXPECT_EQ(p.find<i2c::ui::SpinField>("lab_i2c_ido_rp")->value(), static_cast<int>(r.rpOhm));
    EXPECT_TRUE(p.messages.entries.empty());
}

// A NACK's cause is chosen among the five; "Mutassa meg" runs the frame on the transaction page.
TEST(PracticePageTest, ANackCauseIsChosenAndShown) {
    Practice p;
    p.choose(TaskKind::NackCause, Level::Medium, 4);
    const NackCauseTask t = std::get<NackCauseTask>(p.page().task().given);
    auto* cause = p.find<i2c::ui::RadioGroup>("lab_i2c_gyak_v_ok");
    cause->setItemIndex((static_cast<int>(t.cause) + 1) % 5);
    EXPECT_TRUE(p.check().contains(nackCauseName(t.cause)));
    cause->setItemIndex(static_cast<int>(t.cause));
    EXPECT_TRUE(p.check().startsWith(QString::fromUtf8("Helyes.")));
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_mutasd"), Qt::LeftButton);
    EXPECT_TRUE(p.messages.entries.empty());
}

// A stretch is measured in µs (with its unit or without) and its byte counted; "Mutassa meg"
// sets the shared bus to the same stretch.
TEST(PracticePageTest, AClockStretchIsMeasuredAndShown) {
    Practice p;
    p.choose(TaskKind::ClockStretch, Level::Medium, 5);
    const ClockStretchTask t = std::get<ClockStretchTask>(p.page().task().given);
    p.type("lab_i2c_gyak_v_nyujtas", QStringLiteral("%1 us").arg(t.heldUs(), 0, 'f', 2));
    p.find<i2c::ui::SpinField>("lab_i2c_gyak_v_nyujtas_utan")->setValue(t.afterByte);
    EXPECT_EQ(p.check(), QString::fromUtf8("Helyes."));
    p.type("lab_i2c_gyak_v_nyujtas", QStringLiteral("hosszan"));
    EXPECT_TRUE(p.check().contains(QString::fromUtf8("Nem értelmezhető")));
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_mutasd"), Qt::LeftButton);
    EXPECT_EQ(p.find<i2c::ui::SpinField>("lab_i2c_busz_nyujtas")->value(),
              static_cast<int>(t.extraUs));
    EXPECT_EQ(p.find<i2c::ui::SpinField>("lab_i2c_busz_nyujtas_utan")->value(), t.afterByte);
    EXPECT_TRUE(p.messages.entries.empty());
}

// Enter in a number field checks, as in a text field.
TEST(PracticePageTest, EnterInANumberFieldChecks) {
    Practice p;
    p.choose(TaskKind::TransactionVerdict, Level::Easy, 4);
    auto* field = p.find<i2c::ui::SpinField>("lab_i2c_gyak_v_sv");
    ASSERT_NE(field, nullptr);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(p.find<QTextEdit>("lab_i2c_gyak_visszajelzes")->toPlainText().isEmpty());
}

// Hex in every form, in any case; a text not understood is said so and scores nothing.
TEST(PracticePageTest, AnswersAreReadAsTheSheetsPrintThemOrSaidNotUnderstood) {
    Practice p;
    p.choose(TaskKind::ReadFrame, Level::Medium, 11);
    const Frame f = std::get<FrameTask>(p.page().task().given).frame;
    p.find<i2c::ui::SpinField>("lab_i2c_gyak_v_cim")->setValue(f.address);
    p.find<i2c::ui::RadioGroup>("lab_i2c_gyak_v_rw")
        ->setItemIndex(f.rw == i2c::Direction::Write ? 0 : 1);
    const QString forms[] = {QStringLiteral("0x%1"), QStringLiteral("%1H"), QStringLiteral("%1")};
    QStringList data;
    for (std::size_t i = 0; i < f.data.size(); ++i) {
        data << forms[i % 3].arg(f.data[i], 2, 16, QLatin1Char('0'));
    }
    p.type("lab_i2c_gyak_v_adat", data.join(' ').toLower());
    QStringList acks;
    for (bool a : f.acks) {
        acks << (a ? "ack" : "Nack");
    }
    p.type("lab_i2c_gyak_v_nyugtak", acks.join(", "));
    EXPECT_EQ(p.check(), QString::fromUtf8("Helyes."));
    p.choose(TaskKind::ReadFrame, Level::Medium, 11);
    p.type("lab_i2c_gyak_v_adat", data.join(' ') + QStringLiteral(" zz"));
    const QString said = p.check();
    EXPECT_TRUE(said.startsWith(QString::fromUtf8("Nem értelmezhető: „zz”"))) << said.toStdString();
    EXPECT_EQ(p.page().series(), std::nullopt);
}

TEST(PracticePageTest, OtherKindsAreAnsweredInTheirOwnFieldsInEitherLanguage) {
    Practice p;
    p.choose(TaskKind::PullUp, Level::Easy, 3);
    const PullUpTask& pullUp = std::get<PullUpTask>(p.page().task().given);
    p.type("lab_i2c_gyak_v_rpmin", i2c::ui::numberText(pullUp.rpMinOhm, 1));
    p.type("lab_i2c_gyak_v_rpmax", QString::number(pullUp.rpMaxOhm, 'f', 1));
    QStringList e12;
    for (double v : pullUp.e12) {
        e12 << QString::number(v);
    }
    p.type("lab_i2c_gyak_v_e12", e12.isEmpty() ? QString::fromUtf8("nincs") : e12.join(", "));
    EXPECT_EQ(p.check(), QString::fromUtf8("Helyes."));

    p.form->setLanguage(foprogram::Language::English, false);
    p.choose(TaskKind::Pec, Level::Medium, 4);
    EXPECT_TRUE(p.find<QLabel>("lab_i2c_gyak_kerdes")->text().contains("Work out the SMBus PEC"));
    p.type("lab_i2c_gyak_v_pec",
           QStringLiteral("%1h").arg(std::get<PecTask>(p.page().task().given).pec, 0, 16));
    EXPECT_EQ(p.check(), "Right.");
    p.type("lab_i2c_gyak_v_pec", "0x100");
    EXPECT_TRUE(p.check().contains("The PEC: "));
    // Enter in the field checks as the button does.
    p.type("lab_i2c_gyak_v_pec",
           QStringLiteral("%1").arg(std::get<PecTask>(p.page().task().given).pec, 0, 16));
    QTest::keyClick(p.find<QLineEdit>("lab_i2c_gyak_v_pec"), Qt::Key_Return);
    EXPECT_EQ(p.find<QTextEdit>("lab_i2c_gyak_visszajelzes")->toPlainText(), "Right.");

    p.choose(TaskKind::Arbitration, Level::Easy, 2);
    const ArbitrationTask& a = std::get<ArbitrationTask>(p.page().task().given);
    p.find<i2c::ui::RadioGroup>("lab_i2c_gyak_v_nyertes")->setItemIndex(*a.winner - 1);
    p.find<i2c::ui::SpinField>("lab_i2c_gyak_v_orajel")->setValue(*a.lostAtClock);
    EXPECT_EQ(p.check(), "Right.");
    // The hint costs half the points.
    p.choose(TaskKind::TransactionVerdict, Level::Easy, 5);
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_segitseg"), Qt::LeftButton);
    EXPECT_TRUE(p.find<QTextEdit>("lab_i2c_gyak_visszajelzes")->toPlainText().startsWith("Hint: "));
    const VerdictTask& v = std::get<VerdictTask>(p.page().task().given);
    p.find<i2c::ui::RadioGroup>("lab_i2c_gyak_v_itelet")->setItemIndex(v.ok ? 0 : 1);
    p.find<i2c::ui::SpinField>("lab_i2c_gyak_v_sv")->setValue(v.slaveReceived);
    p.find<i2c::ui::SpinField>("lab_i2c_gyak_v_mv")->setValue(v.masterReceived);
    EXPECT_EQ(p.check(), "Right.\nWith a hint: half the points.");
}

// "Mutassa meg" opens the matching page with exactly the task's settings and runs it.
TEST(PracticePageTest, ShowMeOpensTheMatchingPageWithTheTasksSettings) {
    Practice p;
    auto* root = p.find<QTabWidget>("lab_i2c_pc");
    const auto showMe = [&p] {
        QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_mutasd"), Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    p.choose(TaskKind::FrameBits, Level::Hard, 9);
    const Frame f = std::get<FrameTask>(p.page().task().given).frame;
    showMe();
    EXPECT_EQ(root->currentWidget()->objectName(), "TabSheet30");
    auto* chart = p.find<i2c::ui::SignalChart>("lab_i2c_avsz_msv_chart");
    const QString hex =
        QString::number(f.address, 16).toUpper().rightJustified(f.tenBit ? 3 : 2, '0') + "h";
    EXPECT_TRUE(decodedRowText(*chart).contains(hex))
        << decodedRowText(*chart).toStdString() << " " << hex.toStdString();
    EXPECT_TRUE(p.messages.entries.empty());

    root->setCurrentWidget(p.find<QWidget>("lab_i2c_pc_gyak"));
    p.choose(TaskKind::PullUp, Level::Medium, 8);
    const PullUpTask pullUp = std::get<PullUpTask>(p.page().task().given);
    showMe();
    EXPECT_EQ(root->currentWidget()->objectName(), "lab_i2c_pc_ido");
    EXPECT_EQ(p.find<i2c::ui::SpinField>("lab_i2c_ido_cb")->value(), static_cast<int>(pullUp.cbPf));
    EXPECT_EQ(p.find<i2c::ui::SpinField>("lab_i2c_ido_vdd")->value(),
              static_cast<int>(std::lround(pullUp.vdd * 1000)));
    EXPECT_EQ(p.find<i2c::ui::SpinField>("lab_i2c_ido_iol")->value(),
              static_cast<int>(pullUp.iolMa));
    // The page is left valid: its resistor lies within the bounds.
    const int rp = p.find<i2c::ui::SpinField>("lab_i2c_ido_rp")->value();
    if (!pullUp.e12.empty()) {
        EXPECT_GE(rp, pullUp.rpMinOhm);
        EXPECT_LE(rp, pullUp.rpMaxOhm);
    }

    root->setCurrentWidget(p.find<QWidget>("lab_i2c_pc_gyak"));
    p.choose(TaskKind::Arbitration, Level::Medium, 3);
    const ArbitrationTask a = std::get<ArbitrationTask>(p.page().task().given);
    showMe();
    EXPECT_EQ(root->currentWidget()->objectName(), "lab_i2c_pc_busz");
    auto* bus = p.find<i2c::ui::SignalChart>("lab_i2c_busz_chart");
    ASSERT_NE(bus, nullptr);
    EXPECT_FALSE(bus->model().markers().empty()) << "the arbitration is marked";
    EXPECT_TRUE(p.messages.entries.empty());
}

// A series is kept after every answer: a window started again goes on with it; saved, its file
// holds the seeds, the answers and the results, graded again when read.
TEST(PracticePageTest, ASeriesIsKeptResumedAndSaved) {
    auto kept = std::make_shared<QByteArray>();
    const auto window = [kept](i2c::ui::RecordedMessages& messages) {
        foprogram::Environment env;
        env.messages = &messages;
        env.screenSize = [] { return QSize(1600, 1200); };
        env.availableArea = [] { return QRect(0, 0, 1600, 1200); };
        env.descriptionFolders = {QStringLiteral(I2CSIM_SOURCE_DIR "/inf")};
        env.practiceSeries = [kept] { return *kept; };
        env.savePracticeSeries = [kept](const QByteArray& json) { *kept = json; };
        auto form = std::make_unique<foprogram::TForm1>(env);
        form->show();
        form->buildSimulationPages();
        form->findChild<QTabWidget*>("lab_i2c_pc")
            ->setCurrentWidget(form->findChild<QWidget*>("lab_i2c_pc_gyak"));
        return form;
    };
    i2c::ui::RecordedMessages messages;
    {
        auto form = window(messages);
        form->findChild<QComboBox*>("lab_i2c_gyak_fajta")
            ->setCurrentIndex(static_cast<int>(
                std::find(std::begin(allTaskKinds), std::end(allTaskKinds), TaskKind::Pec) -
                std::begin(allTaskKinds)));
        form->findChild<i2c::ui::SpinField*>("lab_i2c_gyak_mag")->setValue(20);
        form->findChild<i2c::ui::SpinField*>("lab_i2c_gyak_db")->setValue(3);
        QTest::mouseClick(form->findChild<QPushButton*>("lab_i2c_gyak_sorozat"), Qt::LeftButton);
        PracticePage& page = form->practicePage();
        ASSERT_TRUE(page.series().has_value());
        ASSERT_EQ(page.task().kind, TaskKind::Pec);
        EXPECT_EQ(form->findChild<QListWidget*>("lab_i2c_gyak_lista")->count(), 3);
        // The first answered right, the second wrong.
        auto* pec = form->findChild<QLineEdit*>("lab_i2c_gyak_v_pec");
        pec->setText(QString::number(std::get<PecTask>(page.task().given).pec, 16));
        QTest::mouseClick(form->findChild<QPushButton*>("lab_i2c_gyak_ellenoriz"), Qt::LeftButton);
        QTest::mouseClick(form->findChild<QPushButton*>("lab_i2c_gyak_kovetkezo"), Qt::LeftButton);
        EXPECT_EQ(page.task().seed, 21u);
        pec->setText("0");
        QTest::mouseClick(form->findChild<QPushButton*>("lab_i2c_gyak_ellenoriz"), Qt::LeftButton);
        EXPECT_TRUE(form->findChild<QLabel*>("lab_i2c_gyak_pont")
                        ->text()
                        .startsWith(QString::fromUtf8("Pontszám: 1 / 3, helyes: 1")))
            << form->findChild<QLabel*>("lab_i2c_gyak_pont")->text().toStdString();
        // A task alone in between leaves the series kept.
        QTest::mouseClick(form->findChild<QPushButton*>("lab_i2c_gyak_uj"), Qt::LeftButton);
        EXPECT_FALSE(page.series().has_value());
    } // the program closes mid-series
    ASSERT_FALSE(kept->isEmpty());
    auto form = window(messages);
    PracticePage& page = form->practicePage();
    ASSERT_TRUE(page.series().has_value());
    EXPECT_EQ(page.task().seed, 21u) << "it goes on where it was left";
    EXPECT_EQ(page.series()->answered(), 2);
    EXPECT_EQ(page.series()->right(), 1);
    QTemporaryDir dir;
    const QString path = dir.filePath("sorozat.json");
    ASSERT_TRUE(page.saveSeries(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(saved["kind"].toString(), "pec");
    EXPECT_EQ(saved["firstSeed"].toInt(), 20);
    EXPECT_EQ(saved["right"].toInt(), 1);
    const QJsonArray tasks = saved["tasks"].toArray();
    ASSERT_EQ(tasks.size(), 3);
    EXPECT_EQ(tasks[1].toObject()["answer"].toObject()["pec"].toInt(), 0);
    EXPECT_FALSE(tasks[1].toObject()["correct"].toBool());
    EXPECT_TRUE(tasks[2].toObject()["answer"].isNull());
    // A result in a file is not taken on trust: read back, the answers are graded again.
    QJsonObject forged = saved;
    QJsonArray forgedTasks = tasks;
    QJsonObject second = forgedTasks[1].toObject();
    second["correct"] = true;
    second["points"] = 1;
    forgedTasks[1] = second;
    forged["tasks"] = forgedTasks;
    EXPECT_EQ(seriesFromJson(forged)->right(), 1);
    // Its printable summary.
    const QString pdf = dir.filePath("sorozat.pdf");
    ASSERT_TRUE(page.saveSummary(pdf));
    QFile summary(pdf);
    ASSERT_TRUE(summary.open(QIODevice::ReadOnly));
    EXPECT_TRUE(summary.read(5) == "%PDF-");
    // Its tasks as a Moodle question bank, one question each.
    const QString xml = dir.filePath("sorozat.xml");
    ASSERT_TRUE(page.saveQuiz(xml));
    QFile quiz(xml);
    ASSERT_TRUE(quiz.open(QIODevice::ReadOnly));
    const QByteArray bank = quiz.readAll();
    EXPECT_EQ(bank.count("<question type=\"shortanswer\">"), 3);
    EXPECT_TRUE(bank.contains("<idnumber>pec-21-"));
    // Saving into a folder that is not there says so and writes nothing.
    EXPECT_FALSE(page.saveSeries(dir.filePath("nincs/sorozat.json")));
    EXPECT_EQ(messages.entries.back().kind, i2c::ui::MessageKind::Error);
}

} // namespace

namespace timing {

// A planted fault shown by a click on the chart; "Mutassa meg" opens the recording where
// recordings are checked, and the check there finds it.
TEST(PracticePageTest, ATimingFaultIsShownByAClickAndCheckedOnTheMeasurementPage) {
    Practice p;
    p.choose(TaskKind::TimingViolation, Level::Medium, 2);
    const TimingTask t = std::get<TimingTask>(p.page().task().given);
    auto* chart = p.find<i2c::ui::SignalChart>("lab_i2c_gyak_chart");
    ASSERT_TRUE(chart->isVisible());
    const auto index =
        std::find(std::begin(plantableParameters), std::end(plantableParameters), t.parameter) -
        std::begin(plantableParameters);
    p.find<QComboBox>("lab_i2c_gyak_v_parameter")->setCurrentIndex(static_cast<int>(index));
    const auto clickAt = [chart](double us) {
        QTest::mouseClick(chart, Qt::LeftButton, {},
                          {static_cast<int>(std::lround(chart->xOfTime(us))), chart->height() / 3});
    };
    clickAt(t.toUs + 4e6 / t.rate); // well past it
    EXPECT_FALSE(p.find<QLineEdit>("lab_i2c_gyak_v_hely")->text().isEmpty());
    EXPECT_TRUE(p.check().contains(QString::fromUtf8("A hiba helye: ")));
    EXPECT_FALSE(chart->model().markers().empty()) << "the fault is marked once answered";
    clickAt((t.fromUs + t.toUs) / 2);
    EXPECT_EQ(p.check(), QString::fromUtf8("Helyes."));

    QSignalSpy done(&p.form->measurementPage(), &i2c::meres::MeasurementPage::finished);
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_mutasd"), Qt::LeftButton);
    ASSERT_TRUE(done.count() > 0 || done.wait(30000));
    EXPECT_EQ(p.find<QTabWidget>("lab_i2c_pc")->currentWidget()->objectName(), "lab_i2c_pc_meres");
    const auto& analysis = p.form->measurementPage().analysis();
    ASSERT_TRUE(analysis.has_value());
    EXPECT_EQ(analysis->timing.violationCount, 1u);
    EXPECT_EQ(analysis->timing.violations.front().measurement.parameter, t.parameter);
}

} // namespace timing

namespace recording {

// The kind "recording": its "Felvétel…" choice shows beside the kind only when it is chosen; no
// task before a recording is chosen (said so); then a transfer read off the recording's stretch
// is graded through the read-frame fields, a fault found by a click, and "Mutasd meg" opens the
// recording on the measurement page.
TEST(PracticePageTest, ATaskFromATeachersRecording) {
    Practice p;
    QTemporaryDir dir;
    const QString vcd = dir.filePath("labor.vcd");
    i2c::test::writeText(vcd.toStdString(),
                         i2c::test::vcdOf(i2c::test::teacherRecording().capture));
    auto* choose = p.find<QPushButton>("lab_i2c_gyak_felvetel");
    auto* kind = p.find<QComboBox>("lab_i2c_gyak_fajta");
    EXPECT_FALSE(choose->isVisible());
    const int recordingIndex = static_cast<int>(std::size(allTaskKinds));
    kind->setCurrentIndex(recordingIndex);
    EXPECT_TRUE(choose->isVisible());
    EXPECT_EQ(choose->text(), QString::fromUtf8("Felvétel…"));
    EXPECT_EQ(kind->currentText(), kindName(TaskKind::Recording));
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_uj"), Qt::LeftButton);
    ASSERT_EQ(p.messages.entries.size(), 1u);
    EXPECT_TRUE(p.messages.entries.back().text.contains(QString::fromUtf8("Felvétel…")));
    p.messages.entries.clear();
    // A file that gives no task is refused in words, naming it.
    const QString junk = dir.filePath("szemet.vcd");
    i2c::test::writeText(junk.toStdString(), "$timescale nonsense");
    EXPECT_FALSE(p.page().chooseRecording(junk));
    ASSERT_EQ(p.messages.entries.size(), 1u);
    EXPECT_TRUE(p.messages.entries.back().text.contains("szemet.vcd"));
    p.messages.entries.clear();

    ASSERT_TRUE(p.page().chooseRecording(vcd));
    EXPECT_EQ(p.find<QLabel>("lab_i2c_gyak_felvetel_nev")->text(), "labor.vcd");
    p.find<QComboBox>("lab_i2c_gyak_szint")->setCurrentIndex(static_cast<int>(Level::Easy));
    p.find<i2c::ui::SpinField>("lab_i2c_gyak_mag")->setValue(3);
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_uj"), Qt::LeftButton);
    EXPECT_TRUE(p.messages.entries.empty());
    ASSERT_EQ(p.page().task().kind, TaskKind::Recording);
    EXPECT_EQ(kind->currentIndex(), recordingIndex) << "the choice stays on the recording";
    auto* chart = p.find<i2c::ui::SignalChart>("lab_i2c_gyak_chart");
    ASSERT_TRUE(chart->isVisible());
    EXPECT_FALSE(chart->model().decodedRow()) << "the row would give the answer away";
    const i2c::bus::TwoWireCapture& stretch = p.page().task().recording->stretch;
    EXPECT_DOUBLE_EQ(chart->model().bottomAxis().minimum, i2c::bus::toUs(stretch.begin));
    const Frame f = std::get<FrameTask>(p.page().task().given).frame;
    p.find<i2c::ui::SpinField>("lab_i2c_gyak_v_cim")->setValue(f.address);
    p.find<i2c::ui::RadioGroup>("lab_i2c_gyak_v_rw")
        ->setItemIndex(f.rw == i2c::Direction::Write ? 1 : 0); // the wrong way
    QStringList data;
    for (int b : f.data) {
        data << QStringLiteral("%1h").arg(b, 2, 16, QLatin1Char('0'));
    }
    p.type("lab_i2c_gyak_v_adat", data.join(", "));
    QStringList acks;
    for (bool a : f.acks) {
        acks << (a ? "ACK" : "NACK");
    }
    p.type("lab_i2c_gyak_v_nyugtak", acks.join(' '));
    EXPECT_NE(p.check(), QString::fromUtf8("Helyes."));
    p.find<i2c::ui::RadioGroup>("lab_i2c_gyak_v_rw")
        ->setItemIndex(f.rw == i2c::Direction::Write ? 0 : 1);
    EXPECT_EQ(p.check(), QString::fromUtf8("Helyes."));
    EXPECT_TRUE(chart->model().decodedRow());

    // Hard: a fault, shown by its parameter and a click where it is.
    p.find<QComboBox>("lab_i2c_gyak_szint")->setCurrentIndex(static_cast<int>(Level::Hard));
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_uj"), Qt::LeftButton);
    const TimingTask t = std::get<TimingTask>(p.page().task().given);
    const auto index =
        std::find(std::begin(plantableParameters), std::end(plantableParameters), t.parameter) -
        std::begin(plantableParameters);
    p.find<QComboBox>("lab_i2c_gyak_v_parameter")->setCurrentIndex(static_cast<int>(index));
    QTest::mouseClick(chart, Qt::LeftButton, {},
                      {static_cast<int>(std::lround(chart->xOfTime((t.fromUs + t.toUs) / 2))),
                       chart->height() / 3});
    EXPECT_EQ(p.check(), QString::fromUtf8("Helyes."));
    EXPECT_FALSE(chart->model().markers().empty()) << "the fault is marked once answered";

    QSignalSpy done(&p.form->measurementPage(), &i2c::meres::MeasurementPage::finished);
    QTest::mouseClick(p.find<QPushButton>("lab_i2c_gyak_mutasd"), Qt::LeftButton);
    ASSERT_TRUE(done.count() > 0 || done.wait(30000));
    EXPECT_EQ(p.find<QTabWidget>("lab_i2c_pc")->currentWidget()->objectName(), "lab_i2c_pc_meres");
    ASSERT_TRUE(p.form->measurementPage().analysis().has_value());
    EXPECT_EQ(p.form->measurementPage().analysis()->timing.violationCount, 2u);

    // Another kind hides the choice again.
    kind->setCurrentIndex(0);
    EXPECT_FALSE(choose->isVisible());
}

} // namespace recording
