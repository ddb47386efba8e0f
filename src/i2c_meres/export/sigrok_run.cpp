#include "i2c_meres/export/sigrok_run.h"

#include "i2c_meres/export/sigrok_cli.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>

namespace i2c::meres {

namespace {

class SigrokRunWords {
    Q_DECLARE_TR_FUNCTIONS(SigrokRunWords)

public:
    static QString tooMuch(qsizetype bytes) {
        return tr("A sigrok-cli több mint %1 MB szöveget írt ki; leállítva.")
            .arg(static_cast<int>(bytes >> 20));
    }
};

} // namespace

void keepLastLines(QByteArray& tail, const QByteArray& more, qsizetype limit) {
    tail += more;
    if (tail.size() <= limit) {
        return;
    }
    const qsizetype cut = tail.size() - limit;
    const bool atLineStart = tail[cut - 1] == '\n';
    tail.remove(0, cut);
    // A line cut at its start is left out whole.
    if (!atLineStart) {
        const qsizetype newline = tail.indexOf('\n');
        tail.remove(0, newline < 0 ? 0 : newline + 1);
    }
}

QString floodText() {
    return SigrokRunWords::tooMuch(maxSigrokOutput);
}

QString SigrokRun::Result::failureText() const {
    switch (end) {
    case End::Done:
        return {};
    case End::NotStarted:
        return notInstalledText();
    case End::TimedOut:
        return timeoutText(seconds);
    case End::Refused:
        return refusalText(errors);
    case End::TooMuch:
        return floodText();
    }
    return {};
}

SigrokRun::SigrokRun(QStringList arguments, int seconds, QObject* parent)
    : QObject(parent), arguments_(std::move(arguments)), process_(new QProcess(this)) {
    result_.seconds = seconds;
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    connect(process_, &QProcess::readyReadStandardOutput, this, &SigrokRun::readOutput);
    connect(process_, &QProcess::readyReadStandardError, this, &SigrokRun::readErrors);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            end(End::NotStarted);
        }
    });
    connect(process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        readOutput();
        readErrors();
        end(timedOut_  ? End::TimedOut
            : flooded_ ? End::TooMuch
            : status != QProcess::NormalExit || code != 0 ? End::Refused
                                                          : End::Done);
    });
}

SigrokRun::~SigrokRun() {
    if (running()) {
        process_->disconnect(this);
        process_->kill();
        process_->waitForFinished(3000);
    }
}

void SigrokRun::start() {
    if (started_) {
        return;
    }
    started_ = true;
    killAtDeadline(*process_, result_.seconds, [this] { timedOut_ = true; });
    process_->start(sigrokCli, arguments_);
    process_->closeWriteChannel();
}

void SigrokRun::readOutput() {
    const QByteArray more = process_->readAllStandardOutput();
    if (flooded_) {
        return;
    }
    if (result_.output.size() + more.size() > maxSigrokOutput) {
        flooded_ = true;
        result_.output.clear();
        process_->kill();
        return;
    }
    result_.output += more;
}

void SigrokRun::readErrors() {
    const QByteArray more = process_->readAllStandardError();
    errorBytes_ += more.size();
    keepLastLines(errors_, more);
    // Complaints without end are a flood as much as an answer without end.
    if (errorBytes_ > maxSigrokOutput && !flooded_) {
        flooded_ = true;
        process_->kill();
    }
}

void SigrokRun::end(End why) {
    if (ended_) {
        return;
    }
    ended_ = true;
    result_.end = why;
    result_.errors = QString::fromLocal8Bit(errors_);
    emit finished();
}

SigrokRun::Result runSigrokToEnd(const QStringList& arguments, int seconds) {
    SigrokRun run(arguments, seconds);
    QEventLoop loop;
    QObject::connect(&run, &SigrokRun::finished, &loop, &QEventLoop::quit);
    run.start();
    if (run.running()) {
        loop.exec();
    }
    return run.result();
}

} // namespace i2c::meres
