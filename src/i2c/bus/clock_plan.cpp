#include "i2c/bus/clock_plan.h"

#include <algorithm>
#include <cmath>

namespace i2c::bus {

namespace {

Tick nsLimit(const std::optional<double>& ns) { return ns ? fromNs(*ns) : 0; }

class TransferWriter {
public:
    explicit TransferWriter(const ClockPlan& plan) : p_(plan) {}

    void start(Tick at) {
        sda(at, false);
        sclFall(at + p_.sdaFallLead + p_.fall + p_.hdSta);
    }

    // One bit: SDA set during the low phase, SCL rises and stays high, then falls.
    void bit(bool value) {
        sda(lowBegin_ + p_.hold, value);
        const Tick riseEnd = sclRise(lowBegin_ + p_.low);
        sclFall(riseEnd + p_.high);
    }

    Tick stop() {
        sda(lowBegin_ + p_.hold, false);
        const Tick riseEnd = sclRise(lowBegin_ + p_.low);
        const Tick begin = riseEnd + p_.suSto;
        sda(begin, true);
        return begin + p_.sdaRiseLead + p_.rise;
    }

    Tick lowBegin() const { return lowBegin_; }
    TwoWireCapture take() { return std::move(out_); }

private:
    // The transmitter switches SDA at `at`; its edge begins where the line passes its first
    // threshold.
    void sda(Tick at, bool level) {
        Line& line = out_.sda;
        if ((line.edges.empty() ? line.initial : line.edges.back().level) != level) {
            line.edges.push_back({at + (level ? p_.sdaRiseLead : p_.sdaFallLead), width(level), level});
        }
    }
    void sclFall(Tick begin) {
        out_.scl.edges.push_back({begin, width(false), false});
        lowBegin_ = begin + p_.fall;
    }
    Tick sclRise(Tick begin) {
        out_.scl.edges.push_back({begin, width(true), true});
        return begin + p_.rise;
    }
    std::uint32_t width(bool rising) const {
        return static_cast<std::uint32_t>(std::clamp<Tick>(rising ? p_.rise : p_.fall, 0, UINT32_MAX));
    }

    const ClockPlan& p_;
    TwoWireCapture out_;
    Tick lowBegin_ = 0;
};

// The times around the bits follow from the phases: a condition is held at least as long as
// the mode asks, and never shorter than the phase it stands in. The data must settle before SCL
// rises: the hold never takes more than half the low time.
void planConditions(ClockPlan& p, const ModeLimits& m) {
    p.hold = std::min(nsLimit(m[Parameter::THdDat].min), p.low / 2);
    p.hdSta = std::max(nsLimit(m[Parameter::THdSta].min), p.high);
    p.suSta = std::max(nsLimit(m[Parameter::TSuSta].min), p.high);
    p.suSto = std::max(nsLimit(m[Parameter::TSuSto].min), p.high);
    p.buf = std::max(nsLimit(m[Parameter::TBuf].min), p.low);
}

} // namespace

ClockPlan planClock(SpeedMode mode, double bitsPerSecond, Tick rise, Tick fall) {
    const ModeLimits& m = limitsOf(mode);
    const double rate = bitsPerSecond > 0 ? bitsPerSecond : m.fSclMax();
    const Tick period = static_cast<Tick>(std::llround(1e12 / rate));
    ClockPlan p;
    p.rise = std::max<Tick>(0, rise);
    p.fall = std::max<Tick>(0, fall);
    const Tick available = std::max<Tick>(period - p.rise - p.fall, 0);
    const double lowMin = *m[Parameter::TLow].min;
    const double highMin = *m[Parameter::THigh].min;
    p.low = static_cast<Tick>(std::llround(static_cast<double>(available) * lowMin / (lowMin + highMin)));
    p.high = available - p.low;
    // Slow edges slow the clock rather than cut a swing short: a low phase leaves room for the
    // fall to reach ground, for SDA to change, and for the RC rise to reach its 30 % point; a
    // high phase for half the edges. The bus then runs below the rate asked for.
    p.low = std::max({p.low, 2 * (p.rise + p.fall), period / 10});
    p.high = std::max({p.high, (p.rise + p.fall) / 2, period / 10});
    planConditions(p, m);
    return p;
}

MasterCounts masterCounts(SpeedMode mode, double bitsPerSecond) {
    const ModeLimits& m = limitsOf(mode);
    const double rate = bitsPerSecond > 0 ? bitsPerSecond : m.fSclMax();
    const double period = 1e12 / rate;
    const double lowMin = *m[Parameter::TLow].min;
    const double highMin = *m[Parameter::THigh].min;
    const double low = std::max(period * lowMin / (lowMin + highMin), lowMin * 1e3);
    const double high = std::max(period * highMin / (lowMin + highMin), highMin * 1e3);
    return {static_cast<Tick>(std::llround(low)), static_cast<Tick>(std::llround(high))};
}


ClockPlan planSynchronisedClock(SpeedMode mode, double bitsPerSecond, const EdgeTiming& edges) {
    const MasterCounts counts = masterCounts(mode, bitsPerSecond);
    ClockPlan p;
    p.rise = std::max<Tick>(0, edges.rise);
    p.fall = std::max<Tick>(0, edges.fall);
    // Between the reference points: the low from the fall's 30 % to the rise's, the high from
    // the rise's 70 % to the fall's.
    p.low = counts.low + std::max<Tick>(0, edges.riseLead);
    p.high = counts.high + std::max<Tick>(0, edges.fallLead);
    p.sdaRiseLead = std::max<Tick>(0, edges.riseLead);
    p.sdaFallLead = std::max<Tick>(0, edges.fallLead);
    planConditions(p, limitsOf(mode));
    return p;
}

ClockPlan planDrivenClock(SpeedMode mode, double bitsPerSecond, const EdgeTiming& edges) {
    const MasterCounts counts = masterCounts(mode, bitsPerSecond);
    ClockPlan p;
    p.rise = std::max<Tick>(0, edges.rise);
    p.fall = std::max<Tick>(0, edges.fall);
    const Tick riseLead = std::max<Tick>(0, edges.riseLead);
    const Tick fallLead = std::max<Tick>(0, edges.fallLead);
    p.low = std::max<Tick>(0, counts.low - fallLead - p.fall + riseLead);
    p.high = std::max<Tick>(0, counts.high - riseLead - p.rise + fallLead);
    // Its own data edges it times by their thresholds, as it times the clock's.
    planConditions(p, limitsOf(mode));
    return p;
}

TwoWireCapture synthesiseTransfer(const std::vector<bool>& bits, const ClockPlan& plan,
                                  bool nextStart) {
    TransferWriter w(plan);
    w.start(plan.buf);
    for (bool b : bits) {
        w.bit(b);
    }
    const Tick stopEnd = w.stop();
    TwoWireCapture out;
    if (nextStart) {
        w.start(stopEnd + plan.buf);
        out = w.take();
        out.end = out.scl.edges.back().end() + plan.low / 2;
    } else {
        out = w.take();
        out.end = stopEnd + plan.buf;
    }
    return out;
}

void appendFrame(std::vector<bool>& bits, int byte, bool nack) {
    for (int i = 7; i >= 0; --i) {
        bits.push_back(((byte >> i) & 1) != 0);
    }
    bits.push_back(nack);
}

} // namespace i2c::bus
