// i2csim-export: the simulations without a window, writing JSON, VCD, CSV, SVG or PNG.
//
// Built twice: `i2csim-export` stands on Qt Core alone, so that a decode or a check starts
// without loading Qt Gui, and hands a picture (SVG, PNG) to `i2csim-export-pictures`, the same
// program built with I2CSIM_PICTURES, beside it or in libexec.
#include "cli/batch_run.h"
#include "cli/exercise_assignment.h"
#include "cli/export_request.h"
#include "cli/export_scene.h"
#include "cli/grade_run.h"
#include "i2c/export/chart_export.h"
#include "i2c/export/language.h"
#include "i2c/export/read_error_words.h"
#include "i2c/io/save_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <array>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#if I2CSIM_PICTURES
#include "i2c/picture/chart_picture.h"
#include "i2c/picture/interface_font.h"
#include "i2c/picture/class_table_pdf.h"
#include "i2c_gyakorlas/picture/moodle_quiz.h"
#include "i2c_gyakorlas/picture/worksheet.h"

#include <QGuiApplication>
#else
#include <unistd.h>
#endif

namespace {

bool toStandardOutput(const cli::ExportRequest& request) {
    return request.output.empty() || request.output == "-";
}

int writeText(const cli::ExportRequest& request, const QByteArray& bytes);

QJsonObject devicesJson(const std::vector<cli::CaptureDevice>& devices) {
    QJsonArray out;
    for (const cli::CaptureDevice& d : devices) {
        out.append(
            QJsonObject{{"driver", d.driver},
                        {"conn", d.connection.isEmpty() ? QJsonValue() : QJsonValue(d.connection)},
                        {"description", d.description},
                        {"channels", QJsonArray::fromStringList(d.channels)}});
    }
    return {{"devices", out}};
}

// sigrok-cli's recording, a block at a time, where the request writes.
int copyRecording(const cli::ExportRequest& request, const QString& recorded) {
    QFile file(recorded);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(file.errorString().toStdString());
    }
    const auto copy = [&file](QIODevice& out) {
        std::array<char, 1 << 16> block{};
        qint64 n = 0;
        while ((n = file.read(block.data(), block.size())) > 0) {
            if (out.write(block.data(), n) != n) {
                return false;
            }
        }
        return n == 0;
    };
    if (toStandardOutput(request)) {
        i2c::io::writeStandardOutput(copy);
    } else {
        i2c::io::saveFile(QString::fromStdString(request.output), copy);
    }
    return 0;
}

// The devices, or sigrok-cli's recording as it wrote it (vcd, sr): done, with its exit status.
// For json and csv the request becomes a decode of the recording: nothing returned.
std::optional<int> runCapture(cli::ExportRequest& request, const QTemporaryDir& folder) {
    if (request.scan) {
        std::optional<cli::CaptureFailure> failure;
        const std::vector<cli::CaptureDevice> devices = cli::scanDevices(failure);
        if (failure) {
            std::cerr << "i2csim-export: " << failure->message.toStdString() << '\n';
            return 1;
        }
        return writeText(request,
                         QJsonDocument(devicesJson(devices)).toJson(QJsonDocument::Indented));
    }
    const QString path = folder.filePath(request.capture.session ? "capture.sr" : "capture.vcd");
    QString errors;
    if (const std::optional<cli::CaptureFailure> failure =
            cli::capture(request.capture, path, &errors)) {
        std::cerr << "i2csim-export: " << failure->message.toStdString() << '\n';
        return 1;
    }
    // Shorter than asked (a device that keeps only so many samples after its trigger): said.
    request.captured = cli::measuredCapture(request.capture, path);
    if (request.captured && request.captured->shorter()) {
        std::cerr << "i2csim-export: "
                  << i2c::meres::shortCaptureText(request.capture, *request.captured, errors)
                         .toStdString()
                  << '\n';
    }
    if (request.format == cli::Format::Vcd || request.format == cli::Format::Sr) {
        return copyRecording(request, path);
    }
    request.kind = cli::Kind::Decode;
    request.input = path.toStdString();
    request.inputName = cli::captureName(request.capture).toStdString();
    return std::nullopt;
}

int writeText(const cli::ExportRequest& request, const QByteArray& bytes) {
    if (toStandardOutput(request)) {
        i2c::io::writeStandardOutput(bytes);
    } else {
        i2c::io::saveFile(QString::fromStdString(request.output), bytes);
    }
    return 0;
}

// A decode written while the recording is read: to standard output as it comes, or whole into
// the file (the old one left as it was when the reading or a write fails).
int writeStreamed(const cli::ExportRequest& request) {
    const auto write = [&request](QIODevice& file) { return cli::writeStreamed(request, file); };
    if (toStandardOutput(request)) {
        i2c::io::writeStandardOutput(write);
    } else {
        i2c::io::saveFile(QString::fromStdString(request.output), write);
    }
    return 0;
}

// Several recordings decoded or checked into one document; 1 where any of them failed.
int writeBatch(const cli::ExportRequest& request) {
    bool failed = false;
    const auto write = [&](QIODevice& file) { return cli::writeBatch(request, file, failed); };
    if (toStandardOutput(request)) {
        i2c::io::writeStandardOutput(write);
    } else {
        i2c::io::saveFile(QString::fromStdString(request.output), write);
    }
    return failed ? 1 : 0;
}

#if I2CSIM_PICTURES
// What a drawing writer writes to a file, into the output file or to standard output.
int writeDrawn(const cli::ExportRequest& request, const QString& name,
               const std::function<void(const QString&)>& draw) {
    if (!toStandardOutput(request)) {
        draw(QString::fromStdString(request.output));
        return 0;
    }
    // Drawn into a file of its own first: the drawing writers write files.
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    draw(path);
    QFile drawn(path);
    if (!drawn.open(QIODevice::ReadOnly)) {
        std::cerr << "i2csim-export: " << drawn.errorString().toStdString() << '\n';
        return 1;
    }
    return writeText(request, drawn.readAll());
}

int writePicture(const cli::ExportRequest& request, cli::ExportScene& scene) {
    const i2c::ui::ChartPicture picture{scene.model, scene.size, i2c::ui::interfaceFont(),
                                        scene.name};
    const bool svg = request.format == cli::Format::Svg;
    return writeDrawn(request, svg ? "picture.svg" : "picture.png", [&](const QString& path) {
        i2c::ui::exportChart(picture, scene.wires,
                             svg ? i2c::ui::ExportFormat::Svg : i2c::ui::ExportFormat::Png, path);
    });
}

int writeWorksheet(const cli::ExportRequest& request) {
    if (request.kind == cli::Kind::Grade) {
        return writeDrawn(request, "class.pdf", [&request](const QString& path) {
            i2c::ui::saveClassTable(path, cli::gradeClassTable(request));
        });
    }
    if (!request.exercise.gradeFiles.empty()) {
        return writeDrawn(request, "class.pdf", [&request](const QString& path) {
            i2c::ui::saveClassTable(path, cli::exerciseClassTable(request));
        });
    }
    if (request.format == cli::Format::Moodle) {
        return writeDrawn(request, "quiz.xml", [&request](const QString& path) {
            i2c::gyakorlas::saveMoodleQuiz(
                path, i2c::gyakorlas::quizCategories(cli::exerciseTasks(request),
                                                     request.exercise.variants));
        });
    }
    return writeDrawn(request, "worksheet.pdf", [&request](const QString& path) {
        i2c::gyakorlas::saveWorksheet(path, cli::exerciseTasks(request), request.exercise.key);
    });
}
#else
// The picture program, with the same arguments: beside this one (a build) or in the package's
// libexec folder. Returns only where it cannot be started.
int drawnByThePictureProgram(char* argv[], const std::string& language) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path folder = self.parent_path();
        for (const std::filesystem::path& candidate :
             {folder / "i2csim-export-pictures",
              folder.parent_path() / "libexec/i2csim/i2csim-export-pictures"}) {
            if (::access(candidate.c_str(), X_OK) == 0) {
                ::execv(candidate.c_str(), argv);
            }
        }
    }
    std::cerr << "i2csim-export: "
              << cli::saidIn(language,
                             QT_TRANSLATE_NOOP(
                                 "Usage",
                                 "a képeket (svg, png) az i2csim-export-pictures rajzolja, "
                                 "amely itt nem indítható; a többi formátumhoz elég ez a program"))
              << '\n';
    return 1;
}
#endif

// The run of a parsed request; any failure is thrown, to be said once by main.
int run(cli::ExportRequest& request, [[maybe_unused]] char* argv[]) {
    // A capture: sigrok-cli records into a file of its own (removed with its folder however the
    // run ends), which is then what is decoded.
    QTemporaryDir captured;
    if (request.kind == cli::Kind::Capture) {
        if (const std::optional<int> done = runCapture(request, captured)) {
            return *done;
        }
    }
    if (request.inputs.size() > 1 && request.kind != cli::Kind::Grade) {
        return writeBatch(request);
    }
    if (cli::streamsToOutput(request)) {
        return writeStreamed(request);
    }
#if I2CSIM_PICTURES
    if (request.format == cli::Format::Pdf || request.format == cli::Format::Moodle) {
        return writeWorksheet(request);
    }
#endif
    cli::ExportScene scene = cli::buildScene(request);
    switch (request.format) {
    case cli::Format::Json:
        return writeText(request, cli::jsonTextOf(scene));
    case cli::Format::Sr: // written as sigrok-cli recorded it (runCapture)
    case cli::Format::Vcd:
        return writeText(request,
                         QByteArray::fromStdString(i2c::ui::chartVcd(scene.model, scene.wires)));
    case cli::Format::Csv:
        return writeText(request, cli::csvTextOf(scene));
    case cli::Format::Assignment:
        return writeText(request, QByteArray::fromStdString(cli::exerciseAssignmentText(request)));
    case cli::Format::Svg:
    case cli::Format::Png:
    case cli::Format::Pdf:
    case cli::Format::Moodle:
#if I2CSIM_PICTURES
        return writePicture(request, scene);
#else
        return drawnByThePictureProgram(argv, request.language);
#endif
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Beyond a file-size limit a write fails (EFBIG) and is said like any other failed write,
    // instead of the signal ending the program before it can speak.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const cli::ParseResult parsed = cli::parseExportArguments(arguments);
    if (const auto* help = std::get_if<cli::Help>(&parsed)) {
        std::cout << cli::usageText(help->command);
        return 0;
    }
    if (std::holds_alternative<cli::Version>(parsed)) {
        std::cout << cli::versionText();
        return 0;
    }
    if (const auto* refusal = std::get_if<cli::Refusal>(&parsed)) {
        std::cerr << refusal->message << '\n';
        return 2;
    }
    cli::ExportRequest request = std::get<cli::ExportRequest>(parsed);
    if (request.input == "-") {
        // The readers take standard input as it comes, as they take a pipe; it is named "-".
        request.inputName.assign(
            1, '-'); // (an assignment of "-" sets off a false -Wrestrict in GCC 12)
    }
    // Pictures are drawn, English is looked up and sigrok-cli is read as it writes through an
    // application object.
    const bool picture = request.format == cli::Format::Svg || request.format == cli::Format::Png ||
                         request.format == cli::Format::Pdf ||
                         request.format == cli::Format::Moodle;
    const bool english = request.language == "en";
#if !I2CSIM_PICTURES
    if (picture) {
        return drawnByThePictureProgram(argv, request.language);
    }
#endif
    std::unique_ptr<QCoreApplication> app;
    if (picture) {
#if I2CSIM_PICTURES
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app = std::make_unique<QGuiApplication>(argc, argv);
#endif
    } else if (english || request.kind == cli::Kind::Capture) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    i2c::ui::LanguageSwitch language;
    if (english) {
        language.apply(i2c::ui::Language::English);
    }
    // Every command's failure, whatever its kind, is one message in the language, exit 1.
    try {
        return run(request, argv);
    } catch (const i2c::capture::CaptureError& error) {
        std::cerr << "i2csim-export: " << cli::readFailureText(request, error.error()) << '\n';
    } catch (const std::exception& error) {
        std::cerr << "i2csim-export: " << cli::namedAsGiven(request, QString::fromUtf8(error.what()))
                  << '\n';
    }
    return 1;
}
