// The bus foundation on long captures: decoding and timing checks of ten million edges, and
// the timing page's scene and the transaction's real-timing drawing as a keystroke redraws them.
#include "i2c/bus/clock_plan.h"
#include "i2c/bus/decoder.h"
#include "i2c/bus/timing_checker.h"
#include "i2c/capture/byte_feed.h"
#include "i2c/capture/live_vcd.h"
#include "i2c/capture/recording.h"
#include "i2c_advetszim/real_timing.h"
#include "i2c_advetszim/transaction.h"
#include "i2c_buszesem/scenario.h"
#include "i2c_buszesem/scenario_chart.h"
#include "i2c_idozites/timing_scene.h"
#include "i2c_meres/capture_analysis.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>
#include <thread>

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
        const auto plan = i2c::bus::planClock(i2c::bus::SpeedMode::Fm, 400000,
                                              i2c::bus::fromNs(150), i2c::bus::fromNs(80));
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

// A 40 MB VCD as a logic analyser writes one (the same as bench/make_long_vcd.py): 100 kbit/s
// transfers of an address and four data bytes, time unit 1 µs.
const std::string& longVcd() {
    static const std::string text = [] {
        std::string out =
            "$timescale 1 us $end\n$scope module i2c $end\n$var wire 1 ! SCL $end\n"
            "$var wire 1 \" SDA $end\n$upscope $end\n$enddefinitions $end\n#0\n1!\n1\"\n";
        std::mt19937 rng(1);
        long t = 10;
        auto change = [&](long at, char wire, int level) {
            out += '#' + std::to_string(at) + '\n' + static_cast<char>('0' + level) + wire + '\n';
        };
        while (out.size() < 40'000'000) {
            change(t, '"', 0);
            t += 5;
            change(t, '!', 0);
            std::vector<int> frame{static_cast<int>(8 + rng() % 112) << 1};
            for (int i = 0; i < 4; ++i) {
                frame.push_back(static_cast<int>(rng() % 256));
            }
            int level = 0;
            for (int byte : frame) {
                for (int i = 8; i >= 0; --i) {
                    const int bit = i == 0 ? 0 : (byte >> (i - 1)) & 1;
                    if (bit != level) {
                        change(t + 2, '"', bit);
                        level = bit;
                    }
                    change(t + 5, '!', 1);
                    change(t + 10, '!', 0);
                    t += 10;
                }
            }
            if (level != 0) {
                change(t + 2, '"', 0);
            }
            change(t + 5, '!', 1);
            change(t + 8, '"', 1);
            t += 20;
        }
        out += '#' + std::to_string(t) + '\n';
        return out;
    }();
    return text;
}

// The 40 MB VCD as a file, as the program meets it.
const std::string& longVcdFile() {
    static const std::string path = [] {
        const std::string p =
            (std::filesystem::temp_directory_path() / "i2csim-bench-long.vcd").string();
        std::ofstream(p, std::ios::binary | std::ios::trunc) << longVcd();
        return p;
    }();
    return path;
}

// Reading a 40 MB VCD file alone: the reader's share of a decode.
void BM_ReadVcd40MB(benchmark::State& state) {
    const std::string& path = longVcdFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(i2c::capture::readRecordingFile(path, {}));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(longVcd().size()));
}
BENCHMARK(BM_ReadVcd40MB)->Unit(benchmark::kMillisecond);

// The same 40 MB as a capture's output, handed over 64 kB at a time from another thread and read
// as it comes, its edges kept a chunk at a time: how far ahead of sigrok-cli the window stays.
void BM_ReadLiveVcd40MB(benchmark::State& state) {
    const std::string& text = longVcd();
    for (auto _ : state) {
        i2c::capture::ByteFeed feed;
        std::thread source([&] {
            for (std::size_t at = 0; at < text.size(); at += 1 << 16) {
                feed.push(std::string_view(text).substr(at, 1 << 16));
            }
            feed.close(true);
        });
        std::istream in(&feed);
        benchmark::DoNotOptimize(i2c::capture::readLiveVcd(in, "live.vcd", {}));
        source.join();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadLiveVcd40MB)->Unit(benchmark::kMillisecond);

// Reading a 40 MB VCD file and decoding it: what `sigrok-cli -I vcd -P i2c` does with it.
void BM_DecodeVcd40MB(benchmark::State& state) {
    const std::string& path = longVcdFile();
    std::size_t edges = 0;
    for (auto _ : state) {
        const i2c::capture::Recording r = i2c::capture::readRecordingFile(path, {});
        edges = r.capture.scl.edges.size() + r.capture.sda.edges.size();
        benchmark::DoNotOptimize(i2c::bus::decode(r.capture));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(longVcd().size()));
    state.counters["edges"] = static_cast<double>(edges);
}
BENCHMARK(BM_DecodeVcd40MB)->Unit(benchmark::kMillisecond);

// The same and everything `decode` reports besides: transfers, bit rate, mode and timing check.
void BM_AnalyseVcd40MB(benchmark::State& state) {
    const std::string& path = longVcdFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            i2c::meres::analyse(i2c::capture::readRecordingFile(path, {}), std::nullopt));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(longVcd().size()));
}
BENCHMARK(BM_AnalyseVcd40MB)->Unit(benchmark::kMillisecond);

} // namespace
