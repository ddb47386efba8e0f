// A capture by sigrok-cli read as it is recorded: the VCD it writes onto its standard output is
// copied into a file (kept for saving) and read on a worker thread straight into the edge model,
// so the time recorded so far is known as it comes and what was recorded survives a capture
// that is stopped, fails or fills the memory kept for it. Nothing here waits: the process and
// the reader report through signals; a hung process is killed at its deadline.
#pragma once

#include "i2c/capture/byte_feed.h"
#include "i2c/capture/live_vcd.h"
#include "i2c_meres/export/sigrok_cli.h"

#include <QObject>
#include <QSaveFile>
#include <QString>

#include <atomic>
#include <optional>

class QProcess;
class QThread;

namespace i2c::meres {

// The most of sigrok-cli's output that waits for the reader before the capture is stopped.
inline constexpr std::size_t maxWaitingOutput = std::size_t{256} << 20;

class LiveCapture : public QObject {
    Q_OBJECT

public:
    enum class End {
        Whole,      // recorded to its end
        NotStarted, // no sigrok-cli
        TimedOut,   // killed at the deadline
        Stopped,    // stopped by the user
        Refused,    // sigrok-cli ended with a complaint (a setting, the device, its driver)
        Full,       // a line held the most changes the window keeps: the capture was stopped
        Unreadable, // its output could not be read on
        Nothing,    // it ended well and wrote nothing
        Flooded,    // it complained without end, or wrote faster than it was read: stopped
    };
    struct Result {
        End end = End::Whole;
        QString errors;                              // sigrok-cli's complaint
        std::optional<capture::ReadError> readError; // where its output could not be read on
        std::optional<bus::Tick> fullAt;             // the first change left out
        std::optional<capture::Recording> recording; // what was read, whole or up to the end
        QString fileError; // the copy for saving could not be written: the recording is not kept
        int timeoutSeconds = 0;
        // Something was recorded to be shown: an instant past the header.
        bool recorded() const;
    };

    // Records with `settings` (a VCD onto the standard output, whatever their format), copying
    // the output into `path`.
    LiveCapture(CaptureSettings settings, QString path, QObject* parent = nullptr);
    ~LiveCapture() override;

    void setEdgeLimit(std::size_t limit) { edgeLimit_ = limit; }
    void start();
    // Ends the acquisition: sigrok-cli writes what it had and ends (killed if it does not).
    void stop();
    bool running() const { return !ended_; }
    // The time recorded so far; nothing before the first instant came (a trigger not yet met).
    std::optional<bus::Tick> reached() const;
    // Once finished: how it ended and what was recorded (taken, so left empty).
    Result takeResult() { return std::move(result_); }

signals:
    void finished();

private:
    void take(QProcess& p);
    void processEnded(bool started);
    void readerEnded();
    void endIfDone();
    void stopBecause(End why);

    CaptureSettings settings_;
    QString name_;   // the file's name, as the reader's messages call the stream
    QSaveFile file_; // in place only once written whole
    QProcess* process_ = nullptr;
    QThread* reader_ = nullptr;
    capture::ByteFeed feed_;
    capture::LiveReading reading_; // the reader's, until it has ended
    std::atomic<long long> reached_{INT64_MIN};
    std::size_t edgeLimit_ = capture::maxEdges;
    Result result_;
    std::optional<End> stoppedFor_;
    bool timedOut_ = false;
    bool processDone_ = false;
    bool readerDone_ = false;
    bool ended_ = true;
    qint64 received_ = 0;
    QByteArray errors_; // the last lines of sigrok-cli's standard error
    qint64 errorBytes_ = 0;
};

} // namespace i2c::meres
