#include "i2c/bus/timing_checker.h"

#include "i2c/bus/decoder.h"

#include <cmath>

namespace i2c::bus {

namespace {

// The checker's view of the bus between two instants of change.
class Checker {
public:
    Checker(const TwoWireCapture& capture, SpeedMode mode, const CheckOptions& options)
        : limits_(limitsOf(mode)), options_(options), scl_(capture.scl.initial),
          sda_(capture.sda.initial) {
        report_.mode = mode;
    }

    void step(const Edge* c, const Edge* d) {
        const bool scl = c != nullptr ? c->level : scl_;
        const bool sda = d != nullptr ? d->level : sda_;
        for (const Edge* e : {c, d}) {
            if (e != nullptr && e->width > 0) {
                interval(e->level ? Parameter::TR : Parameter::TF, e->begin, e->end());
            }
        }
        switch (conditionOf(scl_, sda_, scl, sda)) {
        case LineCondition::SclFall:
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

    TimingReport take() { return std::move(report_); }

private:
    void sclFall(const Edge& e) {
        if (busy_ && sclRiseEnd_ && !conditionWhileHigh_) {
            interval(Parameter::THigh, *sclRiseEnd_, e.begin);
        }
        if (startEnd_) {
            interval(Parameter::THdSta, *startEnd_, e.begin);
            startEnd_.reset();
        }
        sclFallEnd_ = busy_ ? std::optional<Tick>(e.end()) : std::nullopt;
        sdaChangeEnd_.reset();
        sdaChangedWhileLow_ = false;
    }

    void sclRise(const Edge& e) {
        if (busy_) {
            if (sclFallEnd_) {
                interval(Parameter::TLow, *sclFallEnd_, e.begin);
            }
            if (sdaChangeEnd_) {
                interval(Parameter::TSuDat, *sdaChangeEnd_, e.begin);
            }
            if (lastRise_) {
                const Tick period = e.begin - *lastRise_;
                if (period > 0) {
                    measure({Parameter::FScl, *lastRise_, e.begin, 1e12 / static_cast<double>(period)});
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
            interval(Parameter::THdDat, *sclFallEnd_, e.begin);
        }
        sdaChangedWhileLow_ = true;
        sdaChangeEnd_ = e.end();
    }

    void start(const Edge& e) {
        if (busy_ && sclRiseEnd_) {
            interval(Parameter::TSuSta, *sclRiseEnd_, e.begin);
        } else if (!busy_ && stopEnd_) {
            interval(Parameter::TBuf, *stopEnd_, e.begin);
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
        if (sclRiseEnd_) {
            interval(Parameter::TSuSto, *sclRiseEnd_, e.begin);
        }
        busy_ = false;
        stopEnd_ = e.end();
        startEnd_.reset();
        lastRise_.reset();
        conditionWhileHigh_ = true;
    }

    void interval(Parameter p, Tick from, Tick to) { measure({p, from, to, toNs(to - from)}); }

    void measure(const Measurement& m) {
        std::optional<Measurement>& worst = report_.worst[indexOf(m.parameter)];
        const bool worse = !worst || (worstIsLargest(m.parameter) ? m.value > worst->value
                                                                  : m.value < worst->value);
        if (worse) {
            worst = m;
        }
        if (options_.keepMeasurements) {
            report_.measurements.push_back(m);
        }
        // Within ten millionths of its limit a value meets it: picosecond rounding of drawn
        // times never makes a violation.
        const Limit& limit = limits_[m.parameter];
        if (limit.below(m.value) && m.value < *limit.min - std::abs(*limit.min) * 1e-5) {
            violation(m, *limit.min, Bound::Min);
        } else if (limit.above(m.value) && m.value > *limit.max * (1 + 1e-5)) {
            violation(m, *limit.max, Bound::Max);
        }
    }

    void violation(const Measurement& m, double limit, Bound bound) {
        ++report_.violationCount;
        if (report_.violations.size() < options_.maxViolations) {
            report_.violations.push_back({m, limit, bound});
        }
    }

    const ModeLimits& limits_;
    const CheckOptions& options_;
    TimingReport report_;
    bool scl_, sda_;
    bool busy_ = false;
    bool conditionWhileHigh_ = false; // a START or STOP in this high period: no tHIGH
    bool sdaChangedWhileLow_ = false;
    std::optional<Tick> sclFallEnd_, sclRiseEnd_, lastRise_, startEnd_, stopEnd_, sdaChangeEnd_;
};

} // namespace

TimingReport checkTiming(const TwoWireCapture& capture, SpeedMode mode,
                         const CheckOptions& options) {
    Checker checker(capture, mode, options);
    forEachChange(capture, [&](Tick, const Edge* c, const Edge* d) { checker.step(c, d); });
    return checker.take();
}

} // namespace i2c::bus
