// The application object keeps running when a handler throws, and shows the error's text.
#include "foprogram/application.h"
#include "foprogram/language.h"
#include "i2c/chart_model.h"

#include <QEvent>
#include <QFont>
#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class Throwing : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            throw i2c::AxisRangeRefused(true);
        }
        return QObject::event(e);
    }
};

TEST(Application, ErrorEscapingAHandlerIsShownAndTheLoopGoesOn) {
    auto* app = static_cast<foprogram::Application*>(QCoreApplication::instance());
    i2c::ui::RecordedMessages recorder;
    app->setErrorSink(&recorder);
    Throwing target;
    QEvent first(QEvent::User);
    QCoreApplication::sendEvent(&target, &first);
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
    language.apply(foprogram::Language::Hungarian);
    app->setErrorSink(&app->boxes());
}

TEST(Application, QtsOwnDialogsSpeakTheInterfacesLanguage) {
    foprogram::LanguageSwitch language;
    // Debian's qt6-translations-l10n is installed with the program.
    language.apply(foprogram::Language::Hungarian);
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
    const Case cases[] = {
        {{"i2csim"}, std::nullopt, "", false},
        {{"i2csim", "--lang", "en"}, foprogram::Language::English, "", false},
        {{"i2csim", "--lang=hu", "run.vcd"}, foprogram::Language::Hungarian, "run.vcd", false},
        {{"i2csim", "run.vcd", "--lang", "en"}, foprogram::Language::English, "run.vcd", false},
        {{"i2csim", "--lang", "de"}, std::nullopt, "", true},
        {{"i2csim", "--lang"}, std::nullopt, "", true},
    };
    for (const Case& c : cases) {
        const foprogram::StartOptions o = foprogram::startOptions(c.arguments);
        EXPECT_EQ(o.language, c.language) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(o.file, c.file) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(!o.error.isEmpty(), c.error) << c.arguments.join(' ').toStdString();
    }
}

TEST(Application, InterfaceFontIsElevenPixelsHigh) {
    const QFont font = foprogram::interfaceFont();
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_TRUE(font.family() == "Tahoma" || font.family() == "DejaVu Sans");
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    foprogram::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
