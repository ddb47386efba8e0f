#include "i2c_meres/export/live_capture.h"

#include "i2c_meres/export/sigrok_run.h"

#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <istream>

namespace i2c::meres {

bool LiveCapture::Result::recorded() const {
    return recording &&
           (recording->capture.end > recording->capture.begin ||
            !recording->capture.scl.edges.empty() || !recording->capture.sda.edges.empty());
}

LiveCapture::LiveCapture(CaptureSettings settings, QString path, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), name_(QFileInfo(path).fileName()),
      file_(path) {
    settings_.session = false;
}

LiveCapture::~LiveCapture() {
    if (process_ != nullptr) {
        process_->disconnect(this);
        process_->kill();
        process_->waitForFinished(3000);
    }
    if (reader_ != nullptr) {
        reader_->disconnect(this);
        feed_.abandon();
        reader_->wait();
        delete reader_;
    }
}

void LiveCapture::start() {
    if (!ended_) {
        return;
    }
    ended_ = false;
    if (!file_.open(QIODevice::WriteOnly)) {
        result_.fileError = file_.errorString();
    }
    reader_ = QThread::create([this] {
        std::istream in(&feed_);
        capture::LiveOptions options;
        options.edgeLimit = edgeLimit_;
        options.reached = [this](bus::Tick t) { reached_ = t; };
        reading_ = capture::readLiveVcd(in, name_.toStdString(), {}, options);
        // Read as far as it can be: what comes after is not kept.
        feed_.abandon();
    });
    connect(reader_, &QThread::finished, this, &LiveCapture::readerEnded);
    process_ = new QProcess(this);
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    connect(process_, &QProcess::readyReadStandardOutput, this, [this] { take(*process_); });
    // Its complaints as they come, only the last lines kept: a process that floods them
    // cannot fill the memory.
    connect(process_, &QProcess::readyReadStandardError, this, [this] {
        const QByteArray more = process_->readAllStandardError();
        errorBytes_ += more.size();
        keepLastLines(errors_, more);
        if (errorBytes_ > maxSigrokOutput) {
            stopBecause(End::Flooded);
        }
    });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            processEnded(false);
        }
    });
    connect(process_, &QProcess::finished, this, [this] { processEnded(true); });
    result_.timeoutSeconds = captureTimeout(settings_);
    killAtDeadline(*process_, result_.timeoutSeconds, [this] { timedOut_ = true; });
    reader_->start();
    process_->start(sigrokCli, captureArguments(settings_, QString()));
    process_->closeWriteChannel();
}

void LiveCapture::take(QProcess& p) {
    const QByteArray bytes = p.readAllStandardOutput();
    received_ += bytes.size();
    if (file_.isOpen() && result_.fileError.isEmpty() && file_.write(bytes) != bytes.size()) {
        result_.fileError = file_.errorString();
    }
    feed_.push(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // A process that writes far faster than any analyser records, faster than it is read:
    // stopped before what waits for the reader fills the memory.
    if (feed_.waiting() > maxWaitingOutput) {
        stopBecause(End::Flooded);
    }
}

void LiveCapture::stop() {
    stopBecause(End::Stopped);
}

void LiveCapture::stopBecause(End why) {
    if (process_ == nullptr || stoppedFor_) {
        return;
    }
    stoppedFor_ = why;
    // sigrok-cli ends an acquisition on SIGTERM, writing what it had recorded.
    process_->terminate();
    QTimer::singleShot(3000, process_, &QProcess::kill);
}

std::optional<bus::Tick> LiveCapture::reached() const {
    const long long t = reached_.load();
    return t == INT64_MIN ? std::nullopt : std::optional<bus::Tick>(t);
}

void LiveCapture::processEnded(bool started) {
    if (process_ == nullptr) {
        return;
    }
    QProcess* p = process_;
    process_ = nullptr;
    const bool normal = started && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    if (started) {
        take(*p);
        keepLastLines(errors_, p->readAllStandardError());
        result_.errors = QString::fromLocal8Bit(errors_);
    }
    p->deleteLater();
    // A process that ended early may have left its last line unfinished.
    feed_.close(normal && !timedOut_ && !stoppedFor_);
    // What was recorded is kept however the capture ended; a copy that lost a byte is not.
    if (file_.isOpen()) {
        if (result_.fileError.isEmpty() && (!file_.flush() || !file_.commit())) {
            result_.fileError = file_.errorString();
        }
        if (!result_.fileError.isEmpty()) {
            file_.cancelWriting();
        }
    }
    if (!started) {
        result_.end = End::NotStarted;
    } else if (timedOut_) {
        result_.end = End::TimedOut;
    } else if (stoppedFor_) {
        result_.end = *stoppedFor_;
    } else if (!normal) {
        result_.end = End::Refused;
    } else if (received_ == 0) {
        result_.end = End::Nothing;
    }
    processDone_ = true;
    endIfDone();
}

void LiveCapture::readerEnded() {
    reader_->deleteLater();
    reader_ = nullptr;
    readerDone_ = true;
    // The reading ended before the process: the memory is full, or the output went wrong.
    if (reading_.fullAt) {
        stopBecause(End::Full);
    } else if (reading_.error) {
        stopBecause(End::Unreadable);
    }
    endIfDone();
}

void LiveCapture::endIfDone() {
    if (!processDone_ || !readerDone_ || ended_) {
        return;
    }
    ended_ = true;
    result_.recording = std::move(reading_.recording);
    result_.fullAt = reading_.fullAt;
    // Read to its end only after the process had ended.
    if (result_.end == End::Whole && reading_.fullAt) {
        result_.end = End::Full;
    } else if (result_.end == End::Whole && reading_.error) {
        result_.end = End::Unreadable;
    }
    if (result_.end == End::Unreadable) {
        result_.readError = reading_.error;
    }
    emit finished();
}

} // namespace i2c::meres
