// The bus foundation on long captures: decoding and timing checks of ten million edges, and
// the timing page's scene and the transaction's real-timing drawing as a keystroke redraws them.
#include "i2c/bus/clock_plan.h"
#include "i2c/bus/decoder.h"
#include "i2c/bus/timing_checker.h"
#include "i2c_advetszim/real_timing.h"
#include "i2c_advetszim/transaction.h"
#include "i2c_buszesem/scenario.h"
#include "i2c_buszesem/scenario_chart.h"
#include "i2c_idozites/timing_scene.h"

#include <benchmark/benchmark.h>

namespace {

// About ten million edges: Fast-mode transfers of pseudo-random bytes with finite edges.
const i2c::bus::TwoWireCapture& longCapture() {
    static const i2c::bus::TwoWireCapture capture = [] {
        std::vector<bool> bits;
        unsigned value = 0x5A;
        while (bits.size() < 3900000) {
            value = value * 1103515245u + 12345u;
            i2c::bus::appendFrame(bits, static_cast<int>((value >> 16) & 0xFF), false);
        }
        const auto plan = i2c::bus::planClock(i2c::bus::SpeedMode::Fm, 400000, i2c::bus::fromNs(150),
                                              i2c::bus::fromNs(80));
        return i2c::bus::synthesiseTransfer(bits, plan, false);
    }();
    return capture;
}

std::int64_t edgeCount(const i2c::bus::TwoWireCapture& c) {
    return static_cast<std::int64_t>(c.scl.edges.size() + c.sda.edges.size());
}

void BM_Decode10MEdges(benchmark::State& state) {
    const auto& c = longCapture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(i2c::bus::decode(c));
    }
    state.SetItemsProcessed(state.iterations() * edgeCount(c));
}
BENCHMARK(BM_Decode10MEdges)->Unit(benchmark::kMillisecond);

void BM_CheckTiming10MEdges(benchmark::State& state) {
    const auto& c = longCapture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(i2c::bus::checkTiming(c, i2c::bus::SpeedMode::Fm));
    }
    state.SetItemsProcessed(state.iterations() * edgeCount(c));
}
BENCHMARK(BM_CheckTiming10MEdges)->Unit(benchmark::kMillisecond);

void BM_TimingScene(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(i2c::idozites::buildTimingScene({}));
    }
}
BENCHMARK(BM_TimingScene)->Unit(benchmark::kMicrosecond);

void BM_TransactionRealTiming(benchmark::State& state) {
    i2c::TransactionSettings s;
    s.bitRate = 400000;
    const i2c::Transaction run = i2c::runTransaction(s);
    for (auto _ : state) {
        const i2c::TransactionCharts c = i2c::drawTransaction(run, true);
        benchmark::DoNotOptimize(i2c::checkDrawnTiming(c, run.bitRate, true));
    }
}
BENCHMARK(BM_TransactionRealTiming)->Unit(benchmark::kMicrosecond);

// One run of a shared-bus scenario with its defaults: the devices on the bus, the decoding,
// the table, the memo and the chart's traces.
void BM_Scenario(benchmark::State& state) {
    i2c::buszesem::ScenarioSettings s;
    s.kind = i2c::buszesem::allScenarioKinds[static_cast<std::size_t>(state.range(0))];
    s.data = {0x12, 0x34, 0x56, 0x78};
    state.SetLabel(std::string(i2c::buszesem::scenarioKey(s.kind)));
    for (auto _ : state) {
        const i2c::buszesem::ScenarioRun run = i2c::buszesem::runScenario(s);
        benchmark::DoNotOptimize(i2c::buszesem::chartOf(run));
    }
}
BENCHMARK(BM_Scenario)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

} // namespace
