#include "foprogram/clock_text.h"
#include "foprogram/info_panel.h"
#include "foprogram/tform1.h"
#include "foprogram/window_fit.h"
#include "i2c/ui/colour_swatch.h"
#include "i2c/ui/reveal_page.h"
#include "i2c_meres/ui/measurement_page.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QScrollBar>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/settle.h"

#include <memory>

namespace foprogram {
namespace {

using i2c::ui::MessageKind;
using i2c::ui::RecordedMessages;

const QStringList allDescriptions = {"i2c_adatcsomag.rtf", "i2c_topologia.rtf",
                                     "i2c_szimulacio.rtf", "i2c_adatatvitelbeall.rtf"};

// A window built against a folder holding the chosen description files, a chosen screen and
// a fixed clock.
struct WindowFixture {
    // Only the named files are copied into the temporary folder, and that folder is the only place
    // the window looks for descriptions, so leaving a name out of files makes that description
    // missing.
    explicit WindowFixture(const QStringList& files = allDescriptions, QSize screen = {1280, 1024},
                           QDateTime now = QDateTime(QDate(2024, 5, 17), QTime(9, 5, 3))) {
        const QDir source(QStringLiteral(I2CSIM_SOURCE_DIR "/inf"));
        const QDir inf(folder.path());
        for (const QString& f : files) {
            QFile::copy(source.filePath(f), inf.filePath(f));
        }
        Environment env;
        env.messages = &messages;
        // The screen and the time are captured by value, because the window keeps these functions
        // after the constructor's parameters are gone.
        env.screenSize = [screen] { return screen; };
        env.now = [now] { return now; };
        env.descriptionFolders = {folder.path()};
        form = std::make_unique<TForm1>(env);
        // The pages are otherwise built only after the first paint. The window is not shown here,
        // so without this call the tests would not find the controls on them.
        form->buildSimulationPages();
    }
    // The name must belong to an existing viewer, since the result of findChild is used unchecked.
    QString viewerText(const char* name) const {
        return form->findChild<QTextEdit*>(name)->toPlainText();
    }
    std::size_t count(MessageKind kind) const {
        std::size_t n = 0;
        for (const auto& e : messages.entries) {
            n += e.kind == kind ? 1 : 0;
        }
        return n;
    }

    // The order of these members matters: form is declared last and so destroyed first, while the
    // recorder it points to and the folder it reads from still exist.
    QTemporaryDir folder;
    RecordedMessages messages;
    std::unique_ptr<TForm1> form;
};

const QString screenError = QString::fromUtf8(
    "A képernyő felbontás nem megfelelő! A program működéséhez minimálisan szükséges: "
    "1280x1024 vagy 1440x900 (16 bit) képernyőfelbontás.");
const QString notFound = QString::fromUtf8("Az adott fájl nem található!");

// The box, its title and its words as they are; shown only where the fitted window, which
// scrolls on a smaller area, cannot be used.
TEST(TForm1, ScreenCheck) {
    const std::vector<std::pair<QSize, std::size_t>> cases = {
        {{1366, 768}, 0}, {{1280, 720}, 0}, {{1024, 600}, 0}, {{1023, 768}, 1},
        {{1366, 599}, 1}, {{1600, 1200}, 0}, {{0, 0}, 1}};
    for (const auto& [screen, errors] : cases) {
        WindowFixture f(allDescriptions, screen);
        EXPECT_EQ(f.count(MessageKind::Error), errors) << screen.width() << "x" << screen.height();
        if (errors == 1) {
            EXPECT_EQ(f.messages.entries.front().text, screenError);
        }
        // A normal start all the same: the descriptions are loaded.
        EXPECT_TRUE(f.viewerText("lab_i2c_top_re").startsWith(QString::fromUtf8("Az I2C busz")));
    }
}

TEST(TForm1, FrameTitleStatusAndMenus) {
    WindowFixture f;
    EXPECT_EQ(f.form->windowTitle(), "ZELK LAB4T2-I2C");
    EXPECT_EQ(f.form->findChild<QWidget*>("Form1_client")->size(), QSize(1177, 806 - 19));
    EXPECT_EQ(f.form->statusText(0), "ZELK LAB4T2-I2C");
    EXPECT_EQ(f.form->statusText(1), "V1.0");
    EXPECT_EQ(f.form->statusText(2), QString::fromUtf8("2024.05.17 09:05:03    péntek  "));
    // The captions as shown, each menu's mnemonics (the letter after "&") its own.
    QStringList captions;
    for (QAction* top : f.form->menuBar()->actions()) {
        captions << top->text();
        QSet<QChar> keys;
        for (QAction* item : top->menu()->actions()) {
            captions << item->text();
            const qsizetype amp = item->text().indexOf('&');
            ASSERT_GE(amp, 0) << item->text().toStdString();
            EXPECT_FALSE(keys.contains(item->text()[amp + 1].toLower())) << item->text().toStdString();
            keys.insert(item->text()[amp + 1].toLower());
        }
    }
    EXPECT_EQ(captions.join("|"), QString::fromUtf8("&Program kezelés|&Mérés megnyitása…|&Rögzítés eszközről…|&Legutóbbi felvételek|"
                                                    "&Nyomtató beállításai|&Kilépés|&I2C modul|&Adatcsomag szimuláció|"
                                                    "Adás&vétel szimuláció|&Topológiai leírás|&Időzítés|&Busz események|&Mérés|&Gyakorlás|&Súgó|Súgó &megnyitása|&Névjegy|"
                                                    "&Nyelv / Language|&Magyar|&English"));
    auto* exit = f.form->findChild<QAction*>("Kilps1");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_Q)}));
    EXPECT_EQ(f.form->findChild<QAction*>("Sgmegnyitsa1")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST(TForm1, ClockTextNamesTheWeekday) {
    // The cases cover the last second of a day, midnight with its padded zeros, and weekday names
    // of different lengths. Four spaces precede the name and two follow it, whatever its length.
    EXPECT_EQ(clockText(QDateTime(QDate(2024, 5, 19), QTime(23, 59, 59))),
              QString::fromUtf8("2024.05.19 23:59:59    vasárnap  "));
    EXPECT_EQ(clockText(QDateTime(QDate(2024, 5, 16), QTime(0, 0, 0))),
              QString::fromUtf8("2024.05.16 00:00:00    csütörtök  "));
    EXPECT_EQ(clockText(QDateTime(QDate(2024, 5, 18), QTime(12, 0, 7))),
              QString::fromUtf8("2024.05.18 12:00:07    szombat  "));
}

// Each case leaves out some description files and states what the three viewers show after start.
// A viewer whose file was not loaded keeps its built-in text, or stays empty in the case of the
// info viewer.
TEST(TForm1, StartUpDescriptions) {
    struct Case {
        const char* name;
        QStringList files;
        std::size_t warnings;
        const char* info;       // start of the info viewer's text, "" for empty
        const char* topology;   // start of the topology viewer's text
        const char* simulation; // start of the simulation viewer's text
    };
    // Loading stops at the first missing file, which is why an empty folder gives one warning and
    // not several. With the topology file missing, the simulation viewer also keeps its built-in
    // text although its own file is there. The file i2c_adatatvitelbeall.rtf is absent from the
    // last two cases without a warning of its own, as it is read only when chosen in the info box.
    const std::vector<Case> cases = {
        {"all present", allDescriptions, 0, "Az I2C adatcsomag", "Az I2C busz",
         "Az adásvétel szimuláció"},
        {"no inf folder", {}, 1, "", "I2C topológiai leírás", "I2C szimuláció leírás"},
        {"topology missing", {"i2c_adatcsomag.rtf", "i2c_szimulacio.rtf"}, 1, "Az I2C adatcsomag",
         "I2C topológiai leírás", "I2C szimuláció leírás"},
        {"simulation missing", {"i2c_adatcsomag.rtf", "i2c_topologia.rtf"}, 1,
         "Az I2C adatcsomag", "Az I2C busz", "I2C szimuláció leírás"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowFixture f(c.files);
        EXPECT_EQ(f.count(MessageKind::Warning), c.warnings);
        // Together with the line above this rules out messages of another kind.
        EXPECT_EQ(f.messages.entries.size(), c.warnings);
        if (c.warnings > 0) {
            EXPECT_EQ(f.messages.entries.back().text, notFound);
        }
        const QString info = f.viewerText("lab_i2c_inf_re");
        // Every text starts with an empty one, so startsWith() would pass on anything; an empty
        // viewer needs its own check.
        if (QString::fromUtf8(c.info).isEmpty()) {
            EXPECT_TRUE(info.isEmpty());
        } else {
            EXPECT_TRUE(info.startsWith(QString::fromUtf8(c.info))) << info.left(40).toStdString();
        }
        EXPECT_TRUE(f.viewerText("lab_i2c_top_re").startsWith(QString::fromUtf8(c.topology)));
        EXPECT_TRUE(f.viewerText("lab_i2c_avsz_szimleir").startsWith(QString::fromUtf8(c.simulation)));
    }
}

TEST(TForm1, BadDescriptionFilesWarnOnceAndStartNormally) {
    const std::vector<std::pair<const char*, QByteArray>> bad = {
        {"empty", QByteArray()},
        {"binary", QByteArray("\x00\x01\x02\xff\xfe", 5)},
        {"malformed", QByteArray("{\\rtf1 Csonka {\\b sz\\'f6veg")},
        {"oversized", QByteArray(4 * 1024 * 1024 + 1, 'x')},
    };
    for (const auto& [name, content] : bad) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        QFile file(QDir(dir.path()).filePath("i2c_adatcsomag.rtf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        RecordedMessages messages;
        Environment env{&messages, [] { return QSize(1600, 1200); },
                        [] { return QDateTime(QDate(2024, 1, 1), QTime(0, 0)); }, {dir.path()}, {}, {}, QStringLiteral("hu"), {}, {}, {}, {}, {}, {}};
        TForm1 form(env);
        EXPECT_EQ(messages.entries.size(), 1u);
        EXPECT_EQ(form.findChild<QTextEdit*>("lab_i2c_top_re")->toPlainText(),
                  QString::fromUtf8("I2C topológiai leírás"));
    }
}

TEST(TForm1, InfoBoxSelection) {
    WindowFixture f({"i2c_adatcsomag.rtf", "i2c_topologia.rtf", "i2c_szimulacio.rtf"});
    auto* box = f.form->findChild<QComboBox*>("lab_i2c_infobox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_FALSE(box->isEditable());
    EXPECT_EQ(box->size(), QSize(209, 19));
    box->setCurrentIndex(1);
    // The handler is called by hand because setting the index from code does not load anything: if
    // it did, the missing file would be reported twice and the count below would be 2.
    f.form->infoPanel().lab_i2c_infoboxChange(); // the adatátvitel file is missing here
    EXPECT_EQ(f.messages.entries.size(), 1u);
    EXPECT_EQ(f.messages.entries.back().text, notFound);
    // A failed load empties the viewer, so the previous description does not stay under the new
    // choice. The choice itself is kept.
    EXPECT_TRUE(f.viewerText("lab_i2c_inf_re").isEmpty());
    EXPECT_EQ(box->currentIndex(), 1);
    box->setCurrentIndex(0);
    f.form->infoPanel().lab_i2c_infoboxChange();
    // Still the one message from before: going back to a file that exists loads it without a word.
    EXPECT_EQ(f.messages.entries.size(), 1u);
    EXPECT_TRUE(f.viewerText("lab_i2c_inf_re").startsWith(QString::fromUtf8("Az I2C adatcsomag")));

    WindowFixture all;
    auto* allBox = all.form->findChild<QComboBox*>("lab_i2c_infobox");
    allBox->setCurrentIndex(1);
    all.form->infoPanel().lab_i2c_infoboxChange();
    EXPECT_TRUE(all.messages.entries.empty());
    EXPECT_TRUE(all.viewerText("lab_i2c_inf_re").startsWith(QString::fromUtf8("Az I2C adatátvitel")));
}

// Gives each tab as its page's object name and caption, in tab order, so that one comparison
// notices a page renamed, moved, added or lost.
QStringList tabCaptions(const QTabWidget* pc) {
    QStringList out;
    for (int i = 0; i < pc->count(); ++i) {
        out << pc->widget(i)->objectName() + "=" + pc->tabText(i);
    }
    return out;
}

TEST(TForm1, PageTree) {
    WindowFixture f;
    struct Expected {
        const char* pageControl;
        QTabWidget::TabPosition position;
        const char* tabs;
    };
    const std::vector<Expected> tree = {
        {"lab_i2c_pc", QTabWidget::North,
         "TabSheet53=Topológiai leírás|lab_i2c_pc_szim=Adatcsomag szimuláció|TabSheet30=Adásvétel "
         "szimuláció|lab_i2c_pc_ido=Időzítés|lab_i2c_pc_busz=Busz események|lab_i2c_pc_meres=Mérés|lab_i2c_pc_gyak=Gyakorlás"},
        {"lab_i2c_meres_pc", QTabWidget::West,
         "lab_i2c_meres_jelalak=Jelalak és átvitelek|lab_i2c_meres_elemek=Elemek|lab_i2c_meres_ido=Időzítés|lab_i2c_meres_eszkozok=Részegységek"},
        {"lab_i2c_ido_pc", QTabWidget::West, "lab_i2c_ido_beall=Beállítások|lab_i2c_ido_jelalak=Jelalak és ellenőrzés"},
        {"lab_i2c_busz_pc", QTabWidget::West,
         "lab_i2c_busz_beall=Esemény és beállítások|lab_i2c_busz_jelalak=Jelalak és bittáblázat"},
        {"PageControl12", QTabWidget::West, "TabSheet4=Egyszerűsített nézet|TabSheet68=Összetett nézet"},
        {"PageControl26", QTabWidget::North,
         "TabSheet82=Master adó (cím 7 bit)|TabSheet84=Master vevő (cím 7 bit)|TabSheet69=Master "
         "adó/vevő (cím 7 bit)|TabSheet83=Master adó (cím 10 bit)|TabSheet85=Master vevő (cím 10 "
         "bit)|TabSheet79=Master adó/vevő (cím 10 bit)"},
        {"PageControl33", QTabWidget::North,
         "TabSheet106=Adatcsomag beállításai|TabSheet108=Összeállított adatcsomag"},
        {"PageControl15", QTabWidget::North,
         "TabSheet73=Szimuláció leírása|TabSheet74=Master beállításai|TabSheet76=Slave "
         "beállításai|TabSheet78=Szimuláció"},
        {"PageControl27", QTabWidget::West, "TabSheet86=1. lap|TabSheet88=2. lap"},
        {"PageControl28", QTabWidget::West, "TabSheet75=1. lap"},
        {"PageControl25", QTabWidget::West,
         "TabSheet107=Master/Slave viszony|TabSheet109=Adatkommunikáció "
         "összefoglalása|TabSheet110=Adatkommunikáció eredménye"},
    };
    for (const Expected& e : tree) {
        SCOPED_TRACE(e.pageControl);
        auto* pc = f.form->findChild<QTabWidget*>(e.pageControl);
        ASSERT_NE(pc, nullptr);
        EXPECT_EQ(tabCaptions(pc).join("|"), QString::fromUtf8(e.tabs));
        EXPECT_EQ(pc->tabPosition(), e.position);
        EXPECT_EQ(pc->currentIndex(), 0);
    }
    EXPECT_EQ(f.form->findChild<QTabWidget*>("lab_i2c_pc")->geometry(), QRect(3, 3, 870, 781));
    EXPECT_EQ(f.form->findChild<QFrame*>("Panel10")->geometry(), QRect(879, 3, 291, 772));
    EXPECT_EQ(f.form->findChild<QTextEdit*>("lab_i2c_top_re")->geometry(), QRect(17, 320, 824, 409));
    EXPECT_EQ(f.form->findChild<QPushButton*>("lab_i2c_avsz_szim")->text(),
              QString::fromUtf8("     Szimuláció            "));
}

TEST(TForm1, MenuPageCommandsLeaveInnerTabsAlone) {
    WindowFixture f;
    auto* root = f.form->findChild<QTabWidget*>("lab_i2c_pc");
    auto* inner = f.form->findChild<QTabWidget*>("PageControl15");
    auto* packetInner = f.form->findChild<QTabWidget*>("PageControl26");
    inner->setCurrentIndex(3);
    packetInner->setCurrentIndex(4);
    f.form->Adsvtelszimulci4Click();
    EXPECT_EQ(root->currentIndex(), 2);
    f.form->Adsvtelszimulci4Click();
    EXPECT_EQ(root->currentIndex(), 2);
    EXPECT_EQ(inner->currentIndex(), 3);
    f.form->Adatcsomagszimulci5Click();
    EXPECT_EQ(root->currentIndex(), 1);
    EXPECT_EQ(packetInner->currentIndex(), 4);
    EXPECT_EQ(inner->currentIndex(), 3);
    // Every page is reached from the menu.
    const std::pair<const char*, const char*> items[] = {
        {"Topologia1", "TabSheet53"}, {"Idozites1", "lab_i2c_pc_ido"}, {"Buszesemenyek1", "lab_i2c_pc_busz"},
        {"Meres1", "lab_i2c_pc_meres"}, {"Gyakorlas1", "lab_i2c_pc_gyak"}};
    for (const auto& [item, page] : items) {
        f.form->findChild<QAction*>(item)->trigger();
        EXPECT_EQ(root->currentWidget()->objectName(), QString::fromLatin1(page)) << item;
    }
}

TEST(TForm1, HelpOpensTheManualAndAboutNamesTheProgram) {
    WindowFixture f;
    std::vector<QUrl> opened;
    bool viewerThere = true;
    f.form->environment().openUrl = [&](const QUrl& url) {
        opened.push_back(url);
        return viewerThere;
    };
    // No manual anywhere: the box says which file is missing.
    f.form->environment().manualFiles = {QDir(f.folder.path()).filePath("nincs/kezikonyv.pdf")};
    f.form->Sgmegnyitsa1Click();
    ASSERT_EQ(f.messages.entries.size(), 1u);
    EXPECT_EQ(f.messages.entries[0].kind, MessageKind::Error);
    EXPECT_EQ(f.messages.entries[0].text,
              QString::fromUtf8("A súgót a programhoz mellékelt pdf fájl (kezikonyv.pdf) tartalmazza, de nem található."));
    EXPECT_TRUE(opened.empty());
    // The first manual found is handed to the viewer.
    QFile pdf(QDir(f.folder.path()).filePath("kezikonyv.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4");
    pdf.close();
    f.form->environment().manualFiles << pdf.fileName();
    f.form->Sgmegnyitsa1Click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QFileInfo(pdf).absoluteFilePath()));
    EXPECT_EQ(f.messages.entries.size(), 1u);
    // No viewer for it: the box names the file.
    viewerThere = false;
    f.form->Sgmegnyitsa1Click();
    ASSERT_EQ(f.messages.entries.size(), 2u);
    EXPECT_TRUE(f.messages.entries[1].text.contains(QFileInfo(pdf).absoluteFilePath()));
    // In English the English manual beside it is opened; the Hungarian one where it is missing.
    viewerThere = true;
    f.form->setLanguage(Language::English, false);
    f.form->Sgmegnyitsa1Click();
    EXPECT_EQ(opened.back(), QUrl::fromLocalFile(QFileInfo(pdf).absoluteFilePath()));
    QFile english(QDir(f.folder.path()).filePath("kezikonyv.en.pdf"));
    ASSERT_TRUE(english.open(QIODevice::WriteOnly));
    english.write("%PDF-1.4");
    english.close();
    f.form->Sgmegnyitsa1Click();
    EXPECT_EQ(opened.back(), QUrl::fromLocalFile(QFileInfo(english).absoluteFilePath()));
    f.form->setLanguage(Language::Hungarian, false);
    f.form->Sgmegnyitsa1Click();
    EXPECT_EQ(opened.back(), QUrl::fromLocalFile(QFileInfo(pdf).absoluteFilePath()));

    f.form->Nvjegy1Click();
    EXPECT_EQ(f.messages.entries.back().kind, MessageKind::Information);
    EXPECT_EQ(f.messages.entries.back().text, QString::fromUtf8("ZELK LAB4T2-I2C V1.00 I2C kommunikációs szimulátor"));
}

// What the program starts with: a large screen and the shipped descriptions; the window is
// not built yet (unlike WindowFixture's, whose pages are built at once).
Environment startEnvironment(RecordedMessages& messages) {
    Environment env;
    env.messages = &messages;
    env.screenSize = [] { return QSize(1600, 1200); };
    env.now = [] { return QDateTime(QDate(2024, 1, 1), QTime(0, 0)); };
    env.descriptionFolders = {QStringLiteral(I2CSIM_SOURCE_DIR "/inf")};
    return env;
}

TEST(TForm1, TheSimulationPagesAreBuiltRightAfterTheFirstPaint) {
    RecordedMessages messages;
    const Environment env = startEnvironment(messages);
    TForm1 form(env);
    // The window's own parts are there at once; the pages' controls come after the paint.
    EXPECT_NE(form.findChild<QTextEdit*>("lab_i2c_top_re"), nullptr);
    EXPECT_EQ(form.findChild<QWidget*>("lab_i2c_acssz_tabla"), nullptr);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.findChild<QWidget*>("lab_i2c_acssz_tabla") != nullptr; }));
    // With their first drawings and the simulate button's icon.
    EXPECT_EQ(form.findChild<i2c::ui::ColourSwatch*>("lab_i2c_avsz_szmagy_start")->colour(), 0x00FF00u);
    EXPECT_FALSE(form.findChild<QPushButton*>("lab_i2c_avsz_szim")->icon().isNull());
    // Reached for before that, they are built on the spot.
    TForm1 early(env);
    early.Adsvtelszimulci4Click();
    EXPECT_NE(early.findChild<QWidget*>("lab_i2c_avsz_tabla"), nullptr);
    EXPECT_TRUE(messages.entries.empty());
}

TEST(TForm1, APageChosenBeforeTheOthersAreBuiltComesWholeAndInItsLanguage) {
    RecordedMessages messages;
    Environment env = startEnvironment(messages);
    env.language = QStringLiteral("en");
    TForm1 form(env);
    // Only the page the window shows at start has its page controls.
    EXPECT_EQ(form.findChild<QTabWidget*>("lab_i2c_ido_pc"), nullptr);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* root = form.findChild<QTabWidget*>("lab_i2c_pc");
    // The page is looked up by its object name, so the test holds if the tabs are reordered. No
    // events are processed before the next line, which means that the change of tab itself must
    // build the page.
    root->setCurrentIndex(pageIndex(root, "lab_i2c_pc_ido"));
    auto* timing = form.findChild<QTabWidget*>("lab_i2c_ido_pc");
    ASSERT_NE(timing, nullptr);
    // On screen at once with its first page, its captions in English like the rest.
    EXPECT_TRUE(timing->isVisible());
    EXPECT_TRUE(timing->currentWidget()->isVisible());
    EXPECT_EQ(timing->tabText(0), "Settings");
    EXPECT_EQ(root->tabText(pageIndex(root, "lab_i2c_pc_ido")), "Timing");
    EXPECT_EQ(form.findChild<QTabWidget*>("PageControl15")->tabText(0), "About the simulation");
    EXPECT_TRUE(messages.entries.empty());
}

// Counts the events of one type a widget receives.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : type_(type) {}
    int count = 0;

protected:
    // The base class returns false, so the event goes on to the widget, which behaves as if it
    // were not watched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        count += event->type() == type_ ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
};

TEST(TForm1, TheWindowIsDrawnOnceAtStart) {
    RecordedMessages messages;
    const Environment env = startEnvironment(messages);
    TForm1 form(env);
    // A second picture would reach the screen only after the X server has taken the first. The
    // layouts are settled before the first one: a status bar still asked to lay out its
    // panels would ask to be drawn again.
    EventCounter layouts(QEvent::LayoutRequest);
    EventCounter paints(QEvent::Paint);
    form.statusBar()->installEventFilter(&layouts);
    form.findChild<QWidget*>("Image23")->installEventFilter(&paints);
    form.show();
    const int settledWhileShowing = layouts.count;
    EXPECT_GE(settledWhileShowing, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(layouts.count, settledWhileShowing);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.findChild<QWidget*>("lab_i2c_acssz_tabla") != nullptr; }));
    // The pictures are painted once, at once: no repaint is left waiting once the first is done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }));
    settle(form);
    EXPECT_EQ(paints.count, 1);
    EXPECT_TRUE(messages.entries.empty());
}

TEST(TForm1, TheWindowFitsTheScreensAvailableArea) {
    const QSize design(1177, 826);
    const int bar = 16;
    const QMargins none;
    const QMargins openbox(4, 23, 4, 4);
    const struct {
        QRect area;
        QMargins frame;
        QRect geometry;
        bool scrolls;
    } cases[] = {
        {{0, 0, 1600, 1200}, none, {211, 187, 1177, 826}, false},
        {{0, 27, 1280, 997}, openbox, {51, 122, 1177, 826}, false},     // below a panel, framed
        {{0, 0, 1177, 826}, none, {0, 0, 1177, 826}, false},            // exactly
        {{0, 0, 1366, 768}, none, {86, 0, 1193, 768}, true},            // a laptop without a window manager
        {{0, 0, 1366, 736}, openbox, {86, 23, 1193, 709}, true},        // with one and a 32 px panel
        {{0, 16, 1366, 752}, openbox, {86, 39, 1193, 725}, true},       // scale factor 2 on 2732 x 1536
        {{0, 0, 1180, 700}, none, {0, 0, 1180, 700}, true},             // no room for the scroll bar
        {{1920, 0, 1024, 768}, none, {1920, 0, 1024, 768}, true},       // a second, smaller screen
        {{0, 0, 640, 480}, openbox, {4, 23, 632, 453}, true},
    };
    for (const auto& c : cases) {
        const WindowFit fit = fitWindow(c.area, c.frame, design, bar);
        EXPECT_EQ(fit.geometry, c.geometry) << c.area.width() << 'x' << c.area.height();
        EXPECT_EQ(fit.scrolls, c.scrolls) << c.area.width() << 'x' << c.area.height();
    }
}

TEST(TForm1, OnALaptopTheWindowFitsAndEveryControlCanBeScrolledTo) {
    const struct {
        QRect area;
        bool scrolls;
    } screens[] = {{{0, 0, 1366, 736}, true}, {{0, 0, 1920, 1050}, false}};
    for (const auto& s : screens) {
        Environment env;
        RecordedMessages messages;
        env.messages = &messages;
        env.screenSize = [] { return QSize(1366, 768); };
        env.availableArea = [area = s.area] { return area; };
        TForm1 form(env);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_TRUE(s.area.contains(form.frameGeometry())) << s.area.height();
        EXPECT_EQ(form.contentScrolls(), s.scrolls) << s.area.height();
        for (const auto& e : messages.entries) {
            EXPECT_NE(e.kind, MessageKind::Error) << e.text.toStdString();
        }
        // The status line says so, in the language shown.
        const bool said = QTest::qWaitFor(
            [&] { return !form.statusBar()->currentMessage().isEmpty(); }, s.scrolls ? 5000 : 50);
        EXPECT_EQ(said, s.scrolls);
        EXPECT_EQ(form.statusBar()->currentMessage(),
                  s.scrolls ? QString::fromUtf8("Az ablak nagyobb a képernyőnél: az oldalak görgethetők.")
                            : QString())
            << s.area.height();
        if (s.scrolls) {
            form.setLanguage(Language::English, false);
            EXPECT_EQ(form.statusBar()->currentMessage(),
                      QStringLiteral("The window is larger than the screen: the pages scroll."));
            form.setLanguage(Language::Hungarian, false);
        }
        EXPECT_TRUE(form.statusBar()->isVisible());
        // The transaction's button at the bottom of its page comes into view when scrolled to.
        form.findChild<QTabWidget*>("lab_i2c_pc")->setCurrentIndex(2);
        auto* scroll = form.findChild<QScrollArea*>("Form1_scroll");
        auto* button = form.findChild<QPushButton*>("lab_i2c_avsz_szim");
        ASSERT_NE(button, nullptr);
        scroll->ensureWidgetVisible(button, 0, 0);
        const QRect shown(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << s.area.height();
        // It can be made as large as the screen, the pages in the middle.
        form.showMaximized();
        EXPECT_TRUE(form.isMaximized());
    }
}

// On a laptop every page's run button is in view as the page opens, without scrolling: on the
// whole 1366 x 768 screen and below a 32 px panel inside a window manager's frame.
TEST(TForm1, EveryRunButtonIsInViewWithoutScrollingOnALaptop) {
    for (const QRect area : {QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 768 - 32 - 25)}) {
        SCOPED_TRACE(area.height());
        Environment env;
        RecordedMessages messages;
        env.messages = &messages;
        env.screenSize = [area] { return area.size(); };
        env.availableArea = [area] { return area; };
        TForm1 form(env);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.buildSimulationPages();
        auto* scroll = form.findChild<QScrollArea*>("Form1_scroll");
        const auto inView = [&](const char* name, QWidget* page) {
            SCOPED_TRACE(name);
            i2c::ui::revealPage(page);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            auto* button = form.findChild<QPushButton*>(name);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isVisible());
            EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
            const QRect shown(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(shown))
                << shown.bottom() << " below " << scroll->viewport()->height();
        };
        const PageTree& p = form.pages();
        inView("lab_i2c_acssz_szim", p.compositeResult);
        for (QWidget* tab : {p.masterPage1, p.slavePage1, p.masterSlaveTab, p.summaryTab, p.outcomeTab}) {
            inView("lab_i2c_avsz_szim", tab);
        }
        form.busEventsPage();
        auto* scenarios = form.findChild<QListWidget*>("lab_i2c_busz_lista");
        auto* busRun = form.findChild<QPushButton*>("lab_i2c_busz_szim");
        const QRect busRunAt = busRun->geometry();
        for (int row = 0; row < scenarios->count(); ++row) {
            scenarios->setCurrentRow(row);
            inView("lab_i2c_busz_szim", p.busSettings);
            // In one place, whatever the number of the scenario's settings.
            EXPECT_EQ(busRun->geometry(), busRunAt) << row;
        }
        form.timingPage();
        inView("lab_i2c_ido_rpjavasolt", p.timingSettings);
        form.practicePage();
        for (const char* name : {"lab_i2c_gyak_uj", "lab_i2c_gyak_sorozat", "lab_i2c_gyak_ellenoriz"}) {
            inView(name, p.practicePage);
        }
    }
}

// The transaction's run button, in the tab row, runs from any of its tabs and shows the run.
TEST(TForm1, TheTransactionRunsFromAnyOfItsTabs) {
    WindowFixture f;
    const PageTree& p = f.form->pages();
    i2c::ui::revealPage(p.masterPage1);
    QTest::mouseClick(f.form->findChild<QPushButton*>("lab_i2c_avsz_szim"), Qt::LeftButton);
    EXPECT_EQ(p.transactionTabs->currentWidget(), p.resultTabs->parentWidget());
    EXPECT_EQ(f.form->findChild<QPushButton*>("lab_i2c_avsz_szim")->toolTip(),
              QString::fromUtf8("Szimulációs folyamat elindítása"));
}

TEST(TForm1, LegendSwatchesAreColouredAtStart) {
    WindowFixture f;
    auto* idle = f.form->findChild<i2c::ui::ColourSwatch*>("lab_i2c_avsz_szmagy_var");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->colour(), 0x000000u);
    EXPECT_EQ(idle->captionColour(), 0xFFFFFFu);
    EXPECT_EQ(idle->text(), QString::fromUtf8("busz tétlen/vár"));
    auto* start = f.form->findChild<i2c::ui::ColourSwatch*>("lab_i2c_avsz_szmagy_start");
    EXPECT_EQ(start->colour(), 0x00FF00u);
    EXPECT_EQ(start->size(), QSize(77, 17));
    // The longest caption fits its 77 pixels.
    EXPECT_EQ(idle->size(), QSize(77, 17));
    // Measured with the swatch's own font, so a change of font that would cut the caption off
    // fails here.
    EXPECT_LE(QFontMetrics(idle->font()).horizontalAdvance(idle->text()), idle->contentsRect().width());
}

} // namespace
} // namespace foprogram

namespace foprogram {
namespace {

// The recordings opened last head "Legutóbbi felvételek", newest first, eight at most, each
// once, named by the file's own name; the list is kept in the settings and an item opens it.
TEST(TForm1, RecentRecordingsHeadTheProgramMenu) {
    QTemporaryDir dir;
    RecordedMessages messages;
    Environment env;
    env.messages = &messages;
    env.screenSize = [] { return QSize(1600, 1200); };
    env.now = [] { return QDateTime(QDate(2024, 5, 17), QTime(9, 5, 3)); };
    // The file is not there on the disk, yet it is listed: the menu shows the remembered paths
    // without checking them.
    env.recentRecordings = {dir.filePath("old.vcd")};
    QStringList saved;
    env.saveRecentRecordings = [&saved](const QStringList& paths) { saved = paths; };
    TForm1 form(env);
    auto* menu = form.findChild<QMenu*>("Legutobbifelvetelek1");
    ASSERT_NE(menu, nullptr);
    // Reads the menu anew at each call, as its items change with every recording opened.
    const auto items = [menu] {
        QStringList out;
        for (QAction* a : menu->actions()) {
            out << a->text();
        }
        return out;
    };
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(items(), QStringList{"&1 old.vcd"});

    const QString recording = QStringLiteral(I2CSIM_SOURCE_DIR "/tests/data/arbitration.vcd");
    form.openRecording(recording);
    form.openRecording(recording); // once, however often it is opened
    EXPECT_EQ(items(), (QStringList{"&1 arbitration.vcd", "&2 old.vcd"}));
    EXPECT_EQ(saved, form.recentRecordings());
    EXPECT_EQ(menu->actions().front()->toolTip(), QDir::toNativeSeparators(QFileInfo(recording).absoluteFilePath()));

    // Opens as many different files as the list can hold, which pushes out both arbitration.vcd
    // and old.vcd. They do not exist either, but opening one is enough to put it on the list.
    for (int i = 1; i <= TForm1::recentLimit; ++i) {
        form.openRecording(dir.filePath(QStringLiteral("R&D %1.vcd").arg(i)));
    }
    ASSERT_EQ(form.recentRecordings().size(), TForm1::recentLimit);
    EXPECT_EQ(items().front(), QStringLiteral("&1 R&&D %1.vcd").arg(TForm1::recentLimit)); // "&" shown, no mnemonic
    EXPECT_FALSE(form.recentRecordings().contains(dir.filePath("old.vcd")));

    // An item opens its recording, which comes first.
    menu->actions().last()->trigger();
    EXPECT_EQ(form.recentRecordings().front(), dir.filePath("R&D 1.vcd"));
    EXPECT_EQ(saved, form.recentRecordings());
    // The spy is attached after the recording was opened, so this relies on finished arriving
    // through the event loop. Waiting for it lets the reading end before the window and the folder
    // are destroyed.
    QSignalSpy read(&form.measurementPage(), &i2c::meres::MeasurementPage::finished);
    ASSERT_TRUE(read.wait(30000));
}

} // namespace
} // namespace foprogram
