// The one way the program writes a file: whole or not at all, every write, the final flush and
// the rename checked, and a failure told in the program's words with the file and the reason.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

class QIODevice;

namespace i2c::io {

// Why a file could not be written.
enum class WriteFailure {
    NoName,       // an empty file name
    NoFolder,     // the folder it would go into does not exist
    FolderLocked, // the folder exists but no file can be made in it
    IsFolder,     // the name is a folder's
    FileLocked,   // the file exists and may not be written
    DiskFull,     // no space left on the device
    TooLarge,     // beyond the file-size limit of the process or the file system
    Other,        // anything else: the system's own words are added
};

// Thrown when a write fails; what() is the message in the program's words, in the language
// installed when it was thrown.
class WriteError : public std::runtime_error {
public:
    WriteError(WriteFailure failure, const QString& path, const QString& detail = {});
    WriteFailure failure() const { return failure_; }

private:
    WriteFailure failure_;
};

// The message for a failure in the installed language ("A fájl nem írható, mert megtelt a
// lemez: out.vcd"); the path and the system's detail pass as they are.
QString writeFailureText(WriteFailure failure, const QString& path, const QString& detail = {});

// The failure an error number means (ENOSPC: DiskFull, EFBIG: TooLarge, else Other).
WriteFailure failureOfError(int error);

// Writes through `write`, which returns false when it could not write what it had to, with
// errno telling why (a writer whose write failed on another thread sets it again here). A
// regular file is written into a temporary file beside it and renamed over it only when every
// byte reached the disk, so a failure leaves the old file whole; a device or a pipe (/dev/stdout,
// a FIFO) is written in place, every byte checked. Throws WriteError.
void saveFile(const QString& path, const std::function<bool(QIODevice&)>& write);
void saveFile(const QString& path, const QByteArray& bytes);
// The same onto the standard output, every byte and the final flush checked; a failure names
// it "the standard output" in the installed language.
void writeStandardOutput(const std::function<bool(QIODevice&)>& write);
void writeStandardOutput(const QByteArray& bytes);

// For writers that pass over a short write in silence (Qt's SVG, PDF and PNG writers): the file
// is made in memory by `render`, then written and checked in one go.
void saveRendered(const QString& path, const std::function<bool(QIODevice&)>& render);

} // namespace i2c::io
