// The device layer on a long recording: 24C02 page writes, acknowledge polling and sequential
// random reads, decoded plainly (events and transfers) and with the part's operations as well.
// The second should cost at most a fifth more than the first.
#include "i2c/bus/bus_script.h"
#include "i2c/devices/part_reader.h"
#include "i2c_meres/capture_analysis.h"
#include "i2c_meres/device_transfer.h"
#include "i2c_meres/transfer_filter.h"

#include <benchmark/benchmark.h>

namespace {

using i2c::bus::test::BusScript;

BusScript& bytes(BusScript& s, int first, int count, bool lastNack = false) {
    for (int i = 0; i < count; ++i) {
        s.byte((first + i) & 0xFF, lastNack && i + 1 == count);
    }
    return s;
}

// About 4 000 sessions of 8-byte page write, two polls and 8-byte read: some 2.5 million edges.
const i2c::bus::TwoWireCapture& eepromTraffic() {
    static const i2c::bus::TwoWireCapture capture = [] {
        BusScript s(1250); // 400 kbit/s
        for (int session = 0; session < 4000; ++session) {
            const int at = (session * 8) & 0xFF;
            s.wait(5000).start().byte(0xA0).byte(at);
            bytes(s, session, 8).stop();
            for (int poll = 0; poll < 2; ++poll) {
                s.wait(5000).start().byte(0xA0, true).stop();
            }
            s.wait(5000).start().byte(0xA0).byte(at).repeatedStart().byte(0xA1);
            bytes(s, session, 8, true).stop();
        }
        return s.capture();
    }();
    return capture;
}

std::vector<i2c::devices::ChosenPart> parts() {
    const i2c::devices::PartCatalogue c = i2c::devices::loadCatalogue({I2CSIM_SOURCE_DIR "/resources/devices"});
    return {{*i2c::devices::findPart(c.parts, "24C02"), 0x50}};
}

// The pass `decode` makes: events and transfers, with or without the device layer.
std::size_t decodePass(const i2c::bus::TwoWireCapture& c, i2c::devices::DeviceLayer* layer) {
    std::size_t count = 0;
    i2c::meres::RecordingPass::Sinks sinks;
    sinks.event = [&count](const i2c::bus::BusEvent&) { ++count; };
    sinks.transfer = [&](const i2c::meres::Transfer& t, const std::vector<i2c::bus::BusEvent>& events, const i2c::bus::TwoWireCapture&) {
        ++count;
        if (layer != nullptr) {
            count += layer->feed(i2c::meres::busTransfer(t, events)).size();
        }
    };
    i2c::meres::RecordingPass pass(c.scl.initial, c.sda.initial, {}, sinks);
    pass.finish(c);
    if (layer != nullptr) {
        count += layer->finish().size();
    }
    return count;
}

void BM_PlainDecode(benchmark::State& state) {
    const auto& c = eepromTraffic();
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodePass(c, nullptr));
    }
    state.counters["edges"] = static_cast<double>(c.scl.edges.size() + c.sda.edges.size());
}
BENCHMARK(BM_PlainDecode)->Unit(benchmark::kMillisecond);

void BM_DeviceDecode(benchmark::State& state) {
    const auto& c = eepromTraffic();
    const auto chosen = parts();
    for (auto _ : state) {
        i2c::devices::DeviceLayer layer(chosen);
        benchmark::DoNotOptimize(decodePass(c, &layer));
    }
}
BENCHMARK(BM_DeviceDecode)->Unit(benchmark::kMillisecond);

// The transfer list's filter over a million transfers (to stay under 200 ms): every condition
// at once, a part's operations and ten thousand violations among them.
void BM_Filter1MTransfers(benchmark::State& state) {
    std::vector<i2c::meres::Transfer> transfers(1000000);
    std::vector<i2c::devices::Operation> operations;
    std::vector<i2c::bus::Violation> violations;
    for (std::size_t i = 0; i < transfers.size(); ++i) {
        i2c::meres::Transfer& t = transfers[i];
        t.start = static_cast<i2c::bus::Tick>(i) * 100 * i2c::bus::ticksPerUs;
        t.end = t.start + 90 * i2c::bus::ticksPerUs;
        t.address = 0x48 + static_cast<int>(i % 16);
        t.rw = i % 2 == 0 ? i2c::Direction::Write : i2c::Direction::Read;
        t.addressed = true;
        t.acks = {true, i % 7 != 0};
        if (i % 2 == 0) {
            i2c::devices::Operation op;
            op.device = "LM75";
            op.kind = i2c::devices::OperationKind::RegisterRead;
            op.firstTransfer = i;
            op.transferCount = 2;
            operations.push_back(op);
        }
        if (i % 100 == 0) {
            i2c::bus::Violation v;
            v.measurement.from = t.start + 10 * i2c::bus::ticksPerUs;
            violations.push_back(v);
        }
    }
    i2c::meres::TransferFilter f;
    f.address = 0x48;
    f.rw = i2c::Direction::Write;
    f.nack = true;
    f.violation = true;
    f.device = "LM75";
    std::size_t shown = 0;
    for (auto _ : state) {
        shown = i2c::meres::filterTransfers(transfers, f, violations, operations).size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_Filter1MTransfers)->Unit(benchmark::kMillisecond);

} // namespace
