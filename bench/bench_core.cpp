// Formatting routines run on every keystroke in a value field.
#include "i2c/value_format.h"
#include "i2c_acsszim/simplified_frames.h"
#include "i2c_advetszim/table_rows.h"
#include "i2c_advetszim/transaction.h"
#include "i2c_advetszim/waveform.h"

#include <benchmark/benchmark.h>

namespace {

// Each benchmark times one chain of formatting or drawing calls, handing every result to
// DoNotOptimize so that the calls are not dropped as unused. The value benchmarks move to another
// input on each pass; the frame and transaction benchmarks repeat a fixed one prepared before the
// loop, so its setup is not timed.
void BM_FormatByte(benchmark::State& state) {
    std::int32_t v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(i2c::formatByte(v));
        // 37 is odd, so the masked sum passes through all 512 values before repeating; half of
        // them lie above 255, the largest byte.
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
        // Both stages are timed together: the value becomes a bit pattern, then that pattern
        // becomes a trace.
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

// The largest transaction: 10-bit, both directions, four bytes each way; engine and both
// renderers.
void BM_TransactionRun(benchmark::State& state) {
    i2c::TransactionSettings s;
    s.masterTenBit = true;
    s.slaveTenBit = true;
    // Number and bit text must agree: 512 + 128 + 32 + 4 + 1 = 677.
    s.masterAddress10 = s.slaveAddress10 = 677;
    s.masterAddress10Bin = s.slaveAddress10Bin = "10 1010 0101";
    for (auto _ : state) {
        const i2c::Transaction run = i2c::runTransaction(s);
        benchmark::DoNotOptimize(i2c::renderWaveform(run.steps, run.bitTime));
        benchmark::DoNotOptimize(i2c::renderTable(run.steps));
    }
}
BENCHMARK(BM_TransactionRun)->Unit(benchmark::kMicrosecond);

} // namespace
