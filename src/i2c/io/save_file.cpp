#include "i2c/io/save_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

namespace i2c::io {

namespace {

// errno right after the call that failed: Qt keeps only its own error kind and an English
// text, and the program names the reason in its own words.
WriteFailure failureOf(int error, const QFileDevice& file) {
    const WriteFailure failure = failureOfError(error);
    return failure == WriteFailure::Other && file.error() == QFileDevice::ResourceError
               ? WriteFailure::DiskFull
               : failure;
}

[[noreturn]] void failWrite(const QString& path, int error, const QFileDevice& file) {
    const WriteFailure failure = failureOf(error, file);
    throw WriteError(failure, path,
                     failure == WriteFailure::Other ? file.errorString() : QString());
}

// Where the file cannot even be opened: the folder missing or locked, the name a folder's, or
// the file itself write-protected.
[[noreturn]] void failOpen(const QString& path, const QFileDevice& file) {
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir()) {
        throw WriteError(WriteFailure::NoFolder, QDir::toNativeSeparators(folder));
    }
    if (target.isDir()) {
        throw WriteError(WriteFailure::IsFolder, path);
    }
    if (target.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0) {
        throw WriteError(WriteFailure::FileLocked, path);
    }
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0) {
        throw WriteError(WriteFailure::FolderLocked, QDir::toNativeSeparators(folder));
    }
    throw WriteError(WriteFailure::Other, path, file.errorString());
}

// Every byte of `write` and the final flush checked: a device or a save file keeps up to 16 KiB
// in its buffer, and a flush that fails there would otherwise pass unseen. Qt reports a write
// that stopped partway (a file-size limit, a disk that filled up) as no error at all, so a
// regular file's size must also reach every byte handed to it.
// (The standard output may be a file opened to append to: its size is not what was written.)
void writeChecked(QFileDevice& file, const QString& path,
                  const std::function<bool(QIODevice&)>& write, bool sizeChecked = true) {
    errno = 0;
    if (!write(file)) {
        failWrite(path, errno, file);
    }
    if (!file.flush() || file.error() != QFileDevice::NoError ||
        (sizeChecked && !file.isSequential() && file.size() != file.pos())) {
        failWrite(path, errno, file);
    }
}

} // namespace

WriteFailure failureOfError(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return WriteFailure::DiskFull;
    case EFBIG:
        return WriteFailure::TooLarge;
    default:
        return WriteFailure::Other;
    }
}

namespace {

class WriteWords {
    Q_DECLARE_TR_FUNCTIONS(WriteWords)

public:
    static QString text(WriteFailure failure, const QString& path, const QString& detail) {
        switch (failure) {
        case WriteFailure::NoName:
            return tr("Nincs megadva fájlnév.");
        case WriteFailure::NoFolder:
            return tr("A mappa nem létezik: %1").arg(path);
        case WriteFailure::FolderLocked:
            return tr("A mappába nem lehet írni: %1").arg(path);
        case WriteFailure::IsFolder:
            return tr("Ez egy mappa, nem fájl: %1").arg(path);
        case WriteFailure::FileLocked:
            return tr("A fájl írásvédett: %1").arg(path);
        case WriteFailure::DiskFull:
            return tr("A fájl nem írható, mert megtelt a lemez: %1").arg(path);
        case WriteFailure::TooLarge:
            return tr("A fájl nem írható, mert túllépi a megengedett fájlméretet: %1").arg(path);
        case WriteFailure::Other:
            break;
        }
        // The system's own words, as it gives them.
        return detail.isEmpty() ? tr("A fájl nem írható: %1").arg(path) : tr("A fájl nem írható: %1 (%2)").arg(path, detail);
    }
    static QString standardOutput() { return tr("a szabványos kimenet"); }
};

} // namespace

QString writeFailureText(WriteFailure failure, const QString& path, const QString& detail) {
    return WriteWords::text(failure, path, detail);
}

WriteError::WriteError(WriteFailure failure, const QString& path, const QString& detail)
    : std::runtime_error(writeFailureText(failure, path, detail).toStdString()), failure_(failure) {
}

void saveFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    if (path.isEmpty()) {
        throw WriteError(WriteFailure::NoName, path);
    }
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        if (target.isDir()) {
            throw WriteError(WriteFailure::IsFolder, path);
        }
        // A device or a pipe is written in place: a temporary file renamed over it would
        // replace the device node itself.
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly)) {
            failOpen(path, device);
        }
        writeChecked(device, path, write);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        failOpen(path, file);
    }
    writeChecked(file, path, write);
    errno = 0;
    if (!file.commit()) {
        failWrite(path, errno, file);
    }
}

void saveFile(const QString& path, const QByteArray& bytes) {
    saveFile(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

void writeStandardOutput(const std::function<bool(QIODevice&)>& write) {
    const QString name = WriteWords::standardOutput();
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly)) {
        throw WriteError(WriteFailure::Other, name, out.errorString());
    }
    writeChecked(out, name, write, false);
}

void writeStandardOutput(const QByteArray& bytes) {
    writeStandardOutput([&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); });
}

void saveRendered(const QString& path, const std::function<bool(QIODevice&)>& render) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (path.isEmpty()) {
        throw WriteError(WriteFailure::NoName, path);
    }
    if (!buffer.open(QIODevice::WriteOnly) || !render(buffer)) {
        throw WriteError(WriteFailure::Other, path);
    }
    saveFile(path, bytes);
}

} // namespace i2c::io
