// What the program asks of sigrok-cli, the acquisition front end of libsigrok, run as a separate
// process (a misbehaving USB driver cannot take the program down, and libsigrok is not linked):
// the devices it finds, the arguments of a capture, and what its complaints mean for the user, in
// the installed language. Shared by the window's capture dialog and the command line.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QProcess;

namespace i2c::meres {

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
    // Every logic channel of the device (or session), in its order. All of them are recorded:
    // asked for a few others, sigrok-cli 0.5.2 writes the bits of the first few channels under
    // their names. Empty where they are not known: then only SCL and SDA are asked for.
    QStringList channels;
    bool triggerOnStart = false;   // SDA falling while SCL is high
    std::optional<int> preTrigger; // the per cent of the capture kept from before the trigger
    bool session = false;          // a sigrok session (.sr) instead of a VCD
    // A sigrok session played back in the device's place (its own rate and length), through
    // the same channels, trigger and output as a capture.
    QString replay;
};

// What `sigrok-cli --driver X --show` tells of a device.
struct DeviceDetails {
    QStringList logicChannels;          // the "Logic" group's; empty where it names none
    std::vector<long long> samplerates; // the rates it lists, ascending
    std::optional<std::pair<long long, long long>> samplerateRange; // or the span it takes
    bool triggers = false;   // takes a trigger on a level or an edge
    bool preTrigger = false; // keeps a share of the capture from before the trigger
};

inline const QString sigrokCli = QStringLiteral("sigrok-cli");

// The devices of `sigrok-cli --scan`'s answer.
std::vector<CaptureDevice> parseScan(const QString& output);
// The details of `--driver X --show`'s (or `--input-file F --show`'s) answer.
DeviceDetails parseShow(const QString& output);
// The arguments that ask for them; a session's where `replay` is given.
QStringList showArguments(const QString& driver, const QString& connection,
                          const QString& replay = {});
// The rates to offer: the device's list, or `usual` within its span; `usual` where it tells
// neither.
std::vector<long long> offeredRates(const DeviceDetails& d, const std::vector<long long>& usual);

// The arguments of a capture into `path` (empty: a VCD onto the standard output, as it is
// recorded); the two channels renamed SCL and SDA, so that the readers take them by name.
QStringList captureArguments(const CaptureSettings& settings, const QString& path);
// How long a capture records, in seconds (its samples at its rate, or its time).
double captureSeconds(const CaptureSettings& settings);
// How long a capture may take before it is taken for hung, in seconds.
int captureTimeout(const CaptureSettings& settings);
// Kills `process` if it still runs after `seconds`, telling `timedOut` first: a hung device
// only ends its own run.
void killAtDeadline(QProcess& process, int seconds, std::function<void()> timedOut);

// How long a capture came out against what was asked: a device keeps only so many samples
// after its trigger (libsigrok's demo 4096), and sigrok-cli ends well with fewer.
struct CapturedLength {
    long long samples = 0; // recorded
    double seconds = 0;
    long long asked = 0; // samples asked for
    bool shorter() const { return samples + 1 < asked; }
};
// From a recording's span at the capture's rate.
CapturedLength capturedLength(const CaptureSettings& settings, long long spanPs);
// What sigrok-cli says of it ("Device only sent 4096 samples."): the count, where it says so.
std::optional<long long> samplesSent(const QString& errors);
// A capture shorter than asked, said with why (sigrok-cli's own words passed on where it gave
// them); empty where it is as long as asked.
QString shortCaptureText(const CaptureSettings& settings, const CapturedLength& got,
                         const QString& errors);

// What went wrong, said with what to do where it can be told.
QString notInstalledText();
QString refusalText(const QString& errors); // sigrok-cli's own complaint
QString timeoutText(int seconds);
QString nothingRecordedText(); // it ended well and wrote no recording

} // namespace i2c::meres
