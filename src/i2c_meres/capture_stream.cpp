// A recording read as a stream: the reader on one thread, the pass decoding and checking the
// parts it hands over on another, the memory bounded.
#include "i2c_meres/capture_analysis.h"
#include "i2c_meres/capture_analysis_shared.h"

#include "i2c/capture/sample_step.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace i2c::meres {

using analysis::guessedMode;
using analysis::SpikeReport;
using analysis::spikesOf;
using bus::Tick;

namespace {

// The pass over a streamed reading on a thread of its own: the reader hands over each part and
// reads on while the pass decodes and checks the parts before it. At most two parts wait, so
// the memory stays bounded; a failure of the pass reaches the reader at its next part.
class PassThread {
public:
    using Work = std::function<void(const bus::TwoWireCapture& part, Tick upTo, Tick done)>;

    explicit PassThread(Work work) : work_(std::move(work)), thread_([this] { run(); }) {}
    PassThread(const PassThread&) = delete;
    PassThread& operator=(const PassThread&) = delete;

    // What is still waiting is abandoned: the reading has failed.
    ~PassThread() {
        {
            const std::lock_guard lock(mutex_);
            abandoned_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    // The part's edges move into the pass's hands; the reader goes on in the storage of a part
    // passed before, holding the edges from `upTo` on: nothing is copied but those few, and no
    // new memory is taken once the first parts have gone through.
    void hand(bus::TwoWireCapture& read, Tick upTo, Tick done) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_.size() < 2 || failure_; });
        rethrowFailure();
        Part next;
        if (!spare_.empty()) {
            next = std::move(spare_.back());
            spare_.pop_back();
        }
        lock.unlock();
        capture::takeEdgesBefore(read, next.capture, upTo);
        next.upTo = upTo;
        next.done = done;
        lock.lock();
        waiting_.push_back(std::move(next));
        lock.unlock();
        changed_.notify_all();
    }

    // Returns once every part handed over has been passed.
    void finish() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return (waiting_.empty() && !busy_) || failure_; });
        rethrowFailure();
    }

private:
    struct Part {
        bus::TwoWireCapture capture;
        Tick upTo = 0, done = 0;
    };

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return !waiting_.empty() || abandoned_; });
            if (abandoned_ || failure_) {
                return;
            }
            Part part = std::move(waiting_.front());
            waiting_.pop_front();
            busy_ = true;
            lock.unlock();
            changed_.notify_all();
            try {
                work_(part.capture, part.upTo, part.done);
            } catch (...) {
                lock.lock();
                failure_ = std::current_exception();
                busy_ = false;
                changed_.notify_all();
                return;
            }
            lock.lock();
            spare_.push_back(std::move(part));
            busy_ = false;
            changed_.notify_all();
        }
    }

    void rethrowFailure() {
        if (failure_) {
            std::rethrow_exception(failure_);
        }
    }

    Work work_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Part> waiting_;
    std::vector<Part> spare_;
    bool busy_ = false;
    bool abandoned_ = false;
    std::exception_ptr failure_;
    std::thread thread_; // last: it starts once everything it uses is there
};

} // namespace

namespace {

// A file that names no sample rate is judged at the step all its changes show, as a whole
// reading is: a file is read through once for that before it is streamed. Standard input cannot
// be read twice, and a file that names its rate needs no such reading: none.
std::optional<Tick> stepOfChanges(const std::string& path, const capture::ChannelChoice& choice,
                                  const capture::TimeWindow& window) {
    if (path == "-") {
        return std::nullopt;
    }
    std::optional<capture::StepFinder> finder;
    capture::ReadOptions options;
    options.window = window;
    options.started = [&finder](const capture::Recording& r) {
        if (!r.samplePeriodFromChanges) {
            throw capture::CaptureCancelled();
        }
        finder.emplace(bus::fromUs(r.samplePeriodUs));
    };
    options.stream = [&finder](bus::TwoWireCapture& read, Tick settled) {
        finder->add(read, settled);
        return settled;
    };
    try {
        const capture::Recording rest = capture::readRecordingFile(path, choice, options);
        finder->add(rest.capture);
    } catch (const capture::CaptureCancelled&) {
        return std::nullopt;
    } catch (const capture::CaptureError&) {
        // The streamed reading meets the same fault, and tells it; the part before it counts.
    }
    return finder ? std::optional<Tick>(finder->step()) : std::nullopt;
}

// The size of a file, 0 where it is none (the standard input, a pipe).
std::size_t inputSize(const std::string& path) {
    std::error_code error;
    const bool regular = path != "-" && std::filesystem::is_regular_file(path, error);
    const auto size = regular ? std::filesystem::file_size(path, error) : 0;
    return error ? 0 : static_cast<std::size_t>(size);
}

} // namespace

// One function, long as it is: the reader's callbacks (started, stream) and the pass share its
// locals (the check, the input filter, how far the pass has read, whether the lines come
// exchanged), set by the first part read and used by every part after it and by the ending.
StreamedRecording streamRecording(const std::string& path, const capture::ChannelChoice& choice,
                                  std::optional<bus::SpeedMode> mode, const RecordingPass::Sinks& sinks,
                                  const capture::TimeWindow& window, std::size_t chunkEdges,
                                  std::optional<double> cbPf, std::optional<double> vdd) {
    const std::vector<bus::SpeedMode> checked =
        mode ? std::vector<bus::SpeedMode>{*mode}
             : std::vector<bus::SpeedMode>(bus::allSpeedModes.begin(), bus::allSpeedModes.end());
    // Told to the sinks once the lines are told apart (the first part): their names as decoded.
    capture::Recording header;
    // A small input that expands into changes without end and no transfer (a session of
    // alternating samples) is stopped: no more changes without a transfer than so many a byte.
    std::atomic<std::size_t> transfers{0};
    std::size_t edgesSeen = 0;
    const std::size_t edgeBudget = noTransferEdgesPerByte * inputSize(path);
    RecordingPass::Sinks counted = sinks;
    counted.transfer = [&](const Transfer& t, const std::vector<bus::BusEvent>& events,
                           const bus::TwoWireCapture& part) {
        ++transfers;
        if (sinks.transfer) {
            sinks.transfer(t, events, part);
        }
    };
    std::unique_ptr<RecordingPass> pass;
    std::unique_ptr<bus::SpikeFilter> filter;
    const std::optional<Tick> step = stepOfChanges(path, choice, window);
    bus::CheckOptions check;
    Tick done = INT64_MIN;
    // Where no name told SCL from SDA, the first part tells them apart by activity, as a whole
    // reading does: the busier line is the clock.
    bool named = true;
    bool swapped = false;
    const auto lines = [&swapped](const bus::TwoWireCapture& c) {
        return swapped ? bus::TwoWireCapture{c.sda, c.scl, c.begin, c.end} : c;
    };
    // The first part read chooses the input filter: its mode's, or, to be guessed, the mode of
    // its own bit rate (a recording that fits in one part is guessed whole).
    const auto passFor = [&](const bus::TwoWireCapture& c) -> RecordingPass& {
        if (!pass) {
            swapped = capture::swappedByActivity(named, c.scl.edges.size(), c.sda.edges.size());
            std::optional<bus::SpeedMode> filterMode = mode;
            if (!filterMode) {
                RecordingPass probe(c.scl.initial, c.sda.initial, {}, {});
                probe.finish(c);
                filterMode = guessedMode(probe.bitRate(), check.samplePeriod);
            }
            filter = std::make_unique<bus::SpikeFilter>(bus::spikeLimit(*filterMode), maxListedSpikes);
            const bool scl = swapped ? c.sda.initial : c.scl.initial;
            const bool sda = swapped ? c.scl.initial : c.sda.initial;
            if (swapped) {
                std::swap(header.sclName, header.sdaName);
            }
            if (sinks.started) {
                sinks.started(header);
            }
            pass = std::make_unique<RecordingPass>(scl, sda, checked, counted, check);
        }
        return *pass;
    };
    capture::ReadOptions options;
    options.window = window;
    options.chunkEdges = chunkEdges;
    options.vdd = vdd;
    options.started = [&](const capture::Recording& r) {
        check = recordingCheckOptions(r, cbPf, vdd);
        if (r.samplePeriodFromChanges && step) {
            check.samplePeriod = *step;
        }
        named = r.namedChannels;
        header = capture::withoutChanges(r);
    };
    // Used by one thread at a time: the pass's, then this one's once it has finished.
    bus::TwoWireCapture filtered;
    const auto feed = [&](const bus::TwoWireCapture& read, Tick upTo, Tick before) {
        // Lines told apart by activity alone come exchanged (a copy, for such recordings only).
        const std::optional<bus::TwoWireCapture> exchanged = swapped ? std::optional(lines(read)) : std::nullopt;
        const bus::TwoWireCapture& part = exchanged ? *exchanged : read;
        edgesSeen += part.scl.edges.size() + part.sda.edges.size();
        if (edgeBudget > 0 && edgesSeen > edgeBudget && transfers == 0) {
            throw capture::CaptureError({path, capture::ReadSay::NoTransfer, {std::to_string(edgesSeen)}});
        }
        if (filter->leavesAsItIs(part, upTo)) {
            pass->feed(part, upTo);
            return;
        }
        filter->pass(part, upTo, before, filtered);
        pass->feed(filtered, upTo);
    };
    // Where the reader needs nothing back from the pass, the two run side by side; a table of
    // bits keeps the edges of the transfer still open, which only the pass knows.
    std::optional<PassThread> beside;
    if (!sinks.bits) {
        beside.emplace(feed);
    }
    options.stream = [&](bus::TwoWireCapture& read, Tick settled) {
        RecordingPass& p = passFor(read);
        // A pulse is decided by the edge that ends it: the last tSP before `settled` waits.
        const Tick upTo = std::max(done, settled - filter->shortest());
        const Tick before = done;
        done = upTo;
        if (beside) {
            beside->hand(read, upTo, before);
            return upTo;
        }
        feed(read, upTo, before);
        // The transfer still open keeps its edges: its bits are read when it ends.
        return sinks.bits ? std::min(upTo, p.openSince().value_or(upTo)) : upTo;
    };
    StreamedRecording out;
    out.recording = capture::readRecordingFile(path, choice, options);
    if (beside) {
        beside->finish();
    }
    RecordingPass& p = passFor(out.recording.capture);
    if (swapped) {
        capture::swapLines(out.recording);
    }
    p.finish(filter->shortest() > 0 ? filter->pass(out.recording.capture, INT64_MAX, done) : out.recording.capture);
    out.bitRate = p.bitRate();
    out.modeGuessed = !mode.has_value();
    out.mode = mode ? *mode : guessedMode(out.bitRate, check.samplePeriod);
    std::vector<bus::TimingReport> reports = p.takeReports();
    const auto chosen = std::find(checked.begin(), checked.end(), out.mode);
    out.timing = std::move(reports[static_cast<std::size_t>(chosen - checked.begin())]);
    SpikeReport spikes = spikesOf(*filter, out.recording);
    out.spikes = std::move(spikes.spikes);
    out.spikeCount = spikes.count;
    return out;
}

} // namespace i2c::meres
