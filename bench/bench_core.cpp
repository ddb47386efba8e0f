// Formatting routines run on every keystroke in a value field.
#include "i2c/value_format.h"
#include "i2c_acsszim/simplified_frames.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FormatByte(benchmark::State& state) {
    std::int32_t v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(i2c::formatByte(v));
        v = (v + 37) & 0x1FF;
    }
}
BENCHMARK(BM_FormatByte);

void BM_FormatAddress10(benchmark::State& state) {
    std::int32_t v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(i2c::formatAddress10(v));
        v = (v + 37) & 0x7FF;
    }
}
BENCHMARK(BM_FormatAddress10);

void BM_AsciiText(benchmark::State& state) {
    std::int32_t v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(i2c::asciiText(v));
        ++v;
    }
}
BENCHMARK(BM_AsciiText);

void BM_BytePattern(benchmark::State& state) {
    std::int32_t v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(i2c::patternTrace(i2c::formatPatternValue(i2c::ValueKind::Byte, v).bin));
        v = (v + 1) & 0xFF;
    }
}
BENCHMARK(BM_BytePattern);

// One simplified frame, the largest of the six.
void BM_SimplifiedFrame(benchmark::State& state) {
    const i2c::SimplifiedInputs in{"10 1010 0101", "1010 0101", "0011 1100", 0, 1, 1, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(i2c::buildSimplifiedFrame(i2c::PacketType::MasterTxRx10, in));
    }
}
BENCHMARK(BM_SimplifiedFrame)->Unit(benchmark::kMicrosecond);

} // namespace
