#include "part_key.h"

#include "i2c/devices/device_layer.h"
#include "i2c/devices/shipped_parts.h"
#include "i2c_gyakorlas/answer_reading.h"

#include <gtest/gtest.h>

#include <string>

namespace i2c::gyakorlas {

namespace {

using devices::BusTransfer;
using devices::Operation;
using devices::OperationKind;

BusTransfer transfer(int address, Direction rw, std::vector<int> bytes, bool repeated, bool stopped,
                     bus::Tick at) {
    BusTransfer t;
    t.start = at;
    t.end = at + 1000 * bus::ticksPerUs;
    t.address = address;
    t.rw = rw;
    t.addressed = true;
    t.acks.assign(bytes.size() + 1, true);
    if (rw == Direction::Read && !bytes.empty()) {
        t.acks.back() = false;
    }
    t.bytes = std::move(bytes);
    t.repeatedStart = repeated;
    t.stopped = stopped;
    return t;
}

// A pointer (or word address) write, a repeated START and a read, as a recording has them.
std::vector<BusTransfer> writeThenRead(int address, std::vector<int> written, std::vector<int> read,
                                       bus::Tick at = 0) {
    return {transfer(address, Direction::Write, std::move(written), false, false, at),
            transfer(address, Direction::Read, std::move(read), true, true,
                     at + 1000 * bus::ticksPerUs)};
}

const Operation& only(const std::vector<Operation>& ops, OperationKind kind) {
    static const Operation none;
    for (const Operation& op : ops) {
        if (op.kind == kind) {
            return op;
        }
    }
    ADD_FAILURE() << "no " << devices::operationKey(kind);
    return none;
}

std::string bitsOf(const std::vector<int>& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (int bit = 7; bit >= 0; --bit) {
            out += (bytes[i] >> bit & 1) != 0 ? '1' : '0';
        }
        out += i + 1 == bytes.size() ? '1' : '0'; // the Master's NACK ends the read
    }
    return out;
}

int bcd(int v) {
    return (v >> 4) * 10 + (v & 0x0F);
}

std::string two(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

void expectRegisterRead(const RegisterReadTask& r) {
    const auto ops = devices::decodeOperations(writeThenRead(r.address, {r.pointer}, r.data),
                                               {{registerDevice(r.address), r.address}});
    const Operation& read = only(ops, OperationKind::RegisterRead);
    EXPECT_EQ(read.registerAddress, r.pointer);
    EXPECT_EQ(read.bytes, r.data);
    std::vector<int> bus{r.address << 1, r.pointer, r.address << 1 | 1};
    bus.insert(bus.end(), r.data.begin(), r.data.end());
    EXPECT_EQ(r.sda, bitsOf(bus));
}

void expectEeprom(const EepromTask& e) {
    const devices::Part& p = *devices::shippedPart(e.part);
    const int pageFirst = e.wordAddress / p.pageSize * p.pageSize;
    switch (e.ask) {
    case EepromAsk::ByteWrite:
    case EepromAsk::PageWrite: {
        ASSERT_FALSE(e.frame.empty());
        const std::vector<int> written(e.frame.begin() + 1, e.frame.end());
        const auto ops = devices::decodeOperations(
            {transfer(e.frame[0] >> 1, Direction::Write, written, false, true, 0)},
            {{p, e.address}});
        const Operation& op = only(ops, e.ask == EepromAsk::ByteWrite ? OperationKind::ByteWrite
                                                                      : OperationKind::PageWrite);
        EXPECT_EQ(op.wordAddress, e.wordAddress);
        EXPECT_EQ(op.bytes, e.data);
        if (e.ask == EepromAsk::PageWrite) {
            // By hand: the bytes run on from the word address and wrap within its page.
            std::vector<int> landAt;
            for (std::size_t i = 0; i < e.data.size(); ++i) {
                landAt.push_back(pageFirst +
                                 (e.wordAddress - pageFirst + static_cast<int>(i)) % p.pageSize);
            }
            EXPECT_EQ(e.landAt, landAt);
            EXPECT_GT(e.wordAddress + static_cast<int>(e.data.size()), pageFirst + p.pageSize);
            EXPECT_FALSE(op.warnings.empty()); // the device layer says it wrapped
        }
        break;
    }
    case EepromAsk::RandomRead: {
        // The Master's bytes: the address W, the word address, the address R.
        const std::size_t n = e.frame.size();
        ASSERT_EQ(n, static_cast<std::size_t>(p.wordAddressBytes) + 2);
        EXPECT_EQ(e.frame[n - 1], e.frame[0] | 1);
        const auto ops = devices::decodeOperations(
            writeThenRead(e.frame[0] >> 1, std::vector<int>(e.frame.begin() + 1, e.frame.end() - 1),
                          std::vector<int>(static_cast<std::size_t>(e.readCount), 0xFF)),
            {{p, e.address}});
        const Operation& op = only(ops, e.readCount == 1 ? OperationKind::RandomRead
                                                         : OperationKind::SequentialRandomRead);
        EXPECT_EQ(op.wordAddress, e.wordAddress);
        break;
    }
    case EepromAsk::ReadBack: {
        // By hand: each write's bytes from its word address on, wrapping within the page; FFh
        // where nothing was written.
        std::vector<int> memory(static_cast<std::size_t>(p.memorySize), 0xFF);
        std::vector<BusTransfer> recording;
        bus::Tick at = 0;
        for (const ShownTransfer& t : e.recording) {
            const int block = (t[0] >> 1) & ((1 << p.blockBits) - 1);
            int word = p.wordAddressBytes == 2 ? t[1] << 8 | t[2] : block << 8 | t[1];
            const int first = word / p.pageSize * p.pageSize;
            for (std::size_t i = 1 + static_cast<std::size_t>(p.wordAddressBytes); i < t.size();
                 ++i) {
                memory[static_cast<std::size_t>(word)] = t[i];
                word = first + (word - first + 1) % p.pageSize;
            }
            recording.push_back(transfer(t[0] >> 1, Direction::Write,
                                         std::vector<int>(t.begin() + 1, t.end()), false, true,
                                         at));
            at += 20 * 1000 * bus::ticksPerUs;
        }
        std::vector<int> expected;
        for (int i = 0; i < e.readCount; ++i) {
            expected.push_back(
                memory[static_cast<std::size_t>((e.wordAddress + i) % p.memorySize)]);
        }
        EXPECT_EQ(e.readBack, expected);
        const auto ops = devices::decodeOperations(recording, {{p, e.address}});
        EXPECT_EQ(ops.size(), e.recording.size());
        for (const Operation& op : ops) {
            EXPECT_TRUE(op.kind == OperationKind::PageWrite || op.kind == OperationKind::ByteWrite);
        }
        break;
    }
    }
}

template <typename T> std::optional<T> field(const Operation& op, const std::string& name) {
    for (const auto& [key, value] : op.fields) {
        if (key == name && std::holds_alternative<T>(value)) {
            return std::get<T>(value);
        }
    }
    return std::nullopt;
}

void expectRegister(const RegisterTask& r) {
    const devices::Part& p = *devices::shippedPart(r.part);
    const auto ops =
        devices::decodeOperations(writeThenRead(r.address, {r.pointer}, r.data), {{p, r.address}});
    const Operation& read = only(ops, OperationKind::RegisterRead);
    if (p.clock) {
        EXPECT_EQ(field<std::string>(read, "datetime"), r.datetime);
        // By hand, from the BCD fields.
        const int hours = r.data[2];
        const int hour = (hours & 0x40) != 0
                             ? bcd(hours & 0x1F) % 12 + ((hours & 0x20) != 0 ? 12 : 0)
                             : bcd(hours & 0x3F);
        const int year =
            2000 + bcd(r.data[6]) + ((r.data[5] & 0x80) != 0 && r.part == "DS3231" ? 100 : 0);
        EXPECT_EQ(r.datetime, std::to_string(year) + "-" + two(bcd(r.data[5] & 0x1F)) + "-" +
                                  two(bcd(r.data[4])) + "T" + two(hour) + ":" +
                                  two(bcd(r.data[1])) + ":" + two(bcd(r.data[0])));
        return;
    }
    EXPECT_EQ(field<double>(read, "value"), r.value);
    EXPECT_EQ(r.unit, "\xC2\xB0"
                      "C");
    // By hand: the left-justified two's complement reading in the part's steps.
    const int raw = static_cast<std::int16_t>(r.data[0] << 8 | r.data[1]);
    const double step = r.part == "LM75" ? 0.5 : r.part == "LM75B" ? 0.125 : 0.0625;
    const int shift = r.part == "LM75" ? 7 : r.part == "LM75B" ? 5 : 4;
    EXPECT_DOUBLE_EQ(*r.value, (raw >> shift) * step);
}

} // namespace

void expectKeyOfThePart(const Task& task) {
    switch (task.kind) {
    case TaskKind::RegisterRead:
        expectRegisterRead(std::get<RegisterReadTask>(task.given));
        break;
    case TaskKind::Eeprom:
        expectEeprom(std::get<EepromTask>(task.given));
        break;
    case TaskKind::Register:
        expectRegister(std::get<RegisterTask>(task.given));
        break;
    default:
        ADD_FAILURE() << "not a part's task";
    }
}

namespace {

constexpr std::array partKinds{TaskKind::RegisterRead, TaskKind::Eeprom, TaskKind::Register};

// Each kind from 60 seeds at every level: the key is the device layer's, the right answer is
// graded right, a changed one wrong, one not understood scores nothing.
TEST(PartTask, EachKeyIsTheDeviceLayersAndIsGraded) {
    for (TaskKind kind : partKinds) {
        for (Level level : allLevels) {
            for (std::uint32_t seed = 1; seed <= 60; ++seed) {
                SCOPED_TRACE(std::string(kindKey(kind)) + " " + std::string(levelKey(level)) + " " +
                             std::to_string(seed));
                const Task task = makeTask(kind, seed, level);
                expectKeyOfThePart(task);
                const Answer right = rightAnswer(task);
                EXPECT_TRUE(grade(task, right).correct);
                Answer off = right;
                std::visit(
                    [](auto& a) {
                        using A = std::decay_t<decltype(a)>;
                        if constexpr (std::is_same_v<A, FrameBitsAnswer>) {
                            a.sda.back() = a.sda.back() == '0' ? '1' : '0';
                        } else if constexpr (std::is_same_v<A, RegisterReadAnswer>) {
                            a.data.back() ^= 0x01;
                        } else if constexpr (std::is_same_v<A, EepromAnswer>) {
                            a.bytes.back() ^= 0x10;
                        } else if constexpr (std::is_same_v<A, RegisterAnswer>) {
                            if (a.value) {
                                *a.value += 0.01;
                            } else {
                                a.datetime->back() = a.datetime->back() == '0' ? '1' : '0';
                            }
                        }
                    },
                    off);
                const Grade wrong = grade(task, off);
                EXPECT_FALSE(wrong.correct);
                EXPECT_LT(wrong.points, 1.0);
                Answer unreadable = right;
                std::visit([](auto& a) { a.unreadable.push_back("??"); }, unreadable);
                const Grade notUnderstood = grade(task, unreadable);
                EXPECT_FALSE(notUnderstood.correct);
                EXPECT_EQ(notUnderstood.points, 0.0);
                EXPECT_EQ(notUnderstood.feedback.front().say, FeedbackSay::NotUnderstood);
            }
        }
    }
}

// Each level brings what it promises: the reading and the bits of a register read, every
// question of an EEPROM, a sensor and a clock.
TEST(PartTask, TheLevelsBringTheirQuestions) {
    std::set<std::string> seen;
    for (Level level : allLevels) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            const auto r =
                std::get<RegisterReadTask>(makeTask(TaskKind::RegisterRead, seed, level).given);
            seen.insert(std::string(levelKey(level)) + (r.byBits ? " bits" : " read"));
            const auto e = std::get<EepromTask>(makeTask(TaskKind::Eeprom, seed, level).given);
            seen.insert(std::string(levelKey(level)) + " eeprom " +
                        std::to_string(static_cast<int>(e.ask)));
            seen.insert("eeprom " + e.part);
            const auto g = std::get<RegisterTask>(makeTask(TaskKind::Register, seed, level).given);
            seen.insert(std::string(levelKey(level)) + " " + g.part);
            if (g.value && *g.value < 0) {
                seen.insert(std::string(levelKey(level)) + " below zero");
            }
            if (!g.datetime.empty() && g.datetime.substr(0, 2) == "21") {
                seen.insert("next century");
            }
        }
    }
    for (const char* expected :
         {"easy read",       "medium bits",   "hard bits",       "hard read",
          "easy eeprom 0",   "easy eeprom 2", "medium eeprom 0", "medium eeprom 1",
          "medium eeprom 2", "hard eeprom 1", "hard eeprom 3",   "eeprom 24C04",
          "eeprom 24C16",    "eeprom 24C32",  "eeprom 24C512",   "easy LM75",
          "medium TMP102",   "medium DS1307", "hard DS3231",     "hard below zero",
          "next century"}) {
        EXPECT_TRUE(seen.count(expected)) << expected;
    }
    EXPECT_FALSE(seen.count("easy below zero"));
}

// A wrong frame is told as the device layer reads it: the byte write at the word address given,
// a random read that was meant as a write; a frame to no part of the task is told nothing of.
TEST(PartTask, AWrongFrameIsToldAsTheDeviceReadsIt) {
    const auto yourFrames = [](const Grade& g) {
        std::vector<Operation> out;
        for (const Feedback& f : g.feedback) {
            if (f.say == FeedbackSay::YourFrameIs && f.operation) {
                out.push_back(*f.operation);
            }
        }
        return out;
    };
    int checked = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        const Task task = makeTask(TaskKind::Eeprom, seed, Level::Easy);
        const auto& e = std::get<EepromTask>(task.given);
        if (e.ask != EepromAsk::ByteWrite) {
            continue;
        }
        SCOPED_TRACE(seed);
        EepromAnswer shifted{e.frame, {}};
        shifted.bytes[1] ^= 0x01; // another word address
        const std::vector<Operation> read = yourFrames(grade(task, shifted));
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read.front().kind, OperationKind::ByteWrite);
        EXPECT_EQ(read.front().wordAddress, e.wordAddress ^ 0x01);
        EepromAnswer asRead{{e.frame[0], e.frame[1], e.frame[0] | 1}, {}};
        const std::vector<Operation> random = yourFrames(grade(task, asRead));
        ASSERT_EQ(random.size(), 1u);
        EXPECT_EQ(random.front().kind, OperationKind::RandomRead);
        EepromAnswer elsewhere{e.frame, {}};
        elsewhere.bytes[0] = 0x20 << 1; // no EEPROM there
        EXPECT_TRUE(yourFrames(grade(task, elsewhere)).empty());
        EXPECT_TRUE(yourFrames(grade(task, rightAnswer(task))).empty());
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// The shipped descriptions are compiled in whole: every part of the folder is there.
TEST(PartTask, TheShippedPartsAreCompiledIn) {
    for (const char* name :
         {"24C01", "24C02", "24C32", "24C512", "LM75", "LM75B", "TMP102", "DS1307", "DS3231"}) {
        EXPECT_NE(devices::shippedPart(name), nullptr) << name;
    }
    EXPECT_GE(devices::shippedParts().size(), 25u);
}

// A time is read in the forms a student writes it, a temperature with its unit.
TEST(PartTask, TimesAndTemperaturesAreRead) {
    const struct {
        const char* given;
        std::optional<std::string> read;
    } times[] = {{"2027-01-04T16:55:09", "2027-01-04T16:55:09"},
                 {"2027-01-04 16:55:09", "2027-01-04T16:55:09"},
                 {"2027. 01. 04. 16:55:09", "2027-01-04T16:55:09"},
                 {"2027.1.4. 6:05:09", "2027-01-04T06:05:09"},
                 {"2027-01-04", std::nullopt},
                 {"2027-13-04 16:55:09", std::nullopt},
                 {"tegnap", std::nullopt}};
    for (const auto& c : times) {
        EXPECT_EQ(readDateTime(c.given), c.read) << c.given;
    }
    EXPECT_EQ(readCelsius("-12,5 \xC2\xB0"
                          "C"),
              -12.5);
    EXPECT_EQ(readCelsius("25.0625"), 25.0625);
    EXPECT_EQ(readCelsius("25 C"), 25.0);
    EXPECT_EQ(readCelsius("meleg"), std::nullopt);
}

} // namespace

} // namespace i2c::gyakorlas
