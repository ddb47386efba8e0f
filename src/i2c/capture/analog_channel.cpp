#include "i2c/capture/analog_channel.h"

#include <bit>

namespace i2c::capture {

namespace {

constexpr std::size_t samplesPerBlock = std::size_t{1} << 14;

float float32At(const unsigned char* p) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        bits = (bits << 8) | p[i];
    }
    return std::bit_cast<float>(bits);
}

} // namespace

void Float32Samples::bytes(const unsigned char* data, std::size_t size, const SampleBlock& sink) {
    block_.clear();
    const unsigned char* at = data;
    const unsigned char* end = data + size;
    while (partialBytes_ > 0 && partialBytes_ < sizeof partial_ && at < end) {
        partial_[partialBytes_++] = *at++;
        if (partialBytes_ == sizeof partial_) {
            block_.push_back(float32At(partial_));
            partialBytes_ = 0;
        }
    }
    while (end - at >= 4) {
        block_.push_back(float32At(at));
        at += 4;
        if (block_.size() == samplesPerBlock) {
            sink(block_);
            block_.clear();
        }
    }
    while (at < end && partialBytes_ < sizeof partial_) {
        partial_[partialBytes_++] = *at++;
    }
    if (!block_.empty()) {
        sink(block_);
    }
}

AnalogChannel readAnalogChannel(const SampleSource& source, const bus::SampleTimes& times,
                                std::optional<double> vdd, const std::string& name,
                                const std::string& file, std::size_t edgeLimit,
                                std::size_t voltageValues) {
    AnalogChannel out;
    out.read.vddMeasured = !vdd;
    if (!vdd) {
        bus::SupplyEstimate estimate;
        source([&](std::span<const float> block) { estimate.add(block); });
        vdd = estimate.vdd();
        if (!vdd) {
            throw CaptureError({file, ReadSay::NoSupplyLevel, {name}});
        }
    }
    // Every pulse narrower than some mode's tSP is listed; the mode judged picks its own.
    bus::AnalogOptions options;
    options.spikeShortest = bus::widestSpikeLimit();
    bus::AnalogReceiver receiver({*vdd}, times, options);
    std::shared_ptr<bus::VoltageRecord> voltage =
        voltageValues > 0 ? std::make_shared<bus::VoltageRecord>(times, voltageValues) : nullptr;
    std::uint64_t samples = 0;
    source([&](std::span<const float> block) {
        samples += block.size();
        // About 46 days of picoseconds: what a recording's times reach, with room to spare.
        if (static_cast<long double>(samples) * times.ticksPerSample > 4e18L) {
            throw CaptureError({file, ReadSay::TooLongForSampleRate});
        }
        receiver.feed(block);
        if (voltage) {
            voltage->add(block);
        }
        if (receiver.line().edges.size() > edgeLimit) {
            throw TooManyEdges(file, edgeLimit, receiver.line().edges[edgeLimit].at());
        }
    });
    receiver.finish();
    out.line = std::move(receiver.line());
    out.read.thresholds = receiver.thresholds();
    out.read.measures = receiver.measures();
    out.read.voltage = std::move(voltage);
    out.end = receiver.reached();
    return out;
}

namespace {

// What a later waveform of the channel measured, added to the earlier ones'.
void addMeasures(bus::AnalogMeasures& into, const bus::AnalogMeasures& more) {
    const std::size_t most = bus::AnalogOptions{}.maxListed;
    const auto append = [most](auto& to, const auto& from) {
        const std::size_t room = most > to.size() ? most - to.size() : 0;
        to.insert(to.end(), from.begin(),
                  from.begin() + static_cast<std::ptrdiff_t>(std::min(room, from.size())));
    };
    append(into.lows, more.lows);
    append(into.spikes, more.spikes);
    into.lowCount += more.lowCount;
    into.spikeCount += more.spikeCount;
    if (into.spikesByNs.size() < more.spikesByNs.size()) {
        into.spikesByNs.resize(more.spikesByNs.size(), 0);
    }
    for (std::size_t ns = 0; ns < more.spikesByNs.size(); ++ns) {
        into.spikesByNs[ns] += more.spikesByNs[ns];
    }
    into.samples += more.samples;
    if (more.highestLow && (!into.highestLow || more.highestLow->volts > into.highestLow->volts)) {
        into.highestLow = more.highestLow;
    }
    if (more.highest && (!into.highest || more.highest->volts > into.highest->volts)) {
        into.highest = more.highest;
    }
    if (more.lowest && (!into.lowest || more.lowest->volts < into.lowest->volts)) {
        into.lowest = more.lowest;
    }
}

} // namespace

AnalogChannel readAnalogWaveforms(const std::vector<Waveform>& waveforms,
                                  std::optional<double> vdd, const std::string& name,
                                  const std::string& file, std::size_t edgeLimit,
                                  std::size_t voltageValues) {
    if (waveforms.size() == 1) {
        return readAnalogChannel(waveforms.front().source, waveforms.front().times, vdd, name,
                                 file, edgeLimit, voltageValues);
    }
    const bool measured = !vdd;
    if (!vdd) {
        bus::SupplyEstimate estimate;
        for (const Waveform& w : waveforms) {
            w.source([&](std::span<const float> block) { estimate.add(block); });
        }
        vdd = estimate.vdd();
        if (!vdd) {
            throw CaptureError({file, ReadSay::NoSupplyLevel, {name}});
        }
    }
    AnalogChannel out;
    for (std::size_t i = 0; i < waveforms.size(); ++i) {
        AnalogChannel part =
            readAnalogChannel(waveforms[i].source, waveforms[i].times, vdd, name, file, edgeLimit);
        if (i == 0) {
            out.line.initial = part.line.initial;
            out.read = part.read;
        } else {
            const bool level = out.line.edges.empty() ? out.line.initial : out.line.edges.back().level;
            if (part.line.initial != level) {
                out.line.edges.push_back({waveforms[i].times.start, 0, part.line.initial});
            }
            addMeasures(out.read.measures, part.read.measures);
        }
        out.line.edges.insert(out.line.edges.end(), part.line.edges.begin(), part.line.edges.end());
        if (out.line.edges.size() > edgeLimit) {
            throw TooManyEdges(file, edgeLimit, out.line.edges[edgeLimit].at());
        }
        out.end = part.end;
    }
    out.read.vddMeasured = measured;
    return out;
}

bool AnalogReplay::upTo(bus::Tick at, EdgeFlow& flow) {
    while (next_ < line_.edges.size() && line_.edges[next_].at() <= at) {
        const bus::Edge& e = line_.edges[next_++];
        if (flow.pastWindow(e.at())) {
            return false;
        }
        writer_.add(e);
    }
    return true;
}

void replayBoth(AnalogReplay& scl, AnalogReplay& sda, EdgeFlow& flow) {
    for (;;) {
        const std::optional<bus::Tick> c = scl.nextAt();
        const std::optional<bus::Tick> d = sda.nextAt();
        if (!c && !d) {
            return;
        }
        const bus::Tick at = !d || (c && *c < *d) ? *c : *d;
        if (!scl.upTo(at, flow) || !sda.upTo(at, flow)) {
            return;
        }
    }
}

void replayLines(Recording& r, const bus::Line& scl, const bus::Line& sda, const std::string& file,
                 const ReadOptions& options, bus::Tick begin, bus::Tick end) {
    r.capture.scl.initial = scl.initial;
    r.capture.sda.initial = sda.initial;
    EdgeFlow flow(r, file, options);
    LineWriter sclWriter(r.capture.scl, flow);
    LineWriter sdaWriter(r.capture.sda, flow);
    AnalogReplay sclReplay(scl, sclWriter);
    AnalogReplay sdaReplay(sda, sdaWriter);
    flow.start();
    replayBoth(sclReplay, sdaReplay, flow);
    flow.finish(begin, end);
}

} // namespace i2c::capture
