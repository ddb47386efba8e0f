// The application object keeps running when a handler throws, and shows the error's text.
#include "foprogram/application.h"
#include "foprogram/language.h"
#include "i2c/chart/chart_model.h"
#include "version.h"
#include "support/qt_printers.h"

#include <QEvent>
#include <QFont>
#include <QObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A receiver whose handler throws on a User event and leaves other events to QObject.
// AxisRangeRefused is thrown because its text is known in both languages, which the test below
// compares.
class Throwing : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            throw i2c::AxisRangeRefused(true);
        }
        return QObject::event(e);
    }
};

// Sends the event in two ways: sendEvent calls the handler at once, postEvent puts it in the queue
// that processEvents empties. Both must end as a recorded message and not as an exception in the
// test.
TEST(Application, ErrorEscapingAHandlerIsShownAndTheLoopGoesOn) {
    auto* app = static_cast<foprogram::Application*>(QCoreApplication::instance());
    i2c::ui::RecordedMessages recorder;
    app->setErrorSink(&recorder);
    Throwing target;
    QEvent first(QEvent::User);
    QCoreApplication::sendEvent(&target, &first);
    // A posted event belongs to the queue, which deletes it, so it is made with new; the sent one
    // stays on the stack and can be used again below.
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(recorder.entries[0].kind, i2c::ui::MessageKind::Error);
    EXPECT_EQ(recorder.entries[0].text,
              QString::fromUtf8("A tengely minimuma nem lehet nagyobb a maximumánál."));
    // Said in the interface's language when it is shown.
    foprogram::LanguageSwitch language;
    language.apply(foprogram::Language::English);
    QCoreApplication::sendEvent(&target, &first);
    ASSERT_EQ(recorder.entries.size(), 3u);
    EXPECT_EQ(recorder.entries[2].text, QString::fromUtf8("The axis minimum cannot be more than its maximum."));
    // The tests share one application object, and the recorder dies with this test, so the
    // language and the error sink are put back before it ends.
    language.apply(foprogram::Language::Hungarian);
    app->setErrorSink(&app->boxes());
}

TEST(Application, QtsOwnDialogsSpeakTheInterfacesLanguage) {
    foprogram::LanguageSwitch language;
    // Debian's qt6-translations-l10n is installed with the program.
    language.apply(foprogram::Language::Hungarian);
    // Qt's texts have English sources and the program's have Hungarian ones. So in Hungarian
    // "&Open" is translated while "&Kilépés" comes back as it is, and in English it is the other
    // way round.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QString::fromUtf8("&Megnyitás"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Mégse"));
    EXPECT_EQ(QCoreApplication::translate("foprogram::TForm1", "&Kilépés"), QString::fromUtf8("&Kilépés"));
    language.apply(foprogram::Language::English);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QString::fromUtf8("&Open"));
    EXPECT_EQ(QCoreApplication::translate("foprogram::TForm1", "&Kilépés"), QString::fromUtf8("E&xit"));
}

TEST(Application, TheCommandLineChoosesTheLanguageAndTheFile) {
    struct Case {
        QStringList arguments;
        std::optional<foprogram::Language> language;
        QString file;
        bool error;
    };
    // The first argument is the program's own name, as in argv. A refused line still gives what
    // was read before the mistake: with two files, "a.vcd" stays in the result beside the error.
    const Case cases[] = {
        {{"i2csim"}, std::nullopt, "", false},
        {{"i2csim", "--lang", "en"}, foprogram::Language::English, "", false},
        {{"i2csim", "--lang=hu", "run.vcd"}, foprogram::Language::Hungarian, "run.vcd", false},
        {{"i2csim", "run.vcd", "--lang", "en"}, foprogram::Language::English, "run.vcd", false},
        {{"i2csim", "--lang", "de"}, std::nullopt, "", true},
        {{"i2csim", "--lang"}, std::nullopt, "", true},
        {{"i2csim", "--rate"}, std::nullopt, "", true},
        {{"i2csim", "a.vcd", "b.vcd"}, std::nullopt, "a.vcd", true},
    };
    for (const Case& c : cases) {
        const foprogram::StartOptions o = foprogram::startOptions(c.arguments);
        EXPECT_EQ(o.language, c.language) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(o.file, c.file) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(!o.error.isEmpty(), c.error) << c.arguments.join(' ').toStdString();
        EXPECT_FALSE(o.help || o.version);
    }
    // A refusal in the language asked for on the same line.
    EXPECT_EQ(foprogram::startOptions({"i2csim", "--frobnicate", "--lang", "en"}).error,
              QString::fromUtf8("Unknown option: \"--frobnicate\" (see --help)."));
    EXPECT_EQ(foprogram::startOptions({"i2csim", "--frobnicate"}).error,
              QString::fromUtf8("Ismeretlen kapcsoló: „--frobnicate” (lásd --help)."));
    // Help is recognised after a file name too, so its place on the line does not matter.
    for (const char* help : {"--help", "-h"}) {
        EXPECT_TRUE(foprogram::startOptions({"i2csim", "run.vcd", help}).help) << help;
    }
    for (const char* version : {"--version", "-v"}) {
        EXPECT_TRUE(foprogram::startOptions({"i2csim", version}).version) << version;
    }
}

// --help and --version answer without a display and without a window; a wrong line exits 2.
TEST(Application, HelpAndVersionNeedNoDisplay) {
    // Unlike the table above, these arguments leave out the program's name, since QProcess passes
    // it by itself.
    struct Case {
        QStringList arguments;
        int exit;
        const char* output; // the start of standard output
    };
    const Case cases[] = {
        {{"--help"}, 0, "Használat: i2csim"},
        {{"-h", "--lang=en"}, 0, "Usage: i2csim"},
        {{"--version"}, 0, "i2csim " I2CSIM_VERSION "\n"},
        {{"-v"}, 0, "i2csim " I2CSIM_VERSION "\n"},
    };
    for (const Case& c : cases) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The main function below sets QT_QPA_PLATFORM to offscreen for this process, and a child
        // would inherit it. It is removed with the display variables, or the test would pass even
        // if the program needed a display.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(I2CSIM_PROGRAM), c.arguments);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(p.exitCode(), c.exit) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).startsWith(QString::fromUtf8(c.output)))
            << c.arguments.join(' ').toStdString();
    }
}

// The size is compared in pixels, not points, so the result does not depend on the screen's
// resolution. Either of two families is accepted.
TEST(Application, InterfaceFontIsElevenPixelsHigh) {
    const QFont font = foprogram::interfaceFont();
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_TRUE(font.family() == "Tahoma" || font.family() == "DejaVu Sans");
}

} // namespace

// The platform is chosen before the application is made, and the application before the tests run,
// since they fetch it through QCoreApplication::instance(). GoogleTest takes its own options out
// of argv first, so the application does not see them.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    foprogram::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
