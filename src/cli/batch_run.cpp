#include "cli/batch_run.h"

#include "cli/export_scene.h"
#include "i2c/capture/recording.h"
#include "i2c/export/chart_export.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace cli {

namespace {

struct WriteFailed {};

void put(QIODevice& device, const QByteArray& bytes) {
    if (device.write(bytes) != bytes.size()) {
        throw WriteFailed{};
    }
}

ExportRequest oneOf(const ExportRequest& r, const std::string& file) {
    ExportRequest one = r;
    one.inputs.clear();
    one.input = file;
    one.inputName = file == "-" ? std::string("-") : std::string();
    return one;
}

// The file's document (or table) written into a temporary file first: what a reading that broke
// off wrote stays whole, and the reason is known before anything of it reaches the output.
struct Written {
    std::unique_ptr<QTemporaryFile> spill = std::make_unique<QTemporaryFile>();
    std::optional<QString> failure;
};

Written writtenOf(const ExportRequest& one) {
    Written out;
    try {
        if (!out.spill->open()) {
            throw std::runtime_error(out.spill->errorString().toStdString());
        }
        if (streamsToOutput(one)) {
            if (!writeStreamed(one, *out.spill)) {
                throw std::runtime_error(std::strerror(errno));
            }
        } else {
            out.spill->write(jsonTextOf(buildScene(one)));
        }
    } catch (const i2c::capture::CaptureError& e) {
        out.failure = QString::fromStdString(readFailureText(one, e.error()));
    } catch (const std::exception& e) {
        out.failure = QString::fromStdString(namedAsGiven(one, QString::fromUtf8(e.what())));
    }
    out.spill->flush();
    out.spill->seek(0);
    return out;
}

// Each of the files from `first` written on a thread of its own, `count` at once.
std::vector<Written> writtenTogether(const ExportRequest& r, std::size_t first, std::size_t count) {
    std::vector<Written> out(count);
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < count; ++i) {
        threads.emplace_back([&, i] { out[i] = writtenOf(oneOf(r, r.inputs[first + i])); });
    }
    out[0] = writtenOf(oneOf(r, r.inputs[first]));
    return out;
}

// The spilled text to the output, a block at a time.
void copyRest(QIODevice& from, QIODevice& device) {
    std::array<char, 1 << 16> block{};
    qint64 n = 0;
    while ((n = from.read(block.data(), block.size())) > 0) {
        put(device, QByteArray::fromRawData(block.data(), n));
    }
}

// `{"file": NAME, ...the document}`, or `{"file": NAME, "error": {"message"}}` where nothing of it
// was written.
void putDocument(const std::string& file, Written& w, QIODevice& device) {
    const QJsonObject named{{"file", QString::fromStdString(file)}};
    char first = 0;
    if (!w.spill->getChar(&first) || first != '{') {
        QJsonObject failed = named;
        failed["error"] = QJsonObject{{"message", w.failure.value_or(QString())}};
        put(device, QJsonDocument(failed).toJson(QJsonDocument::Indented).trimmed());
        return;
    }
    put(device, QJsonDocument(named).toJson(QJsonDocument::Compact).chopped(1) + ",");
    copyRest(*w.spill, device);
}

// The table's rows behind the file's cell; the heading only once, from the first file that has
// one.
void putRows(const std::string& file, Written& w, bool& headed, QIODevice& device) {
    const QByteArray cell = i2c::ui::csvText({{QString::fromStdString(file)}}).toUtf8().trimmed();
    const QByteArray heading =
        i2c::ui::csvText({{QCoreApplication::translate("BatchRun", "Fájl")}}).toUtf8().trimmed();
    bool any = false;
    for (bool firstLine = true; !w.spill->atEnd(); firstLine = false) {
        QByteArray line = w.spill->readLine();
        while (line.endsWith('\n') || line.endsWith('\r')) {
            line.chop(1);
        }
        if (line.isEmpty() || (firstLine && headed)) {
            continue;
        }
        put(device, (firstLine ? heading : cell) + "," + line + "\r\n");
        headed = headed || firstLine;
        any = true;
    }
    if (!any && w.failure) {
        put(device, i2c::ui::csvText({{QString::fromStdString(file), QString(), QString(),
                                       QCoreApplication::translate("ExportScene", "hiba"), *w.failure}})
                        .toUtf8());
    }
}

} // namespace

bool writeBatch(const ExportRequest& request, QIODevice& device, bool& failed) {
    failed = false;
    bool headed = false;
    const bool csv = request.format == Format::Csv;
    const std::size_t together = std::max(1U, std::thread::hardware_concurrency());
    try {
        if (!csv) {
            put(device, "[\n");
        }
        for (std::size_t first = 0; first < request.inputs.size(); first += together) {
            std::vector<Written> written =
                writtenTogether(request, first, std::min(together, request.inputs.size() - first));
            for (std::size_t i = 0; i < written.size(); ++i) {
                const std::string& file = request.inputs[first + i];
                if (written[i].failure) {
                    failed = true;
                    std::cerr << "i2csim-export: " << written[i].failure->toStdString() << '\n';
                }
                if (csv) {
                    putRows(file, written[i], headed, device);
                } else {
                    put(device, first + i > 0 ? ",\n" : "");
                    putDocument(file, written[i], device);
                }
            }
        }
        if (!csv) {
            put(device, "\n]\n");
        }
    } catch (const WriteFailed&) {
        return false;
    }
    return true;
}

} // namespace cli
