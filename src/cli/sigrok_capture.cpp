#include "cli/sigrok_capture.h"

#include "i2c_meres/export/sigrok_run.h"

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
    return run(i2c::meres::captureArguments(s, path), i2c::meres::captureTimeout(s), nullptr,
               errors);
}

} // namespace cli
