#include "cli/sigrok_capture.h"

#include <QProcess>

namespace cli {

namespace {

// Runs sigrok-cli to its end, within `seconds`.
std::optional<CaptureFailure> run(const QStringList& arguments, int seconds, QByteArray* output) {
    QProcess p;
    p.start(i2c::meres::sigrokCli, arguments);
    if (!p.waitForStarted(10000)) {
        return CaptureFailure{i2c::meres::notInstalledText()};
    }
    p.closeWriteChannel();
    if (!p.waitForFinished(seconds * 1000)) {
        p.kill();
        p.waitForFinished(5000);
        return CaptureFailure{i2c::meres::timeoutText(seconds)};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        return CaptureFailure{
            i2c::meres::refusalText(QString::fromLocal8Bit(p.readAllStandardError()))};
    }
    if (output != nullptr) {
        *output = p.readAllStandardOutput();
    }
    return std::nullopt;
}

} // namespace

std::vector<CaptureDevice> scanDevices(std::optional<CaptureFailure>& failure) {
    QByteArray output;
    failure = run({QStringLiteral("--scan")}, 60, &output);
    return failure ? std::vector<CaptureDevice>{}
                   : i2c::meres::parseScan(QString::fromLocal8Bit(output));
}

std::optional<CaptureFailure> capture(const CaptureSettings& settings, const QString& path) {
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
    return run(i2c::meres::captureArguments(s, path), i2c::meres::captureTimeout(s), nullptr);
}

} // namespace cli
