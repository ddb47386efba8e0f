// One run of sigrok-cli read as it writes, with bounds: its standard output kept up to a few
// megabytes (a device list, a device's details; a flood beyond is stopped and said so), its
// standard error as its last lines only, the process killed at its deadline. Shared by the
// window's capture dialog and the command line; it reports through `finished` and never waits.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

namespace i2c::meres {

// The most of sigrok-cli's standard output a run keeps (and of its standard error it reads),
// and of its standard error's last lines.
inline constexpr qsizetype maxSigrokOutput = qsizetype{4} << 20;
inline constexpr qsizetype maxSigrokErrors = qsizetype{16} << 10;

// Appends `more` to `tail`, keeping only its last whole lines within `limit` bytes.
void keepLastLines(QByteArray& tail, const QByteArray& more, qsizetype limit = maxSigrokErrors);

// Said of a run stopped for writing more than that.
QString floodText();

class SigrokRun : public QObject {
    Q_OBJECT

public:
    enum class End {
        Done,       // ended well
        NotStarted, // no sigrok-cli
        TimedOut,   // killed at the deadline
        Refused,    // ended with a complaint
        TooMuch,    // wrote more than is kept, or complained without end: stopped
    };
    struct Result {
        End end = End::Done;
        QByteArray output; // its standard output, up to maxSigrokOutput
        QString errors;    // the last lines of its standard error
        int seconds = 0;   // its deadline
        // What went wrong in the installed language; empty when it ended well.
        QString failureText() const;
    };

    SigrokRun(QStringList arguments, int seconds, QObject* parent = nullptr);
    ~SigrokRun() override;
    void start();
    bool running() const { return started_ && !ended_; }
    const Result& result() const { return result_; }

signals:
    void finished();

private:
    void readOutput();
    void readErrors();
    void end(End why);

    QStringList arguments_;
    QProcess* process_;
    Result result_;
    QByteArray errors_;
    qsizetype errorBytes_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool timedOut_ = false;
    bool flooded_ = false;
};

// A run waited for in an event loop of its own (the command line): its result.
SigrokRun::Result runSigrokToEnd(const QStringList& arguments, int seconds);

} // namespace i2c::meres
