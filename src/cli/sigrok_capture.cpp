#include "cli/sigrok_capture.h"

#include "cli/export_request.h"

#include <QProcess>
#include <QRegularExpression>

#include <cmath>

namespace cli {

namespace {

const QString program = QStringLiteral("sigrok-cli");

std::string said(bool english, const char* text, const std::vector<std::string>& values = {}) {
    return saidIn(english ? "en" : "hu", text, values);
}

// What sigrok-cli's complaint means for the user: what to install or allow.
CaptureFailure refused(bool english, const QString& errors) {
    const QString e = errors.trimmed();
    if (e.contains(QLatin1String("firmware"), Qt::CaseInsensitive)) {
        return {said(
            english,
            QT_TRANSLATE_NOOP(
                "Usage",
                "a logikai analizátor firmware-e hiányzik (Debian: sigrok-firmware-fx2lafw): %1"),
            {e.toStdString()})};
    }
    if (e.contains(QLatin1String("LIBUSB_ERROR_ACCESS")) ||
        e.contains(QLatin1String("ermission"))) {
        return {
            said(english,
                 QT_TRANSLATE_NOOP(
                     "Usage",
                     "az eszköz nem nyitható meg: nincs jogosultság (a libsigrok udev szabályai és "
                     "a plugdev csoport tagsága kell): %1"),
                 {e.toStdString()})};
    }
    return {said(english, QT_TRANSLATE_NOOP("Usage", "a sigrok-cli nem rögzített: %1"),
                 {e.isEmpty() ? "?" : e.toStdString()})};
}

CaptureFailure notInstalled(bool english) {
    return {
        said(english,
             QT_TRANSLATE_NOOP(
                 "Usage", "a sigrok-cli nem indítható: telepítse a Debian sigrok-cli csomagját"))};
}

// Runs sigrok-cli to its end, within `seconds`.
std::optional<CaptureFailure> run(const QStringList& arguments, int seconds, bool english,
                                  QByteArray* output) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForStarted(10000)) {
        return notInstalled(english);
    }
    p.closeWriteChannel();
    if (!p.waitForFinished(seconds * 1000)) {
        p.kill();
        p.waitForFinished(5000);
        return CaptureFailure{said(
            english,
            QT_TRANSLATE_NOOP("Usage", "a sigrok-cli %1 másodperc alatt sem végzett; leállítva"),
            {std::to_string(seconds)})};
    }
    const QString errors = QString::fromLocal8Bit(p.readAllStandardError());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        return refused(english, errors);
    }
    if (output != nullptr) {
        *output = p.readAllStandardOutput();
    }
    return std::nullopt;
}

} // namespace

std::vector<CaptureDevice> parseScan(const QString& output) {
    // "demo - Demo device with 13 channels: D0 D1 …", "fx2lafw:conn=1.7 - Saleae Logic with 8
    // channels: D0 …"
    static const QRegularExpression line(QStringLiteral(
        R"(^([\w-]+)(?::conn=(\S+))?\s+-\s+(.*?)\s+with\s+\d+\s+channels?:\s*(.*)$)"));
    std::vector<CaptureDevice> out;
    for (const QString& l : output.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(l.trimmed());
        if (m.hasMatch()) {
            out.push_back({m.captured(1), m.captured(2), m.captured(3),
                           m.captured(4).split(QLatin1Char(' '), Qt::SkipEmptyParts)});
        }
    }
    return out;
}

std::vector<CaptureDevice> scanDevices(bool english, std::optional<CaptureFailure>& failure) {
    QByteArray output;
    failure = run({QStringLiteral("--scan")}, 60, english, &output);
    return failure ? std::vector<CaptureDevice>{} : parseScan(QString::fromLocal8Bit(output));
}

QStringList captureArguments(const CaptureSettings& s, const QString& path) {
    QString driver = s.driver;
    if (!s.connection.isEmpty()) {
        driver += QStringLiteral(":conn=") + s.connection;
    }
    // The two channels renamed SCL and SDA, so that the readers take them by name.
    QStringList a{QStringLiteral("--driver"),   driver,
                  QStringLiteral("--config"),   QStringLiteral("samplerate=%1").arg(s.samplerate),
                  QStringLiteral("--channels"), QStringLiteral("%1=SCL,%2=SDA").arg(s.scl, s.sda)};
    if (s.samples) {
        a << QStringLiteral("--samples") << QString::number(*s.samples);
    } else {
        a << QStringLiteral("--time")
          << QString::number(std::llround(s.seconds.value_or(1) * 1000));
    }
    if (s.triggerOnStart) {
        a << QStringLiteral("--triggers") << QStringLiteral("SCL=1,SDA=f");
    }
    a << QStringLiteral("--output-format")
      << (s.session ? QStringLiteral("srzip") : QStringLiteral("vcd"))
      << QStringLiteral("--output-file") << path;
    return a;
}

std::optional<CaptureFailure> capture(const CaptureSettings& s, const QString& path, bool english) {
    // As long as the capture takes at its rate, and time to open the device and write.
    const double seconds = s.samples
                               ? static_cast<double>(*s.samples) / static_cast<double>(s.samplerate)
                               : s.seconds.value_or(1);
    return run(captureArguments(s, path), static_cast<int>(std::ceil(seconds)) + 60, english,
               nullptr);
}

} // namespace cli
