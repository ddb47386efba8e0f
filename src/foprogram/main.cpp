#include "foprogram/application.h"
#include "foprogram/language.h"
#include "foprogram/tform1.h"
#include "version.h"

#include <cstdio>
#include <exception>
#include <memory>

int main(int argc, char* argv[]) {
    // --help and --version are answered before any display is opened.
    QStringList line;
    for (int i = 0; i < argc; ++i) {
        line << QString::fromLocal8Bit(argv[i]);
    }
    const foprogram::StartOptions early = foprogram::startOptions(line);
    if (early.help) {
        std::fputs(foprogram::usageText(early.language.value_or(foprogram::Language::Hungarian)).toUtf8().constData(), stdout);
        return 0;
    }
    if (early.version) {
        std::printf("i2csim %s\n", I2CSIM_VERSION);
        return 0;
    }
    foprogram::Application app(argc, argv);
    const foprogram::StartOptions options = foprogram::startOptions(QCoreApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "i2csim: %s\n", options.error.toUtf8().constData());
        return 2;
    }
    foprogram::Environment environment = foprogram::systemEnvironment(app.boxes());
    // --lang chooses for this start only; the menu's choice is what is remembered.
    if (options.language) {
        environment.language = foprogram::codeOf(*options.language);
    }
    std::unique_ptr<foprogram::TForm1> window;
    try {
        window = std::make_unique<foprogram::TForm1>(std::move(environment));
    } catch (const std::exception& error) {
        app.boxes().error(QString::fromUtf8(error.what()));
        return 1;
    }
    app.boxes().setParent(window.get());
    window->show();
    // i2csim FILE opens a logic analyser's recording on the "Mérés" page.
    if (!options.file.isEmpty()) {
        window->openRecording(options.file);
    }
    return foprogram::Application::exec();
}
