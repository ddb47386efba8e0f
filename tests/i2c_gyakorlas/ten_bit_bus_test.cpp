// 10-bit addresses on the shared bus: the bits a master puts on the wire against the
// transaction engine's frames, and arbitration decided in the header or the second address byte.
#include "i2c_buszesem/bus_simulation.h"
#include "i2c_buszesem/scenario.h"
#include "i2c_gyakorlas/exercise.h"

#include "i2c/bus/clock_plan.h"
#include "i2c/bus/decoder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace i2c::gyakorlas {
namespace {

using bus::Tick;

// SDA at every SCL rise that clocks a bit: one whose high phase SDA keeps (the rise before a
// repeated START or a STOP has SDA change while SCL is high).
std::string wireBits(const bus::TwoWireCapture& lines) {
    std::string out;
    const std::vector<bus::Edge>& scl = lines.scl.edges;
    for (std::size_t i = 0; i < scl.size(); ++i) {
        if (!scl[i].level) {
            continue;
        }
        const Tick rise = scl[i].at();
        const Tick fall = i + 1 < scl.size() ? scl[i + 1].at() : lines.end;
        bool level = lines.sda.initial;
        bool changes = false;
        for (const bus::Edge& e : lines.sda.edges) {
            if (e.at() <= rise) {
                level = e.level;
            } else if (e.at() < fall) {
                changes = true;
            }
        }
        if (!changes) {
            out += level ? '1' : '0';
        }
    }
    return out;
}

std::string byteBits(int byte, bool ack) {
    std::string out;
    for (int bit = 7; bit >= 0; --bit) {
        out += (byte >> bit & 1) != 0 ? '1' : '0';
    }
    return out + (ack ? '0' : '1');
}

struct OneMaster {
    bus::TwoWireCapture lines;
    std::vector<bus::BusEvent> events;
};

// One master writing to or reading from a 10-bit slave at `slaveAddress`.
OneMaster runOne(int address, Direction rw, const std::vector<int>& data, int slaveAddress) {
    bus::ClockPlan plan = bus::planClock(bus::SpeedMode::Sm, 100000, 0, 0);
    plan.hold = plan.low / 4;
    std::vector<buszesem::MasterStep> program;
    buszesem::appendAddress(program, address, true, rw, 0);
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (rw == Direction::Write) {
            buszesem::appendByte(program, data[i], 0);
        } else {
            buszesem::appendReadByte(program, i + 1 == data.size(), 0);
        }
    }
    buszesem::appendStep(program, buszesem::StepKind::Stop, 0);
    std::vector<buszesem::Master> masters;
    masters.emplace_back(std::vector{plan}, program, plan.period());
    buszesem::SlaveConfig slave;
    slave.address = slaveAddress;
    slave.tenBit = true;
    slave.hold = plan.hold;
    slave.nominalLow = plan.low;
    slave.answer = data;
    std::vector<buszesem::Slave> slaves;
    slaves.emplace_back(slave);
    const buszesem::BusRecording rec = buszesem::simulate(masters, slaves, plan.period());
    return {rec.lines, bus::decode(rec.lines)};
}

TEST(TenBitBus, AMastersBitsAreTheTransactionEnginesFrame) {
    struct Case {
        int address;
        Direction rw;
        std::vector<int> data;
    } cases[] = {
        {0x2A5, Direction::Write, {0x12, 0x34}},
        {0x000, Direction::Write, {0xFF}},
        {0x3FF, Direction::Write, {0x00, 0x80, 0x01}},
        {0x3FF, Direction::Read, {0x81, 0x7E}},
        {0x155, Direction::Read, {0x00}},
        {0x0F0, Direction::Read, {0xFF, 0x5A, 0xA5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.address) + (c.rw == Direction::Read ? " R" : " W"));
        const OneMaster run = runOne(c.address, c.rw, c.data, c.address);
        const FrameTask frame = answeredFrame(Frame{c.address, true, c.rw, c.data, {}}, false);
        EXPECT_EQ(wireBits(run.lines), frame.sda);
        // A read repeats START before its header with R; our decoder reads the address whole.
        std::size_t repeated = 0;
        std::set<int> addresses;
        for (const bus::BusEvent& e : run.events) {
            repeated += e.kind == bus::EventKind::RepeatedStart ? 1 : 0;
            if (e.kind == bus::EventKind::Address) {
                EXPECT_TRUE(e.tenBit);
                addresses.insert(e.value);
            }
        }
        EXPECT_EQ(repeated, c.rw == Direction::Read ? 1U : 0U);
        EXPECT_EQ(addresses, std::set<int>{c.address});
    }
}

TEST(TenBitBus, ASlaveOfAnotherLowByteRefusesTheSecondByte) {
    // 2A5h and 2A6h share the header 1111 0100: both are answered there, the low byte refused.
    const OneMaster run = runOne(0x2A5, Direction::Write, {0x12}, 0x2A6);
    EXPECT_EQ(wireBits(run.lines), byteBits(0xF4, true) + byteBits(0xA5, false));
    // Another header is refused at once.
    EXPECT_EQ(wireBits(runOne(0x2A5, Direction::Write, {0x12}, 0x1A5).lines), byteBits(0xF4, false));
}

TEST(TenBitBus, ArbitrationIsDecidedInTheHeaderOrTheSecondByte) {
    struct Case {
        int address1;
        bool tenBit1;
        std::vector<int> data1;
        int address2;
        bool tenBit2;
        std::vector<int> data2;
        int winner;
        int clock;
    } cases[] = {
        // A5h = 1010 0101 against B5h = 1011 0101: the fourth bit of the second byte.
        {0x2A5, true, {0x01}, 0x2B5, true, {0x01}, 1, 9 + 4},
        {0x2B5, true, {0x01}, 0x2A5, true, {0x01}, 2, 9 + 4},
        {0x100, true, {0x01}, 0x1FF, true, {0x02}, 1, 9 + 1},
        // Headers 1111 0010 and 1111 0000: the seventh bit.
        {0x1FF, true, {0x01}, 0x0FF, true, {0x01}, 2, 7},
        // A 7-bit address (below 78h) against a header 11110xx: the 7-bit one wins at once.
        {0x77, false, {0x01}, 0x000, true, {0x01}, 1, 4},
        {0x3FF, true, {0x01}, 0x08, false, {0x01}, 2, 1},
        // The same 10-bit address: the data decide.
        {0x155, true, {0x80}, 0x155, true, {0x00, 0x01}, 2, 18 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.address1) + " / " + std::to_string(c.address2));
        const ArbitrationTask a = answeredArbitration(c.address1, c.data1, c.address2, c.data2,
                                                      c.tenBit1, c.tenBit2);
        EXPECT_EQ(a.winner, c.winner);
        EXPECT_EQ(a.lostAtClock, c.clock);
        // The winner's transfer is whole on the bus, read as its own address.
        const buszesem::ScenarioRun run = buszesem::runScenario(arbitrationSettings(a));
        const bool tenBit = c.winner == 1 ? c.tenBit1 : c.tenBit2;
        const int address = c.winner == 1 ? c.address1 : c.address2;
        const std::vector<int>& data = c.winner == 1 ? c.data1 : c.data2;
        std::vector<int> read;
        for (const buszesem::ScenarioEvent& e : run.events) {
            if (e.event.kind == bus::EventKind::Address) {
                EXPECT_EQ(e.event.tenBit, tenBit);
                EXPECT_EQ(e.event.value, address);
            } else if (e.event.kind == bus::EventKind::Data) {
                read.push_back(e.event.value);
            } else {
                EXPECT_NE(e.event.kind, bus::EventKind::Nack);
            }
        }
        EXPECT_EQ(read, data);
        // The loser sends no 0 after it has lost, inside the second byte too.
        const bus::Line& loser = run.drives[c.winner == 1 ? 1 : 0].sda;
        for (const bus::Edge& e : loser.edges) {
            EXPECT_FALSE(e.at() > run.arbitration->lostAt && !e.level);
        }
    }
}

TEST(TenBitBus, HardArbitrationTasksBringTenBitAddressesOfEveryForm) {
    int mixed = 0, header = 0, secondByte = 0, data = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        const auto a = std::get<ArbitrationTask>(makeTask(TaskKind::Arbitration, seed, Level::Hard).given);
        ASSERT_TRUE(a.winner && a.lostAtClock) << seed;
        if (a.tenBit1 != a.tenBit2) {
            ++mixed;
            // The 7-bit master wins in the first byte.
            EXPECT_EQ(*a.winner, a.tenBit1 ? 2 : 1);
            EXPECT_LE(*a.lostAtClock, 4);
        } else if (a.tenBit1) {
            const int clock = *a.lostAtClock;
            (clock <= 9 ? header : clock <= 18 ? secondByte : data) += 1;
        }
    }
    EXPECT_GT(mixed, 5);
    EXPECT_GT(header, 5);
    EXPECT_GT(secondByte, 5);
    EXPECT_GT(data, 5);
    for (const Level level : {Level::Easy, Level::Medium}) {
        for (int seed = 1; seed <= 200; ++seed) {
            const auto a = std::get<ArbitrationTask>(makeTask(TaskKind::Arbitration, seed, level).given);
            EXPECT_FALSE(a.tenBit1 || a.tenBit2);
        }
    }
}

} // namespace
} // namespace i2c::gyakorlas
