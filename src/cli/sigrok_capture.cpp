#include "cli/sigrok_capture.h"

#include "i2c/capture/recording.h"
#include "i2c/io/save_file.h"
#include "i2c_meres/export/sigrok_run.h"

#include <QFileInfo>

#include <sys/resource.h>

namespace cli {

namespace {

// Runs sigrok-cli to its end, within `seconds`, reading it as it writes (bounded).
std::optional<CaptureFailure> run(const QStringList& arguments, int seconds, QByteArray* output,
                                  QString* errors = nullptr) {
    i2c::meres::SigrokRun::Result r = i2c::meres::runSigrokToEnd(arguments, seconds);
    if (r.end != i2c::meres::SigrokRun::End::Done) {
        return CaptureFailure{r.failureText()};
    }
    if (output != nullptr) {
        *output = std::move(r.output);
    }
    if (errors != nullptr) {
        *errors = r.errors;
    }
    return std::nullopt;
}

// sigrok-cli passes over a write that fails at the file-size limit it inherits, and ends well
// with its recording cut there (or none at all): such a recording is not taken for whole.
std::optional<CaptureFailure> recordedWhole(const QString& path,
                                                const CaptureSettings& settings) {
    const QFileInfo recorded(path);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        (!recorded.exists() || static_cast<rlim_t>(recorded.size()) >= limit.rlim_cur)) {
        return CaptureFailure{
            i2c::io::writeFailureText(i2c::io::WriteFailure::TooLarge, captureName(settings))};
    }
    if (!recorded.exists()) {
        return CaptureFailure{i2c::meres::nothingRecordedText()};
    }
    return std::nullopt;
}

} // namespace

QString captureName(const CaptureSettings& settings) {
    if (!settings.replay.isEmpty()) {
        return settings.replay;
    }
    return QStringLiteral("sigrok-cli --driver ") +
           (settings.connection.isEmpty()
                ? settings.driver
                : settings.driver + QStringLiteral(":conn=") + settings.connection);
}

std::optional<CapturedLength> measuredCapture(const CaptureSettings& settings,
                                             const QString& path) {
    i2c::capture::ReadOptions options;
    options.stream = [](i2c::bus::TwoWireCapture&, i2c::bus::Tick settled) { return settled; };
    try {
        const i2c::capture::Recording r =
            i2c::capture::readRecordingFile(path.toStdString(), {}, options);
        return i2c::meres::capturedLength(settings, r.capture.end - r.capture.begin);
    } catch (const i2c::capture::CaptureError&) {
        return std::nullopt;
    }
}

std::vector<CaptureDevice> scanDevices(std::optional<CaptureFailure>& failure) {
    QByteArray output;
    failure = run({QStringLiteral("--scan")}, 60, &output);
    return failure ? std::vector<CaptureDevice>{}
                   : i2c::meres::parseScan(QString::fromLocal8Bit(output));
}

std::optional<CaptureFailure> capture(const CaptureSettings& settings, const QString& path,
                                      QString* errors) {
    CaptureSettings s = settings;
    if (s.channels.isEmpty()) {
        // Every logic channel is recorded, the two chosen renamed: asked what they are.
        QByteArray shown;
        const QStringList ask = i2c::meres::showArguments(s.driver, s.connection, s.replay);
        if (const std::optional<CaptureFailure> failure = run(ask, 60, &shown)) {
            return failure;
        }
        s.channels = i2c::meres::parseShow(QString::fromLocal8Bit(shown)).logicChannels;
    }
    if (std::optional<CaptureFailure> failure =
            run(i2c::meres::captureArguments(s, path), i2c::meres::captureTimeout(s), nullptr,
                errors)) {
        return failure;
    }
    return recordedWhole(path, settings);
}

} // namespace cli
