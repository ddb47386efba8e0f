#include "i2c/devices/device_layer.h"

#include "i2c/bus/smbus_pec.h"
#include "i2c/devices/part_reader.h"

#include <gtest/gtest.h>

namespace i2c::devices {
namespace {

const PartCatalogue& shipped() {
    static const PartCatalogue c = loadCatalogue({I2CSIM_TEST_DATA "/../../resources/devices"});
    return c;
}

ChosenPart chosen(const std::string& name, int address) { return {*findPart(shipped().parts, name), address}; }

// Transfers as a test states them: one every 1 ms unless told, each acknowledged throughout.
class Traffic {
public:
    Traffic& write(int address, std::vector<int> bytes, bool stop = true) { return add(address, Direction::Write, std::move(bytes), stop); }
    Traffic& read(int address, std::vector<int> bytes, bool stop = true) { return add(address, Direction::Read, std::move(bytes), stop); }
    // The address not acknowledged: a part busy in its write cycle.
    Traffic& nacked(int address) {
        add(address, Direction::Write, {}, true);
        list_.back().acks = {false};
        return *this;
    }
    Traffic& after(double ms) {
        at_ += bus::fromUs(ms * 1000);
        return *this;
    }
    const std::vector<BusTransfer>& transfers() const { return list_; }

private:
    Traffic& add(int address, Direction rw, std::vector<int> bytes, bool stop) {
        BusTransfer t;
        t.start = at_;
        t.end = at_ + bus::fromUs(90);
        t.address = address;
        t.rw = rw;
        t.addressed = true;
        t.acks.assign(bytes.size() + 1, true);
        if (rw == Direction::Read && !bytes.empty()) {
            t.acks.back() = false; // the master's NACK of the last byte
        }
        t.bytes = std::move(bytes);
        t.repeatedStart = !list_.empty() && !list_.back().stopped;
        t.stopped = stop;
        list_.push_back(std::move(t));
        at_ += bus::fromUs(100);
        return *this;
    }
    std::vector<BusTransfer> list_;
    bus::Tick at_ = 0;
};

std::vector<int> counting(int from, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        out.push_back((from + i) & 0xFF);
    }
    return out;
}

struct Expected {
    OperationKind kind;
    std::optional<int> wordAddress;
    std::vector<int> bytes;
    std::vector<WarningSay> warnings = {};
};

struct EepromCase {
    std::string name;
    std::string part;
    Traffic traffic;
    std::vector<Expected> expected;
};

TEST(DeviceLayer, EepromOperationsAsTheDatasheetNamesThem) {
    using K = OperationKind;
    using W = WarningSay;
    const std::vector<EepromCase> cases = {
        {"byte write", "24C02", Traffic().write(0x50, {0x10, 0xAB}), {{K::ByteWrite, 0x10, {0xAB}}}},
        {"page write", "24AA025UID", Traffic().write(0x50, counting(0, 17)), {{K::PageWrite, 0x00, counting(1, 16)}}},
        {"page write that wraps in its 8-byte page", "24C02", Traffic().write(0x50, {0x06, 1, 2, 3, 4}),
         {{K::PageWrite, 0x06, {1, 2, 3, 4}, {W::PageWrapped}}}},
        {"more than a page", "24C02", Traffic().write(0x50, counting(0, 10)), {{K::PageWrite, 0, counting(1, 9), {W::PageOverrun, W::PageWrapped}}}},
        {"random read (repeated START)", "24C02", Traffic().write(0x50, {0x20}, false).read(0x50, {0x5A}),
         {{K::RandomRead, 0x20, {0x5A}}}},
        {"sequential random read", "24C32", Traffic().write(0x50, {0x01, 0x00}, false).read(0x50, {1, 2, 3}),
         {{K::SequentialRandomRead, 0x100, {1, 2, 3}}}},
        {"random read with a STOP before the read", "24C02", Traffic().write(0x50, {0x20}).read(0x50, {0x5A}),
         {{K::RandomRead, 0x20, {0x5A}, {W::StopBeforeRead}}}},
        {"current address read after a random read", "24C02", Traffic().write(0x50, {0x20}, false).read(0x50, {1}).read(0x50, {2}),
         {{K::RandomRead, 0x20, {1}}, {K::CurrentAddressRead, 0x21, {2}}}},
        {"sequential current address read, the counter unknown", "24C02", Traffic().read(0x50, {1, 2}),
         {{K::SequentialCurrentAddressRead, std::nullopt, {1, 2}}}},
        {"a read past the end of memory rolls over", "24C01", Traffic().write(0x50, {0x7F}, false).read(0x50, {9, 8}).read(0x50, {7}),
         {{K::SequentialRandomRead, 0x7F, {9, 8}, {W::ReadWrapped}}, {K::CurrentAddressRead, 0x01, {7}}}},
        {"acknowledge polling during the write cycle", "24C02", Traffic().write(0x50, {0, 1}).nacked(0x50).nacked(0x50).write(0x50, {0}, false).read(0x50, {1}),
         {{K::ByteWrite, 0, {1}}, {K::AckPolling, std::nullopt, {}}, {K::AckPolling, std::nullopt, {}}, {K::RandomRead, 0, {1}}}},
        {"no answer long after the write", "24C02", Traffic().write(0x50, {0, 1}).after(20).nacked(0x50),
         {{K::ByteWrite, 0, {1}}, {K::Unfit, std::nullopt, {}, {W::NoAnswer}}}},
        {"a 24C02 does not take a 2-byte word address", "24C02", Traffic().write(0x50, {0, 0x10}, false).read(0x50, {1}),
         {{K::Unfit, std::nullopt, {}, {W::WordAddressLength}}}},
        {"a 24C64 given one byte of its word address", "24C64", Traffic().write(0x50, {0x10}, false).read(0x50, {1}),
         {{K::Unfit, std::nullopt, {}, {W::WordAddressLength}}}},
        {"only the word address", "24C02", Traffic().write(0x50, {0x33}).write(0x50, {0x40, 1}),
         {{K::Unfit, 0x33, {}, {W::WordAddressOnly}}, {K::ByteWrite, 0x40, {1}}}},
        {"24C04's block bit is the ninth address bit", "24C04", Traffic().write(0x51, {0x02, 0xEE}), {{K::ByteWrite, 0x102, {0xEE}}}},
        {"24AA02UID's upper half is write-protected", "24AA02UID", Traffic().write(0x57, {0xFA, 1}),
         {{K::ByteWrite, 0xFA, {1}, {W::WriteProtected}}}},
    };
    for (const EepromCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Operation> ops = decodeOperations(c.traffic.transfers(), {chosen(c.part, 0x50)});
        ASSERT_EQ(ops.size(), c.expected.size());
        for (std::size_t i = 0; i < ops.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ops[i].kind, c.expected[i].kind);
            EXPECT_EQ(ops[i].wordAddress, c.expected[i].wordAddress);
            EXPECT_EQ(ops[i].bytes, c.expected[i].bytes);
            std::vector<WarningSay> said;
            for (const Warning& w : ops[i].warnings) {
                said.push_back(w.say);
            }
            EXPECT_EQ(said, c.expected[i].warnings);
            EXPECT_EQ(ops[i].device, findPart(shipped().parts, c.part)->name);
        }
    }
}

TEST(DeviceLayer, AnEepromKeepsWhatWasWrittenAndMarksIt) {
    DeviceLayer layer({chosen("24C02", 0x50)});
    Traffic traffic;
    traffic.write(0x50, {0x06, 1, 2, 3}).after(10).write(0x50, {0x10}, false).read(0x50, {0xAA, 0xBB});
    for (const BusTransfer& t : traffic.transfers()) {
        layer.feed(t);
    }
    layer.finish();
    const PartState s = layer.states().front();
    EXPECT_EQ(s.memory[6], 1);
    EXPECT_EQ(s.memory[7], 2);
    EXPECT_EQ(s.memory[0], 3); // wrapped to the page's start
    EXPECT_TRUE(s.changed[0]);
    EXPECT_EQ(s.memory[0x11], 0xBB); // learnt from the read, not written
    EXPECT_FALSE(s.changed[0x11]);
    EXPECT_EQ(s.memory[1], -1);
    EXPECT_EQ(s.counter, 0x12);
}

FieldValue field(const Operation& op, const std::string& name) {
    for (const auto& [n, v] : op.fields) {
        if (n == name) {
            return v;
        }
    }
    ADD_FAILURE() << "no field " << name;
    return std::string();
}

TEST(DeviceLayer, RegisterPartsWithTheirFieldsValuesAndUnits) {
    // LM75: 0x1980 is 25.5 °C in bits 15..7, 0.5 °C a step; a negative one too.
    auto ops = decodeOperations(Traffic().write(0x48, {0}, false).read(0x48, {0x19, 0x80}).read(0x48, {0xFF, 0x80}).transfers(),
                                {chosen("LM75", 0x48)});
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, OperationKind::RegisterRead);
    EXPECT_EQ(ops[0].registerName, "Temp");
    EXPECT_EQ(std::get<double>(field(ops[0], "value")), 25.5);
    EXPECT_EQ(std::get<std::string>(field(ops[0], "unit")), "°C");
    EXPECT_EQ(std::get<double>(field(ops[1], "value")), -0.5); // the pointer stays at Temp
    // TMP102: 12 bits of 0.0625 °C.
    ops = decodeOperations(Traffic().write(0x49, {0}, false).read(0x49, {0x32, 0x10}).transfers(), {chosen("TMP102", 0x49)});
    EXPECT_EQ(std::get<double>(field(ops[0], "value")), 0x321 * 0.0625);
    // LM75 configuration written: its fields and enumerations.
    ops = decodeOperations(Traffic().write(0x48, {1, 0x1A}).transfers(), {chosen("LM75", 0x48)});
    EXPECT_EQ(ops[0].kind, OperationKind::RegisterWrite);
    EXPECT_EQ(ops[0].registerName, "Conf");
    EXPECT_EQ(std::get<std::string>(field(ops[0], "OS_F_QUE")), "6 faults");
    EXPECT_EQ(std::get<std::string>(field(ops[0], "OS_COMP_INT")), "interrupt");
    // A read-only register written.
    ops = decodeOperations(Traffic().write(0x48, {0, 1, 2}).transfers(), {chosen("LM75", 0x48)});
    ASSERT_FALSE(ops[0].warnings.empty());
    EXPECT_EQ(ops[0].warnings[0].say, WarningSay::ReadOnlyRegister);
}

TEST(DeviceLayer, RtcTimeReadOrWrittenWhole) {
    // 2027-01-04 15:42:07, a Monday (1), in 24-hour form.
    auto ops = decodeOperations(Traffic().write(0x68, {0, 0x07, 0x42, 0x15, 0x01, 0x04, 0x01, 0x27}).transfers(), {chosen("DS1307", 0x68)});
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(std::get<std::string>(field(ops[0], "datetime")), "2027-01-04T15:42:07");
    EXPECT_EQ(std::get<long long>(field(ops[0], "weekday")), 1);
    // 3:42:07 PM in 12-hour form, read back; a DS3231 with its century bit.
    ops = decodeOperations(Traffic().write(0x68, {0}, false).read(0x68, {0x07, 0x42, 0x63, 0x02, 0x31, 0x92, 0x99}).transfers(),
                           {chosen("DS3231", 0x68)});
    EXPECT_EQ(std::get<std::string>(field(ops[0], "datetime")), "2199-12-31T15:42:07");
    // A partial read gives the registers it covers.
    ops = decodeOperations(Traffic().write(0x68, {1}, false).read(0x68, {0x59, 0x23}).transfers(), {chosen("DS1307", 0x68)});
    EXPECT_EQ(std::get<long long>(field(ops[0], "minutes")), 59);
    EXPECT_EQ(ops[0].registerName, "Minutes");
    for (const auto& [n, v] : ops[0].fields) {
        EXPECT_NE(n, "datetime");
    }
    // The DS1307's pointer wraps from 3Fh to 00h.
    ops = decodeOperations(Traffic().write(0x68, {0x3F}, false).read(0x68, {0xAA, 0x30}).read(0x68, {0x10}).transfers(), {chosen("DS1307", 0x68)});
    EXPECT_EQ(ops[1].registerName, "Minutes");
}

TEST(DeviceLayer, McpPointerSteppingFollowsIocon) {
    // Sequential: IODIRA, IODIRB. Byte mode (SEQOP = 1) in bank 0: the pointer toggles within the A/B pair.
    auto ops = decodeOperations(Traffic().write(0x20, {0x00, 0xF0, 0x0F}).write(0x20, {0x0A, 0x20}).write(0x20, {0x12, 1, 2, 3}).transfers(),
                                {chosen("MCP23017", 0x20)});
    ASSERT_EQ(ops.size(), 3u);
    DeviceLayer layer({chosen("MCP23017", 0x20)});
    Traffic traffic;
    traffic.write(0x20, {0x00, 0xF0, 0x0F}).write(0x20, {0x0A, 0x20}).write(0x20, {0x12, 1, 2, 3});
    for (const BusTransfer& t : traffic.transfers()) {
        layer.feed(t);
    }
    const PartState s = layer.states().front();
    EXPECT_EQ(s.memory[0x00], 0xF0);
    EXPECT_EQ(s.memory[0x01], 0x0F);
    EXPECT_EQ(s.memory[0x12], 3); // GPIOA, GPIOB, GPIOA
    EXPECT_EQ(s.memory[0x13], 2);
    EXPECT_FALSE(s.changed[0x14]); // OLATA: as it was reset
}

// IOCON.BANK = 1 puts each port's registers together (A at 00h–0Ah, B at 10h–1Ah, IOCON at
// 05h and 15h, as it was at 0Ah and 0Bh); the values stay where they were.
TEST(DeviceLayer, McpBankFlipMovesTheRegisterMap) {
    Traffic traffic;
    traffic.write(0x20, {0x12, 0x5A})        // GPIOA in bank 0
        .write(0x20, {0x0B, 0x80})           // IOCON (at its second address).BANK = 1
        .write(0x20, {0x09}, false)          // GPIOA in bank 1
        .read(0x20, {0x5A, 0x00})            // GPIOA, OLATA: the pointer steps within port A
        .write(0x20, {0x10, 0xF0, 0x0F})     // IODIRB, IPOLB
        .write(0x20, {0x1A}, false)          // OLATB, the last: the pointer wraps to 00h
        .read(0x20, {0x11, 0xFF})
        .write(0x20, {0x0C, 0x01})           // no register at 0Ch in bank 1
        .write(0x20, {0x15, 0x20})           // IOCON in bank 1: BANK = 0 again, SEQOP = 1
        .write(0x20, {0x12}, false)          // GPIOA in bank 0, stepping off: it toggles with GPIOB
        .read(0x20, {0x5A, 0x00, 0x5A});
    const std::vector<Operation> ops = decodeOperations(traffic.transfers(), {chosen("MCP23017", 0x20)});
    ASSERT_EQ(ops.size(), 8u);
    const auto names = [](const Operation& op) { return op.registerName; };
    EXPECT_EQ(names(ops[0]), "GPIOA");
    EXPECT_EQ(names(ops[1]), "IOCON");
    EXPECT_EQ(ops[1].registerAddress, 0x0B);
    EXPECT_EQ(names(ops[2]), "GPIOA");
    EXPECT_EQ(ops[2].registerAddress, 0x09);
    EXPECT_EQ(names(ops[3]), "IODIRB");
    EXPECT_EQ(names(ops[4]), "OLATB");
    EXPECT_EQ(ops[5].registerAddress, 0x0C);
    EXPECT_EQ(ops[5].warnings.front().say, WarningSay::UnknownRegister);
    EXPECT_EQ(names(ops[6]), "IOCON");
    EXPECT_EQ(names(ops[7]), "GPIOA");
    DeviceLayer layer({chosen("MCP23017", 0x20)});
    for (const BusTransfer& t : traffic.transfers()) {
        layer.feed(t);
    }
    const PartState s = layer.states().front();
    // Kept at the registers' own (bank 0) addresses whichever map wrote them.
    EXPECT_EQ(s.memory[0x01], 0xF0); // IODIRB
    EXPECT_EQ(s.memory[0x03], 0x0F); // IPOLB
    EXPECT_EQ(s.memory[0x15], 0x11); // OLATB as read
    EXPECT_EQ(s.memory[0x00], 0xFF); // IODIRA, read after the wrap
    EXPECT_EQ(s.memory[0x0A], 0x20); // IOCON as last written
    EXPECT_EQ(s.counter, 0x13);      // GPIOA, GPIOB, GPIOA: then GPIOB
}

TEST(DeviceLayer, PortsAndCommands) {
    auto ops = decodeOperations(Traffic().write(0x20, {0x55}).read(0x20, {0xF0}).transfers(), {chosen("PCF8574", 0x20)});
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, OperationKind::PortWrite);
    EXPECT_EQ(ops[1].kind, OperationKind::PortRead);
    ops = decodeOperations(Traffic().write(0x23, {0x10}).read(0x23, {0x01, 0x2C}).write(0x23, {0x42}).write(0x23, {0x0F}).transfers(),
                           {chosen("BH1750", 0x23)});
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(std::get<std::string>(field(ops[0], "command")), "Continuously H-Resolution Mode");
    EXPECT_NEAR(std::get<double>(field(ops[1], "value")), 300 / 1.2, 1e-9);
    EXPECT_EQ(std::get<long long>(field(ops[2], "argument")), 2);
    EXPECT_EQ(ops[3].warnings.at(0).say, WarningSay::UnknownCommand);
}

std::vector<int> edidBlock(bool rightChecksum) {
    std::vector<int> e(128, 0);
    for (int i = 1; i < 7; ++i) {
        e[i] = 0xFF;
    }
    e[8] = 0x10; // "DEL": 00100 00101 01100
    e[9] = 0xAC;
    e[10] = 0x34;
    e[11] = 0x12;
    e[12] = 0x78;
    e[13] = 0x56;
    e[16] = 12;
    e[17] = 30; // 2020
    e[18] = 1;
    e[19] = 4;
    e[21] = 60;
    e[22] = 34;
    e[54] = 0x02; // 1920 x 1080: pixel clock, then 0x80 | (7 << 4) ...
    e[55] = 0x3A;
    e[56] = 0x80;
    e[58] = 0x70;
    e[59] = 0x38;
    e[61] = 0x40;
    int sum = 0;
    for (int i = 0; i < 127; ++i) {
        sum += e[i];
    }
    e[127] = ((256 - sum % 256) % 256 + (rightChecksum ? 0 : 1)) & 0xFF;
    return e;
}

TEST(DeviceLayer, EdidBlockParsedWithItsChecksum) {
    for (const bool right : {true, false}) {
        const auto ops = decodeOperations(Traffic().write(0x50, {0}, false).read(0x50, edidBlock(right)).transfers(), {chosen("EDID", 0x50)});
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].kind, OperationKind::Edid);
        EXPECT_EQ(std::get<std::string>(field(ops[0], "manufacturer")), "DEL");
        EXPECT_EQ(std::get<long long>(field(ops[0], "productCode")), 0x1234);
        EXPECT_EQ(std::get<long long>(field(ops[0], "serialNumber")), 0x5678);
        EXPECT_EQ(std::get<long long>(field(ops[0], "week")), 12);
        EXPECT_EQ(std::get<long long>(field(ops[0], "year")), 2020);
        EXPECT_EQ(std::get<std::string>(field(ops[0], "version")), "1.4");
        EXPECT_EQ(std::get<long long>(field(ops[0], "widthCm")), 60);
        EXPECT_EQ(std::get<long long>(field(ops[0], "heightCm")), 34);
        EXPECT_EQ(std::get<std::string>(field(ops[0], "resolution")), "1920x1080");
        EXPECT_EQ(ops[0].warnings.empty(), right);
        if (!right) {
            EXPECT_EQ(ops[0].warnings[0].say, WarningSay::ChecksumWrong);
        }
    }
}

// An extension block (a CEA-861 tag, 02h), its checksum right or not.
std::vector<int> extensionBlock(bool rightChecksum) {
    std::vector<int> e = counting(0x02, 127);
    e[0] = 0x02;
    int sum = 0;
    for (const int b : e) {
        sum += b;
    }
    e.push_back(((256 - sum % 256) % 256 + (rightChecksum ? 0 : 1)) & 0xFF);
    return e;
}

// E-DDC: the segment pointer at 30h chooses the 256 bytes the word address at 50h reaches;
// a STOP sets it back to 0.
TEST(DeviceLayer, EddcSegmentPointerReachesBlocksBeyondTheFirst256Bytes) {
    for (const bool right : {true, false}) {
        Traffic traffic;
        traffic.write(0x30, {1}, false)
            .write(0x50, {0x00}, false)
            .read(0x50, extensionBlock(right)) // block 2, ended by a STOP
            .write(0x50, {0x00}, false)
            .read(0x50, edidBlock(true));      // block 0 again: the segment is 0 after the STOP
        const std::vector<Operation> ops = decodeOperations(traffic.transfers(), {chosen("EDID", 0x50)});
        ASSERT_EQ(ops.size(), 3u);
        EXPECT_EQ(ops[0].kind, OperationKind::RegisterWrite);
        EXPECT_EQ(ops[0].address, 0x30);
        EXPECT_EQ(std::get<long long>(field(ops[0], "segment")), 1);
        EXPECT_EQ(ops[1].kind, OperationKind::Edid);
        EXPECT_EQ(ops[1].wordAddress, 256);
        EXPECT_EQ(ops[1].warnings.empty(), right);
        EXPECT_EQ(ops[2].wordAddress, 0);
        EXPECT_EQ(std::get<std::string>(field(ops[2], "manufacturer")), "DEL");
        DeviceLayer layer({chosen("EDID", 0x50)});
        for (const BusTransfer& t : traffic.transfers()) {
            layer.feed(t);
        }
        const PartState s = layer.states().front();
        EXPECT_EQ(s.memory[256], 0x02);
        EXPECT_EQ(s.memory[0], 0x00); // the header's first byte, from block 0
        EXPECT_EQ(s.segment, 0);
    }
    // The pointer takes one byte written.
    const std::vector<Operation> ops = decodeOperations(Traffic().write(0x30, {1, 2}).transfers(), {chosen("EDID", 0x50)});
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, OperationKind::Unfit);
    EXPECT_EQ(ops[0].warnings.front().say, WarningSay::WordAddressLength);
}

std::vector<int> withPec(int address, std::vector<int> write, std::vector<int> read = {}, int spoil = 0) {
    std::vector<int> covered = {address << 1};
    covered.insert(covered.end(), write.begin(), write.end());
    if (!read.empty()) {
        covered.push_back((address << 1) | 1);
        covered.insert(covered.end(), read.begin(), read.end());
    }
    std::vector<int>& last = read.empty() ? write : read;
    last.push_back((bus::smbusPec(covered) + spoil) & 0xFF);
    return last;
}

TEST(DeviceLayer, SmbusTransactionTypesPecAndPmbusValues) {
    using K = OperationKind;
    struct Case {
        std::string name;
        Traffic traffic;
        K kind;
    };
    const std::vector<Case> cases = {
        {"quick command", Traffic().write(0x40, {}), K::QuickCommand},
        {"send byte", Traffic().write(0x40, {0x03}), K::SendByte},
        {"receive byte", Traffic().read(0x40, {0x12}), K::ReceiveByte},
        {"write byte", Traffic().write(0x40, {0x01, 0x80}), K::WriteByte},
        {"write word", Traffic().write(0x40, {0x79, 0x00, 0x18}), K::WriteWord},
        {"read byte", Traffic().write(0x40, {0x20}, false).read(0x40, {0x17}), K::ReadByte},
        {"read word", Traffic().write(0x40, {0x8D}, false).read(0x40, {0x34, 0x12}), K::ReadWord},
        {"block write", Traffic().write(0x40, {0x99, 2, 'A', 'B'}), K::BlockWrite},
        {"block read", Traffic().write(0x40, {0x9A}, false).read(0x40, {3, 'X', 'Y', 'Z'}), K::BlockRead},
        {"process call", Traffic().write(0x40, {0x79, 1, 2}, false).read(0x40, {3, 4}), K::ProcessCall},
        {"block process call", Traffic().write(0x40, {0x99, 1, 7}, false).read(0x40, {1, 8}), K::BlockProcessCall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ops = decodeOperations(c.traffic.transfers(), {chosen("PMBUS", 0x40)});
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].kind, c.kind);
        EXPECT_TRUE(ops[0].warnings.empty());
    }
    // READ_TEMPERATURE_1 in LINEAR11: exponent -2, mantissa 100: 25 °C.
    const int word = ((-2 & 0x1F) << 11) | 100;
    auto ops = decodeOperations(Traffic().write(0x40, {0x8D}, false).read(0x40, {word & 0xFF, word >> 8}).transfers(), {chosen("PMBUS", 0x40)});
    EXPECT_EQ(std::get<double>(field(ops[0], "value")), 25.0);
    // READ_VOUT in LINEAR16 under VOUT_MODE 17h (exponent -9): 0x0600 / 512 = 3 V; before it, no value.
    ops = decodeOperations(Traffic().write(0x40, {0x8B}, false).read(0x40, {0x00, 0x06}).write(0x40, {0x20}, false).read(0x40, {0x17})
                               .write(0x40, {0x8B}, false).read(0x40, {0x00, 0x06}).transfers(),
                           {chosen("PMBUS", 0x40)});
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].warnings.at(0).say, WarningSay::NoVoutMode);
    EXPECT_EQ(std::get<double>(field(ops[2], "value")), 3.0);
    // The PEC covers the whole transaction, across the repeated START of a read.
    for (const int spoil : {0, 1}) {
        SCOPED_TRACE(spoil);
        ops = decodeOperations(Traffic().write(0x40, {0x8D}, false).read(0x40, withPec(0x40, {0x8D}, {0x34, 0x12}, spoil)).transfers(),
                               {chosen("PMBUS-PEC", 0x40)});
        EXPECT_EQ(ops[0].kind, K::ReadWord);
        EXPECT_EQ(ops[0].bytes, (std::vector<int>{0x34, 0x12}));
        EXPECT_EQ(ops[0].warnings.size(), spoil == 0 ? 0u : 1u);
        ops = decodeOperations(Traffic().write(0x40, withPec(0x40, {0x01, 0x80}, {}, spoil)).transfers(), {chosen("PMBUS-PEC", 0x40)});
        EXPECT_EQ(ops[0].kind, K::WriteByte);
        EXPECT_EQ(ops[0].warnings.size(), spoil == 0 ? 0u : 1u);
        if (spoil != 0) {
            EXPECT_EQ(ops[0].warnings[0].say, WarningSay::PecWrong);
        }
    }
}

TEST(DeviceLayer, OtherAddressesAreNotTheParts) {
    const auto ops = decodeOperations(Traffic().write(0x51, {0, 1}).write(0x48, {0}).transfers(), {chosen("24C02", 0x50)});
    EXPECT_TRUE(ops.empty());
}

TEST(DeviceLayer, AutoChoosesOnlyWhereOnePartFits) {
    Traffic traffic;
    traffic.write(0x50, {0, 1}).write(0x5C, {0x10}).write(0x3A, {0xFF}).read(0x48, {0x19, 0x80}).write(0x25, {0x55});
    traffic.nacked(0x77);
    const AutoChoice c = chooseParts(traffic.transfers(), shipped().parts);
    ASSERT_EQ(c.reasons.size(), 5u); // 77h did not answer
    std::vector<std::string> chosenNames;
    for (const ChosenPart& p : c.parts) {
        chosenNames.push_back(p.part.name);
    }
    EXPECT_EQ(chosenNames, (std::vector<std::string>{"PCF8574A", "BH1750"}));
    EXPECT_FALSE(c.reasons[0].chosen); // 25h: PCF8574, PCA9571, MCP23017
    EXPECT_EQ(c.reasons[0].candidates, (std::vector<std::string>{"PCF8574", "PCA9571", "MCP23017"}));
    EXPECT_FALSE(c.reasons[2].chosen); // 48h: LM75, LM75B, TMP102
    EXPECT_EQ(c.reasons[2].candidates.size(), 3u);
    EXPECT_FALSE(c.reasons[3].chosen); // 50h: EEPROMs and a display
    EXPECT_EQ(c.reasons[4].chosen, "BH1750");
}

TEST(DeviceLayer, AutoLetsTheTrafficDecide) {
    // 68h: a pointer to 20h is a DS1307's RAM, and no register of a DS3231.
    Traffic ram;
    ram.write(0x68, {0x20, 0xAB});
    AutoChoice c = chooseParts(ram.transfers(), shipped().parts);
    ASSERT_EQ(c.reasons.size(), 1u);
    EXPECT_EQ(c.reasons[0].candidates, (std::vector<std::string>{"DS1307", "DS3231"}));
    EXPECT_EQ(c.reasons[0].fitting, std::vector<std::string>{"DS1307"});
    EXPECT_EQ(c.reasons[0].chosen, "DS1307");
    // Its time read fits both: none is chosen.
    Traffic time;
    time.write(0x68, {0}, false).read(0x68, {0, 0, 0, 1, 1, 1, 0});
    c = chooseParts(time.transfers(), shipped().parts);
    EXPECT_EQ(c.reasons[0].fitting.size(), 2u);
    EXPECT_FALSE(c.reasons[0].chosen);
    // 20h: a TCA6408A has no register 15h; a PCF8574 and an MCP23017 take it.
    Traffic port;
    port.write(0x20, {0x15, 0x01});
    c = chooseParts(port.transfers(), shipped().parts);
    EXPECT_EQ(c.reasons[0].fitting, (std::vector<std::string>{"PCF8574", "MCP23017"}));
    // A 2-byte word address read back at 50h: the 24C32 … 24C512 remain.
    Traffic wide;
    wide.write(0x50, {0x01, 0x00}, false).read(0x50, {1, 2});
    c = chooseParts(wide.transfers(), shipped().parts);
    for (const std::string& name : c.reasons[0].fitting) {
        EXPECT_EQ(findPart(shipped().parts, name)->wordAddressBytes, 2) << name;
    }
    EXPECT_EQ(c.reasons[0].fitting.size(), 5u);
}

} // namespace
} // namespace i2c::devices

namespace i2c::devices {
namespace {

TEST(DeviceLayer, SmbusClockHeldLowPastTimeout) {
    for (const auto& [lowMs, warned] : std::vector<std::pair<double, bool>>{{20, false}, {30, true}}) {
        SCOPED_TRACE(lowMs);
        Traffic traffic;
        traffic.write(0x40, {0x8D}, false).read(0x40, {0x34, 0x12});
        std::vector<BusTransfer> t = traffic.transfers();
        t[1].longestSclLow = bus::fromUs(lowMs * 1000);
        const auto ops = decodeOperations(t, {chosen("PMBUS", 0x40)});
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].kind, OperationKind::ReadWord);
        EXPECT_EQ(!ops[0].warnings.empty() && ops[0].warnings[0].say == WarningSay::ClockLowTimeout, warned);
    }
}

} // namespace
} // namespace i2c::devices
