#include "i2c/bus/analog_line.h"

#include <limits>
#include <utility>

namespace i2c::bus {

namespace {

// Either side of a threshold, this part of VDD is where its crossing is measured: where more
// than a few samples fall inside, a straight line fitted through them averages the noise out
// (a 20 mV noise on a 1 µs RC rise moves a crossing between two samples by tens of ns).
constexpr double fitBand = 0.05;
constexpr std::size_t fewestFitted = 4;
// With this many samples a parabola is fitted too, and taken where the edge's bend across the
// band stands out of the noise: a straight line through a curved edge (an RC rise) meets the
// threshold up to a few tenths of a percent of the edge's time away from where the curve does,
// while in noise the parabola's crossing scatters more than the line's.
constexpr std::size_t fewestCurved = 8;
// How much better than the line the parabola must fit: its gain in squared residuals against
// its own residual variance (an F statistic of one added term).
constexpr long double curvedGain = 20;
// The residual variance below which a fit counts as exact (V², a millivolt's rounding).
constexpr long double exactVariance = 1e-6L;
// A run inside the band longer than this is a line resting near the threshold, not an edge
// passing it: its crossing is where the samples last crossed.
constexpr std::size_t longestFitted = std::size_t{1} << 16;
// A low phase is kept as at most this many of its samples, evenly spread.
constexpr std::size_t lowSamplesKept = 4096;

// Where a threshold was crossed: a fractional sample position, and which way.
struct Crossing {
    long double position = 0;
    bool up = false;
    bool vih = false;
};

// Fractional position where the straight line between two samples meets `level`.
long double between(std::uint64_t before, double v0, double v1, double level) {
    return static_cast<long double>(before) + static_cast<long double>((level - v0) / (v1 - v0));
}

// One threshold with its band: a run of samples inside the band is one passage (or a touch),
// decided when the voltage leaves the band.
class Band {
public:
    Band(double threshold, double halfWidth, bool vih)
        : threshold_(threshold), low_(threshold - halfWidth), high_(threshold + halfWidth),
          vih_(vih) {}

    template <class Out> void sample(std::uint64_t index, double v, Out&& out) {
        const bool inside = v >= low_ && v <= high_;
        const bool crossed = havePrevious_ && (previous_ < threshold_) != (v < threshold_);
        const long double at = crossed ? between(index - 1, previous_, v, threshold_) : 0;
        if (inside) {
            if (!open_) {
                openRun(index, havePrevious_ ? previous_ < threshold_ : v < threshold_);
            }
            add(index, v);
        }
        if (crossed) {
            if (open_) {
                note(at, v >= threshold_);
            } else {
                out(Crossing{at, v >= threshold_, vih_});
            }
        }
        if (!inside && open_) {
            close(v < threshold_, out);
        }
        previous_ = v;
        havePrevious_ = true;
    }

    // The samples ended: a run still open is decided by the side its last sample is on.
    template <class Out> void finish(Out&& out) {
        if (open_) {
            close(previous_ < threshold_, out);
        }
    }

private:
    void openRun(std::uint64_t index, bool below) {
        open_ = true;
        enteredBelow_ = below;
        first_ = index;
        n_ = 0;
        sx_ = sy_ = sxx_ = sxy_ = 0;
        sx3_ = sx4_ = sx2y_ = syy_ = 0;
        firstUp_ = lastUp_ = firstDown_ = lastDown_ = std::nullopt;
    }

    void add(std::uint64_t index, double v) {
        ++n_;
        if (n_ > longestFitted) {
            return;
        }
        const double x = static_cast<double>(index - first_);
        sx_ += x;
        sy_ += v;
        sxx_ += x * x;
        sxy_ += x * v;
        const auto lx = static_cast<long double>(x);
        sx3_ += lx * lx * lx;
        sx4_ += lx * lx * lx * lx;
        sx2y_ += lx * lx * v;
        syy_ += static_cast<long double>(v) * v;
    }

    // The fitted parabola's crossing (in samples from the run's first), where it meets the
    // threshold within the run going the run's way; x taken as a part of the run's length, so
    // that the equations stay well conditioned.
    std::optional<long double> curvedFit() const {
        if (n_ < fewestCurved) {
            return std::nullopt;
        }
        const long double n = static_cast<long double>(n_);
        const long double k = n;
        // The sums of u^0 … u^4, y, u·y and u²·y for u = x / k.
        const long double s0 = n, s1 = sx_ / k, s2 = sxx_ / (k * k), s3 = sx3_ / (k * k * k),
                          s4 = sx4_ / (k * k * k * k);
        const long double t0 = sy_, t1 = sxy_ / k, t2 = sx2y_ / (k * k);
        // Cramer's rule on the normal equations for v = a + b u + c u².
        const auto det = [](long double a1, long double a2, long double a3, long double b1,
                            long double b2, long double b3, long double c1, long double c2,
                            long double c3) {
            return a1 * (b2 * c3 - b3 * c2) - a2 * (b1 * c3 - b3 * c1) + a3 * (b1 * c2 - b2 * c1);
        };
        const long double d = det(s0, s1, s2, s1, s2, s3, s2, s3, s4);
        if (!(std::fabs(d) > 1e-18L)) {
            return std::nullopt;
        }
        const long double a = det(t0, s1, s2, t1, s2, s3, t2, s3, s4) / d;
        const long double b = det(s0, t0, s2, s1, t1, s3, s2, t2, s4) / d;
        const long double c = det(s0, s1, t0, s1, s2, t1, s2, s3, t2) / d;
        // The residuals of the parabola and of the line through the same samples.
        const long double lineD = n * s2 - s1 * s1;
        if (!(lineD > 0)) {
            return std::nullopt;
        }
        const long double lineB = (n * t1 - s1 * t0) / lineD;
        const long double lineA = (t0 - lineB * s1) / n;
        const long double curvedResidual = std::max(syy_ - (a * t0 + b * t1 + c * t2), 0.0L);
        const long double lineResidual = std::max(syy_ - (lineA * t0 + lineB * t1), 0.0L);
        const long double variance = std::max(curvedResidual / (n - 3), exactVariance);
        if (lineResidual - curvedResidual < curvedGain * variance) {
            return std::nullopt;
        }
        const long double low = -1 / k;
        const long double high = 1 + 1 / k;
        const auto fits = [&](long double u) {
            const long double slope = b + 2 * c * u;
            return u >= low && u <= high && slope != 0 && (slope > 0) == enteredBelow_;
        };
        const long double f = a - static_cast<long double>(threshold_);
        std::optional<long double> u;
        if (std::fabs(c) < 1e-12L * (std::fabs(b) + 1e-30L)) {
            u = b != 0 ? -f / b : 0;
        } else {
            const long double disc = b * b - 4 * c * f;
            if (disc < 0) {
                return std::nullopt;
            }
            const long double root = std::sqrt(disc);
            // The root nearer the run's middle, of those going the run's way.
            for (const long double r : {(-b + root) / (2 * c), (-b - root) / (2 * c)}) {
                if (fits(r) && (!u || std::fabs(r - 0.5L) < std::fabs(*u - 0.5L))) {
                    u = r;
                }
            }
        }
        if (!u || !fits(*u)) {
            return std::nullopt;
        }
        return *u * k;
    }

    void note(long double at, bool up) {
        std::optional<long double>& first = up ? firstUp_ : firstDown_;
        if (!first) {
            first = at;
        }
        (up ? lastUp_ : lastDown_) = at;
    }

    // The fitted line's crossing, where the run is an edge passing through with samples
    // enough, and it lies within the run.
    std::optional<long double> fitted() const {
        if (n_ < fewestFitted || n_ > longestFitted) {
            return std::nullopt;
        }
        if (const std::optional<long double> curved = curvedFit()) {
            return static_cast<long double>(first_) + *curved;
        }
        const double n = static_cast<double>(n_);
        const double d = n * sxx_ - sx_ * sx_;
        if (d <= 0) {
            return std::nullopt;
        }
        const double slope = (n * sxy_ - sx_ * sy_) / d;
        if (slope == 0 || (slope > 0) != enteredBelow_) {
            return std::nullopt;
        }
        const double offset = (sy_ - slope * sx_) / n;
        const double x = (threshold_ - offset) / slope;
        if (!(x >= -1 && x <= n)) {
            return std::nullopt;
        }
        return static_cast<long double>(first_) + static_cast<long double>(x);
    }

    template <class Out> void close(bool exitBelow, Out&& out) {
        open_ = false;
        if (enteredBelow_ != exitBelow) {
            const bool up = enteredBelow_;
            const std::optional<long double> fit = fitted();
            const std::optional<long double> last = up ? lastUp_ : lastDown_;
            if (fit || last) {
                out(Crossing{fit ? *fit : *last, up, vih_});
            }
            return;
        }
        // Into the band, across the threshold and back: a touch, crossed there and back again.
        const std::optional<long double> there = enteredBelow_ ? firstUp_ : firstDown_;
        const std::optional<long double> back = enteredBelow_ ? lastDown_ : lastUp_;
        if (there && back) {
            out(Crossing{*there, enteredBelow_, vih_});
            out(Crossing{*back, !enteredBelow_, vih_});
        }
    }

    double threshold_, low_, high_;
    bool vih_;
    bool open_ = false;
    bool enteredBelow_ = false;
    bool havePrevious_ = false;
    double previous_ = 0;
    std::uint64_t first_ = 0;
    std::size_t n_ = 0;
    double sx_ = 0, sy_ = 0, sxx_ = 0, sxy_ = 0;
    long double sx3_ = 0, sx4_ = 0, sx2y_ = 0, syy_ = 0;
    std::optional<long double> firstUp_, lastUp_, firstDown_, lastDown_;
};

// The samples of one low phase, thinned to a bounded number as it grows.
class LowPhase {
public:
    void begin(long double from) {
        from_ = from;
        kept_.clear();
        stride_ = 1;
        skipped_ = 0;
        open_ = true;
    }
    bool open() const { return open_; }
    void add(std::uint64_t index, float v) {
        if (++skipped_ < stride_) {
            return;
        }
        skipped_ = 0;
        if (kept_.size() == lowSamplesKept) {
            for (std::size_t i = 0; i < kept_.size() / 2; ++i) {
                kept_[i] = kept_[2 * i + 1];
            }
            kept_.resize(kept_.size() / 2);
            stride_ *= 2;
        }
        kept_.emplace_back(index, v);
    }
    // The settled voltage: the median of the middle half of the phase, away from the edges
    // at either end (all of it where the middle half holds no sample).
    std::optional<double> end(long double to) {
        open_ = false;
        const long double quarter = (to - from_) / 4;
        std::vector<float> middle;
        for (const auto& [index, v] : kept_) {
            const auto at = static_cast<long double>(index);
            if (at >= from_ + quarter && at <= to - quarter) {
                middle.push_back(v);
            }
        }
        if (middle.empty()) {
            for (const auto& [index, v] : kept_) {
                middle.push_back(v);
            }
        }
        if (middle.empty()) {
            return std::nullopt;
        }
        const auto mid = middle.begin() + static_cast<std::ptrdiff_t>(middle.size() / 2);
        std::nth_element(middle.begin(), mid, middle.end());
        return *mid;
    }
    long double from() const { return from_; }

private:
    long double from_ = 0;
    std::vector<std::pair<std::uint64_t, float>> kept_;
    std::size_t stride_ = 1;
    std::size_t skipped_ = 0;
    bool open_ = false;
};

} // namespace

class AnalogReceiver::Reader {
public:
    Reader(const AnalogThresholds& t, const SampleTimes& times, const AnalogOptions& options)
        : thresholds_(t), times_(times), options_(options), vil_(t.vil(), fitBand * t.vdd, false),
          vih_(t.vih(), fitBand * t.vdd, true) {
        measures_.spikesByNs.assign(static_cast<std::size_t>(std::max<Tick>(options.spikeShortest, 0) / ticksPerNs) + 1, 0);
    }

    void feed(std::span<const float> block) {
        for (const float sample : block) {
            const std::uint64_t index = next_++;
            if (!std::isfinite(sample)) {
                continue;
            }
            one(index, sample);
        }
    }

    void finish() {
        found_.clear();
        const auto out = [this](const Crossing& c) { found_.push_back(c); };
        vil_.finish(out);
        vih_.finish(out);
        take();
        if (low_.open()) {
            endLow(static_cast<long double>(next_ == 0 ? 0 : next_ - 1));
        }
    }

    Line line_;
    AnalogMeasures measures_;
    AnalogThresholds thresholds_;
    SampleTimes times_;
    std::uint64_t next_ = 0;

private:
    void one(std::uint64_t index, float sample) {
        const double v = sample;
        if (!started_) {
            started_ = true;
            level_ = v > 0.5 * thresholds_.vdd;
            line_.initial = level_;
        }
        extremes(index, v);
        found_.clear();
        const auto out = [this](const Crossing& c) { found_.push_back(c); };
        vil_.sample(index, v, out);
        vih_.sample(index, v, out);
        take();
        if (!level_) {
            if (!low_.open()) {
                low_.begin(static_cast<long double>(index));
            }
            low_.add(index, sample);
        }
        ++measures_.samples;
    }

    void extremes(std::uint64_t index, double v) {
        if (!measures_.highest || v > measures_.highest->volts) {
            measures_.highest = Extreme{times_.at(index), v};
        }
        if (!measures_.lowest || v < measures_.lowest->volts) {
            measures_.lowest = Extreme{times_.at(index), v};
        }
    }

    // The crossings of this sample, in time order, through the receivers' hysteresis.
    void take() {
        std::sort(found_.begin(), found_.end(),
                  [](const Crossing& a, const Crossing& b) { return a.position < b.position; });
        for (const Crossing& c : found_) {
            crossing(c);
        }
    }

    void crossing(const Crossing& c) {
        // The threshold the present level must not cross, and the far one that changes it.
        const bool near = level_ ? c.vih : !c.vih;
        const bool away = c.up != level_; // towards the other level
        if (near && away) {
            leftAt_ = c.position;
        } else if (near && leftAt_) {
            pulse(*leftAt_, c.position); // back without reaching the far threshold
            leftAt_.reset();
        } else if (!near && away) {
            edge(leftAt_ ? *leftAt_ : c.position, c.position);
        }
    }

    // The line leaves its level: from where it last crossed the near threshold to the far one.
    void edge(long double begin, long double end) {
        const Tick e = times_.at(end);
        // Never before the last edge ended, so that the edges stay in order.
        const Tick b = line_.edges.empty() ? times_.at(begin)
                                           : std::max(times_.at(begin), line_.edges.back().end());
        const Tick width = std::clamp<Tick>(e - b, 0, std::numeric_limits<std::uint32_t>::max());
        level_ = !level_;
        line_.edges.push_back({e - width, static_cast<std::uint32_t>(width), level_});
        if (!level_) {
            low_.begin(end);
        } else if (low_.open()) {
            endLow(begin);
        }
        // A pulse to the other level and back is measured at the threshold the line's level
        // must not cross: from the first edge's begin to the second edge's end.
        if (lastBegin_) {
            pulse(*lastBegin_, end);
        }
        lastBegin_ = begin;
        leftAt_.reset();
    }

    void endLow(long double to) {
        const long double from = low_.from();
        if (const std::optional<double> v = low_.end(to)) {
            const LowPhaseLevel low{times_.at(from), times_.at(to), *v};
            if (measures_.lows.size() < options_.maxListed) {
                measures_.lows.push_back(low);
            }
            ++measures_.lowCount;
            if (!measures_.highestLow || low.volts > measures_.highestLow->volts) {
                measures_.highestLow = low;
            }
        }
    }

    void pulse(long double from, long double to) {
        const Tick begin = times_.at(from);
        const Tick width = times_.at(to) - begin;
        if (width >= options_.spikeShortest) {
            return;
        }
        if (measures_.spikes.size() < options_.maxListed) {
            measures_.spikes.push_back({begin, options_.scl, width});
        }
        ++measures_.spikeCount;
        ++measures_.spikesByNs[std::min(static_cast<std::size_t>(std::max<Tick>(width, 0) / ticksPerNs),
                                        measures_.spikesByNs.size() - 1)];
    }

    AnalogOptions options_;
    Band vil_, vih_;
    std::vector<Crossing> found_;
    LowPhase low_;
    bool started_ = false;
    bool level_ = true;
    std::optional<long double> leftAt_;    // where the near threshold was last crossed away
    std::optional<long double> lastBegin_; // where the last edge began
};

AnalogReceiver::AnalogReceiver(const AnalogThresholds& thresholds, const SampleTimes& times,
                               const AnalogOptions& options)
    : reader_(std::make_unique<Reader>(thresholds, times, options)) {}
AnalogReceiver::~AnalogReceiver() = default;
AnalogReceiver::AnalogReceiver(AnalogReceiver&&) noexcept = default;
AnalogReceiver& AnalogReceiver::operator=(AnalogReceiver&&) noexcept = default;

void AnalogReceiver::feed(std::span<const float> block) {
    reader_->feed(block);
}
void AnalogReceiver::finish() {
    reader_->finish();
}
Line& AnalogReceiver::line() {
    return reader_->line_;
}
const AnalogMeasures& AnalogReceiver::measures() const {
    return reader_->measures_;
}
const AnalogThresholds& AnalogReceiver::thresholds() const {
    return reader_->thresholds_;
}
Tick AnalogReceiver::reached() const {
    return reader_->times_.at(static_cast<long double>(reader_->next_));
}

namespace {

constexpr double histogramFloorV = -1;
constexpr double histogramCeilingV = 30;
constexpr double histogramStepV = 0.001;
constexpr double lowestSupplyV = 1;
// Around the high level, this part of the range the voltage spans is the level settled.
constexpr double settledBand = 0.05;

std::size_t histogramBins() {
    return static_cast<std::size_t>(
               std::lround((histogramCeilingV - histogramFloorV) / histogramStepV)) +
           1;
}

double binVolts(std::size_t bin) {
    return histogramFloorV + static_cast<double>(bin) * histogramStepV;
}

// The bin below which `count` samples lie.
std::size_t binAtCount(const std::vector<std::uint64_t>& bins, std::uint64_t count,
                       std::size_t from = 0) {
    std::uint64_t seen = 0;
    for (std::size_t i = from; i < bins.size(); ++i) {
        seen += bins[i];
        if (seen > count) {
            return i;
        }
    }
    return bins.size() - 1;
}

std::size_t binOf(double v) {
    const double clamped = std::clamp(v, histogramFloorV, histogramCeilingV);
    return static_cast<std::size_t>(std::lround((clamped - histogramFloorV) / histogramStepV));
}

// The median of the samples at or above `from` volts.
double medianFrom(const std::vector<std::uint64_t>& bins, double from) {
    const std::size_t first = binOf(from);
    std::uint64_t above = 0;
    for (std::size_t i = first; i < bins.size(); ++i) {
        above += bins[i];
    }
    return binVolts(binAtCount(bins, above / 2, first));
}

} // namespace

SupplyEstimate::SupplyEstimate() : bins_(histogramBins(), 0) {}

void SupplyEstimate::add(std::span<const float> block) {
    for (const float v : block) {
        if (!(v >= histogramFloorV && v <= histogramCeilingV)) {
            continue;
        }
        ++bins_[binOf(v)];
        ++count_;
    }
}

std::optional<double> SupplyEstimate::vdd() const {
    if (count_ == 0) {
        return std::nullopt;
    }
    const double low = binVolts(binAtCount(bins_, count_ / 1000));
    const double high = binVolts(binAtCount(bins_, count_ - 1 - count_ / 1000));
    // Near the top of the range: the median of the upper half would lean towards the rises,
    // more so where the line seldom has the time to settle.
    const double vdd = medianFrom(bins_, high - settledBand * (high - low));
    if (vdd < lowestSupplyV) {
        return std::nullopt;
    }
    return vdd;
}

std::optional<AnalogReading> readAnalogLine(std::span<const float> samples,
                                            const SampleTimes& times, std::optional<double> vdd,
                                            const AnalogOptions& options) {
    const bool measured = !vdd;
    if (measured) {
        SupplyEstimate estimate;
        estimate.add(samples);
        vdd = estimate.vdd();
        if (!vdd) {
            return std::nullopt;
        }
    }
    AnalogReceiver receiver({*vdd}, times, options);
    receiver.feed(samples);
    receiver.finish();
    return AnalogReading{std::move(receiver.line()), receiver.measures(), receiver.thresholds(),
                         measured};
}

} // namespace i2c::bus
