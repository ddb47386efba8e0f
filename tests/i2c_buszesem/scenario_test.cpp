#include "i2c_buszesem/scenario.h"
#include "i2c/devices/part_reader.h"

#include "i2c/bus/smbus_pec.h"
#include "i2c/bus/open_drain_bus.h"
#include "i2c/bus/timing_checker.h"
#include "i2c_buszesem/bus_devices.h"
#include "i2c_buszesem/scenario_chart.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <sstream>

namespace i2c::buszesem {
namespace {

using bus::BusEvent;
using bus::EventKind;
using bus::Tick;

// The level of a line just after every change at `at` has been applied.
bool levelAt(const bus::Line& line, Tick at) {
    bool level = line.initial;
    for (const bus::Edge& e : line.edges) {
        if (e.at() > at) {
            break;
        }
        level = e.level;
    }
    return level;
}

// Every instant at which any drive or line changes.
std::set<Tick> instants(const ScenarioRun& run) {
    std::set<Tick> out{0};
    auto addLine = [&](const bus::Line& l) {
        for (const bus::Edge& e : l.edges) {
            out.insert(e.at());
        }
    };
    for (const bus::TwoWireCapture& d : run.drives) {
        addLine(d.scl);
        addLine(d.sda);
    }
    addLine(run.lines.scl);
    addLine(run.lines.sda);
    return out;
}

void expectWiredAnd(const ScenarioRun& run) {
    for (Tick at : instants(run)) {
        bool scl = true;
        bool sda = true;
        for (const bus::TwoWireCapture& d : run.drives) {
            scl = scl && levelAt(d.scl, at);
            sda = sda && levelAt(d.sda, at);
        }
        ASSERT_EQ(levelAt(run.lines.scl, at), scl) << "SCL at " << at;
        ASSERT_EQ(levelAt(run.lines.sda, at), sda) << "SDA at " << at;
    }
}

std::vector<BusEvent> eventsOf(const ScenarioRun& run) {
    std::vector<BusEvent> out;
    for (const ScenarioEvent& e : run.events) {
        out.push_back(e.event);
    }
    return out;
}

// The events without their times, as a test states them: "S A50W + D12 + P".
std::string script(const std::vector<BusEvent>& events) {
    std::ostringstream out;
    for (const BusEvent& e : events) {
        if (out.tellp() > 0) {
            out << ' ';
        }
        switch (e.kind) {
        case EventKind::Start:
            out << 'S';
            break;
        case EventKind::RepeatedStart:
            out << "Sr";
            break;
        case EventKind::Stop:
            out << 'P';
            break;
        case EventKind::Address:
            out << 'A' << std::hex << std::uppercase << e.value << std::dec
                << (e.rw == Direction::Read ? 'R' : 'W');
            break;
        case EventKind::Data:
            out << 'D' << std::hex << std::uppercase << e.value << std::dec;
            break;
        case EventKind::Ack:
            out << '+';
            break;
        case EventKind::Nack:
            out << '-';
            break;
        }
    }
    return out.str();
}

std::string writeScript(int address, const std::vector<int>& data) {
    std::ostringstream out;
    out << 'A' << std::hex << std::uppercase << address << "W +";
    for (int d : data) {
        out << " D" << d << " +";
    }
    return out.str();
}

// What every run must satisfy, whatever the scenario.
void expectSound(const ScenarioRun& run) {
    expectWiredAnd(run);
    EXPECT_EQ(eventsOf(run), bus::decode(run.lines));
    ASSERT_FALSE(run.memo.empty());
    for (const MemoLine& line : run.memo) {
        EXPECT_NE(line.say, MemoSay::StepLimit);
    }
    for (std::size_t i = 1; i < run.elements.size(); ++i) {
        EXPECT_LT(run.elements[i - 1].begin, run.elements[i].begin);
    }
}

std::vector<int> randomBytes(std::mt19937& rng, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(static_cast<int>(rng() % 256));
    }
    return out;
}

ScenarioSettings randomSettings(ScenarioKind kind, std::mt19937& rng) {
    ScenarioSettings s;
    s.kind = kind;
    s.address = 8 + static_cast<int>(rng() % 112);
    s.data = randomBytes(rng, 1 + static_cast<int>(rng() % 4));
    const double rates[] = {10000, 100000, 250000, 400000, 1000000};
    s.rate = rates[rng() % 5];
    s.stretchUs = static_cast<double>(rng() % 500) / 4;
    s.stretchAfter = static_cast<int>(rng() % (s.data.size() + 1));
    s.address2 = 8 + static_cast<int>(rng() % 112);
    s.data2 = randomBytes(rng, 1 + static_cast<int>(rng() % 4));
    s.rate2 = rates[rng() % 5];
    s.secondByte = static_cast<int>(rng() % 256);
    s.masterCode = static_cast<int>(rng() % 8);
    s.hsRate = 100000 + static_cast<double>(rng() % 3300001);
    s.stuckBits = 1 + static_cast<int>(rng() % 9);
    if (kind == ScenarioKind::HsEntry) {
        s.rate = std::min(s.rate, 400000.0);
    }
    return s;
}

TEST(ScenarioTest, EveryScenarioOverRandomSettingsKeepsItsRules) {
    std::mt19937 rng(20261215);
    for (ScenarioKind kind : allScenarioKinds) {
        for (int round = 0; round < 40; ++round) {
            const ScenarioSettings s = randomSettings(kind, rng);
            if (contradictionOf(s) != Contradiction::None) {
                continue;
            }
            SCOPED_TRACE(std::string(scenarioKey(kind)) + " round " + std::to_string(round));
            const ScenarioRun run = runScenario(s);
            expectSound(run);
            const std::string events = script(eventsOf(run));
            switch (kind) {
            case ScenarioKind::Stretch:
            case ScenarioKind::Pec: {
                std::vector<int> data = s.data;
                if (kind == ScenarioKind::Pec) {
                    std::vector<int> message{s.address << 1};
                    message.insert(message.end(), s.data.begin(), s.data.end());
                    data.push_back(bus::smbusPec(message));
                }
                EXPECT_EQ(events, "S " + writeScript(s.address, data) + " P");
                break;
            }
            case ScenarioKind::GeneralCall: {
                std::ostringstream second;
                second << std::hex << std::uppercase << s.secondByte;
                EXPECT_EQ(events, "S A0W + D" + second.str() + (generalCallTakes(s.secondByte) ? " +" : " -") + " P");
                break;
            }
            case ScenarioKind::StartByte:
                EXPECT_EQ(events, "S A0R - Sr " + writeScript(s.address, s.data) + " P");
                break;
            case ScenarioKind::HsEntry: {
                const int code = 0x08 | s.masterCode;
                std::ostringstream head;
                head << "S A" << std::hex << std::uppercase << (code >> 1) << ((code & 1) != 0 ? 'R' : 'W') << " - Sr ";
                EXPECT_EQ(events, head.str() + writeScript(s.address, s.data) + " P");
                break;
            }
            case ScenarioKind::BusClear:
                // A proper STOP ends the recovery; no START before it (no void message).
                EXPECT_EQ(events, "P");
                break;
            case ScenarioKind::Arbitration:
            case ScenarioKind::Eeprom: // without its part here; with it below
                break;
            }
        }
    }
}

// The transfer as the bytes go on the bus: the address byte (with W), then the data.
std::vector<int> onTheBus(int address, const std::vector<int>& data) {
    std::vector<int> out{address << 1};
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Bit by bit, the master with the first 0 where the other sends 1 wins.
std::size_t expectedWinner(const ScenarioSettings& s) {
    const std::vector<int> one = onTheBus(s.address, s.data);
    const std::vector<int> two = onTheBus(s.address2, s.data2);
    for (std::size_t i = 0; i < std::min(one.size(), two.size()); ++i) {
        if (one[i] != two[i]) {
            for (int b = 7; b >= 0; --b) {
                const int x = (one[i] >> b) & 1;
                const int y = (two[i] >> b) & 1;
                if (x != y) {
                    return x == 0 ? 0 : 1;
                }
            }
        }
    }
    ADD_FAILURE() << "no difference";
    return 0;
}

const devices::Part& shipped24c02() {
    static const devices::PartCatalogue c = devices::loadCatalogue({I2CSIM_TEST_DATA "/../../resources/devices"});
    const devices::Part* p = devices::findPart(c.parts, "24C02");
    EXPECT_NE(p, nullptr);
    return *p;
}

// The EEPROM event, its part the device layer's simulated 24C02: the page write (wrapped within
// its 8-byte page), the polls it refuses until its write cycle has run, the random read of what
// it holds; the operations as the device layer read them from the part's own side.
TEST(ScenarioTest, EepromPageWriteAckPollingAndRandomRead) {
    const struct {
        int wordAddress;
        std::vector<int> data;
        double rate;
        std::string read;       // the bytes read back, as the events script writes them
        std::string operations; // their kinds
    } cases[] = {
        {0x00, {0x11, 0x22}, 100000, "D11 + D22 -", "page-write ack-polling sequential-random-read"},
        {0x06, {0xA1, 0xB2, 0xC3, 0xD4}, 400000, "DA1 + DB2 + DFF + DFF -",
         "page-write ack-polling sequential-random-read"}, // C3 and D4 wrapped to 00h and 01h
        {0x10, {0x5A}, 1000000, "D5A -", "byte-write ack-polling random-read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wordAddress);
        ScenarioSettings s;
        s.kind = ScenarioKind::Eeprom;
        s.part = shipped24c02();
        s.wordAddress = c.wordAddress;
        s.data = c.data;
        s.rate = c.rate;
        const ScenarioRun run = runScenario(s);
        expectSound(run);
        std::ostringstream word;
        word << std::hex << std::uppercase << c.wordAddress;
        const std::string events = script(eventsOf(run));
        const std::string write = "S " + writeScript(0x50, [&] {
            std::vector<int> all{c.wordAddress};
            all.insert(all.end(), c.data.begin(), c.data.end());
            return all;
        }()) + " P";
        ASSERT_EQ(events.substr(0, write.size()), write) << events;
        const std::string read = "S A50W + D" + word.str() + " + Sr A50R + " + c.read + " P";
        ASSERT_GE(events.size(), write.size() + read.size());
        EXPECT_EQ(events.substr(events.size() - read.size()), read) << events;
        // Between them only refused polls, at least one; the accepted one after the write cycle.
        std::string polls = events.substr(write.size(), events.size() - write.size() - read.size());
        std::size_t refused = 0;
        for (std::size_t at = polls.find("S A50W - P"); at != std::string::npos; at = polls.find("S A50W - P", at + 1)) {
            ++refused;
        }
        EXPECT_GE(refused, 1U);
        EXPECT_EQ(polls.size(), refused * std::string(" S A50W - P").size() + 1) << polls;
        // Each kind once where it repeats (the polls, the one accepted among them).
        std::string kinds, last;
        for (const devices::Operation& op : run.operations) {
            const std::string key(devices::operationKey(op.kind));
            if (key != last) {
                kinds += (kinds.empty() ? "" : " ") + key;
            }
            last = key;
        }
        EXPECT_EQ(kinds, c.operations);
        ASSERT_TRUE(run.partState && run.writeCycleEnd);
        // The accepted poll begins after the write cycle, the last refused one inside it.
        const auto starts = [&] {
            std::vector<bus::Tick> out;
            for (const ScenarioEvent& e : run.events) {
                if (e.event.kind == EventKind::Start) {
                    out.push_back(e.event.at);
                }
            }
            return out;
        }();
        ASSERT_GE(starts.size(), 3U);
        EXPECT_GE(starts.back(), *run.writeCycleEnd);
        EXPECT_LT(starts[starts.size() - 2], *run.writeCycleEnd);
        // What the part holds: the bytes written, wrapped within the page.
        for (std::size_t i = 0; i < c.data.size(); ++i) {
            const std::size_t cell = (static_cast<std::size_t>(c.wordAddress) & ~7U) | ((c.wordAddress + i) & 7U);
            EXPECT_EQ(run.partState->memory.at(cell), c.data[i]);
        }
        EXPECT_TRUE(std::any_of(run.memo.begin(), run.memo.end(),
                                [](const MemoLine& l) { return l.say == MemoSay::EepromPolls && l.numbers.at(0) >= 1; }));
    }
}

TEST(ScenarioTest, ArbitrationIsWonByTheFirstZeroAndTheLoserDrivesNoZeroAfterwards) {
    std::mt19937 rng(7);
    int runs = 0;
    for (int round = 0; round < 120; ++round) {
        ScenarioSettings s = randomSettings(ScenarioKind::Arbitration, rng);
        if (round % 3 == 0) {
            s.address2 = s.address; // decided by the data
        }
        if (contradictionOf(s) != Contradiction::None) {
            continue;
        }
        ++runs;
        SCOPED_TRACE("round " + std::to_string(round));
        const ScenarioRun run = runScenario(s);
        expectSound(run);
        ASSERT_TRUE(run.arbitration.has_value());
        const std::size_t winner = expectedWinner(s);
        EXPECT_EQ(run.arbitration->winner, winner);
        const std::size_t loser = 1 - winner;
        const Tick lostAt = run.arbitration->lostAt;
        const bus::Line& loserSda = run.drives[loser].sda;
        EXPECT_TRUE(levelAt(loserSda, lostAt));
        for (const bus::Edge& e : loserSda.edges) {
            EXPECT_FALSE(e.at() > lostAt && !e.level) << "the loser pulled SDA low at " << e.at();
        }
        const std::vector<int>& data = winner == 0 ? s.data : s.data2;
        const int address = winner == 0 ? s.address : s.address2;
        EXPECT_EQ(script(eventsOf(run)), "S " + writeScript(address, data) + " P");
    }
    EXPECT_GT(runs, 60);
}

TEST(ScenarioTest, SynchronisedClockIsLowForTheLongerAndHighForTheShorterTime) {
    ScenarioSettings s;
    s.kind = ScenarioKind::Arbitration;
    s.address = 0x50;
    s.address2 = 0x52;
    s.rate = 100000;
    s.rate2 = 40000;
    const ScenarioRun run = runScenario(s);
    const bus::ClockPlan fast = bus::planClock(run.mode, s.rate, 0, 0);
    const bus::ClockPlan slow = bus::planClock(run.mode, s.rate2, 0, 0);
    const auto& scl = run.lines.scl.edges;
    // The first whole low and high phases after START, while both masters clock.
    ASSERT_GE(scl.size(), 4U);
    EXPECT_EQ(scl[1].at() - scl[0].at(), std::max(fast.low, slow.low));
    EXPECT_EQ(scl[2].at() - scl[1].at(), std::min(fast.high, slow.high));
    EXPECT_EQ(run.arbitration->winner, 0U); // 50h = 1010000 beats 52h = 1010010
}

TEST(ScenarioTest, StretchingLengthensTheLowPhaseByTheHold) {
    for (int after = 0; after <= 2; ++after) {
        ScenarioSettings s;
        s.kind = ScenarioKind::Stretch;
        s.stretchAfter = after;
        s.stretchUs = 37.5;
        const ScenarioRun run = runScenario(s);
        const bus::ClockPlan plan = bus::planClock(run.mode, s.rate, 0, 0);
        const auto& scl = run.lines.scl.edges;
        // Edges: the fall after START, then a rise and a fall per bit.
        const std::size_t fall = static_cast<std::size_t>(18 * (after + 1));
        ASSERT_GT(scl.size(), fall + 1);
        ASSERT_FALSE(scl[fall].level);
        EXPECT_EQ(scl[fall + 1].at() - scl[fall].at(), plan.low + bus::fromUs(37.5)) << after;
        EXPECT_EQ(scl[fall - 1].at() - scl[fall - 2].at(), plan.low) << after;
        // The master let go of SCL after its own low time; the slave held it.
        EXPECT_TRUE(levelAt(run.drives[0].scl, scl[fall].at() + plan.low));
        EXPECT_FALSE(levelAt(run.drives[1].scl, scl[fall].at() + plan.low));
    }
}

// A slave stuck for N more bits holds SDA low through N clock pulses; the master looks at SDA
// in the low phase after each, and once it is released ends with a proper STOP: SDA pulled low
// while SCL is low, SCL released, then SDA. Never START and STOP in one high phase.
TEST(ScenarioTest, BusClearGivesOnePulsePerStuckBitThenAStop) {
    for (int stuck = 1; stuck <= 9; ++stuck) {
        SCOPED_TRACE(stuck);
        ScenarioSettings s;
        s.kind = ScenarioKind::BusClear;
        s.stuckBits = stuck;
        const ScenarioRun run = runScenario(s);
        ASSERT_EQ(run.rows.size(), static_cast<std::size_t>(stuck) + 1);
        for (int i = 0; i < stuck; ++i) {
            const ScenarioRow& row = run.rows[static_cast<std::size_t>(i)];
            EXPECT_EQ(row.row.name, RowName::SclPulse);
            EXPECT_EQ(row.row.value, "0");
            EXPECT_EQ(devicesText(row.by, run.devices), "S1");
        }
        EXPECT_EQ(run.rows.back().row, stopRow());
        ASSERT_EQ(run.events.size(), 1u);
        EXPECT_EQ(run.events.front().event.kind, EventKind::Stop);
        // The STOP's SDA rise comes while SCL is high, after a low phase in which SDA was low.
        const bus::Line& sda = run.lines.sda;
        ASSERT_GE(sda.edges.size(), 2u);
        EXPECT_FALSE(sda.edges[sda.edges.size() - 2].level);
        EXPECT_TRUE(sda.edges.back().level);
        EXPECT_TRUE(levelAt(run.lines.scl, sda.edges.back().at()));
        EXPECT_FALSE(levelAt(run.lines.scl, sda.edges[sda.edges.size() - 2].at()));
        EXPECT_NE(std::find_if(run.memo.begin(), run.memo.end(),
                               [](const MemoLine& l) { return l.say == MemoSay::BusFreed && l.numbers.at(0) >= 1; }),
                  run.memo.end());
    }
}

TEST(ScenarioTest, PecIsTheSmbusCrc8) {
    EXPECT_EQ(bus::smbusPec({'a', 'b', 'c'}), 0x5F);
    EXPECT_EQ(bus::smbusPec({'1', '2', '3', '4', '5', '6', '7', '8', '9'}), 0xF4);
    EXPECT_EQ(bus::smbusPec({}), 0x00);
    ScenarioSettings s;
    s.kind = ScenarioKind::Pec;
    s.data = {'a', 'b', 'c'};
    const ScenarioRun run = runScenario(s);
    const BusEvent last = run.events[run.events.size() - 3].event;
    EXPECT_EQ(last.kind, EventKind::Data);
    EXPECT_EQ(last.value, bus::smbusPec({0xA0, 'a', 'b', 'c'}));
}

TEST(ScenarioTest, TheTableNamesWhoDroveEachBit) {
    ScenarioSettings s;
    s.kind = ScenarioKind::Arbitration;
    s.address = 0x50;  // 101 0000
    s.address2 = 0x58; // 101 1000: M2 loses at the 4th bit
    s.data = {0x11};
    s.data2 = {0x22};
    const ScenarioRun run = runScenario(s);
    std::vector<std::string> who;
    for (const ScenarioRow& row : run.rows) {
        who.push_back(devicesText(row.by, run.devices));
    }
    // START, seven address bits, R/W, ACK, …
    const std::vector<std::string> expected = {"M1, M2", "M1, M2", "M1, M2", "M1, M2", "M1", "M1", "M1", "M1", "M1", "S1"};
    EXPECT_EQ(std::vector<std::string>(who.begin(), who.begin() + 10), expected);
    EXPECT_EQ(run.rows[9].row, ackRow(false));
    EXPECT_EQ(run.devices.size(), 4U);
}

TEST(ScenarioTest, TheEndsOfEveryRangeRunToTheEnd) {
    struct Case {
        ScenarioKind kind;
        double rate, rate2, stretchUs, hsRate;
        int stuckBits;
    };
    const std::vector<Case> cases = {
        {ScenarioKind::Stretch, 1000000, 0, 10000, 0, 0},
        {ScenarioKind::Stretch, 10000, 0, 0, 0, 0},
        {ScenarioKind::Arbitration, 10000, 1000000, 0, 0, 0},
        {ScenarioKind::Arbitration, 1000000, 10000, 0, 0, 0},
        {ScenarioKind::HsEntry, 10000, 0, 0, 3400000, 0},
        {ScenarioKind::HsEntry, 400000, 0, 0, 100000, 0},
        {ScenarioKind::BusClear, 1000000, 0, 0, 0, 9},
        {ScenarioKind::Pec, 1000000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ScenarioSettings s;
        s.kind = c.kind;
        s.rate = c.rate;
        s.rate2 = c.rate2 > 0 ? c.rate2 : s.rate2;
        s.stretchUs = c.stretchUs;
        s.hsRate = c.hsRate > 0 ? c.hsRate : s.hsRate;
        s.stuckBits = c.stuckBits > 0 ? c.stuckBits : s.stuckBits;
        s.data = {0xFF, 0x00, 0xAA, 0x55};
        s.address = 0x77;
        s.address2 = 0x08;
        SCOPED_TRACE(std::string(scenarioKey(c.kind)) + " " + std::to_string(c.rate));
        const ScenarioRun run = runScenario(s);
        expectSound(run);
        ASSERT_FALSE(run.events.empty());
        EXPECT_EQ(run.events.back().event.kind, EventKind::Stop);
    }
}

// Hs-mode is entered from the mode of the starting rate: at 100 kbit/s the master code goes with
// Standard-mode's high time (4 µs at least), and the Hs rate must be the faster one.
TEST(ScenarioTest, HsEntryStartsInTheModeOfItsRate) {
    ScenarioSettings s;
    s.kind = ScenarioKind::HsEntry;
    s.rate = 100000;
    s.hsRate = 3400000;
    const ScenarioRun run = runScenario(s);
    const bus::Line& scl = run.lines.scl;
    // The master code's clock: from the first rise to the next fall.
    const auto rise = std::find_if(scl.edges.begin(), scl.edges.end(), [](const bus::Edge& e) { return e.level; });
    ASSERT_NE(rise, scl.edges.end());
    ASSERT_NE(rise + 1, scl.edges.end());
    EXPECT_GE((rise + 1)->at() - rise->at(), bus::fromNs(4000));
    EXPECT_EQ(run.memo.at(1).say, MemoSay::MasterCodeSent);
    EXPECT_EQ(run.memo.at(1).numbers.at(0), 1); // from standard mode
    s.hsRate = 100000;
    EXPECT_EQ(contradictionOf(s), Contradiction::HsRateNotAbove);
}

// Checked in Hs mode, the transfer the scenario makes meets every limit: its master code in the
// F/S mode of its rate up to the repeated START's setup, the rest in Hs mode. At 3,4 MHz it is
// too fast for a 400 pF bus.
TEST(ScenarioTest, HsEntryMeetsEachPartsOwnMode) {
    struct Case {
        double rate, hsRate, cbPf;
        bus::SpeedMode masterCodeMode;
        bool clean;
    };
    for (const Case& c : {Case{400000, 3400000, 100, bus::SpeedMode::Fm, true},
                          Case{100000, 3400000, 100, bus::SpeedMode::Sm, true},
                          Case{400000, 1700000, 400, bus::SpeedMode::Fm, true},
                          Case{400000, 3400000, 400, bus::SpeedMode::Fm, false}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " / " + std::to_string(c.hsRate));
        ScenarioSettings s;
        s.kind = ScenarioKind::HsEntry;
        s.rate = c.rate;
        s.hsRate = c.hsRate;
        bus::CheckOptions options;
        options.cbPf = c.cbPf;
        const bus::TimingReport r = bus::checkTiming(runScenario(s).lines, bus::SpeedMode::Hs, options);
        EXPECT_EQ(r.clean(), c.clean) << (r.violations.empty() ? "" : bus::parameterName(r.violations[0].measurement.parameter));
        ASSERT_EQ(r.parts.size(), 2u);
        EXPECT_EQ(r.parts[0].judgedAs, c.masterCodeMode);
        EXPECT_EQ(r.parts[1].judgedAs, bus::SpeedMode::Hs);
        for (const bus::Violation& v : r.violations) {
            EXPECT_EQ(v.judgedAs, bus::SpeedMode::Hs);
        }
    }
}

// Held no longer than the master's own low time, the clock is not stretched, and the memo says
// so instead of "5,402 µs instead of 5,402 µs".
TEST(ScenarioTest, AStretchOfNothingIsNoStretch) {
    ScenarioSettings s;
    s.kind = ScenarioKind::Stretch;
    s.stretchUs = 0;
    const ScenarioRun run = runScenario(s);
    const auto says = [&](MemoSay say) {
        return std::any_of(run.memo.begin(), run.memo.end(), [say](const MemoLine& l) { return l.say == say; });
    };
    EXPECT_TRUE(says(MemoSay::NoStretch));
    EXPECT_FALSE(says(MemoSay::Stretched));
}

// The bytes the lines alone would read as an address or as data are named as what they are,
// bit by bit, most significant first, with their plain bit values.
TEST(ScenarioTest, StartByteMasterCodeAndPecRowsAreNamed) {
    struct Case {
        ScenarioKind kind;
        RowName name;
        int value;
    };
    for (const Case& c : {Case{ScenarioKind::StartByte, RowName::StartByteBit, 0x01},
                          Case{ScenarioKind::HsEntry, RowName::MasterCodeBit, 0x09},
                          Case{ScenarioKind::Pec, RowName::PecBit, 0xB9}}) {
        ScenarioSettings s;
        s.kind = c.kind;
        const ScenarioRun run = runScenario(s);
        std::vector<const ScenarioRow*> named;
        for (const ScenarioRow& row : run.rows) {
            if (row.row.name == c.name) {
                named.push_back(&row);
            }
        }
        ASSERT_EQ(named.size(), 8u) << static_cast<int>(c.name);
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(named[i]->row.number, static_cast<int>(8 - i));
            EXPECT_EQ(named[i]->row.value, ((c.value >> (7 - i)) & 1) != 0 ? "1" : "0") << static_cast<int>(c.name) << " " << i;
        }
    }
}

// Whichever master is faster, every fall of SCL is made by a device whose own drive falls at
// that instant, and no device pulls a line low and lets it go in one instant: a loser that
// clocks to the end of its byte holds its last low for its own tLOW too.
TEST(ScenarioTest, ArbitrationKeepsCauseAndEffectWhateverTheRates) {
    const double rates[] = {10000, 50000, 100000, 400000, 1000000};
    for (const double rate : rates) {
        for (const double rate2 : rates) {
            SCOPED_TRACE(std::to_string(rate) + " / " + std::to_string(rate2));
            ScenarioSettings s;
            s.kind = ScenarioKind::Arbitration;
            s.address = 0x52; // M1 sends 1 where M2 sends 0: M1 loses
            s.address2 = 0x50;
            s.rate = rate;
            s.rate2 = rate2;
            const ScenarioRun run = runScenario(s);
            ASSERT_TRUE(run.arbitration);
            EXPECT_EQ(run.devices[run.arbitration->winner].name, "M2");
            // The winner's high is cut short only by the loser's own drive falling then.
            const Tick winnerHigh =
                bus::planClock(bus::modeForRate(std::max(rate, rate2)), rate2, 0, 0).high;
            const auto& edges = run.lines.scl.edges;
            for (std::size_t i = 1; i < edges.size(); ++i) {
                if (edges[i].level || !edges[i - 1].level || edges[i].at() - edges[i - 1].at() >= winnerHigh) {
                    continue;
                }
                const bus::Line& loser = run.drives[0].scl;
                const bool pulled = std::any_of(loser.edges.begin(), loser.edges.end(), [&](const bus::Edge& e) {
                    return !e.level && e.at() == edges[i].at();
                });
                EXPECT_TRUE(pulled) << "a high cut at " << bus::toUs(edges[i].at()) << " µs by no drive";
            }
            for (const bus::TwoWireCapture& d : run.drives) {
                for (const bus::Line* line : {&d.scl, &d.sda}) {
                    for (std::size_t i = 1; i < line->edges.size(); ++i) {
                        EXPECT_LT(line->edges[i - 1].at(), line->edges[i].at()) << "a pulse of no length";
                    }
                }
            }
        }
    }
}

// Two masters sending the very same message is legal: nobody loses, both finish with one STOP,
// and the memo says why. A message that only begins like the other is refused.
TEST(ScenarioTest, TheSameMessageFromBothMastersIsNoContest) {
    ScenarioSettings s;
    s.kind = ScenarioKind::Arbitration;
    s.address2 = s.address;
    s.data2 = s.data;
    s.rate2 = 50000;
    EXPECT_EQ(contradictionOf(s), Contradiction::None);
    const ScenarioRun run = runScenario(s);
    EXPECT_FALSE(run.arbitration);
    ASSERT_FALSE(run.events.empty());
    EXPECT_EQ(run.events.back().event.kind, EventKind::Stop);
    EXPECT_EQ(std::count_if(run.events.begin(), run.events.end(),
                            [](const ScenarioEvent& e) { return e.event.kind == EventKind::Stop; }),
              1);
    EXPECT_NE(std::find(run.memo.begin(), run.memo.end(), MemoLine{MemoSay::NobodyLost}), run.memo.end());
    s.data2 = {s.data.front()};
    EXPECT_EQ(contradictionOf(s), Contradiction::SameTransfers);
}

TEST(ScenarioTest, ContradictionsAreNamed) {
    ScenarioSettings s;
    s.kind = ScenarioKind::Stretch;
    s.data = {1, 2};
    s.stretchAfter = 3;
    EXPECT_EQ(contradictionOf(s), Contradiction::StretchBeyondData);
    s.kind = ScenarioKind::Arbitration;
    s.address2 = s.address;
    s.data2 = {1};
    EXPECT_EQ(contradictionOf(s), Contradiction::SameTransfers);
    s.data2 = {3};
    EXPECT_EQ(contradictionOf(s), Contradiction::None);
}

// The arbitration's markers stand in their own SDA lanes, under the lane's top: their labels
// never reach the lane above.
TEST(ScenarioTest, TheArbitrationMarkersStayInTheirOwnLanes) {
    ScenarioSettings s;
    s.kind = ScenarioKind::Arbitration;
    const ScenarioChart chart = chartOf(runScenario(s));
    ASSERT_FALSE(chart.markers.empty());
    for (const DimensionMarker& m : chart.markers) {
        const auto lane = std::find_if(chart.lanes.begin(), chart.lanes.end(), [&](const ScenarioLane& l) {
            return m.level >= l.lane.low && m.level <= l.lane.high;
        });
        ASSERT_NE(lane, chart.lanes.end()) << m.level;
        EXPECT_FALSE(lane->clock) << lane->caption;
        EXPECT_LE(m.level, (lane->lane.low + lane->lane.high) / 2) << lane->caption;
    }
    EXPECT_DOUBLE_EQ(chart.left.maximum, laneStep * static_cast<double>(chart.lanes.size()));
}

TEST(ScenarioTest, ChartHasALanePairPerDeviceAboveTheBusLines) {
    ScenarioSettings s;
    s.kind = ScenarioKind::GeneralCall;
    const ScenarioRun run = runScenario(s);
    const ScenarioChart chart = chartOf(run);
    std::vector<std::string> captions;
    for (const ScenarioLane& l : chart.lanes) {
        captions.push_back(l.caption);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"M1 SDA", "M1 SCL", "S1 SDA", "S1 SCL", "S2 SDA", "S2 SCL", "SDA", "SCL"}));
    EXPECT_EQ(chart.lanes[6].series, "lab_i2c_busz_sda");
    EXPECT_EQ(chart.lanes[0].wire, "M1_SDA");
    EXPECT_GT(chart.lanes[0].lane.low, chart.lanes[1].lane.high);
    // SDA takes the element colours: green at START, red at STOP.
    const Trace& sda = chart.lanes[6].points;
    std::set<Colour> colours;
    for (const TracePoint& p : sda) {
        colours.insert(p.colour);
    }
    EXPECT_TRUE(colours.count(colourOf(ElementKind::Start)));
    EXPECT_TRUE(colours.count(colourOf(ElementKind::Stop)));
    EXPECT_TRUE(colours.count(colourOf(ElementKind::Ack)));
    // Reading the coloured trace back gives the line.
    const bus::Line back = bus::lineOfTrace(sda, chart.lanes[6].lane, false);
    EXPECT_EQ(back.edges.size(), run.lines.sda.edges.size());
}

// A device that never drives its SDA is drawn in the idle colour, not in the elements of others;
// one that drives keeps them.
TEST(ScenarioTest, LanesOfDevicesThatDriveNothingStayIdle) {
    ScenarioSettings s;
    s.kind = ScenarioKind::Arbitration;
    const ScenarioRun run = runScenario(s);
    const ScenarioChart chart = chartOf(run);
    for (const ScenarioLane& lane : chart.lanes) {
        if (lane.clock) {
            continue;
        }
        std::set<Colour> colours;
        for (const TracePoint& p : lane.points) {
            colours.insert(p.colour);
        }
        if (lane.device == "S2") {
            EXPECT_EQ(colours, (std::set<Colour>{colourOf(ElementKind::Idle)})) << lane.caption;
        } else {
            EXPECT_GT(colours.size(), 1u) << lane.caption;
        }
    }
}

TEST(OpenDrainBusTest, ChangesThatCancelAtOneInstantLeaveNoEdge) {
    bus::OpenDrainBus b({{true, true}, {true, true}});
    b.drive(0, 100, {true, false});
    b.drive(1, 200, {true, false});
    b.drive(0, 300, {true, true});
    EXPECT_FALSE(b.sda());
    b.drive(1, 400, {true, true}); // released …
    b.drive(0, 400, {true, false}); // … and pulled by the other at the same instant
    const bus::TwoWireCapture lines = b.lines(500);
    ASSERT_EQ(lines.sda.edges.size(), 1U);
    EXPECT_EQ(lines.sda.edges[0].begin, 100);
    EXPECT_EQ(b.driverLines(0).sda.edges.size(), 3U);
    EXPECT_EQ(lines.end, 500);
}

} // namespace
} // namespace i2c::buszesem
