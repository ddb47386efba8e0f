// Capture from a logic analyser through sigrok-cli, run as a separate process: a misbehaving
// USB driver cannot take this program down, and libsigrok is not linked. What it found or
// recorded comes back as sigrok-cli's own files (a VCD or a session), which the readers read.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct CaptureDevice {
    QString driver;      // "demo", "fx2lafw"
    QString connection;  // "1.7" for a USB device; empty where the driver needs none
    QString description; // "Demo device"
    QStringList channels;
};

struct CaptureSettings {
    QString driver;
    QString connection;
    long long samplerate = 1000000;
    std::optional<long long> samples;
    std::optional<double> seconds;
    QString scl = QStringLiteral("D0");
    QString sda = QStringLiteral("D1");
    bool triggerOnStart = false; // SDA falling while SCL is high
    bool session = false;        // a sigrok session (.sr) instead of a VCD
};

// Why sigrok-cli gave nothing: a message in the program's words (Hungarian, or English with
// `english`), saying what to do where it can be told.
struct CaptureFailure {
    std::string message;
};

// The devices sigrok-cli finds; a failure where it cannot be run.
std::vector<CaptureDevice> scanDevices(bool english, std::optional<CaptureFailure>& failure);
std::vector<CaptureDevice> parseScan(const QString& output);

// The arguments sigrok-cli is run with for a capture into `path`.
QStringList captureArguments(const CaptureSettings& settings, const QString& path);

// Records into `path`; a failure where nothing whole was recorded.
std::optional<CaptureFailure> capture(const CaptureSettings& settings, const QString& path,
                                      bool english);

} // namespace cli
