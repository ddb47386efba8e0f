#include "i2c/devices/simulated_part.h"

#include "i2c/devices/part_reader.h"

#include <gtest/gtest.h>

namespace i2c::devices {
namespace {

const Part& part(const std::string& name) {
    static const PartCatalogue c = loadCatalogue({I2CSIM_TEST_DATA "/../../resources/devices"});
    return *findPart(c.parts, name);
}

// A master's request at a time in ms.
BusTransfer request(double ms, int address, Direction rw, std::vector<int> bytes = {}, bool stop = true) {
    BusTransfer t;
    t.start = bus::fromUs(ms * 1000);
    t.end = t.start + bus::fromUs(200);
    t.address = address;
    t.rw = rw;
    t.addressed = true;
    t.bytes = std::move(bytes);
    t.stopped = stop;
    return t;
}

TEST(SimulatedPart, AnEepromStoresWrapsPollsAndAnswers) {
    SimulatedPart eeprom(part("24C02"), 0x50);
    // A page write across the end of the 08h–0Fh page: the last two bytes wrap to 08h and 09h.
    const auto write = eeprom.transfer(request(0, 0x50, Direction::Write, {0x0E, 1, 2, 3, 4}));
    EXPECT_EQ(write.transfer.acks, (std::vector<bool>(6, true)));
    ASSERT_EQ(write.operations.size(), 1u);
    EXPECT_EQ(write.operations[0].kind, OperationKind::PageWrite);
    // In its 5 ms write cycle it NACKs its address: the master's acknowledge polling.
    const auto poll = eeprom.transfer(request(2, 0x50, Direction::Write));
    EXPECT_EQ(poll.transfer.acks, std::vector<bool>{false});
    ASSERT_EQ(poll.operations.size(), 1u);
    EXPECT_EQ(poll.operations[0].kind, OperationKind::AckPolling);
    // Then a random read of the page answers what was written.
    EXPECT_EQ(eeprom.transfer(request(6, 0x50, Direction::Write, {0x08}, false)).transfer.acks, (std::vector<bool>{true, true}));
    const auto read = eeprom.transfer(request(6.3, 0x50, Direction::Read), 8);
    EXPECT_EQ(read.transfer.bytes, (std::vector<int>{3, 4, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2}));
    EXPECT_EQ(read.transfer.acks.back(), false);
    ASSERT_EQ(read.operations.size(), 1u);
    EXPECT_EQ(read.operations[0].kind, OperationKind::SequentialRandomRead);
    EXPECT_EQ(read.operations[0].wordAddress, 0x08);
    // Another address is not the part.
    EXPECT_EQ(eeprom.transfer(request(7, 0x51, Direction::Read), 1).transfer.acks, std::vector<bool>{false});
    const PartState s = eeprom.state();
    EXPECT_EQ(s.memory[0x0E], 1);
    EXPECT_EQ(s.memory[0x08], 3);
    EXPECT_TRUE(s.changed[0x09]);
    EXPECT_FALSE(s.changed[0x0A]);
}

TEST(SimulatedPart, ReadingPastTheEndRollsOver) {
    SimulatedPart eeprom(part("24C01"), 0x50);
    eeprom.setMemory(0x7E, {0xAA, 0xBB});
    eeprom.setMemory(0x00, {0xCC});
    eeprom.transfer(request(0, 0x50, Direction::Write, {0x7E}, false));
    EXPECT_EQ(eeprom.transfer(request(0.3, 0x50, Direction::Read), 3).transfer.bytes, (std::vector<int>{0xAA, 0xBB, 0xCC}));
}

TEST(SimulatedPart, ASensorAnswersTheValueSetInItsUnit) {
    SimulatedPart lm75(part("LM75"), 0x48);
    ASSERT_TRUE(lm75.setValue("Temp", 25.5));
    EXPECT_FALSE(lm75.setValue("Temp", 1000)); // beyond its 9 bits
    EXPECT_FALSE(lm75.setValue("Conf", 1));    // no formula
    lm75.transfer(request(0, 0x48, Direction::Write, {0}, false));
    const auto read = lm75.transfer(request(0.3, 0x48, Direction::Read), 2);
    EXPECT_EQ(read.transfer.bytes, (std::vector<int>{0x19, 0x80}));
    ASSERT_EQ(read.operations.size(), 1u);
    EXPECT_EQ(read.operations[0].kind, OperationKind::RegisterRead);
    ASSERT_FALSE(read.operations[0].fields.empty());
    EXPECT_EQ(std::get<double>(read.operations[0].fields.front().second), 25.5);
    // TMP102: -10 °C in 0.0625 °C steps, two's complement in bits 15..4.
    SimulatedPart tmp(part("TMP102"), 0x48);
    ASSERT_TRUE(tmp.setValue("Temperature", -10));
    tmp.transfer(request(0, 0x48, Direction::Write, {0}, false));
    EXPECT_EQ(tmp.transfer(request(0.3, 0x48, Direction::Read), 2).transfer.bytes, (std::vector<int>{0xF6, 0x00}));
}

TEST(SimulatedPart, AClockAnswersItsTime) {
    SimulatedPart rtc(part("DS1307"), 0x68);
    rtc.setMemory(0, {0x07, 0x42, 0x15, 0x01, 0x04, 0x01, 0x27});
    rtc.transfer(request(0, 0x68, Direction::Write, {0}, false));
    const auto read = rtc.transfer(request(0.3, 0x68, Direction::Read), 7);
    ASSERT_EQ(read.operations.size(), 1u);
    const Fields& f = read.operations[0].fields;
    const auto dt = std::find_if(f.begin(), f.end(), [](const auto& x) { return x.first == "datetime"; });
    ASSERT_NE(dt, f.end());
    EXPECT_EQ(std::get<std::string>(dt->second), "2027-01-04T15:42:07");
}

TEST(SimulatedPart, APortExpanderAnswersItsPins) {
    SimulatedPart port(part("PCF8574"), 0x21);
    EXPECT_EQ(port.transfer(request(0, 0x21, Direction::Read), 1).transfer.bytes, std::vector<int>{0xFF}); // released
    port.setPins(0xF0);
    EXPECT_EQ(port.transfer(request(1, 0x21, Direction::Read), 2).transfer.bytes, (std::vector<int>{0xF0, 0xF0}));
    const auto write = port.transfer(request(2, 0x21, Direction::Write, {0x0F}));
    ASSERT_EQ(write.operations.size(), 1u);
    EXPECT_EQ(write.operations[0].kind, OperationKind::PortWrite);
    EXPECT_EQ(port.transfer(request(3, 0x21, Direction::Read), 1).transfer.bytes, std::vector<int>{0x0F});
    EXPECT_TRUE(port.state().changed[0]);
}

} // namespace
} // namespace i2c::devices
