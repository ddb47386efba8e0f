#include "i2c/bus/timing_checker.h"

#include "i2c/bus/decoder.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace i2c::bus {

// The checker's view of the bus between two instants of change.
class TimingCheck::Checker {
public:
    Checker(bool scl, bool sda, const std::vector<SpeedMode>& modes, const CheckOptions& options)
        : options_(options), scl_(scl), sda_(sda) {
        report_.recorded = options.samplePeriod > 0;
        report_.samplePeriod = options.samplePeriod;
        for (const SpeedMode mode : modes) {
            judges_.push_back(judgeOf(limitsAt(mode, options.vdd, options.cbPf), mode, options.samplePeriod));
        }
        // An interval goes to the judges only where one of them may object to it.
        for (std::size_t i = 0; i < parameterCount; ++i) {
            const Parameter p = static_cast<Parameter>(i);
            largest_[i] = !isFrequency(p) && worstIsLargest(p); // the fastest clock is the shortest period
            worstLength_[i] = largest_[i] ? INT64_MIN : INT64_MAX;
            otherLength_[i] = largest_[i] ? INT64_MAX : INT64_MIN;
            anyShorter_[i] = INT64_MIN;
            anyLonger_[i] = INT64_MAX;
            for (const Judge& j : judges_) {
                anyShorter_[i] = std::max(anyShorter_[i], j.shortest[i]);
                anyLonger_[i] = std::min(anyLonger_[i], j.longest[i]);
                bothWays_[i] = bothWays_[i] || j.largest[i] != largest_[i];
            }
        }
    }

    void step(const Edge* c, const Edge* d) {
        const bool scl = c != nullptr ? c->level : scl_;
        const bool sda = d != nullptr ? d->level : sda_;
        report_.clocked = report_.clocked || c != nullptr;
        for (const Edge* e : {c, d}) {
            if (e != nullptr && (e->width > 0 || options_.instantEdges)) {
                report_.twoLevel = false;
                measure(e->level ? Parameter::TR : Parameter::TF, e->begin, e->end());
                measure(edgeParameter(e == c, e->level), e->begin, e->end());
            }
        }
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
            sclRise(*c);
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
    }

    std::vector<TimingReport> take() {
        std::array<std::optional<Measurement>, parameterCount> other{};
        for (std::size_t i = 0; i < parameterCount; ++i) {
            const Parameter p = static_cast<Parameter>(i);
            if (worstLength_[i] != (largest_[i] ? INT64_MIN : INT64_MAX)) {
                report_.worst[i] = measurement(p, worstFrom_[i], worstFrom_[i] + worstLength_[i]);
                if (worstWithinSample_[i] && worstLength_[i] == 0) {
                    report_.worst[i]->withinSample = true;
                    report_.worst[i]->value = toNs(options_.samplePeriod);
                }
            }
            if (bothWays_[i] && otherLength_[i] != (largest_[i] ? INT64_MAX : INT64_MIN)) {
                other[i] = measurement(p, otherFrom_[i], otherFrom_[i] + otherLength_[i]);
            }
        }
        std::vector<TimingReport> out;
        for (Judge& j : judges_) {
            TimingReport r = report_;
            for (std::size_t i = 0; i < parameterCount; ++i) {
                if (j.largest[i] != largest_[i]) {
                    r.worst[i] = other[i];
                }
            }
            for (std::size_t i = 0; i < parameterCount; ++i) {
                const std::size_t as = indexOf(j.judgedAs[i]);
                if (as != i) {
                    r.worst[as] = worseOf(r.worst[as], r.worst[i], j.largest[as]);
                    if (r.worst[as]) {
                        r.worst[as]->parameter = j.judgedAs[i];
                    }
                    r.worst[i].reset();
                }
            }
            r.mode = j.mode;
            r.limits = j.limits;
            r.violations = std::move(j.violations);
            r.violationCount = j.violationCount;
            r.countOf = j.countOf;
            out.push_back(std::move(r));
        }
        return out;
    }

private:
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

    void sclRise(const Edge& e) {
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
                }
            }
            lastRise_ = e.begin;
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
        if (largest_[i] ? length > worstLength_[i] : length < worstLength_[i]) {
            worstLength_[i] = length;
            worstFrom_[i] = from;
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
        const Tick length = to - from;
        if (bothWays_[i] && (largest_[i] ? length < otherLength_[i] : length > otherLength_[i])) {
            otherLength_[i] = length;
            otherFrom_[i] = from;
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
        if (to - from <= worstLength_[i]) {
            worstLength_[i] = to - from;
            worstFrom_[i] = from;
            worstWithinSample_[i] = true;
        }
        if (options_.keepMeasurements) {
            report_.measurements.push_back(m);
        }
        for (Judge& j : judges_) {
            if (const Limit& l = j.limits[p]; l.min) {
                violation(j, m, *l.min, Bound::Min);
            }
        }
    }

    // The rare part: a kept measurement or a violation of some mode's limit.
    [[gnu::noinline]] void record(Parameter p, Tick from, Tick to) {
        const std::size_t i = indexOf(p);
        const Tick length = to - from;
        if (options_.keepMeasurements) {
            report_.measurements.push_back(measurement(p, from, to));
        }
        for (Judge& j : judges_) {
            const Parameter as = j.judgedAs[i];
            const Limit& l = j.limits[as];
            if (length < j.shortest[i]) {
                const bool frequency = isFrequency(p);
                violation(j, measurement(as, from, to), frequency ? *l.max : *l.min, frequency ? Bound::Max : Bound::Min);
            } else if (length > j.longest[i]) {
                violation(j, measurement(as, from, to), *l.max, Bound::Max);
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
            double shortest = -HUGE_VAL;
            double longest = HUGE_VAL;
            if (isFrequency(p)) {
                shortest = l.max ? 1e12 / (*l.max * (1 + 1e-5)) : shortest;
            } else {
                shortest = l.min ? (*l.min - std::abs(*l.min) * 1e-5) * ticksPerNs : shortest;
                longest = l.max ? *l.max * (1 + 1e-5) * ticksPerNs : longest;
            }
            // Lengths are whole picoseconds: below x is below its ceiling, above x above its floor.
            j.shortest[i] = std::isfinite(shortest) ? static_cast<Tick>(std::ceil(shortest)) - sample : INT64_MIN;
            j.longest[i] = std::isfinite(longest) ? static_cast<Tick>(std::floor(longest)) + sample : INT64_MAX;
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

    static std::optional<Measurement> worseOf(const std::optional<Measurement>& a, const std::optional<Measurement>& b,
                                              bool longest) {
        if (!a || !b) {
            return a ? a : b;
        }
        const Tick la = a->to - a->from;
        const Tick lb = b->to - b->from;
        return (longest ? lb > la : lb < la) ? b : a;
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

    void violation(Judge& j, const Measurement& m, double limit, Bound bound) {
        ++j.violationCount;
        if (j.countOf[indexOf(m.parameter)]++ < options_.maxViolations) {
            j.violations.push_back({m, limit, bound});
        }
    }

    CheckOptions options_;
    std::vector<Judge> judges_;
    std::array<Tick, parameterCount> anyShorter_{}, anyLonger_{}; // the strictest judge's bounds
    std::array<Tick, parameterCount> worstFrom_{}, worstLength_{};
    // The other extreme, where some judge's worst lies on the other side.
    std::array<Tick, parameterCount> otherFrom_{}, otherLength_{};
    std::array<bool, parameterCount> bothWays_{};
    std::array<bool, parameterCount> largest_{};
    std::array<bool, parameterCount> worstWithinSample_{};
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

TimingReport checkTiming(const TwoWireCapture& capture, SpeedMode mode,
                         const CheckOptions& options) {
    TimingCheck check(capture.scl.initial, capture.sda.initial, mode, options);
    forEachChange(capture, [&](Tick, const Edge* c, const Edge* d) { check.step(c, d); });
    return check.take();
}

} // namespace i2c::bus
