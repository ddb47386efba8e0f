#include "i2c/bus/timing_checker.h"

#include "i2c/bus/decoder.h"
#include "i2c/bus/reserved_address.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace i2c::bus {

namespace {

// The worst interval of each parameter over a stretch of the bus, as whole picoseconds.
struct WorstLengths {
    std::array<Tick, parameterCount> from{}, length{};
    std::array<bool, parameterCount> withinSample{};

    explicit WorstLengths(const std::array<bool, parameterCount>& largest) { clear(largest); }

    void clear(const std::array<bool, parameterCount>& largest) {
        for (std::size_t i = 0; i < parameterCount; ++i) {
            length[i] = largest[i] ? INT64_MIN : INT64_MAX;
            withinSample[i] = false;
        }
    }
    bool seen(std::size_t i) const { return length[i] != INT64_MIN && length[i] != INT64_MAX; }
    bool any() const {
        for (std::size_t i = 0; i < parameterCount; ++i) {
            if (seen(i)) {
                return true;
            }
        }
        return false;
    }
    void note(std::size_t i, bool largest, Tick at, Tick l) {
        if (largest ? l > length[i] : l < length[i]) {
            length[i] = l;
            from[i] = at;
        }
    }
    // An interval shorter than a sample: at most as long as any other of its parameter.
    void noteWithinSample(std::size_t i, Tick at, Tick l) {
        if (l <= length[i]) {
            length[i] = l;
            from[i] = at;
            withinSample[i] = true;
        }
    }
};

} // namespace

AllowedLengths allowedLengths(Parameter p, const Limit& l, Tick sample) {
    double shortest = -HUGE_VAL;
    double longest = HUGE_VAL;
    if (isFrequency(p)) {
        shortest = l.max ? 1e12 / (*l.max * (1 + 1e-5)) : shortest;
    } else {
        shortest = l.min ? (*l.min - std::abs(*l.min) * 1e-5) * ticksPerNs : shortest;
        longest = l.max ? *l.max * (1 + 1e-5) * ticksPerNs : longest;
    }
    // Lengths are whole picoseconds: below x is below its ceiling, above x above its floor.
    return {std::isfinite(shortest) ? static_cast<Tick>(std::ceil(shortest)) - sample : INT64_MIN,
            std::isfinite(longest) ? static_cast<Tick>(std::floor(longest)) + sample : INT64_MAX};
}

// The checker's view of the bus between two instants of change.
class TimingCheck::Checker {
public:
    Checker(bool scl, bool sda, const std::vector<SpeedMode>& modes, const CheckOptions& options)
        : options_(options), scl_(scl), sda_(sda) {
        report_.recorded = options.samplePeriod > 0;
        report_.samplePeriod = options.samplePeriod;
        report_.cbPf = options.cbPf > 0 ? std::optional<double>(options.cbPf) : std::nullopt;
        for (const SpeedMode mode : modes) {
            judges_.push_back(judgeOf(limitsAt(mode, options.vdd, options.cbPf), mode, options.samplePeriod));
            if (mode == SpeedMode::Hs) {
                split_.emplace(hsSplit(judges_.size() - 1));
            }
        }
        // An interval goes to the judges only where one of them may object to it.
        for (std::size_t i = 0; i < parameterCount; ++i) {
            const Parameter p = static_cast<Parameter>(i);
            largest_[i] = !isFrequency(p) && worstIsLargest(p); // the fastest clock is the shortest period
            anyShorter_[i] = INT64_MIN;
            anyLonger_[i] = INT64_MAX;
            const auto widen = [&](const Judge& j) {
                anyShorter_[i] = std::max(anyShorter_[i], j.shortest[i]);
                anyLonger_[i] = std::min(anyLonger_[i], j.longest[i]);
            };
            std::for_each(judges_.begin(), judges_.end(), widen);
            if (split_) {
                std::for_each(split_->fs.begin(), split_->fs.end(), widen);
            }
            for (const Judge& j : judges_) {
                bothWays_[i] = bothWays_[i] || j.largest[i] != largest_[i];
            }
            smallest_[i] = !largest_[i];
        }
        worst_.clear(largest_);
        other_.clear(smallest_);
        if (split_) {
            split_->worst.clear(largest_);
        }
        for (const Phase phase : {Phase::Open, Phase::FsPart, Phase::HsPart}) {
            walks_[static_cast<std::size_t>(phase)] = walkIn(phase);
        }
    }
    // The walks hold the judges' addresses.
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    void step(const Edge* c, const Edge* d) {
        const bool scl = c != nullptr ? c->level : scl_;
        const bool sda = d != nullptr ? d->level : sda_;
        report_.clocked = report_.clocked || c != nullptr;
        lastAt_ = c != nullptr ? c->begin : d->begin;
        firstAt_ = firstAt_.value_or(lastAt_);
        edgeTimes(c, true);
        edgeTimes(d, false);
        switch (conditionOf(scl_, sda_, scl, sda)) {
        case LineCondition::SclFall:
            // On a free bus SDA and SCL falling in one sample are a START held for less than a
            // sample: the decoder, sampling, sees no START there, but the hold is what breaks.
            if (!busy_ && d != nullptr && sda_ && !sda && c->width == 0 && d->width == 0) {
                start(*d);
                startWithinSample_ = true;
            }
            sclFall(*c);
            if (d != nullptr) {
                sdaWhileLow(*d);
            }
            break;
        case LineCondition::SclRise:
            if (d != nullptr) {
                sdaWhileLow(*d);
            }
            sclRise(*c, sda);
            break;
        case LineCondition::Start:
            start(*d);
            break;
        case LineCondition::Stop:
            stop(*d);
            break;
        case LineCondition::None:
            if (d != nullptr && !scl) {
                sdaWhileLow(*d);
            }
            break;
        }
        scl_ = scl;
        sda_ = sda;
    }

    // The capture ended: a transfer still open is said to be cut off, and a bit clocked last
    // counts as one.
    void end() {
        commitValid();
        judgeValid();
        if (busy_ && report_.recorded) {
            report_.incompleteFrom = transferStart_;
        }
        if (split_) {
            closeSplit();
        }
    }

    std::vector<TimingReport> take() {
        report_.worst = worstValues(worst_);
        const WorstValues other = worstValues(other_);
        std::vector<TimingReport> out;
        for (std::size_t k = 0; k < judges_.size(); ++k) {
            Judge& j = judges_[k];
            TimingReport r = report_;
            r.worst = judgesWorst(j, r.worst, other);
            r.mode = j.mode;
            r.limits = j.limits;
            r.violations = std::move(j.violations);
            r.violationCount = j.violationCount;
            r.countOf = j.countOf;
            if (split_ && split_->judge == k) {
                r.parts = std::move(split_->parts);
                r.partCount = split_->partCount;
            } else if (firstAt_) {
                r.parts = {{j.mode, PartKind::Whole, *firstAt_, lastAt_, j.limits, r.worst}};
                r.partCount = 1;
            }
            out.push_back(std::move(r));
        }
        return out;
    }

private:
    // A rise or fall with a width is measured as tr or tf, and as its own edge's parameter.
    void edgeTimes(const Edge* e, bool scl) {
        if (e == nullptr || (e->width == 0 && !options_.instantEdges)) {
            return;
        }
        report_.twoLevel = false;
        (scl ? report_.sclEdgesMeasured : report_.sdaEdgesMeasured) = true;
        const Parameter general = e->level ? Parameter::TR : Parameter::TF;
        const Parameter own = edgeParameter(scl, e->level);
        measure(general, e->begin, e->end());
        measure(own, e->begin, e->end());
        if (report_.edgeCount++ < options_.keptEdges) {
            report_.edges.push_back({scl, measurement(general, e->begin, e->end()), own});
        }
    }

    // The parameter that limits this edge where each edge has its own: SCL's first rise after
    // a START or an acknowledge is made by the pull-up resistor alone.
    Parameter edgeParameter(bool scl, bool rise) const {
        if (!scl) {
            return rise ? Parameter::TrDa : Parameter::TfDa;
        }
        if (!rise) {
            return Parameter::TfCl;
        }
        return busy_ && clocks_ % 9 == 0 ? Parameter::TrCl1 : Parameter::TrCl;
    }

    void sclFall(const Edge& e) {
        // The high phase held no START or STOP: the bit it clocked was data or an acknowledge.
        commitValid();
        if (busy_ && sclRiseEnd_ && !conditionWhileHigh_) {
            measure(Parameter::THigh, *sclRiseEnd_, e.begin);
        }
        if (startEnd_) {
            if (startWithinSample_) {
                withinSample(Parameter::THdSta, *startEnd_, e.begin);
            } else {
                measure(Parameter::THdSta, *startEnd_, e.begin);
            }
            startEnd_.reset();
            startWithinSample_ = false;
        }
        sclFallEnd_ = busy_ ? std::optional<Tick>(e.end()) : std::nullopt;
        sdaChangeEnd_.reset();
        sdaChangedWhileLow_ = false;
    }

    void sclRise(const Edge& e, bool sda) {
        if (busy_) {
            if (sclFallEnd_) {
                measure(Parameter::TLow, *sclFallEnd_, e.begin);
                // The data (or, at the ninth clock, the acknowledge) became valid where SDA
                // last settled in this low phase; judged once the transfer's lows are known.
                // Whether it was a bit at all the high phase tells: SDA set up for a STOP or a
                // repeated START is none.
                lows_.push_back(e.begin - *sclFallEnd_);
                if (sdaChangeEnd_) {
                    const bool ack = (clocks_ + 1) % 9 == 0;
                    clockedValid_ = Valid{ack ? Parameter::TVdAck : Parameter::TVdDat, *sclFallEnd_, *sdaChangeEnd_,
                                          e.begin - *sclFallEnd_};
                }
            }
            ++clocks_;
            if (sdaChangeEnd_) {
                measure(Parameter::TSuDat, *sdaChangeEnd_, e.begin);
            }
            if (lastRise_) {
                const Tick period = e.begin - *lastRise_;
                if (period > 0) {
                    measure(Parameter::FScl, *lastRise_, e.begin);
                    if (split_) {
                        split_->period(period);
                    }
                }
            }
            lastRise_ = e.begin;
            if (split_ && firstByte_ && clocks_ <= 8) {
                readFirstByte(sda);
            }
        }
        sclRiseEnd_ = e.end();
        conditionWhileHigh_ = false;
    }

    void sdaWhileLow(const Edge& e) {
        if (!busy_) {
            return;
        }
        if (!sdaChangedWhileLow_ && sclFallEnd_) {
            measure(Parameter::THdDat, *sclFallEnd_, e.begin);
        }
        sdaChangedWhileLow_ = true;
        sdaChangeEnd_ = e.end();
    }

    void start(const Edge& e) {
        clockedValid_.reset();
        judgeValid();
        clocks_ = 0;
        if (busy_ && sclRiseEnd_) {
            measure(Parameter::TSuSta, *sclRiseEnd_, e.begin);
        } else if (!busy_ && stopEnd_) {
            measure(Parameter::TBuf, *stopEnd_, e.begin);
        }
        if (!busy_) {
            transferStart_ = e.begin;
        }
        firstByte_ = !busy_;
        firstByteBits_ = 0;
        if (split_ && busy_) {
            repeatedStartInHs(e.begin);
        }
        busy_ = true;
        startEnd_ = e.end();
        lastRise_.reset();
        sclFallEnd_.reset();
        conditionWhileHigh_ = true;
    }

    void stop(const Edge& e) {
        if (!busy_) {
            return;
        }
        clockedValid_.reset();
        judgeValid();
        if (sclRiseEnd_) {
            measure(Parameter::TSuSto, *sclRiseEnd_, e.begin);
        }
        if (split_) {
            stopInHs(e.end());
        }
        firstByte_ = false;
        busy_ = false;
        stopEnd_ = e.end();
        startEnd_.reset();
        lastRise_.reset();
        conditionWhileHigh_ = true;
    }

    // Runs for every interval of a long capture, so it compares whole picoseconds against
    // limits turned into picoseconds once (fSCL as its period), and turns a length into ns or
    // Hz only where a value is kept.
    void measure(Parameter p, Tick from, Tick to) {
        const std::size_t i = indexOf(p);
        const Tick length = to - from;
        worst_.note(i, largest_[i], from, length);
        if (split_) {
            split_->worst.note(i, largest_[i], from, length);
        }
        if (options_.keepMeasurements || length < anyShorter_[i] || length > anyLonger_[i]) {
            record(p, from, to);
        }
    }

    void commitValid() {
        if (clockedValid_) {
            valid_.push_back(*clockedValid_);
            clockedValid_.reset();
            if (valid_.size() >= maxPending) {
                judgeValid();
            }
        }
    }

    // A valid time is the one parameter whose worst lies on either side, by mode: it keeps the
    // other extreme too. Once a bit, off the path every interval takes.
    void measureBothWays(Parameter p, Tick from, Tick to) {
        measure(p, from, to);
        const std::size_t i = indexOf(p);
        if (bothWays_[i]) {
            other_.note(i, smallest_[i], from, to - from);
        }
    }

    // The data valid times wait for the end of their transfer: the standard's maximum holds
    // only where SCL's low phase is not stretched, and a recording cannot show who holds SCL
    // low, so a low phase more than 10 % over the transfer's median counts as stretched, and
    // its data is judged by tSU;DAT alone.
    void judgeValid() {
        if (!valid_.empty() && !lows_.empty()) {
            const auto middle = lows_.begin() + static_cast<std::ptrdiff_t>(lows_.size() / 2);
            std::nth_element(lows_.begin(), middle, lows_.end());
            const double stretched = static_cast<double>(*middle) * 1.1;
            for (const Valid& v : valid_) {
                if (static_cast<double>(v.low) <= stretched) {
                    measureBothWays(v.parameter, v.from, v.to);
                }
            }
        }
        valid_.clear();
        lows_.clear();
    }

    // An interval shorter than one sample: its value is the sample period, at most, and it
    // breaks any minimum it is checked against.
    void withinSample(Parameter p, Tick from, Tick to) {
        Measurement m = measurement(p, from, to);
        m.withinSample = true;
        m.value = toNs(options_.samplePeriod);
        const std::size_t i = indexOf(p);
        worst_.noteWithinSample(i, from, to - from);
        if (split_) {
            split_->worst.noteWithinSample(i, from, to - from);
        }
        if (options_.keepMeasurements) {
            report_.measurements.push_back(m);
        }
        forEachJudge([&](Judge& j) {
            if (const Limit& l = j.limits[p]; l.min) {
                violation(j, m, *l.min, Bound::Min);
            }
        });
    }

    // The rare part: a kept measurement or a violation of some mode's limit.
    [[gnu::noinline]] void record(Parameter p, Tick from, Tick to) {
        const std::size_t i = indexOf(p);
        const Tick length = to - from;
        if (options_.keepMeasurements) {
            report_.measurements.push_back(measurement(p, from, to));
        }
        // Too fast a clock breaks fSCL's maximum, as too long an interval breaks a maximum.
        const Bound below = isFrequency(p) ? Bound::Max : Bound::Min;
        // Only the judges that object are visited: those whose shortest lies above the length,
        // then those whose longest lies below it (and did not object to it as too short).
        const Walk& walk = walks_[static_cast<std::size_t>(split_ ? split_->phase : Phase::HsPart)];
        for (const Bounds& b : walk.shorter[i]) {
            if (length >= b.at) {
                break;
            }
            violation(*b.judge, b.judge->judgedAs[i], from, to, below);
        }
        for (const Bounds& b : walk.longer[i]) {
            if (length <= b.at) {
                break;
            }
            if (length >= b.judge->shortest[i]) {
                violation(*b.judge, b.judge->judgedAs[i], from, to, Bound::Max);
            }
        }
    }

    static Measurement measurement(Parameter p, Tick from, Tick to) {
        const Tick length = to - from;
        const double value = isFrequency(p) ? 1e12 / static_cast<double>(length) : toNs(length);
        return {p, from, to, value};
    }

    // One mode's limits, as lengths in whole picoseconds, and what broke them.
    struct Judge {
        SpeedMode mode = SpeedMode::Sm;
        PartKind part = PartKind::Whole;
        ModeLimits limits;
        std::array<Tick, parameterCount> shortest{}, longest{}; // beyond these a violation
        std::array<bool, parameterCount> largest{};             // its worst is the longest
        std::array<Parameter, parameterCount> judgedAs{};        // the limit an interval is held to
        std::vector<Violation> violations;
        std::size_t violationCount = 0;
        std::array<std::size_t, parameterCount> countOf{};
    };

    // Within ten millionths of its limit a value meets it: picosecond rounding of drawn times
    // never makes a violation. A sampled interval may be up to one sample longer or shorter
    // than the real one, so only what lies more than a sample beyond the limit is a violation.
    // fSCL is held as its period: too fast is too short.
    static Judge judgeOf(const ModeLimits& limits, SpeedMode mode, Tick sample) {
        Judge j;
        j.mode = mode;
        j.limits = limits;
        for (Parameter p : allParameters) {
            const Limit& l = j.limits[p];
            const std::size_t i = indexOf(p);
            const AllowedLengths allowed = allowedLengths(p, l, sample);
            j.shortest[i] = allowed.shortest;
            j.longest[i] = allowed.longest;
            // Only the valid times keep both extremes (measureBothWays).
            const bool validTime = p == Parameter::TVdDat || p == Parameter::TVdAck;
            j.largest[i] = validTime ? worstIsLongest(p, l) : !isFrequency(p) && worstIsLargest(p);
            j.judgedAs[i] = p;
        }
        // A push-pull bus has no acknowledge: the master drives its ninth bit like the others.
        if (limits.pushPull) {
            const std::size_t ack = indexOf(Parameter::TVdAck);
            const std::size_t data = indexOf(Parameter::TVdDat);
            j.judgedAs[ack] = Parameter::TVdDat;
            j.shortest[ack] = j.shortest[data];
            j.longest[ack] = j.longest[data];
            j.largest[ack] = j.largest[data];
        }
        return j;
    }

    // The worst value is the one nearest the limit's side: a parameter with only a maximum is
    // worst at its longest, one with only a minimum at its shortest (Ultra Fast-mode's tVD;DAT
    // is a minimum where the other modes' is a maximum; every other parameter's limits lie on
    // one side in every mode).
    static bool worstIsLongest(Parameter p, const Limit& l) {
        if (isFrequency(p)) {
            return false; // the fastest clock is the shortest period
        }
        if (l.max.has_value() != l.min.has_value()) {
            return l.max.has_value();
        }
        return worstIsLargest(p);
    }

    // A judge's own worst values: the other extreme where its worst lies on the other side, and
    // what it holds to another parameter's limit (a push-pull bus's ninth bit) under that one.
    WorstValues judgesWorst(const Judge& j, WorstValues worst, const WorstValues& other) const {
        for (std::size_t i = 0; i < parameterCount; ++i) {
            if (j.largest[i] != largest_[i]) {
                worst[i] = other[i];
            }
        }
        for (std::size_t i = 0; i < parameterCount; ++i) {
            const std::size_t as = indexOf(j.judgedAs[i]);
            if (as == i || !worst[i]) {
                continue;
            }
            const Tick length = worst[i]->to - worst[i]->from;
            if (!worst[as] || (j.largest[as] ? length > worst[as]->to - worst[as]->from
                                             : length < worst[as]->to - worst[as]->from)) {
                worst[as] = worst[i];
                worst[as]->parameter = j.judgedAs[i];
            }
            worst[i].reset();
        }
        return worst;
    }

    void violation(Judge& j, const Measurement& m, double limit, Bound bound) {
        ++j.violationCount;
        if (j.countOf[indexOf(m.parameter)]++ < options_.maxViolations) {
            j.violations.push_back({m, limit, bound, j.mode, j.part});
        }
    }

    // The same for an interval held to limit `as`: beyond the list's bound it is only counted,
    // so its value is worked out only where it is kept (a long capture breaks some mode's limit
    // at nearly every bit).
    [[gnu::always_inline]] void violation(Judge& j, Parameter as, Tick from, Tick to, Bound bound) {
        ++j.violationCount;
        if (j.countOf[indexOf(as)]++ < options_.maxViolations) [[unlikely]] {
            const Limit& l = j.limits[as];
            j.violations.push_back({measurement(as, from, to), bound == Bound::Max ? *l.max : *l.min, bound, j.mode, j.part});
        }
    }

    // The worst values of a stretch as measurements.
    WorstValues worstValues(const WorstLengths& w) const {
        WorstValues out;
        for (std::size_t i = 0; i < parameterCount; ++i) {
            if (w.seen(i)) {
                out[i] = measurement(static_cast<Parameter>(i), w.from[i], w.from[i] + w.length[i]);
                if (w.withinSample[i] && w.length[i] == 0) {
                    out[i]->withinSample = true;
                    out[i]->value = toNs(options_.samplePeriod);
                }
            }
        }
        return out;
    }

    // High-speed mode's stretches (see PartKind). Until a transfer's first byte shows whether
    // it is a master code, what the bus does is judged both ways and kept apart: in F/S mode by
    // each of its modes, and in High-speed mode; the first byte then keeps one of them. A
    // transfer without a master code is High-speed mode's throughout.
    enum class Phase { Open, FsPart, HsPart };
    struct HsSplit {
        std::size_t judge = 0;   // the High-speed judge, in judges_
        std::array<Judge, 3> fs; // Sm, Fm, Fm+: the F/S part is judged by the mode of its rate
        Judge open;              // what the High-speed judge finds while the phase is open
        Phase phase = Phase::Open;
        std::vector<Tick> periods; // the SCL periods of the open or F/S part, the first few
        WorstLengths worst{{}};
        Tick partFrom = 0;
        std::vector<TimingPart> parts;
        std::size_t partCount = 0;

        void period(Tick p) {
            if (phase != Phase::HsPart && periods.size() < maxPeriods) {
                periods.push_back(p);
            }
        }
    };
    static constexpr std::size_t maxPeriods = 64;
    static constexpr std::size_t maxParts = 1000;

    HsSplit hsSplit(std::size_t judge) {
        HsSplit s;
        s.judge = judge;
        judges_[judge].part = PartKind::HighSpeed;
        const std::array<SpeedMode, 3> fsModes = {SpeedMode::Sm, SpeedMode::Fm, SpeedMode::FmPlus};
        for (std::size_t k = 0; k < fsModes.size(); ++k) {
            s.fs[k] = judgeOf(limitsAt(fsModes[k], options_.vdd, options_.cbPf), fsModes[k], options_.samplePeriod);
            s.fs[k].part = PartKind::MasterCode;
        }
        s.open = judges_[judge];
        return s;
    }

    // Every judge an interval of this instant goes to.
    template <class Judging>
    void forEachJudge(Judging&& judging) {
        forEachJudgeIn(split_ ? split_->phase : Phase::HsPart, judging);
    }

    // Every judge an interval goes to in this phase of High-speed mode's stretches (without a
    // High-speed judge, every judge in every phase).
    template <class Judging>
    void forEachJudgeIn(Phase phase, Judging&& judging) {
        for (std::size_t k = 0; k < judges_.size(); ++k) {
            if (!split_ || split_->judge != k || phase == Phase::HsPart) {
                judging(judges_[k]);
            }
        }
        if (!split_ || phase == Phase::HsPart) {
            return;
        }
        std::for_each(split_->fs.begin(), split_->fs.end(), judging);
        if (phase == Phase::Open) {
            judging(split_->open);
        }
    }

    // A judge's bound on one parameter, and the judges of a phase by their bounds: for each
    // parameter the shortest lengths from the largest down, the longest from the smallest up.
    struct Bounds {
        Tick at;
        Judge* judge;
    };
    struct Walk {
        std::array<std::vector<Bounds>, parameterCount> shorter, longer;
    };

    Walk walkIn(Phase phase) {
        Walk w;
        forEachJudgeIn(phase, [&](Judge& j) {
            for (std::size_t i = 0; i < parameterCount; ++i) {
                w.shorter[i].push_back({j.shortest[i], &j});
                w.longer[i].push_back({j.longest[i], &j});
            }
        });
        for (std::size_t i = 0; i < parameterCount; ++i) {
            std::stable_sort(w.shorter[i].begin(), w.shorter[i].end(),
                             [](const Bounds& a, const Bounds& b) { return a.at > b.at; });
            std::stable_sort(w.longer[i].begin(), w.longer[i].end(),
                             [](const Bounds& a, const Bounds& b) { return a.at < b.at; });
        }
        return w;
    }

    void readFirstByte(bool bit) {
        firstByteValue_ = (firstByteValue_ << 1) | (bit ? 1 : 0);
        if (++firstByteBits_ == 8) {
            firstByte_ = false;
            if (split_->phase == Phase::Open) {
                decide(isMasterCode(firstByteValue_));
            }
            firstByteValue_ = 0;
        }
    }

    // The first byte is read: a master code keeps the F/S judges, anything else the
    // High-speed one.
    void decide(bool masterCode) {
        HsSplit& s = *split_;
        if (masterCode) {
            s.phase = Phase::FsPart;
            clearFound(s.open);
            return;
        }
        s.phase = Phase::HsPart;
        moveFound(judges_[s.judge], s.open);
        std::for_each(s.fs.begin(), s.fs.end(), clearFound);
        s.periods.clear();
    }

    // The F/S part ends where High-speed mode begins (or the transfer does): its rate tells
    // which of the F/S judges it answers to.
    void endFsPart(Tick at) {
        HsSplit& s = *split_;
        Tick period = 0;
        if (!s.periods.empty()) {
            const auto middle = s.periods.begin() + static_cast<std::ptrdiff_t>(s.periods.size() / 2);
            std::nth_element(s.periods.begin(), middle, s.periods.end());
            period = *middle;
        }
        const SpeedMode mode = std::min(modeForPeriod(period, options_.samplePeriod), SpeedMode::FmPlus);
        Judge& chosen = s.fs[static_cast<std::size_t>(mode)];
        moveFound(judges_[s.judge], chosen);
        endPart(at, chosen);
        std::for_each(s.fs.begin(), s.fs.end(), clearFound);
        s.periods.clear();
    }

    void repeatedStartInHs(Tick at) {
        switch (split_->phase) {
        case Phase::Open:
            decide(false); // a repeated START before the first byte was whole
            break;
        case Phase::FsPart:
            endFsPart(at);
            split_->phase = Phase::HsPart;
            break;
        case Phase::HsPart:
            break;
        }
    }

    void stopInHs(Tick at) {
        if (split_->phase == Phase::Open) {
            decide(false);
        }
        if (split_->phase == Phase::FsPart) {
            endFsPart(at);
        } else {
            endPart(at, judges_[split_->judge]);
        }
        split_->phase = Phase::Open;
    }

    // The recording ended: what is still open is judged as it stands.
    void closeSplit() {
        if (split_->phase == Phase::Open && !split_->worst.any()) {
            return;
        }
        stopInHs(lastAt_);
    }

    // The stretch from the last part's end to `at`, judged by `judge`: joined to the last part
    // where that was judged alike.
    void endPart(Tick at, const Judge& judge) {
        HsSplit& s = *split_;
        if (!s.worst.any()) {
            s.partFrom = at;
            return;
        }
        const WorstValues worst = worstValues(s.worst);
        if (!s.parts.empty() && s.parts.back().judgedAs == judge.mode && s.parts.back().kind == judge.part &&
            s.partCount == s.parts.size()) {
            TimingPart& last = s.parts.back();
            last.to = at;
            for (std::size_t i = 0; i < parameterCount; ++i) {
                if (worst[i] && (!last.worst[i] || worse(*worst[i], *last.worst[i]))) {
                    last.worst[i] = worst[i];
                }
            }
        } else {
            ++s.partCount;
            if (s.parts.size() < maxParts) {
                const Tick from = s.partCount == 1 ? firstAt_.value_or(s.partFrom) : s.partFrom;
                s.parts.push_back({judge.mode, judge.part, from, at, judge.limits, worst});
            }
        }
        s.worst.clear(largest_);
        s.partFrom = at;
    }

    bool worse(const Measurement& a, const Measurement& b) const {
        const Tick la = a.to - a.from;
        const Tick lb = b.to - b.from;
        return largest_[indexOf(a.parameter)] ? la > lb : la < lb;
    }

    static void clearFound(Judge& j) {
        j.violations.clear();
        j.violationCount = 0;
        j.countOf = {};
    }

    // What `from` found, added to what `to` found, within the list's bound for each parameter.
    void moveFound(Judge& to, Judge& from) const {
        std::array<std::size_t, parameterCount> kept{};
        for (std::size_t i = 0; i < parameterCount; ++i) {
            kept[i] = std::min(to.countOf[i], options_.maxViolations);
            to.countOf[i] += from.countOf[i];
        }
        for (const Violation& v : from.violations) {
            if (kept[indexOf(v.measurement.parameter)]++ < options_.maxViolations) {
                to.violations.push_back(v);
            }
        }
        to.violationCount += from.violationCount;
        clearFound(from);
    }

    CheckOptions options_;
    std::vector<Judge> judges_;
    std::array<Tick, parameterCount> anyShorter_{}, anyLonger_{}; // the strictest judge's bounds
    std::array<bool, parameterCount> largest_{}, smallest_{};
    WorstLengths worst_{{}};
    // The other extreme, where some judge's worst lies on the other side (bothWays_).
    WorstLengths other_{{}};
    std::array<bool, parameterCount> bothWays_{};
    std::optional<HsSplit> split_;
    std::array<Walk, 3> walks_; // by Phase
    TimingReport report_;
    bool scl_, sda_;
    bool busy_ = false;
    bool conditionWhileHigh_ = false; // a START or STOP in this high period: no tHIGH
    bool sdaChangedWhileLow_ = false;
    bool startWithinSample_ = false;
    struct Valid {
        Parameter parameter;
        Tick from, to;
        Tick low; // the low phase the data became valid in
    };
    // A transfer longer than this is judged a part at a time, by its median so far.
    static constexpr std::size_t maxPending = std::size_t{1} << 20;
    std::vector<Valid> valid_;
    std::optional<Valid> clockedValid_; // the last bit's, until its high phase shows it was one
    std::vector<Tick> lows_;
    std::size_t clocks_ = 0; // SCL rises since the last START or repeated START
    bool firstByte_ = false; // reading the first byte after a START from a free bus
    int firstByteBits_ = 0, firstByteValue_ = 0;
    std::optional<Tick> firstAt_; // the first instant of change
    Tick lastAt_ = 0;             // the last
    Tick transferStart_ = 0;
    std::optional<Tick> sclFallEnd_, sclRiseEnd_, lastRise_, startEnd_, stopEnd_, sdaChangeEnd_;
};

TimingCheck::TimingCheck(bool scl, bool sda, SpeedMode mode, const CheckOptions& options)
    : TimingCheck(scl, sda, std::vector<SpeedMode>{mode}, options) {}

TimingCheck::TimingCheck(bool scl, bool sda, const std::vector<SpeedMode>& modes, const CheckOptions& options)
    : checker_(std::make_unique<Checker>(scl, sda, modes, options)) {}

TimingCheck::~TimingCheck() = default;
TimingCheck::TimingCheck(TimingCheck&&) noexcept = default;
TimingCheck& TimingCheck::operator=(TimingCheck&&) noexcept = default;

void TimingCheck::step(const Edge* scl, const Edge* sda) { checker_->step(scl, sda); }

TimingReport TimingCheck::take() { return std::move(takeAll().front()); }

std::vector<TimingReport> TimingCheck::takeAll() {
    checker_->end();
    return checker_->take();
}

SpeedMode modeForPeriod(Tick period, Tick samplePeriod) {
    if (period <= 0) {
        return SpeedMode::Sm;
    }
    return modeForRate(1e12 / static_cast<double>(period + samplePeriod));
}

const TimingPart* partAt(const TimingReport& report, Tick at) {
    const auto after = std::find_if(report.parts.begin(), report.parts.end(), [at](const TimingPart& p) { return at < p.to; });
    return after != report.parts.end() ? &*after : (report.parts.empty() ? nullptr : &report.parts.back());
}

JudgedWorst judgedWorst(const TimingReport& report, Parameter p) {
    const std::size_t i = indexOf(p);
    const auto broken = std::find_if(report.violations.begin(), report.violations.end(),
                                     [p](const Violation& v) { return v.measurement.parameter == p; });
    if (broken != report.violations.end()) {
        if (const TimingPart* part = partAt(report, broken->measurement.from); part != nullptr && part->worst[i]) {
            return {part->worst[i], &part->limits, part->judgedAs};
        }
    }
    const auto worse = [p](const Measurement& a, const Measurement& b) {
        return worstIsLargest(p) ? a.value > b.value : a.value < b.value;
    };
    for (const bool ownMode : {true, false}) {
        JudgedWorst out;
        for (const TimingPart& part : report.parts) {
            if ((part.judgedAs == report.mode) == ownMode && part.worst[i] && judgedIn(p, part.limits) &&
                (!out.worst || worse(*part.worst[i], *out.worst))) {
                out = {part.worst[i], &part.limits, part.judgedAs};
            }
        }
        if (out.worst) {
            return out;
        }
    }
    return {report.worst[i], &report.limits, report.mode};
}

TimingReport checkTiming(const TwoWireCapture& capture, SpeedMode mode,
                         const CheckOptions& options) {
    TimingCheck check(capture.scl.initial, capture.sda.initial, mode, options);
    forEachChange(capture, [&](Tick, const Edge* c, const Edge* d) { check.step(c, d); });
    return check.take();
}

} // namespace i2c::bus
