#include "i2c_meres/capture_analysis.h"
#include "i2c_meres/side_job.h"

#include "i2c/bus/output_stage.h"

#include "i2c/bus/timing_texts.h"
#include "i2c/capture/sample_step.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace i2c::meres {

namespace {

using bus::EventKind;
using bus::Tick;

// Builds the transfers from the events, a transfer running from a START or repeated START to
// the next repeated START or STOP.
class TransferBuilder {
public:
    // The next event, numbered through the whole recording. `ended` is called for each transfer
    // it ends, with that transfer's events.
    template <class Ended>
    void add(const bus::BusEvent& e, std::size_t i, Ended&& ended) {
        switch (e.kind) {
        case EventKind::Start:
        case EventKind::RepeatedStart:
            if (open_) {
                open_->end = e.at;
                open_->endEvent = i;
                ended(*open_, events_);
            }
            open_ = Transfer{e.at, e.at, 0, Direction::Write, false, false, {}, {}, i, i + 1};
            events_.clear();
            break;
        case EventKind::Stop:
            if (open_) {
                open_->end = e.at;
                open_->endEvent = i + 1;
                events_.push_back(e);
                ended(*open_, events_);
                open_.reset();
                events_.clear();
            }
            return;
        case EventKind::Address:
            if (open_) {
                open_->address = e.value;
                open_->rw = e.rw;
                open_->tenBit = e.tenBit;
                open_->addressed = true;
            }
            break;
        case EventKind::Data:
            if (open_) {
                open_->bytes.push_back(e.value);
            }
            break;
        case EventKind::Ack:
        case EventKind::Nack:
            if (open_) {
                open_->acks.push_back(e.kind == EventKind::Ack);
            }
            break;
        }
        if (open_) {
            open_->end = std::max(open_->end, e.at);
            open_->endEvent = i + 1;
            events_.push_back(e);
        }
    }

    template <class Ended>
    void finish(Ended&& ended) {
        if (open_) {
            ended(*open_, events_);
            open_.reset();
            events_.clear();
        }
    }

    const std::optional<Transfer>& open() const { return open_; }

private:
    std::optional<Transfer> open_;
    std::vector<bus::BusEvent> events_; // the open transfer's
};

// The rise-to-rise periods of SCL inside transfers, counted by length: clock stretching and the
// gaps between transfers do not move their median. A period is counted once an event of its
// transfer follows it (the rises after the last event of a transfer that never ends are not).
class ClockPeriods {
public:
    void rise(Tick at) {
        if (!inTransfer_) {
            return;
        }
        if (lastRise_) {
            pending_.push_back(at - *lastRise_);
        }
        lastRise_ = at;
    }

    void event(EventKind kind) {
        commit();
        if (kind == EventKind::Start || kind == EventKind::RepeatedStart || kind == EventKind::Stop) {
            inTransfer_ = kind != EventKind::Stop;
            lastRise_.reset();
        }
    }

    std::optional<double> rate() const {
        // The element a sort would put in the middle.
        std::uint64_t seen = 0;
        for (const auto& [period, count] : counts_) {
            seen += count;
            if (seen > total_ / 2) {
                return period > 0 ? std::optional<double>(1e12 / static_cast<double>(period)) : std::nullopt;
            }
        }
        return std::nullopt;
    }

private:
    // Distinct lengths kept at most: a hostile recording of ever new lengths makes the buckets
    // coarser instead of the memory larger.
    static constexpr std::size_t maxLengths = std::size_t{1} << 16;

    void commit() {
        for (const Tick period : pending_) {
            ++counts_[period - period % quantum_];
            ++total_;
        }
        pending_.clear();
        while (counts_.size() > maxLengths) {
            quantum_ *= 2;
            std::map<Tick, std::uint64_t> coarser;
            for (const auto& [period, count] : counts_) {
                coarser[period - period % quantum_] += count;
            }
            counts_ = std::move(coarser);
        }
    }

    bool inTransfer_ = false;
    std::optional<Tick> lastRise_;
    std::vector<Tick> pending_;
    std::map<Tick, std::uint64_t> counts_;
    std::uint64_t total_ = 0;
    Tick quantum_ = 1;
};

} // namespace

class RecordingPass::State {
public:
    State(bool scl, bool sda, const std::vector<bus::SpeedMode>& checked, Sinks sinks, const bus::CheckOptions& check)
        : decoder_(scl, sda), sinks_(std::move(sinks)), scl_(scl), sda_(sda) {
        if (!checked.empty()) {
            check_.emplace(scl, sda, checked, check);
            checking_.emplace();
        }
    }

    void feed(const bus::TwoWireCapture& part, Tick before) {
        part_ = &part;
        // The timing check walks the same changes beside the decoder: neither reads the other.
        if (checking_) {
            checking_->start([this, &part, from = done_, before] {
                bus::forEachChangeIn(part, from, before,
                                     [this](Tick, const bus::Edge* c, const bus::Edge* d) { check_->step(c, d); });
            });
        }
        try {
            bus::forEachChangeIn(part, done_, before, [this](Tick at, const bus::Edge* c, const bus::Edge* d) {
                const bool scl = c != nullptr ? c->level : scl_;
                const bool sda = d != nullptr ? d->level : sda_;
                if (scl && !scl_) {
                    clock_.rise(at);
                }
                decoder_.step(at, scl, sda);
                decoder_.takeSettled([this](const bus::BusEvent& e) { event(e); });
                scl_ = scl;
                sda_ = sda;
            });
        } catch (...) {
            // The part may go once the check has left it.
            if (checking_) {
                checking_->waitQuietly();
            }
            throw;
        }
        if (checking_) {
            checking_->wait();
        }
        done_ = std::max(done_, before);
    }

    void finish(const bus::TwoWireCapture& rest) {
        feed(rest, INT64_MAX);
        for (const bus::BusEvent& e : decoder_.take()) {
            event(e);
        }
        transfers_.finish([this](const Transfer& t, const std::vector<bus::BusEvent>& events) { ended(t, events); });
    }

    std::optional<Tick> openSince() const {
        return transfers_.open() ? std::optional<Tick>(transfers_.open()->start) : std::nullopt;
    }
    std::optional<double> bitRate() const { return clock_.rate(); }

    std::vector<bus::TimingReport> takeReports() {
        return check_ ? check_->takeAll() : std::vector<bus::TimingReport>{};
    }

private:
    void event(const bus::BusEvent& e) {
        if (sinks_.event) {
            sinks_.event(e);
        }
        clock_.event(e.kind);
        transfers_.add(e, events_++, [this](const Transfer& t, const std::vector<bus::BusEvent>& events) {
            ended(t, events);
        });
    }

    void ended(const Transfer& t, const std::vector<bus::BusEvent>& events) {
        if (sinks_.transfer) {
            sinks_.transfer(t, events, *part_);
        }
    }

    bus::Decoder decoder_;
    Sinks sinks_;
    TransferBuilder transfers_;
    ClockPeriods clock_;
    std::optional<bus::TimingCheck> check_;
    std::optional<SideJob> checking_; // with a check: the thread it runs on
    const bus::TwoWireCapture* part_ = nullptr;
    bool scl_, sda_;
    Tick done_ = INT64_MIN;
    std::size_t events_ = 0;
};

RecordingPass::RecordingPass(bool scl, bool sda, const std::vector<bus::SpeedMode>& checked, Sinks sinks,
                             const bus::CheckOptions& check)
    : state_(std::make_unique<State>(scl, sda, checked, std::move(sinks), check)) {}

namespace {

// The mode of a recording's measured rate, or Standard-mode without one. A period measured
// from samples may be one sample short: a clock within a sample of a mode's fastest is that
// mode's, as the check would judge it.
bus::SpeedMode guessedMode(std::optional<double> bitRate, Tick samplePeriod) {
    if (!bitRate || *bitRate <= 0) {
        return bus::SpeedMode::Sm;
    }
    return bus::modeForPeriod(static_cast<Tick>(std::llround(1e12 / *bitRate)), samplePeriod);
}

} // namespace

bus::CheckOptions recordingCheckOptions(const capture::Recording& recording, std::optional<double> cbPf,
                                        std::optional<double> vdd) {
    bus::CheckOptions options;
    options.samplePeriod = bus::fromUs(recording.samplePeriodUs);
    if (recording.samplePeriodFromChanges) {
        options.samplePeriod = capture::finestStep(recording.capture, options.samplePeriod);
    }
    options.cbPf = cbPf.value_or(0);
    options.vdd = vdd;
    for (const auto* analog : {&recording.sclAnalog, &recording.sdaAnalog}) {
        if (!options.vdd && *analog) {
            options.vdd = (*analog)->thresholds.vdd;
        }
    }
    return options;
}

std::vector<LowLevelCheck> lowLevelChecks(const capture::Recording& recording, bus::SpeedMode mode) {
    std::vector<LowLevelCheck> out;
    for (const bool scl : {true, false}) {
        const std::optional<capture::AnalogLineRead>& analog = scl ? recording.sclAnalog : recording.sdaAnalog;
        if (!analog || !analog->measures.highestLow) {
            continue;
        }
        const bus::AnalogThresholds& t = analog->thresholds;
        out.push_back({scl, *analog->measures.highestLow, t.lowLevelLimit(), bus::ratedLow(mode, t.vdd).vol});
    }
    return out;
}

RecordingPass::~RecordingPass() = default;

void RecordingPass::feed(const bus::TwoWireCapture& part, Tick before) { state_->feed(part, before); }
void RecordingPass::finish(const bus::TwoWireCapture& rest) { state_->finish(rest); }
std::optional<Tick> RecordingPass::openSince() const { return state_->openSince(); }
std::optional<double> RecordingPass::bitRate() const { return state_->bitRate(); }
std::vector<bus::TimingReport> RecordingPass::takeReports() { return state_->takeReports(); }

namespace {

// The events, transfers and bit rate of a capture, in one pass.
void decodeInto(CaptureAnalysis& a, const bus::TwoWireCapture& c) {
    a.events.clear();
    a.transfers.clear();
    // A byte takes nine SCL pulses and yields two events.
    a.events.reserve(c.scl.edges.size() / 9 + 8);
    RecordingPass::Sinks sinks;
    sinks.event = [&a](const bus::BusEvent& e) { a.events.push_back(e); };
    sinks.transfer = [&a](const Transfer& t, const std::vector<bus::BusEvent>&, const bus::TwoWireCapture&) {
        a.transfers.push_back(t);
    };
    RecordingPass pass(c.scl.initial, c.sda.initial, {}, std::move(sinks));
    pass.finish(c);
    a.bitRate = pass.bitRate();
}

struct SpikeReport {
    std::vector<bus::Spike> spikes;
    std::size_t count = 0;
};

// The spikes of a recording at the filter's tSP, in time order: on a line read at two levels
// those the filter took away; on a line read as a voltage those its voltage showed, measured
// where they cross the threshold the line's level must not cross (also the pulses that never
// reach the far threshold, which leave no edge for the filter to take).
SpikeReport spikesOf(const bus::SpikeFilter& filter, const capture::Recording& r) {
    SpikeReport out;
    const Tick limit = filter.shortest();
    for (const bool scl : {true, false}) {
        if (const std::optional<capture::AnalogLineRead>& analog = scl ? r.sclAnalog : r.sdaAnalog) {
            for (bus::Spike s : analog->measures.spikes) {
                if (s.width < limit) {
                    s.scl = scl;
                    out.spikes.push_back(s);
                }
            }
            out.count += analog->measures.spikesNarrowerThan(limit);
            continue;
        }
        for (const bus::Spike& s : filter.spikes()) {
            if (s.scl == scl) {
                out.spikes.push_back(s);
            }
        }
        out.count += filter.count(scl);
    }
    std::stable_sort(out.spikes.begin(), out.spikes.end(),
                     [](const bus::Spike& x, const bus::Spike& y) { return x.at < y.at; });
    out.spikes.resize(std::min(out.spikes.size(), maxListedSpikes));
    return out;
}

// The mode's input filter over the recording: where it takes pulses away, the rest is decoded
// from what the devices see.
void filterSpikes(CaptureAnalysis& a) {
    const bool wasFiltered = a.filtered.has_value();
    a.filtered.reset();
    a.spikes.clear();
    a.spikeCount = 0;
    bus::SpikeFilter filter(bus::spikeLimit(a.mode), maxListedSpikes);
    if (filter.shortest() > 0) {
        bus::TwoWireCapture seen = bus::withoutSpikes(a.recording.capture, filter);
        if (filter.count() > 0) {
            a.filtered = std::move(seen);
        }
        SpikeReport spikes = spikesOf(filter, a.recording);
        a.spikes = std::move(spikes.spikes);
        a.spikeCount = spikes.count;
    }
    if (a.filtered || wasFiltered) {
        // The mode stays the one the rate chose: the filter is that mode's.
        const std::optional<double> rate = a.bitRate;
        decodeInto(a, decodedCapture(a));
        a.bitRate = a.bitRate ? a.bitRate : rate;
    }
}

void checkAndColour(CaptureAnalysis& a, bool colours) {
    const bus::TwoWireCapture& c = decodedCapture(a);
    // The sample as analyse found it once: the step of a whole recording's changes.
    bus::CheckOptions options = recordingCheckOptions(capture::withoutChanges(a.recording));
    options.samplePeriod = a.samplePeriod;
    options.keptEdges = a.recording.sclAnalog || a.recording.sdaAnalog ? maxListedEdges : 0;
    a.timing = bus::checkTiming(c, a.mode, options);
    a.spans.clear();
    if (colours) {
        const Tick idle = a.bitRate ? static_cast<Tick>(1e12 / *a.bitRate / 4) : 0;
        a.spans = bus::frameTable(a.events, bus::bitSamples(c), bus::sclFalls(c), idle, false).spans;
    }
}

} // namespace

std::optional<bus::ReservedAddress> reservedOf(const Transfer& t) {
    if (!t.addressed) {
        return std::nullopt;
    }
    const int rw = t.rw == Direction::Read ? 1 : 0;
    // A 10-bit address's first byte is 11110 with its two high bits.
    const int first = t.tenBit ? 0xF0 | ((t.address >> 8) & 0x03) << 1 | rw : (t.address << 1) | rw;
    return bus::reservedAddressOf(first);
}

const bus::TwoWireCapture& decodedCapture(const CaptureAnalysis& a) {
    return a.filtered ? *a.filtered : a.recording.capture;
}

CaptureAnalysis analyse(capture::Recording recording, std::optional<bus::SpeedMode> mode, bool colours,
                        const std::function<bool()>& keepGoing) {
    const auto stage = [&keepGoing] {
        if (keepGoing && !keepGoing()) {
            throw capture::CaptureCancelled();
        }
    };
    CaptureAnalysis a;
    a.recording = std::move(recording);
    stage();
    decodeInto(a, a.recording.capture);
    a.samplePeriod = recordingCheckOptions(a.recording).samplePeriod;
    a.modeGuessed = !mode.has_value();
    a.mode = mode ? *mode : guessedMode(a.bitRate, a.samplePeriod);
    stage();
    filterSpikes(a);
    stage();
    checkAndColour(a, colours);
    return a;
}

void checkAgain(CaptureAnalysis& a, std::optional<bus::SpeedMode> mode) {
    const bool colours = !a.spans.empty();
    const Tick filterBefore = bus::spikeLimit(a.mode);
    a.modeGuessed = !mode.has_value();
    a.mode = mode ? *mode : guessedMode(a.bitRate, a.samplePeriod);
    if (bus::spikeLimit(a.mode) != filterBefore) {
        filterSpikes(a);
    }
    checkAndColour(a, colours);
}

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

namespace {

std::vector<bus::FrameRow> frameRowsOf(const std::vector<bus::BusEvent>& events, const bus::TwoWireCapture& capture) {
    if (events.empty()) {
        return {};
    }
    // Only these events' part of the recording is read again: from just after their first
    // event to their last.
    const Tick from = events.front().at;
    const Tick to = events.back().at;
    const bus::TwoWireCapture part = bus::captureWindow(capture, from, to);
    return bus::frameTable(events, bus::bitSamples(part), bus::sclFalls(part), 0).rows;
}

} // namespace

std::vector<std::vector<std::string>> frameRowsTable(const std::vector<bus::FrameRow>& rows,
                                                     const bus::TimeCell& time, const RowCell& type) {
    std::vector<std::vector<std::string>> out{{"Nr.", "Idő (µs)", "Típus", "Ért."}};
    int n = 0;
    for (const bus::FrameRow& row : rows) {
        out.push_back({rowNumberText(++n), bus::timeCell(time, bus::toUs(row.at)), type(row.row), row.row.value});
    }
    return out;
}

std::vector<std::vector<std::string>> transferRows(const std::vector<bus::BusEvent>& events,
                                                   const bus::TwoWireCapture& capture, const bus::TimeCell& time,
                                                   const RowCell& type) {
    return frameRowsTable(frameRowsOf(events, capture), time, type);
}

std::vector<bus::FrameRow> transferFrameRows(const CaptureAnalysis& a, std::size_t transfer) {
    if (transfer >= a.transfers.size()) {
        return {};
    }
    const Transfer& t = a.transfers[transfer];
    const std::vector<bus::BusEvent> events(a.events.begin() + static_cast<std::ptrdiff_t>(t.firstEvent),
                                            a.events.begin() + static_cast<std::ptrdiff_t>(t.endEvent));
    return frameRowsOf(events, decodedCapture(a));
}

std::vector<std::vector<std::string>> transferTable(const CaptureAnalysis& a, std::size_t transfer,
                                                    const bus::TimeCell& time, const RowCell& type) {
    return frameRowsTable(transferFrameRows(a, transfer), time, type);
}

} // namespace i2c::meres
