#include "i2c/element_kind.h"
#include "i2c/value_format.h"
#include "i2c_advetszim/table_rows.h"
#include "i2c_advetszim/transaction.h"
#include "i2c_advetszim/waveform.h"
#include "i2c_advetszim/real_timing.h"
#include "i2c/bus/decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace i2c {
namespace {

// Settings as the pages would hand them over, with the BIN texts formatted from the values.
struct Given {
    // The setters below return the object itself, so a call chain can end in .s. When the chain
    // starts from a temporary, s lives until the end of the full expression, long enough for the
    // call it is passed to.
    TransactionSettings s;
    // Number and binary text are set together so that they agree; a test that changed one alone
    // would describe an address no page could hand over.
    Given& master7(int a) { s.masterTenBit = false; s.masterAddress7 = a; s.masterAddress7Bin = formatAddress7(a).bin; return *this; }
    Given& master10(int a) { s.masterTenBit = true; s.masterAddress10 = a; s.masterAddress10Bin = formatAddress10(a).bin; return *this; }
    Given& slave7(int a) { s.slaveTenBit = false; s.slaveAddress7 = a; return *this; }
    Given& slave10(int a) { s.slaveTenBit = true; s.slaveAddress10 = a; s.slaveAddress10Bin = formatAddress10(a).bin; return *this; }
    Given& mode(TransactionMode m, bool readFirst = false) { s.mode = m; s.readFirst = readFirst; return *this; }
    // The order is write length, read count, the Slave's own data length, then the byte at which
    // the Slave refuses. The arguments are all plain ints, so a swap compiles without complaint.
    Given& lengths(int masterLength, int masterRead, int slaveLength, int slaveNackCount, bool slaveNack = true) {
        s.masterLength = masterLength; s.masterReadCount = masterRead; s.slaveLength = slaveLength;
        s.slaveNackCount = slaveNackCount; s.slaveNack = slaveNack; return *this;
    }
    Given& masterBytes(std::array<int, 4> v) { s.masterData = v; for (std::size_t i = 0; i < 4; ++i) s.masterDataBin[i] = formatByte(v[i]).bin; return *this; }
    Given& slaveBytes(std::array<int, 4> v) { s.slaveData = v; for (std::size_t i = 0; i < 4; ++i) s.slaveDataBin[i] = formatByte(v[i]).bin; return *this; }
    Given& rate(int r) { s.bitRate = r; return *this; }
};

using Say = TransactionSay;
const TransactionLine V1{Say::WriteAddressAcked};
const TransactionLine V2{Say::WriteAddressRefused};
const TransactionLine V3{Say::TenBitFirstByteAcked};
const TransactionLine V4{Say::TenBitFirstByteRefused};
const TransactionLine V5{Say::ReadAddressAcked};
const TransactionLine V6{Say::ReadAddressRefused};
TransactionLine V7(int n) { return {Say::SlaveReceived, {n}}; }
const TransactionLine V8{Say::SlaveCutTheWrite};
const TransactionLine V9{Say::MasterSentLess};
TransactionLine V10(int n) { return {Say::MasterReceived, {n}}; }
const TransactionLine V11{Say::MasterCutTheRead};
const TransactionLine V12{Say::MasterReadMore};
// The first number is what crossed the bus and the second is the other side's count: (2, 4) when
// two of four bytes were taken, (4, 2) when the Master read four from a Slave holding two.
TransactionLine Q(int a, int b) { return {Say::Quantities, {a, b}}; }
const TransactionLine sep{Say::Break};

TEST(Transaction, DefaultRun) {
    const Transaction t = runTransaction(Given{}.s);
    EXPECT_EQ(t.memo, (std::vector<TransactionLine>{V1, sep, V7(4), sep, V5, sep, V10(4), sep}));
    EXPECT_EQ(t.counts, (ByteCounts{4, 4, 0, 4, 4, 4, 0, 4}));
    EXPECT_TRUE(t.ok);
    EXPECT_EQ(t.tabShown, (std::array<bool, 5>{true, true, true, true, true}));
    const std::vector<TransactionRow> rows = renderTable(t.steps);
    ASSERT_EQ(rows.size(), 93u);
    EXPECT_EQ(rows[0], (TransactionRow{"   M", startRow()}));
    EXPECT_TRUE(sameElement(rows[1].row, addressBitRow(Direction::Write, 7, false)));
    std::string address;
    for (int r = 1; r <= 7; ++r) {
        address += rows[static_cast<std::size_t>(r)].row.value;
    }
    EXPECT_EQ(address, "0001000");
    EXPECT_EQ(rows[8], (TransactionRow{"   M", readWriteRow(Direction::Write)}));
    EXPECT_EQ(rows[9], (TransactionRow{"   S", ackRow(false)}));
    EXPECT_TRUE(sameElement(rows[10].row, dataBitRow(Direction::Write, 8, false)));
    EXPECT_EQ(rows[45], (TransactionRow{"   S", ackRow(true)}));
    EXPECT_EQ(rows[46].row, repeatedStartRow());
    EXPECT_EQ(rows[55].row.value, "0/ACK");
    EXPECT_EQ(rows[56].sender, "   S");
    EXPECT_EQ(rows[91], (TransactionRow{"   M", ackRow(true)}));
    EXPECT_EQ(rows[92].row, stopRow());
    const TransactionCharts c = renderWaveform(t.steps, t.bitTime);
    EXPECT_EQ(c.axis, (AxisRange{-10, 1147.5}));
}

using K = ElementKind;
TracePoint M(double x, bool h, K k) { return {x, h ? 4.9 : 4.1, colourOf(k)}; }
TracePoint C(double x, bool h) { return {x, h ? 1.9 : 1.1, useSeriesColour}; }

TEST(Transaction, WorkedStartOfARun) {
    // 50 000 bit/s: T = 10 µs, a bit cell of 20 µs.
    const Transaction t = runTransaction(Given{}.mode(TransactionMode::Send).rate(50000).s);
    EXPECT_EQ(t.bitTime, 10);
    const TransactionCharts c = renderWaveform(t.steps, t.bitTime);
    const Trace master(c.master.begin(), c.master.begin() + 16);
    // Address bit n ends at 65 + 20n µs, so the single 1 of 0001000, the fourth bit, is the high
    // point at 145. R/W ends low at 225 for a write. After that the Master lets go of SDA, which
    // is why its trace is high to 245 during the Slave's acknowledge and on to 275 through the
    // gap.
    EXPECT_EQ(master, (Trace{M(-20, true, K::Plain), M(0, true, K::Plain), M(10, true, K::Start),
                             M(20, false, K::Start), M(65, false, K::Idle), M(65 + 0.001, false, K::Idle),
                             M(85, false, K::Address), M(105, false, K::Address), M(125, false, K::Address),
                             M(145, true, K::Address), M(165, false, K::Address), M(185, false, K::Address),
                             M(205, false, K::Address), M(225, false, K::ReadWrite), M(245, true, K::Plain),
                             M(275, true, K::Idle)}));
    EXPECT_NEAR(c.master[5].time, 65.001, 1e-9);
    ASSERT_GE(c.scl.size(), 23u);
    EXPECT_EQ(c.scl[0], C(-20, true));
    EXPECT_EQ(c.scl[1], C(30, true));
    // The low stretch ends at 70 and the high one at 80, so the first clock pulse lies inside the
    // bit cell from 65 to 85. Later pulses follow every 20 µs, which puts the ninth, for the
    // acknowledge, at 230 to 240.
    EXPECT_EQ(c.scl[2], C(70, false));
    EXPECT_EQ(c.scl[3], C(80, true));
    EXPECT_EQ(c.scl[18], C(230, false));
    EXPECT_EQ(c.scl[19], C(240, true));
    EXPECT_EQ(c.scl[20], C(270, false));
    // The sampling mark is a spike at 75, the middle of the clock pulse, with a foot 0.0001T to
    // either side.
    EXPECT_NEAR(c.sample[1].time, 74.999, 1e-9);
    EXPECT_EQ(c.sample[1].level, 0.1);
    EXPECT_EQ(c.sample[2], (TracePoint{75, 0.9, useSeriesColour}));
    EXPECT_NEAR(c.sample[3].time, 75.001, 1e-9);
    // The first data byte's clock begins at 270 µs: its first low point is at 280.
    EXPECT_EQ(c.scl[21], C(280, false));
}

TEST(Transaction, LengthCombinations) {
    struct Case {
        const char* name;
        int masterLength, slaveNackCount;
        bool slaveNack;
        int masterRead, slaveLength;
        std::vector<TransactionLine> memo;
        ByteCounts counts;
        bool ok;
    };
    // In the write group the difference is -2 whichever side stops early, and the run still counts
    // as ok. In the read group it is the Master's count minus the Slave's, +2 or -2, the Master's
    // count is what crosses the bus, and a mismatch makes ok false. With the NACK switched off the
    // Slave's count follows the Master's length, so 3 and 4 become 3 and 3.
    const std::vector<Case> cases = {
        {"Slave cuts the write at 2", 4, 2, true, 4, 4,
         {V1, sep, V7(2), sep, V8, Q(2, 4), sep, V5, sep, V10(4), sep}, {4, 2, -2, 2, 4, 4, 0, 4}, true},
        {"Master sends 2 of 4", 2, 4, true, 4, 4,
         {V1, sep, V7(2), sep, V9, Q(2, 4), sep, V5, sep, V10(4), sep}, {2, 4, -2, 2, 4, 4, 0, 4}, true},
        {"Slave NACK off", 3, 4, false, 4, 4,
         {V1, sep, V7(3), sep, V5, sep, V10(4), sep}, {3, 3, 0, 3, 4, 4, 0, 4}, true},
        {"Master reads beyond", 4, 4, true, 4, 2,
         {V1, sep, V7(4), sep, V5, sep, V10(4), sep, V12, Q(4, 2), sep}, {4, 4, 0, 4, 2, 4, 2, 4}, false},
        {"Master reads less", 4, 4, true, 2, 4,
         {V1, sep, V7(4), sep, V5, sep, V10(2), sep, V11, Q(2, 4), sep}, {4, 4, 0, 4, 4, 2, -2, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments are reordered here: the cases list the write settings first and the read
        // settings after them, while lengths() takes the Slave's two counts last.
        const Transaction t = runTransaction(
            Given{}.lengths(c.masterLength, c.masterRead, c.slaveLength, c.slaveNackCount, c.slaveNack).s);
        EXPECT_EQ(t.memo, c.memo);
        EXPECT_EQ(t.counts, c.counts);
        EXPECT_EQ(t.ok, c.ok);
    }
}

TEST(Transaction, SlaveAnswersTheLastWrittenByteOnlyWhenItsCountCutsTheTransfer) {
    const Transaction cut = runTransaction(Given{}.lengths(4, 4, 4, 2).s);
    ASSERT_TRUE(cut.writeData);
    // The Slave refuses at byte 2 because its count is 2. In the shorter run below its count of 4
    // is not reached, so both bytes are acknowledged and the Master ends the write itself.
    EXPECT_EQ(cut.writeData->ackTexts, (std::vector<std::string>{"0/ACK", "1/NACK"}));
    const Transaction shorter = runTransaction(Given{}.lengths(2, 4, 4, 4).s);
    EXPECT_EQ(shorter.writeData->ackTexts, (std::vector<std::string>{"0/ACK", "0/ACK"}));
    EXPECT_EQ(shorter.writeData->length, 2);
}

TEST(Transaction, MasterReadingBeyondTheSlavesData) {
    const Transaction t = runTransaction(Given{}.lengths(4, 4, 2, 4).slaveBytes({1, 2, 3, 4}).s);
    ASSERT_TRUE(t.readData);
    EXPECT_EQ(t.readData->values, (std::vector<int>{1, 2, 255, 255}));
    EXPECT_FALSE(t.ok);
    const std::vector<TransactionRow> rows = renderTable(t.steps);
    std::vector<std::size_t> readBytes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (sameElement(rows[i].row, dataBitRow(Direction::Read, 8, false))) {
            readBytes.push_back(i);
        }
    }
    ASSERT_EQ(readBytes.size(), 4u);
    for (std::size_t byte : {readBytes[2], readBytes[3]}) {
        for (std::size_t r = byte; r < byte + 8; ++r) {
            EXPECT_EQ(rows[r].row.value, "1");
            EXPECT_EQ(rows[r].sender, "   S");
        }
    }
    // Drawn high in the plain colour on the Slave trace and SDA.
    const TransactionCharts c = renderWaveform(t.steps, t.bitTime);
    const std::size_t plainHighBits = std::count_if(c.slave.begin(), c.slave.end(), [](const TracePoint& p) {
        return p.colour == colourOf(K::Plain) && p.level == 3.9;
    });
    EXPECT_GE(plainHighBits, 16u);
}

TEST(Transaction, UnacknowledgedAddresses) {
    // 7-bit write in "adás": start, seven bits, R/W, NACK, stop.
    const Transaction a = runTransaction(Given{}.mode(TransactionMode::Send).slave7(9).s);
    const std::vector<TransactionRow> rows = renderTable(a.steps);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[9], (TransactionRow{"   S", ackRow(true)}));
    EXPECT_EQ(a.writeAddress->ackText, "1/NACK");
    EXPECT_FALSE(a.tabShown[1]);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.memo, (std::vector<TransactionLine>{V2, sep}));

    // 7-bit, both directions, addresses differ: V2 and V6 only, the repeated start stays.
    const Transaction b = runTransaction(Given{}.slave7(9).s);
    EXPECT_EQ(b.memo, (std::vector<TransactionLine>{V2, sep, V6, sep}));
    EXPECT_EQ(b.counts, ByteCounts{});
    EXPECT_TRUE(std::any_of(b.steps.begin(), b.steps.end(),
                            [](const TransactionStep& s) { return s.kind == StepKind::RepeatedStart; }));

    // Master 7-bit, Slave 10-bit with the same number: not acknowledged.
    EXPECT_FALSE(runTransaction(Given{}.slave10(8).s).ok);

    // 10-bit, top bits differ: V4 only, no repeated start and no read part.
    const Transaction c = runTransaction(Given{}.master10(0).slave10(256).s);
    EXPECT_EQ(c.memo, (std::vector<TransactionLine>{V4, sep}));
    EXPECT_FALSE(std::any_of(c.steps.begin(), c.steps.end(),
                             [](const TransactionStep& s) { return s.kind == StepKind::RepeatedStart; }));
    EXPECT_FALSE(c.ok);

    // 10-bit, same top bits, second byte differs: V3 then V2.
    const Transaction d = runTransaction(Given{}.master10(1).slave10(2).mode(TransactionMode::Send).s);
    EXPECT_EQ(d.memo, (std::vector<TransactionLine>{V3, sep, V2, sep}));
    EXPECT_EQ(d.writeAddress->ackText, "1/NACK");
    EXPECT_FALSE(d.ok);
}

TEST(Transaction, TenBitRows) {
    const Transaction t = runTransaction(Given{}.master10(677).slave10(677).mode(TransactionMode::Send).s);
    const std::vector<TransactionRow> rows = renderTable(t.steps);
    std::vector<BitRow> shown;
    for (std::size_t r = 1; r <= 19; ++r) {
        shown.push_back(rows[r].row);
    }
    const auto address = [](int number, bool bit) { return addressBitRow(Direction::Write, number, bit); };
    EXPECT_EQ(shown, (std::vector<BitRow>{
                         fixedBitRow(true), fixedBitRow(true), fixedBitRow(true), fixedBitRow(true), fixedBitRow(false),
                         address(10, true), address(9, false), readWriteRow(Direction::Write), ackRow(false),
                         address(8, true), address(7, false), address(6, true), address(5, false),
                         address(4, false), address(3, true), address(2, false), address(1, true),
                         ackRow(false), dataBitRow(Direction::Write, 8, false)}));

    const Transaction both = runTransaction(Given{}.master10(677).slave10(677).s);
    EXPECT_EQ(both.memo, (std::vector<TransactionLine>{V3, sep, V1, sep, V7(4), sep, V5, sep, V10(4), sep}));
    EXPECT_EQ(renderTable(both.steps).size(), 102u);
}

TEST(Transaction, ReadFirstOrder) {
    const Transaction t = runTransaction(Given{}.mode(TransactionMode::Both, true).s);
    EXPECT_EQ(t.memo, (std::vector<TransactionLine>{V5, sep, V10(4), sep, V1, sep, V7(4), sep}));
    EXPECT_TRUE(t.readFirstTabOrder);
    EXPECT_FALSE(runTransaction(Given{}.s).readFirstTabOrder);
    // With 10-bit addresses the tab order stays the normal one even when reading comes first,
    // since the Slave is first addressed for writing.
    EXPECT_FALSE(runTransaction(Given{}.master10(5).slave10(5).mode(TransactionMode::Both, true).s).readFirstTabOrder);
}

// A Master reading from a 10-bit Slave addresses it with W first, then turns round with a
// repeated start and the header byte with R.
TEST(Transaction, TenBitReceiveAddressesTheSlaveFirst) {
    const Transaction t = runTransaction(Given{}.master10(677).slave10(677).mode(TransactionMode::Receive).s);
    EXPECT_EQ(t.memo, (std::vector<TransactionLine>{V3, sep, V1, sep, V5, sep, V10(4), sep}));
    EXPECT_EQ(t.counts, (ByteCounts{0, 0, 0, 0, 4, 4, 0, 4}));
    EXPECT_TRUE(t.ok);
    EXPECT_EQ(t.tabShown, (std::array<bool, 5>{true, false, true, true, true}));
    const std::vector<TransactionRow> rows = renderTable(t.steps);
    // start, header W (7+R/W+ack), low byte (8+ack), repeated start, header R (7+R/W+ack),
    // four read bytes (9 each), stop.
    EXPECT_EQ(rows.size(), 1u + 9 + 9 + 1 + 9 + 36 + 1);
    EXPECT_EQ(rows[19].row, repeatedStartRow());

    const Transaction unanswered =
        runTransaction(Given{}.master10(677).slave10(678).mode(TransactionMode::Receive).s);
    EXPECT_EQ(unanswered.memo, (std::vector<TransactionLine>{V3, sep, V2, sep}));
    EXPECT_FALSE(unanswered.ok);
    EXPECT_EQ(unanswered.steps.back().kind, StepKind::Stop);
}

TEST(Transaction, FastestRate) {
    const Transaction t = runTransaction(Given{}.rate(3400000).s);
    EXPECT_DOUBLE_EQ(t.bitTime, 500000.0 / 3400000);
    const TransactionCharts c = renderWaveform(t.steps, t.bitTime);
    EXPECT_NEAR(c.axis.maximum, 229.5 * t.bitTime, 1e-9);
    EXPECT_NEAR(c.axis.maximum, 33.75, 0.01);
    EXPECT_NEAR(c.sample[2].time - c.sample[1].time, 0.0001 * t.bitTime, 1e-12);
    // Any rate the field could hold gives a finite picture.
    for (int rate : {0, -5, 1, 9999, 999999999}) {
        const Transaction r = runTransaction(Given{}.rate(rate).s);
        EXPECT_TRUE(std::isfinite(r.bitTime));
        EXPECT_EQ(r.steps.back().kind, StepKind::Stop);
    }
}

// The Slave lets go of SDA after acknowledging an address: with a read byte whose first bit
// is 0 it is high from the end of the acknowledge until the byte's first-bit lead.
TEST(Transaction, SlaveIsReleasedAfterAnAddressAcknowledge) {
    const Transaction t = runTransaction(Given{}.mode(TransactionMode::Receive).slaveBytes({0, 0, 0, 0}).s);
    const TransactionCharts c = renderWaveform(t.steps, t.bitTime);
    const double T = t.bitTime;
    // Address byte from 6T: its acknowledge cell ends at 24.5T, the release stands at 27.5T.
    const auto release = std::find_if(c.slave.begin(), c.slave.end(), [&](const TracePoint& p) {
        return std::abs(p.time - 27.5 * T) < 1e-9;
    });
    ASSERT_NE(release, c.slave.end());
    EXPECT_EQ(release->level, 3.9);
    EXPECT_EQ(release->colour, colourOf(K::Plain));
}

TEST(Transaction, BothChartsShareTheirSdaSclAndMarks) {
    // The list holds copies of the settings, so they outlive the temporaries they were taken from
    // and are valid throughout the loop.
    for (const TransactionSettings& s : {Given{}.s, Given{}.master10(3).slave10(3).s}) {
        const Transaction t = runTransaction(s);
        const TransactionCharts c = renderWaveform(t.steps, t.bitTime);
        ASSERT_EQ(c.scl.size(), c.summaryScl.size());
        for (std::size_t i = 0; i < c.scl.size(); ++i) {
            // Levels are left out because the two charts draw their lines at their own heights;
            // the times have to match.
            EXPECT_EQ(c.scl[i].time, c.summaryScl[i].time);
        }
        ASSERT_EQ(c.sda.size(), c.summarySda.size());
        for (std::size_t i = 0; i < c.sda.size(); ++i) {
            EXPECT_EQ(c.sda[i].time, c.summarySda[i].time);
            EXPECT_EQ(c.sda[i].colour, c.summarySda[i].colour);
        }
        // STOP: SCL is high before SDA rises.
        const double sclRise = c.summaryScl[c.summaryScl.size() - 2].time;
        const double sdaRise = c.summarySda[c.summarySda.size() - 2].time;
        EXPECT_LT(sclRise, sdaRise - t.bitTime);
    }
}

// The byte clock puts the cursor back exactly where it began. Computing t + 18T − 18T instead
// rounds below the start at about half of all rates, and the next byte's lead point then sorts
// a hair before the release that ends the gap: the line is drawn low through the gap.
TEST(Transaction, ByteClockKeepsTheCursorExactly) {
    for (int rate : {2500000, 777777, 100000, 3333333, 1234567}) {
        const Transaction t = runTransaction(Given{}.master10(677).slave10(677).rate(rate).s);
        const TransactionCharts c = renderWaveform(t.steps, t.bitTime);
        for (const Trace* trace : {&c.master, &c.slave, &c.sda}) {
            for (std::size_t i = 1; i < trace->size(); ++i) {
                const double gap = (*trace)[i].time - (*trace)[i - 1].time;
                // Two points at the same time are allowed, and the smallest intended step is
                // 0.0001T. A gap above zero but below a millionth of T can therefore come only
                // from rounding.
                ASSERT_FALSE(gap > 0 && gap < 1e-6 * t.bitTime)
                    << "rate " << rate << ": points " << i - 1 << " and " << i << " only " << gap << " apart";
            }
        }
    }
}

// Returns the level just after x: a point's level holds for the stretch that ends there, so the
// first point later than x decides. At a point's own time this gives the next stretch, and beyond
// the end the last level. The trace must be in ascending time and must not be empty.
double levelAfter(const Trace& t, double x) {
    for (const TracePoint& p : t) {
        if (p.time > x) {
            return p.level;
        }
    }
    return t.back().level;
}

// Counts the rows from the steps alone, as a check on renderTable. A byte clock is drawn but has
// no row, address bits have one each, a data byte has eight and any other step has one. The
// default run's 93 rows are 14 address bits, 64 data bits and 15 single rows.
std::size_t expectedRows(const std::vector<TransactionStep>& steps) {
    std::size_t n = 0;
    for (const TransactionStep& s : steps) {
        switch (s.kind) {
        case StepKind::ByteClock:
            break;
        case StepKind::AddressBits:
            n += s.addressBits.size();
            break;
        case StepKind::DataBits:
            n += 8;
            break;
        default:
            ++n;
        }
    }
    return n;
}

TEST(Transaction, SweepKeepsTheBusConsistent) {
    int runs = 0;
    for (TransactionMode mode : {TransactionMode::Send, TransactionMode::Receive, TransactionMode::Both}) {
        for (bool readFirst : {false, true}) {
            for (bool ten : {false, true}) {
                for (bool match : {true, false}) {
                    for (int length : {1, 2, 4}) {
                        for (int rate : {100000, 2500000, 777777}) {
                            Given setup;
                            // For lengths 1, 2 and 4 the Master reads 4, 3 and 1 bytes, so the
                            // sweep covers reading past the Slave's data as well as stopping short
                            // of it.
                            setup.mode(mode, readFirst).lengths(length, 5 - length, length, 4).rate(rate);
                            setup.masterBytes({0, 0x80, 0x7F, 0xFF}).slaveBytes({0, 0x01, 0xFE, 0x55});
                            if (ten) {
                                // 676 differs from 677 only in its last bit, so the header is
                                // acknowledged and the refusal comes at the second address byte.
                                setup.master10(677).slave10(match ? 677 : 676);
                            } else {
                                setup.master7(85).slave7(match ? 85 : 86);
                            }
                            const Transaction t = runTransaction(setup.s);
                            const TransactionCharts c = renderWaveform(t.steps, t.bitTime);
                            ++runs;
                            ASSERT_EQ(t.steps.front().kind, StepKind::Start);
                            ASSERT_EQ(t.steps.back().kind, StepKind::Stop);
                            for (const Trace* trace : {&c.master, &c.slave, &c.sda, &c.scl, &c.sample,
                                                       &c.summarySda, &c.summaryScl, &c.summarySample}) {
                                ASSERT_TRUE(keepsAscendingTime(*trace));
                            }
                            ASSERT_EQ(renderTable(t.steps).size(), expectedRows(t.steps));
                            const double T = t.bitTime;
                            // Quarter steps are finer than a half bit cell, so each drawn bit is
                            // probed several times.
                            for (double x = -1.75 * T; x < c.axis.maximum; x += 0.25 * T) {
                                const bool masterLow = levelAfter(c.master, x) < 4.5;
                                const bool slaveLow = levelAfter(c.slave, x) < 3.5;
                                const bool sdaLow = levelAfter(c.sda, x) < 2.5;
                                // SDA is a shared line that either side can pull low, so it is low
                                // exactly when the Master or the Slave is. The thresholds are the
                                // middles of the three bands.
                                ASSERT_EQ(sdaLow, masterLow || slaveLow)
                                    << "mode " << static_cast<int>(mode) << " ten " << ten << " match "
                                    << match << " length " << length << " rate " << rate << " at "
                                    << x / T << "T";
                            }
                        }
                    }
                }
            }
        }
    }
    // 3 modes × 2 orders × 2 widths × 2 matches × 3 lengths × 3 rates. An ASSERT inside the loops
    // ends the test early, so reaching this line with 216 means the full sweep ran.
    EXPECT_EQ(runs, 216);
}

} // namespace
} // namespace i2c

namespace i2c {
namespace {

TEST(RealTiming, IdealisedDrawingBreaksFastModeLowTimeAndRealTimingIsClean) {
    const Transaction fast = runTransaction(Given{}.rate(400000).s);
    const bus::TimingReport ideal = checkDrawnTiming(drawTransaction(fast, false), fast.bitRate, false);
    EXPECT_EQ(ideal.mode, bus::SpeedMode::Fm);
    // The idealised clock is low for half of each 2.5 µs cell. That is 1250 ns, 50 short of the
    // 1300 ns that Fast-mode asks for.
    EXPECT_DOUBLE_EQ(ideal.worstOf(bus::Parameter::TLow)->value, 1250);
    EXPECT_FALSE(ideal.clean());
    EXPECT_EQ(ideal.violations.front().limit, 1300);
    // The idealised bit cell lasts exactly 1 / rate: SCL runs at 400 kHz.
    EXPECT_NEAR(ideal.worstOf(bus::Parameter::FScl)->value, 400000, 1e-6);

    for (int rate : {10000, 50000, 100000, 400000, 1000000, 3400000, 123456}) {
        for (const TransactionSettings& s :
             {Given{}.rate(rate).s, Given{}.master10(677).slave10(677).rate(rate).s,
              Given{}.mode(TransactionMode::Both, true).rate(rate).s}) {
            const Transaction run = runTransaction(s);
            const TransactionCharts c = drawTransaction(run, true);
            const bus::TimingReport r = checkDrawnTiming(c, run.bitRate, true);
            // The streamed text is evaluated only when the check fails, so front() is not called
            // on the empty list of a report without violations.
            EXPECT_TRUE(r.clean()) << rate << ' '
                                   << bus::parameterName(r.violations.front().measurement.parameter) << ' '
                                   << r.violations.front().measurement.value;
            // The lines still read as the same bits: the decoder finds the same events.
            const auto idealEvents = bus::decode(chartCapture(drawTransaction(run, false), false));
            const auto realEvents = bus::decode(chartCapture(c, true));
            ASSERT_EQ(idealEvents.size(), realEvents.size()) << rate;
            for (std::size_t i = 0; i < idealEvents.size(); ++i) {
                EXPECT_EQ(idealEvents[i].kind, realEvents[i].kind);
                EXPECT_EQ(idealEvents[i].value, realEvents[i].value);
            }
            for (const Trace* t : {&c.master, &c.slave, &c.sda, &c.scl, &c.sample, &c.summarySda}) {
                EXPECT_TRUE(keepsAscendingTime(*t));
            }
        }
    }
}

TEST(RealTiming, LowAndHighFollowTheModesMinimums) {
    const Transaction run = runTransaction(Given{}.rate(400000).s);
    const bus::TimingReport r = checkDrawnTiming(drawTransaction(run, true), run.bitRate, true);
    const double low = r.worstOf(bus::Parameter::TLow)->value;
    const double high = r.worstOf(bus::Parameter::THigh)->value;
    // The low and high times are shared out in the ratio of their minimums, 1300 to 600 ns. Those
    // sum to 1900 ns, which leaves room for the edges in the 2500 ns cell, so the low time can
    // pass 1300 while the clock stays at 400 kHz.
    EXPECT_NEAR(low / high, 1300.0 / 600.0, 0.01);
    EXPECT_NEAR(r.worstOf(bus::Parameter::TR)->value, 150, 0.01);
    EXPECT_NEAR(r.worstOf(bus::Parameter::TF)->value, 150, 0.01);
    EXPECT_NEAR(r.worstOf(bus::Parameter::FScl)->value, 400000, 1);
}

} // namespace
} // namespace i2c

#include "i2c/devices/part_reader.h"

namespace i2c {
namespace {

devices::PartState freshPart(const std::string& name, int address) {
    static const devices::PartCatalogue c = devices::loadCatalogue({I2CSIM_TEST_DATA "/../../resources/devices"});
    devices::DeviceLayer layer({{*devices::findPart(c.parts, name), address}});
    return layer.states().front();
}

std::vector<devices::OperationKind> partKinds(const Transaction& t) {
    std::vector<devices::OperationKind> out;
    for (const TransactionLine& l : t.memo) {
        if (l.say == TransactionSay::PartOperation) {
            out.push_back(l.operation->kind);
        }
    }
    return out;
}

// An EEPROM as the Slave: a page write that wraps in its 8-byte page, then, in the next run
// from where it was left, a random read of what was written.
TEST(TransactionWithAPart, AnEepromStoresWhatIsWrittenAndAnswersItBack) {
    TransactionSettings s;
    s.masterAddress7 = 0x50;
    s.mode = TransactionMode::Send;
    s.masterLength = 4;
    s.masterData = {0x0E, 0x11, 0x22, 0x33};
    s.masterDataBin = {"0000 1110", "0001 0001", "0010 0010", "0011 0011"};
    s.slavePart = freshPart("24C02", 0x50);
    const Transaction write = runTransaction(s);
    EXPECT_TRUE(write.ok);
    EXPECT_EQ(partKinds(write), std::vector<devices::OperationKind>{devices::OperationKind::PageWrite});
    ASSERT_TRUE(write.partState);
    EXPECT_EQ(write.partState->memory[0x0E], 0x11);
    EXPECT_EQ(write.partState->memory[0x0F], 0x22);
    EXPECT_EQ(write.partState->memory[0x08], 0x33); // wrapped to the page's start
    EXPECT_EQ(write.writeData->ackTexts, (std::vector<std::string>{"0/ACK", "0/ACK", "0/ACK", "0/ACK"}));

    s.slavePart = write.partState;
    s.mode = TransactionMode::Both;
    s.masterLength = 1;
    s.masterReadCount = 3;
    const Transaction read = runTransaction(s);
    EXPECT_EQ(partKinds(read), std::vector<devices::OperationKind>{devices::OperationKind::SequentialRandomRead});
    ASSERT_TRUE(read.readData);
    EXPECT_EQ(read.readData->values, (std::vector<int>{0x11, 0x22, 0xFF})); // 10h never written: erased
    EXPECT_EQ(read.readData->ackTexts.back(), "1/NACK");
    // The read's bits on the chart are the part's bytes.
    const auto bits = std::find_if(read.steps.begin(), read.steps.end(), [](const TransactionStep& st) {
        return st.kind == StepKind::DataBits && st.direction == Direction::Read;
    });
    ASSERT_NE(bits, read.steps.end());
    EXPECT_EQ(bits->dataBits, (std::vector<bool>{false, false, false, true, false, false, false, true}));
}

TEST(TransactionWithAPart, AnotherAddressIsRefusedAndTenBitIsNeverThePart) {
    TransactionSettings s;
    s.masterAddress7 = 0x51;
    s.slavePart = freshPart("LM75", 0x48);
    EXPECT_FALSE(runTransaction(s).ok);
    s.masterAddress7 = 0x48;
    s.mode = TransactionMode::Both;
    s.masterLength = 1;
    s.masterData = {0, 0, 0, 0};
    s.masterReadCount = 2;
    const Transaction t = runTransaction(s);
    EXPECT_TRUE(t.ok);
    EXPECT_EQ(partKinds(t), std::vector<devices::OperationKind>{devices::OperationKind::RegisterRead});
    s.masterTenBit = true;
    s.masterAddress10 = 0x48;
    EXPECT_FALSE(runTransaction(s).ok);
}

} // namespace
} // namespace i2c
