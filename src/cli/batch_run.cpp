#include "cli/batch_run.h"

#include "cli/export_scene.h"
#include "i2c/capture/recording.h"
#include "i2c/export/chart_export.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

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
    QByteArray text;
    std::optional<QString> failure;
};

Written writtenOf(const ExportRequest& one) {
    Written out;
    QTemporaryFile spill;
    if (!spill.open()) {
        throw std::runtime_error(spill.errorString().toStdString());
    }
    try {
        if (streamsToOutput(one)) {
            if (!writeStreamed(one, spill)) {
                throw std::runtime_error(std::strerror(errno));
            }
        } else {
            spill.write(jsonTextOf(buildScene(one)));
        }
    } catch (const i2c::capture::CaptureError& e) {
        out.failure = QString::fromStdString(readFailureText(one, e.error()));
    } catch (const std::exception& e) {
        out.failure = QString::fromStdString(namedAsGiven(one, QString::fromUtf8(e.what())));
    }
    spill.seek(0);
    out.text = spill.readAll();
    return out;
}

// `{"file": NAME, ...the document}`, or `{"file": NAME, "error": {"message"}}` where nothing of it
// was written.
QByteArray fileDocument(const std::string& file, const Written& w) {
    const QByteArray name = QJsonDocument(QJsonObject{{"file", QString::fromStdString(file)}}).toJson(QJsonDocument::Compact);
    QByteArray text = w.text.trimmed();
    if (!text.startsWith('{')) {
        return QJsonDocument(QJsonObject{{"file", QString::fromStdString(file)},
                                         {"error", QJsonObject{{"message", w.failure.value_or(QString())}}}})
            .toJson(QJsonDocument::Indented)
            .trimmed();
    }
    return name.chopped(1) + "," + text.mid(1);
}

// The table's rows behind the file's cell; the heading only once, from the first file that has
// one.
QByteArray fileRows(const std::string& file, const Written& w, bool& headed) {
    const bool first = !headed && !w.text.isEmpty();
    headed = headed || first;
    const QByteArray cell = i2c::ui::csvText({{QString::fromStdString(file)}}).toUtf8().trimmed();
    const QByteArray heading =
        i2c::ui::csvText({{QCoreApplication::translate("BatchRun", "Fájl")}}).toUtf8().trimmed();
    QByteArray out;
    const QList<QByteArray> lines = w.text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        if (line.isEmpty() || (i == 0 && !first)) {
            continue;
        }
        out += (i == 0 ? heading : cell) + "," + line + "\r\n";
    }
    if (out.isEmpty() && w.failure) {
        out = i2c::ui::csvText({{QString::fromStdString(file), QString(), QString(),
                                 QCoreApplication::translate("ExportScene", "hiba"), *w.failure}})
                  .toUtf8();
    }
    return out;
}

} // namespace

bool writeBatch(const ExportRequest& request, QIODevice& device, bool& failed) {
    failed = false;
    bool headed = false;
    const bool csv = request.format == Format::Csv;
    try {
        if (!csv) {
            put(device, "[\n");
        }
        for (std::size_t i = 0; i < request.inputs.size(); ++i) {
            const std::string& file = request.inputs[i];
            const Written w = writtenOf(oneOf(request, file));
            if (w.failure) {
                failed = true;
                std::cerr << "i2csim-export: " << w.failure->toStdString() << '\n';
            }
            put(device, csv ? fileRows(file, w, headed) : (i > 0 ? ",\n" : "") + fileDocument(file, w));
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
