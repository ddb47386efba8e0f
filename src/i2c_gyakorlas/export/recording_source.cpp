#include "i2c_gyakorlas/export/recording_source.h"

#include "i2c/export/read_error_words.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace i2c::gyakorlas {

namespace {

class RecordingSourceWords {
    Q_DECLARE_TR_FUNCTIONS(RecordingSourceWords)

public:
    static QString noTransfer(const QString& file) {
        return tr("A(z) %1 felvételben nincs egyetlen megcímzett átvitel sem: nem lesz belőle "
                  "feladat.")
            .arg(file);
    }
    static QString missing(const QString& file) {
        return tr("A sorozat felvétele nem található: %1 (adja meg a --file kapcsolóval, vagy "
                  "tegye a sorozat mellé).")
            .arg(file);
    }
    static QString changed(const QString& file) {
        return tr("A(z) %1 felvétel megváltozott, amióta a sorozat készült (az SHA-256 "
                  "ellenőrzőösszege más): a feladatai nem készíthetők el újra.")
            .arg(file);
    }
};

// The SHA-256 of the bytes the recording is read from: one file's, or an export's files' each
// after its name and size (so that a channel renamed or a byte moved between them tells too).
std::optional<QString> sha256Of(const QString& path) {
    const std::vector<std::string> files = capture::recordingFiles(path.toStdString());
    const bool one = files.size() == 1 && files.front() == path.toStdString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const std::string& name : files) {
        QFile file(QString::fromStdString(name));
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        if (!one) {
            hash.addData(QFileInfo(file).fileName().toUtf8() + '\0' + QByteArray::number(file.size()) + '\0');
        }
        if (!hash.addData(&file)) {
            return std::nullopt;
        }
    }
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

OpenedRecording openRecording(const QString& path) {
    // A folder named with a closing '/' is named by its own name too.
    const QString name = QFileInfo(QDir::cleanPath(path)).fileName();
    OpenedRecording out;
    try {
        capture::Recording r = capture::readRecordingFile(path.toStdString(), {});
        const std::optional<QString> sha = sha256Of(path);
        if (!sha) {
            // Read a moment ago: the file went since.
            out.error = ui::readErrorText(capture::ReadError{name.toStdString(), capture::ReadSay::CannotOpen});
            return out;
        }
        RecordingSource s{name.toStdString(), sha->toStdString(),
                          recordingAnalysis(std::move(r))};
        if (recordingOffer(s.analysis).transfers == 0) {
            out.error = RecordingSourceWords::noTransfer(name);
            return out;
        }
        out.source = std::move(s);
    } catch (const capture::CaptureError& e) {
        out.error = e.error().say == capture::ReadSay::NoTransfer
                        ? RecordingSourceWords::noTransfer(name)
                        : ui::readErrorText(e.error());
    }
    return out;
}

OpenedRecording recordingOfSeries(const QString& seriesFile, const QString& given,
                                  const QString& file, const QString& sha256) {
    const QString path =
        given.isEmpty() ? QFileInfo(seriesFile).dir().filePath(QFileInfo(file).fileName()) : given;
    if (!QFileInfo::exists(path)) {
        return {std::nullopt, RecordingSourceWords::missing(given.isEmpty() ? path : given)};
    }
    OpenedRecording out = openRecording(path);
    if (out.source && QString::fromStdString(out.source->sha256) != sha256) {
        return {std::nullopt, RecordingSourceWords::changed(path)};
    }
    return out;
}

} // namespace i2c::gyakorlas
