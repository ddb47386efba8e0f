#include "foprogram/application.h"
#include "foprogram/tform1.h"

#include <exception>
#include <memory>

int main(int argc, char* argv[]) {
    foprogram::Application app(argc, argv);
    std::unique_ptr<foprogram::TForm1> window;
    try {
        window = std::make_unique<foprogram::TForm1>(foprogram::systemEnvironment(app.boxes()));
    } catch (const std::exception& error) {
        app.boxes().error(QString::fromUtf8(error.what()));
        return 1;
    }
    app.boxes().setParent(window.get());
    window->show();
    // i2csim FILE opens a logic analyser's recording on the "Mérés" page.
    if (argc > 1) {
        window->openRecording(QString::fromLocal8Bit(argv[1]));
    }
    return foprogram::Application::exec();
}
