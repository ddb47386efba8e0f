#include "i2c_gyakorlas/exercise.h"

#include "i2c/bus/chart_reading.h"
#include "i2c/bus/pull_up.h"
#include "i2c/bus/smbus_pec.h"
#include "i2c/bus/timing_checker.h"
#include "i2c/devices/device_layer.h"
#include "i2c/levels.h"
#include "i2c/value_format.h"
#include "i2c_acsszim/composite_frame.h"
#include "i2c_buszesem/scenario.h"
#include "i2c_gyakorlas/task_chart.h"
#include "part_key.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace i2c::gyakorlas {
namespace {

constexpr std::uint32_t seeds = 60;

TEST(Exercise, KindsAndLevelsHaveTheirKeys) {
    for (TaskKind k : allTaskKinds) {
        EXPECT_EQ(kindFromKey(kindKey(k)), k);
    }
    for (Level l : allLevels) {
        EXPECT_EQ(levelFromKey(levelKey(l)), l);
    }
    EXPECT_EQ(kindKey(TaskKind::FrameBits), "frame-bits");
    EXPECT_EQ(kindFromKey("timing"), std::nullopt);
}

// Every kind and level, over many seeds: the same seed makes the same task, the engine's answer
// is graded right (half the points with a hint), and a changed answer wrong.
TEST(Exercise, TheSameSeedGivesTheSameTaskAndItsAnswerIsGradedRight) {
    for (TaskKind kind : allTaskKinds) {
        for (Level level : allLevels) {
            for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
                SCOPED_TRACE(std::string(kindKey(kind)) + " " + std::string(levelKey(level)) + " " +
                             std::to_string(seed));
                const Task task = makeTask(kind, seed, level);
                EXPECT_EQ(task, makeTask(kind, seed, level));
                const Grade right = grade(task, rightAnswer(task));
                EXPECT_TRUE(right.correct);
                EXPECT_EQ(right.points, 1.0);
                EXPECT_EQ(grade(task, rightAnswer(task), true).points, 0.5);
            }
        }
    }
    EXPECT_NE(makeTask(TaskKind::Pec, 1, Level::Hard), makeTask(TaskKind::Pec, 2, Level::Hard));
}

// A one-bit or one-value change of the right answer is graded wrong, and says what.
TEST(Exercise, OneBitOrOneValueOffIsWrong) {
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        for (Level level : allLevels) {
            SCOPED_TRACE(std::to_string(seed) + " " + std::string(levelKey(level)));
            const Task bits = makeTask(TaskKind::FrameBits, seed, level);
            auto sda = std::get<FrameBitsAnswer>(rightAnswer(bits));
            sda.sda[seed % sda.sda.size()] ^= 1; // '0' <-> '1'
            const Grade g = grade(bits, sda);
            EXPECT_FALSE(g.correct);
            EXPECT_EQ(g.feedback.front().say, FeedbackSay::WrongBits);
            EXPECT_EQ(
                g.feedback.front().numbers,
                (std::vector<long long>{1, static_cast<long long>(seed % sda.sda.size() + 1)}));

            const Task frame = makeTask(TaskKind::ReadFrame, seed, level);
            auto read = std::get<ReadFrameAnswer>(rightAnswer(frame));
            read.acks.back() = !read.acks.back();
            EXPECT_FALSE(grade(frame, read).correct);

            const Task verdict = makeTask(TaskKind::TransactionVerdict, seed, level);
            auto v = std::get<VerdictAnswer>(rightAnswer(verdict));
            v.masterReceived = *v.masterReceived + 1;
            EXPECT_FALSE(grade(verdict, v).correct);

            const Task pullUp = makeTask(TaskKind::PullUp, seed, level);
            auto p = std::get<PullUpAnswer>(rightAnswer(pullUp));
            p.rpMinOhm = *p.rpMinOhm * 1.019; // within 2 %: still right
            EXPECT_TRUE(grade(pullUp, p).correct);
            p.rpMaxOhm = *p.rpMaxOhm * 1.03;
            EXPECT_FALSE(grade(pullUp, p).correct);
            auto e12 = std::get<PullUpAnswer>(rightAnswer(pullUp));
            e12.e12.push_back(8.2e6);
            EXPECT_FALSE(grade(pullUp, e12).correct);

            const Task arbitration = makeTask(TaskKind::Arbitration, seed, level);
            auto a = std::get<ArbitrationAnswer>(rightAnswer(arbitration));
            a.lostAtClock = *a.lostAtClock + 1;
            EXPECT_FALSE(grade(arbitration, a).correct);

            const Task timing = makeTask(TaskKind::TimingViolation, seed, level);
            const TimingTask& planted = std::get<TimingTask>(timing.given);
            auto at = std::get<TimingAnswer>(rightAnswer(timing));
            *at.atUs += 0.9e6 / planted.rate; // within a bit period: still right
            EXPECT_TRUE(grade(timing, at).correct);
            *at.atUs += 2e6 / planted.rate;
            EXPECT_FALSE(grade(timing, at).correct);
            auto named = std::get<TimingAnswer>(rightAnswer(timing));
            named.parameter = named.parameter == bus::Parameter::TLow ? bus::Parameter::THigh
                                                                      : bus::Parameter::TLow;
            EXPECT_FALSE(grade(timing, named).correct);

            const Task pec = makeTask(TaskKind::Pec, seed, level);
            auto c = std::get<PecAnswer>(rightAnswer(pec));
            c.pec = *c.pec ^ 0x01;
            EXPECT_FALSE(grade(pec, c).correct);
        }
    }
}

// The rules a task keeps: a frame holds no byte after a NACK (only its last may be one), one
// acknowledge for each byte on the bus; two masters never send the same message, nor one a
// longer copy of the other; the levels bring what they promise.
TEST(Exercise, TasksKeepTheRulesOfTheBusAndOfTheirLevel) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        for (Level level : allLevels) {
            const FrameTask f =
                std::get<FrameTask>(makeTask(TaskKind::FrameBits, seed, level).given);
            for (std::size_t i = 0; i + 1 < f.frame.acks.size(); ++i) {
                EXPECT_TRUE(f.frame.acks[i]) << seed;
            }
            const std::size_t addressBytes =
                f.frame.tenBit ? (f.frame.rw == Direction::Read ? 3 : 2) : 1;
            EXPECT_EQ(f.frame.acks.size(), addressBytes + f.frame.data.size()) << seed;
            EXPECT_EQ(f.sda.size(), 9 * f.frame.acks.size()) << seed;
            if (f.frame.rw == Direction::Read) {
                EXPECT_FALSE(f.frame.acks.back()) << "the Master ends a read with NACK";
            }
            if (level == Level::Easy) {
                EXPECT_FALSE(f.frame.tenBit);
                EXPECT_EQ(f.frame.data.size(), 1u);
            }
            const ArbitrationTask a =
                std::get<ArbitrationTask>(makeTask(TaskKind::Arbitration, seed, level).given);
            ASSERT_TRUE(a.winner.has_value()) << seed;
            const std::vector<int>& shorter = a.data1.size() <= a.data2.size() ? a.data1 : a.data2;
            const std::vector<int>& longer = a.data1.size() <= a.data2.size() ? a.data2 : a.data1;
            EXPECT_FALSE(a.address1 == a.address2 &&
                         std::equal(shorter.begin(), shorter.end(), longer.begin()))
                << seed;
        }
    }
}

// The engines' answers on cases worked out by hand.
TEST(Exercise, AnswersAgreeWithTheEnginesOnKnownCases) {
    // Fast mode, 3.3 V, 200 pF, 3 mA: (3.3 − 0.4) / 3 mA and 300 ns / (0.8473 · 200 pF).
    const PullUpTask fm = answeredPullUp(bus::SpeedMode::Fm, 3.3, 200, 3);
    EXPECT_NEAR(fm.rpMinOhm, 2900.0 / 3, 1e-6);
    EXPECT_NEAR(fm.rpMaxOhm, 300e-9 / (0.8473 * 200e-12), 1e-6);
    EXPECT_EQ(fm.e12, (std::vector<double>{1000, 1200, 1500}));
    // At or below 2 V, VOL is 0.2 · VDD: (1.8 − 0.36) / 3 mA for a driver given as 3 mA.
    EXPECT_NEAR(answeredPullUp(bus::SpeedMode::Fm, 1.8, 100, 3).rpMinOhm, 480, 1e-6);
    // The tasks give a low supply's driver as the standard rates it there, 2 mA, and never ask
    // Standard-mode below 2 V, where the standard gives no output level.
    int lowSupplies = 0;
    for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
        for (int seed = 1; seed <= 200; ++seed) {
            const Task t = makeTask(TaskKind::PullUp, seed, level);
            const auto& p = std::get<PullUpTask>(t.given);
            if (p.vdd > 2.0) {
                continue;
            }
            ++lowSupplies;
            EXPECT_EQ(p.iolMa, 2) << seed;
            EXPECT_NE(p.mode, bus::SpeedMode::Sm) << seed;
            EXPECT_GE(p.rpMinOhm, 0.8 * p.vdd / 2e-3 - 1e-6) << seed;
        }
    }
    EXPECT_GT(lowSupplies, 20);
    // 400 pF in fast mode: Rp(max) 885.2 Ω lies below Rp(min): nothing fits.
    EXPECT_TRUE(answeredPullUp(bus::SpeedMode::Fm, 3.3, 400, 3).e12.empty());

    const struct {
        int address1;
        std::vector<int> data1;
        int address2;
        std::vector<int> data2;
        std::optional<int> winner, clock;
    } arbitrations[] = {
        {0x50, {0x12, 0x34}, 0x52, {0x56}, 1, 6}, // 101 0000 against 101 0010: M2 sends the first 1
        {0x52, {0x56}, 0x50, {0x12, 0x34}, 2, 6}, // the same, the other way round
        {0x50, {0x12}, 0x50, {0x13}, 1, 17},      // decided in the data byte's last bit
        {0x50, {0x80, 0x01}, 0x50, {0x80, 0x00}, 2, 26}, // 9 + 9 + 8: the second byte's last bit
    };
    for (const auto& c : arbitrations) {
        const ArbitrationTask a = answeredArbitration(c.address1, c.data1, c.address2, c.data2);
        EXPECT_EQ(a.winner, c.winner) << c.address1 << " " << c.address2;
        EXPECT_EQ(a.lostAtClock, c.clock) << c.address1 << " " << c.address2;
    }
    // The same message twice: nobody loses.
    const ArbitrationTask same = answeredArbitration(0x50, {0x12}, 0x50, {0x12});
    EXPECT_EQ(same.winner, std::nullopt);
    EXPECT_EQ(same.lostAtClock, std::nullopt);
    EXPECT_TRUE(
        grade(Task{TaskKind::Arbitration, 0, Level::Easy, same}, ArbitrationAnswer{}).correct);

    // The SMBus PEC over A0h 12h 34h (address 50h, write), and over 51h 12h (a read).
    EXPECT_EQ(answeredPec(0x50, Direction::Write, {0x12, 0x34}).pec, 0xB9);
    EXPECT_EQ(answeredPec(0x28, Direction::Read, {0x12}).pec, bus::smbusPec({0x51, 0x12}));

    // A 10-bit read: header W, the second address byte, header R, then the data; 2D3h is
    // 11110 10 0, 1101 0011, 11110 10 1.
    const FrameTask read = answeredFrame({0x2D3, true, Direction::Read, {0xA5}, {}}, false);
    EXPECT_EQ(read.sda, "111101000"
                        "110100110"
                        "111101010"
                        "101001011");
    EXPECT_EQ(read.frame.acks, (std::vector<bool>{true, true, true, false}));
}

// A frame's SDA is the bit table the composite view draws for the same frame.
TEST(Exercise, AFramesBitsAreTheCompositeViewsBitTable) {
    int compared = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        const FrameTask f =
            std::get<FrameTask>(makeTask(TaskKind::FrameBits, seed, Level::Medium).given);
        // The composite view's master transmitter sends two bytes, the second answered NACK.
        if (f.frame.rw != Direction::Write || f.frame.data.size() != 2 || f.frame.acks.back()) {
            continue;
        }
        PacketSettings s;
        s.type = PacketType::MasterTx7;
        s.address7 = f.frame.address;
        s.address7Bin = formatAddress7(f.frame.address).bin;
        for (std::size_t i = 0; i < 2; ++i) {
            s.send[i] = f.frame.data[i];
            s.sendBin[i] = formatByte(f.frame.data[i]).bin;
        }
        std::string table;
        for (const BitRow& row : buildCompositeFrame(s).rows) {
            if (row.name != RowName::Start && row.name != RowName::Stop &&
                row.name != RowName::RepeatedStart) {
                table += row.value.front();
            }
        }
        EXPECT_EQ(table, f.sda) << seed;
        ++compared;
    }
    EXPECT_GT(compared, 5);
}

// What the engines give for a task, read the way a student checks it with "Mutassa meg": a
// frame's bits off the chart the transaction engine draws, a transaction's counts off the bytes
// drawn, a pull-up from the sizing, an arbitration from the shared bus, a PEC from its CRC, a
// timing fault from the checker run over the recording.
struct EngineSays {
    std::string sda;
    std::optional<bool> ok;
    int slaveBytes = 0;
    int masterBytes = 0;
};

EngineSays fromTheChart(const Task& task) {
    EngineSays out;
    const std::optional<ChartModel> chart = taskChart(task, true);
    if (!chart) {
        return out;
    }
    const ChartLevels levels = levelsOf(ChartFamily::Summary);
    const std::string stem = taskChartStem;
    const i2c::Series* sda = chart->findSeries(stem + "sadatvonal");
    const i2c::Series* scl = chart->findSeries(stem + "sorajel");
    for (const bus::ChartMark& m : bus::chartMarks({&scl->points, *levels.scl, scl->sloped},
                                                   {&sda->points, *levels.sda, sda->sloped})) {
        const RowName name = m.row.name;
        if (name != RowName::Start && name != RowName::Stop && name != RowName::RepeatedStart) {
            out.sda += m.row.value.front();
        }
    }
    const Transaction run = runTransaction(*transactionOf(task));
    out.ok = run.ok;
    for (const TransactionStep& step : run.steps) {
        if (step.kind == StepKind::DataBits) {
            ++(step.direction == Direction::Write ? out.slaveBytes : out.masterBytes);
        }
    }
    return out;
}

// A NACK's cause read off what the engines give: the acknowledges off the chart the transaction
// engine draws, the EEPROM's answer from the device layer reading the write and the frame as a
// recording (acknowledge polling where it is busy), the address against the bus's devices.
void expectNackCauseFromTheEngines(const Task& task) {
    const NackCauseTask& t = std::get<NackCauseTask>(task.given);
    const std::string sda = fromTheChart(task).sda;
    ASSERT_EQ(sda.size(), 9 * t.acks.size());
    for (std::size_t i = 0; i < t.acks.size(); ++i) {
        EXPECT_EQ(sda[9 * i + 8] == '0', t.acks[i]) << i;
    }
    ASSERT_FALSE(t.acks.back());
    EXPECT_EQ(std::count(t.acks.begin(), t.acks.end(), false), 1);
    devices::Part eeprom;
    eeprom.name = "EEPROM";
    eeprom.baseAddress = t.eepromAddress;
    eeprom.memorySize = 256;
    eeprom.pageSize = 8;
    eeprom.writeCycleMs = t.writeCycleMs;
    devices::BusTransfer write;
    write.address = t.eepromAddress;
    write.addressed = true;
    write.bytes = {0, 0};
    write.acks = {true, true, true};
    write.stopped = true;
    devices::BusTransfer frame;
    frame.start = bus::fromUs(t.sinceWriteUs);
    frame.end = bus::fromUs(t.sinceWriteUs + 100);
    frame.address = t.address;
    frame.addressed = true;
    frame.rw = t.rw;
    frame.acks = {t.acks.front()};
    frame.stopped = true;
    const std::vector<devices::Operation> ops =
        devices::decodeOperations({write, frame}, {{eeprom, t.eepromAddress}});
    const bool polled = std::any_of(ops.begin(), ops.end(), [](const devices::Operation& o) {
        return o.kind == devices::OperationKind::AckPolling;
    });
    NackCause byHand = t.rw == Direction::Write ? NackCause::DataRefused : NackCause::MasterLast;
    if (!t.acks.front()) {
        byHand = t.address == t.eepromAddress                               ? NackCause::Busy
                 : t.address == 2 * t.slaveAddress || t.address == 2 * t.eepromAddress
                     ? NackCause::EightBitAddress
                     : NackCause::NoDevice;
    }
    EXPECT_EQ(t.cause, byHand);
    // The EEPROM is addressed only while its write cycle keeps it busy.
    EXPECT_EQ(t.address == t.eepromAddress, polled);
    EXPECT_EQ(t.address == t.eepromAddress, t.cause == NackCause::Busy);
    if (t.cause == NackCause::DataRefused) {
        EXPECT_EQ(t.acks.size(), static_cast<std::size_t>(t.slaveTakes) + 2);
    }
}

// A stretch read off the chart the shared bus's run draws: the longest low of SCL, and the
// bytes whose clocks come before it.
void expectClockStretchFromTheEngines(const Task& task) {
    const ClockStretchTask& t = std::get<ClockStretchTask>(task.given);
    const std::optional<ChartModel> chart = taskChart(task, true);
    ASSERT_TRUE(chart);
    const Trace& scl = chart->findSeries(std::string(taskChartStem) + "sorajel")->points;
    const ChartLevels levels = levelsOf(ChartFamily::Summary);
    double longest = 0, from = 0;
    int risesBefore = 0, rises = 0;
    for (std::size_t i = 1; i + 1 < scl.size(); ++i) {
        const bool low = scl[i].level == levels.scl->low;
        // Drawn as stairs: a point holds its level from the previous point's time to its own.
        if (low && scl[i].time - scl[i - 1].time > longest) {
            longest = scl[i].time - scl[i - 1].time;
            from = scl[i - 1].time;
            risesBefore = rises;
        }
        rises += !low && scl[i - 1].level == levels.scl->low ? 1 : 0;
    }
    EXPECT_NEAR(t.heldUs(), longest, 1e-6);
    EXPECT_NEAR(t.fromUs, from, 1e-6);
    EXPECT_GT(t.heldUs(), t.masterLowUs + t.extraUs * 0.9);
    // Nine clocks a byte: the stretch follows the acknowledge of byte afterByte.
    EXPECT_EQ(risesBefore, 9 * (t.afterByte + 1));
}

TEST(Exercise, EveryKeyIsWhatTheEnginesGive) {
    int keys = 0;
    for (TaskKind kind : allTaskKinds) {
        for (Level level : allLevels) {
            for (std::uint32_t seed = 1; seed <= 200; ++seed) {
                SCOPED_TRACE(std::string(kindKey(kind)) + " " + std::string(levelKey(level)) + " " +
                             std::to_string(seed));
                const Task task = makeTask(kind, seed, level);
                switch (kind) {
                case TaskKind::FrameBits:
                case TaskKind::ReadFrame: {
                    const FrameTask& f = std::get<FrameTask>(task.given);
                    EXPECT_EQ(fromTheChart(task).sda, f.sda);
                    std::string bytes;
                    for (int b : busBytes(f.frame)) {
                        bytes += formatByte(b).bin;
                    }
                    std::string drawn;
                    for (std::size_t i = 0; i < f.sda.size(); ++i) {
                        if (i % 9 != 8) {
                            drawn += f.sda[i];
                            drawn += drawn.size() % 10 == 4 ? " " : "";
                        }
                    }
                    std::erase(bytes, ' ');
                    std::erase(drawn, ' ');
                    EXPECT_EQ(drawn, bytes);
                    for (std::size_t i = 0; i < f.frame.acks.size(); ++i) {
                        EXPECT_EQ(f.sda[9 * i + 8] == '0', f.frame.acks[i]) << i;
                    }
                    break;
                }
                case TaskKind::RegisterRead:
                    // The bits the chart shows are the key's; the pointer and bytes the device
                    // layer's.
                    EXPECT_EQ(fromTheChart(task).sda, std::get<RegisterReadTask>(task.given).sda);
                    expectKeyOfThePart(task);
                    break;
                case TaskKind::Eeprom:
                case TaskKind::Register:
                    expectKeyOfThePart(task);
                    break;
                case TaskKind::TransactionVerdict: {
                    const VerdictTask& v = std::get<VerdictTask>(task.given);
                    const EngineSays run = fromTheChart(task);
                    EXPECT_EQ(v.ok, run.ok);
                    EXPECT_EQ(v.slaveReceived, run.slaveBytes);
                    EXPECT_EQ(v.masterReceived, run.masterBytes);
                    break;
                }
                case TaskKind::PullUp: {
                    const PullUpTask& p = std::get<PullUpTask>(task.given);
                    const bus::PullUpResult r =
                        bus::sizePullUp({p.mode, p.vdd, p.cbPf, p.iolMa, std::nullopt});
                    EXPECT_EQ(p.rpMinOhm, r.rpMin.value_or(0));
                    EXPECT_EQ(p.rpMaxOhm, r.rpMax.value_or(0));
                    EXPECT_EQ(p.e12, bus::e12Between(p.rpMinOhm, p.rpMaxOhm));
                    break;
                }
                case TaskKind::Arbitration: {
                    const ArbitrationTask& a = std::get<ArbitrationTask>(task.given);
                    const buszesem::ScenarioRun run = buszesem::runScenario(arbitrationSettings(a));
                    ASSERT_TRUE(run.arbitration && a.winner);
                    EXPECT_EQ(run.devices[run.arbitration->winner].name,
                              "M" + std::to_string(*a.winner));
                    // By hand: the first clock where the two masters' bits differ (every
                    // acknowledge a 0), the one sending 0 winning.
                    const std::string m1 = arbitrationBits(a.address1, a.data1);
                    const std::string m2 = arbitrationBits(a.address2, a.data2);
                    const auto differ = std::mismatch(m1.begin(), m1.end(), m2.begin(), m2.end());
                    ASSERT_NE(differ.first, m1.end());
                    EXPECT_EQ(a.lostAtClock, differ.first - m1.begin() + 1);
                    EXPECT_EQ(a.winner, *differ.first == '0' ? 1 : 2);
                    break;
                }
                case TaskKind::Pec: {
                    const PecTask& p = std::get<PecTask>(task.given);
                    std::vector<int> message{p.address << 1 | (p.rw == Direction::Read ? 1 : 0)};
                    message.insert(message.end(), p.data.begin(), p.data.end());
                    EXPECT_EQ(p.pec, bus::smbusPec(message));
                    break;
                }
                case TaskKind::RiseTime: {
                    const RiseTimeTask& r = std::get<RiseTimeTask>(task.given);
                    const bus::PullUpResult sized =
                        bus::sizePullUp({r.mode, r.vdd, r.cbPf, std::nullopt, r.rpOhm});
                    EXPECT_EQ(r.trNs, sized.trNs.value_or(-1));
                    // By hand: 0.8473 R C, within the mode where not above its tr(max).
                    EXPECT_NEAR(r.trNs, 0.8473 * r.rpOhm * r.cbPf * 1e-3, 1e-6 * r.trNs);
                    EXPECT_EQ(r.holds, r.trNs <= *bus::limitsOf(r.mode).sclRise().max);
                    break;
                }
                case TaskKind::NackCause:
                    expectNackCauseFromTheEngines(task);
                    break;
                case TaskKind::ClockStretch:
                    expectClockStretchFromTheEngines(task);
                    break;
                case TaskKind::Recording: // made from a recording: recording_task_test
                    break;
                case TaskKind::TimingViolation: {
                    const TimingTask& t = std::get<TimingTask>(task.given);
                    const bus::TimingReport report = bus::checkTiming(timingRecording(t), t.mode);
                    ASSERT_EQ(report.violations.size(), 1u);
                    const bus::Measurement& m = report.violations.front().measurement;
                    EXPECT_EQ(m.parameter, t.parameter);
                    EXPECT_DOUBLE_EQ(bus::toUs(m.from), t.fromUs);
                    EXPECT_DOUBLE_EQ(bus::toUs(m.to), t.toUs);
                    break;
                }
                }
                ++keys;
            }
        }
    }
    EXPECT_EQ(keys, static_cast<int>(std::size(allTaskKinds)) * 3 * 200);
}

// Hard verdict tasks bring 10-bit addresses, refused at their first byte or only at their
// second, as the engine runs them.
TEST(Exercise, HardVerdictsBringTenBitAddresses) {
    int tenBit = 0;
    std::set<std::vector<TransactionSay>> refusals;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const VerdictTask v =
            std::get<VerdictTask>(makeTask(TaskKind::TransactionVerdict, seed, Level::Hard).given);
        if (!v.tenBit) {
            continue;
        }
        ++tenBit;
        EXPECT_LE(v.masterAddress, 1023);
        EXPECT_LE(v.slaveAddress, 1023);
        std::vector<TransactionSay> says;
        for (const TransactionLine& line : verdictReasons(v)) {
            if (line.say == TransactionSay::TenBitFirstByteAcked ||
                line.say == TransactionSay::TenBitFirstByteRefused ||
                line.say == TransactionSay::WriteAddressRefused) {
                says.push_back(line.say);
            }
        }
        if (!says.empty() && says.back() != TransactionSay::TenBitFirstByteAcked) {
            refusals.insert(says);
        }
    }
    EXPECT_GE(tenBit, 50);
    EXPECT_TRUE(refusals.count({TransactionSay::TenBitFirstByteRefused}));
    EXPECT_TRUE(refusals.count(
        {TransactionSay::TenBitFirstByteAcked, TransactionSay::WriteAddressRefused}));
}

// Where the Slave would refuse a byte the Master never sends, the Slave receives what was sent:
// the key says what the engine's run says, and the feedback passes on its reason.
TEST(Exercise, TheSlaveReceivesWhatTheMasterSends) {
    VerdictTask v;
    v.masterAddress = v.slaveAddress = 0x3C;
    v.send = true;
    v.receive = false;
    v.masterLength = 2;
    v.slaveNackAfter = 4;
    v = answeredVerdict(v);
    EXPECT_TRUE(v.ok);
    EXPECT_EQ(v.slaveReceived, 2);
    EXPECT_EQ(v.masterReceived, 0);
    const Task task{TaskKind::TransactionVerdict, 0, Level::Medium, v};
    const Grade wrong = grade(task, VerdictAnswer{true, 4, 0});
    EXPECT_FALSE(wrong.correct);
    EXPECT_EQ(wrong.feedback.front(), (Feedback{FeedbackSay::WrongCount, {0, 2}}));
    EXPECT_NE(std::find(wrong.feedback.begin(), wrong.feedback.end(),
                        Feedback{FeedbackSay::WhyTransaction,
                                 {static_cast<long long>(TransactionSay::MasterSentLess)}}),
              wrong.feedback.end());
    EXPECT_TRUE(grade(task, VerdictAnswer{true, 2, 0}).correct);
}

} // namespace
} // namespace i2c::gyakorlas
