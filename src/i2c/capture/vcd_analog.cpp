#include "i2c/capture/vcd_analog.h"

#include <algorithm>
#include <numeric>

namespace i2c::capture {

namespace {

constexpr std::size_t samplesPerBlock = std::size_t{1} << 14;

} // namespace

bool RealChanges::add(bus::Tick at, float volts) {
    if (!at_.empty() && at_.back() == at) {
        volts_.back() = volts;
        return true;
    }
    if (at_.size() >= maxVoltageSamples) {
        return false;
    }
    at_.push_back(at);
    volts_.push_back(volts);
    return true;
}

RealChanges::Steps RealChanges::steps() const {
    Steps out;
    for (std::size_t i = 1; i < at_.size(); ++i) {
        const bus::Tick step = at_[i] - at_[i - 1];
        out.shortest = out.shortest ? std::min(*out.shortest, step) : step;
        out.common = std::gcd(out.common, step);
    }
    return out;
}

void RealChanges::samples(bus::Tick end, bus::Tick step, const SampleBlock& sink) const {
    std::vector<float> block;
    block.reserve(samplesPerBlock);
    std::size_t change = 0;
    for (bus::Tick at = at_.front(); at <= end; at += step) {
        while (change + 1 < at_.size() && at_[change + 1] <= at) {
            ++change;
        }
        block.push_back(volts_[change]);
        if (block.size() == samplesPerBlock) {
            sink(block);
            block.clear();
        }
        if (end - at < step) {
            break;
        }
    }
    if (!block.empty()) {
        sink(block);
    }
}

bus::Tick realSampleStep(const RealChanges& changes, bus::Tick end, const std::string& file) {
    const bus::Tick span = changes.empty() ? 0 : std::max<bus::Tick>(end - changes.first(), 0);
    const RealChanges::Steps steps = changes.steps();
    const auto fits = [span](bus::Tick step) {
        return static_cast<std::uint64_t>(span / step) < maxVoltageSamples;
    };
    if (!steps.shortest) {
        return std::max<bus::Tick>(span, 1);
    }
    if (fits(steps.common)) {
        return steps.common;
    }
    if (fits(*steps.shortest)) {
        return *steps.shortest;
    }
    throw CaptureError(
        {file, ReadSay::TooManyVoltageSamples, {std::to_string(maxVoltageSamples / 1'000'000)}});
}

AnalogChannel readRealChannel(const RealChanges& changes, bus::Tick end, bus::Tick step,
                              std::optional<double> vdd, const std::string& name,
                              const std::string& file, std::size_t edgeLimit,
                              std::size_t voltageValues) {
    if (changes.empty()) {
        throw CaptureError({file, ReadSay::NoSupplyLevel, {name}});
    }
    const bus::SampleTimes times{changes.first(), static_cast<long double>(step)};
    return readAnalogChannel([&](const SampleBlock& sink) { changes.samples(end, step, sink); },
                             times, vdd, name, file, edgeLimit, voltageValues);
}

} // namespace i2c::capture
