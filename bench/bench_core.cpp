// Formatting routines run on every keystroke in a value field.
#include "i2c/value_format.h"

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

} // namespace
