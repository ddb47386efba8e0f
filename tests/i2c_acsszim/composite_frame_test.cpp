#include "i2c/element_kind.h"
#include "i2c/levels.h"
#include "i2c/value_format.h"
#include "i2c_acsszim/composite_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace i2c {
namespace {

PacketSettings settingsFor(PacketType type, int address7, int address10, int d1, int d2, int v1,
                           int v2) {
    // Numbers and binary texts are filled from the same arguments so that they describe one
    // packet. They agree only within the display range: a seven-bit address of 127 would keep its
    // number but get the text of 119.
    PacketSettings s;
    s.type = type;
    s.address7 = address7;
    s.address10 = address10;
    s.send = {d1, d2};
    s.receive = {v1, v2};
    s.address7Bin = formatAddress7(address7).bin;
    s.address10Bin = formatAddress10(address10).bin;
    s.sendBin = {formatByte(d1).bin, formatByte(d2).bin};
    s.receiveBin = {formatByte(v1).bin, formatByte(v2).bin};
    return s;
}

// The point helpers below read their high and low levels from here, so the expected traces follow
// the composite chart's own levels instead of repeating numbers.
const ChartLevels levels = levelsOf(ChartFamily::Composite);

TracePoint m(double x, bool high, ElementKind k) { return {x, levels.master->of(high), colourOf(k)}; }
TracePoint s(double x, bool high, ElementKind k) { return {x, levels.slave->of(high), colourOf(k)}; }
TracePoint d(double x, bool high, ElementKind k) { return {x, levels.sda->of(high), colourOf(k)}; }
TracePoint c(double x, bool high) { return {x, levels.scl->of(high), useSeriesColour}; }

// Both ends count, so a window from 66.5 to 66.5 picks out the point at exactly that time.
Trace between(const Trace& t, double from, double to) {
    Trace out;
    std::copy_if(t.begin(), t.end(), std::back_inserter(out),
                 [&](const TracePoint& p) { return p.time >= from && p.time <= to; });
    return out;
}

using K = ElementKind;

TEST(CompositeFrame, WorkedExampleFirstBlock) {
    // The address byte starts at 6 and 85 is 101 0101. Each bit ends at 8.5, 10.5 and so on up to
    // 20.5, then the write bit ends at 22.5 and the acknowledge at 24.5. The pair at 6.5 and
    // 6.5001 draws a near-vertical edge from the idle level to the first bit.
    const CompositeFrame f = buildCompositeFrame(settingsFor(PacketType::MasterTx7, 85, 0, 165, 60, 0, 0));
    const Trace master = {m(6.5, false, K::Idle),   m(6.5001, true, K::Idle),  m(8.5, true, K::Address),
                          m(10.5, false, K::Address), m(12.5, true, K::Address), m(14.5, false, K::Address),
                          m(16.5, true, K::Address), m(18.5, false, K::Address), m(20.5, true, K::Address),
                          m(22.5, false, K::ReadWrite), m(24.5, true, K::Plain), m(27.5, true, K::Idle)};
    EXPECT_EQ(between(f.traces.master, 6, 27.5), master);
    // The slave leaves the line high until 22.5 and then holds it low up to 24.5, which is its
    // acknowledge.
    EXPECT_EQ(between(f.traces.slave, 6, 27.5),
              (Trace{s(22.5, true, K::Plain), s(24.5, false, K::Ack)}));
    // SDA repeats the master's points except at 24.5, where the master has let go and the slave's
    // low level decides.
    const Trace sda = {d(6.5, false, K::Idle),   d(6.5001, true, K::Idle),  d(8.5, true, K::Address),
                       d(10.5, false, K::Address), d(12.5, true, K::Address), d(14.5, false, K::Address),
                       d(16.5, true, K::Address), d(18.5, false, K::Address), d(20.5, true, K::Address),
                       d(22.5, false, K::ReadWrite), d(24.5, false, K::Ack), d(27.5, true, K::Idle)};
    EXPECT_EQ(between(f.traces.sda, 6, 27.5), sda);
    Trace clock;
    // Nine pulses cover eight bits and the acknowledge: low until 7, high until 8, and finally low
    // until 23 and high until 24. The window starts at 6.1 to leave out anything at the byte's own
    // start.
    for (int k = 0; k < 9; ++k) {
        clock.push_back(c(6 + 2 * k + 1, false));
        clock.push_back(c(6 + 2 * k + 2, true));
    }
    clock.push_back(c(27, false));
    EXPECT_EQ(between(f.traces.clock, 6.1, 27), clock);
    EXPECT_EQ(f.axisEnd, 73.5);
    EXPECT_EQ(f.rows.size(), 29u);
}

TEST(CompositeFrame, WorkedExampleSecondWrittenByte) {
    const CompositeFrame f = buildCompositeFrame(settingsFor(PacketType::MasterTx7, 85, 0, 165, 60, 0, 0));
    const Trace master = between(f.traces.master, 48.5, 50.5);
    // The second data byte starts at 48, two steps of 21 after the address byte. Its value 60 is
    // 0011 1100, so the line falls from idle high to the low first bit between 48.5 and 48.5001.
    EXPECT_EQ(master, (Trace{m(48.5, true, K::Idle), m(48.5001, false, K::Idle), m(50.5, false, K::Data)}));
    // The last written byte is not acknowledged: the slave stays high through the slot ending at
    // 66.5, and SDA is therefore high as well.
    EXPECT_EQ(between(f.traces.slave, 64.5, 66.5),
              (Trace{s(64.5, true, K::Plain), s(66.5, true, K::Ack)}));
    EXPECT_EQ(between(f.traces.sda, 66.5, 66.5), (Trace{d(66.5, true, K::Ack)}));
}

TEST(CompositeFrame, RowCountsAndAxisEndsByType) {
    // Entries stand in the numeric order of PacketType. The first has 29 rows: a start, three
    // bytes of nine rows and a stop. The fourth adds one address byte, which means 9 more rows and
    // 21 more time units, giving 38 and 94.5.
    const std::vector<std::pair<std::size_t, double>> expected = {
        {29, 73.5}, {29, 73.5}, {57, 144.5}, {38, 94.5}, {29, 73.5}, {66, 165.5}};
    for (PacketType type : allPacketTypes) {
        const CompositeFrame f = buildCompositeFrame(settingsFor(type, 8, 0, 0, 0, 0, 0));
        const auto [rows, end] = expected[static_cast<std::size_t>(type)];
        EXPECT_EQ(f.rows.size(), rows) << static_cast<int>(type);
        EXPECT_EQ(f.axisEnd, end) << static_cast<int>(type);
        EXPECT_EQ(f.traces.sda.back().time, end);
        EXPECT_EQ(f.traces.clock.back().time, end);
    }
}

std::vector<BitRow> byteRows(Direction dir, int value, bool nack) {
    std::vector<BitRow> rows;
    const std::vector<bool> bits = bitsOf(formatByte(value).bin);
    for (int k = 0; k < 8; ++k) {
        // The bits are most significant first while the labels count down, so index 0 is labelled
        // bit 8 and index 7 bit 1.
        rows.push_back(dataBitRow(dir, 8 - k, bits[static_cast<std::size_t>(k)]));
    }
    rows.push_back(ackRow(nack));
    return rows;
}

std::vector<BitRow> address7Rows(Direction dir, int address) {
    std::vector<BitRow> rows;
    const std::vector<bool> bits = bitsOf(formatAddress7(address).bin);
    for (int k = 0; k < 7; ++k) {
        rows.push_back(addressBitRow(dir, 7 - k, bits[static_cast<std::size_t>(k)]));
    }
    rows.push_back(readWriteRow(dir));
    rows.push_back(ackRow(false));
    return rows;
}

std::vector<BitRow> header10Rows(Direction dir, int address) {
    const std::vector<bool> bits = bitsOf(formatAddress10(address).bin);
    // The first byte of a ten-bit address carries five fixed bits, 11110, and then the top two
    // address bits. For 677, which is 10 1010 0101, those are a one and a zero.
    std::vector<BitRow> rows = {fixedBitRow(true), fixedBitRow(true), fixedBitRow(true),
                                fixedBitRow(true), fixedBitRow(false),
                                addressBitRow(dir, 10, bits[0]), addressBitRow(dir, 9, bits[1]),
                                readWriteRow(dir), ackRow(false)};
    return rows;
}

std::vector<BitRow> concat(std::initializer_list<std::vector<BitRow>> parts) {
    std::vector<BitRow> all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

TEST(CompositeFrame, RowSequencesByType) {
    const int a7 = 119, a10 = 677, d1 = 65, d2 = 0x3C, v1 = 0xA5, v2 = 255;
    const std::vector<bool> low = bitsOf(formatAddress10(a10).bin);
    std::vector<BitRow> lowRows;
    for (int k = 0; k < 8; ++k) {
        lowRows.push_back(addressBitRow(Direction::Write, 8 - k, low[static_cast<std::size_t>(k + 2)]));
    }
    lowRows.push_back(ackRow(false));
    const auto W = Direction::Write;
    const auto R = Direction::Read;
    const std::vector<BitRow> written = concat({byteRows(W, d1, false), byteRows(W, d2, true)});
    const std::vector<BitRow> readBytes = concat({byteRows(R, v1, false), byteRows(R, v2, true)});
    const std::vector<std::vector<BitRow>> expected = {
        concat({{startRow()}, address7Rows(W, a7), written, {stopRow()}}),
        concat({{startRow()}, address7Rows(R, a7), readBytes, {stopRow()}}),
        concat({{startRow()}, address7Rows(W, a7), written, {repeatedStartRow()}, address7Rows(R, a7),
                readBytes, {stopRow()}}),
        concat({{startRow()}, header10Rows(W, a10), lowRows, written, {stopRow()}}),
        concat({{startRow()}, header10Rows(R, a10), readBytes, {stopRow()}}),
        concat({{startRow()}, header10Rows(W, a10), lowRows, written, {repeatedStartRow()},
                header10Rows(R, a10), readBytes, {stopRow()}}),
    };
    for (PacketType type : allPacketTypes) {
        SCOPED_TRACE(static_cast<int>(type));
        const CompositeFrame f = buildCompositeFrame(settingsFor(type, a7, a10, d1, d2, v1, v2));
        EXPECT_EQ(f.rows, expected[static_cast<std::size_t>(type)]);
    }
    // The rows themselves, as the table shows them.
    const CompositeFrame f = buildCompositeFrame(settingsFor(PacketType::MasterRx10, 8, 1023, 0, 0, 0, 0));
    EXPECT_TRUE(sameElement(f.rows[6], addressBitRow(Direction::Read, 10, false)));
    EXPECT_EQ(f.rows[8].value, "1/R");
    EXPECT_TRUE(sameElement(f.rows[10], dataBitRow(Direction::Read, 8, false)));
    EXPECT_EQ(f.rows[27].value, "1/NACK");
    const CompositeFrame g = buildCompositeFrame(settingsFor(PacketType::MasterRx7, 119, 0, 0, 0, 0, 0));
    std::string values;
    for (int r = 1; r <= 7; ++r) {
        values += g.rows[static_cast<std::size_t>(r)].value;
    }
    EXPECT_EQ(values, "1110111");
    EXPECT_TRUE(sameElement(g.rows[1], addressBitRow(Direction::Read, 7, false)));
}

TEST(CompositeFrame, TabsAndValuesHandedToTheBreakdown) {
    using T = BreakdownTab;
    const std::vector<std::vector<T>> shown = {
        {T::WriteAddress, T::WriteData},
        {T::ReadAddress, T::ReadData},
        {T::WriteAddress, T::WriteData, T::RepeatedStart, T::ReadAddress, T::ReadData},
        {T::WriteAddress, T::WriteData},
        {T::ReadAddress, T::ReadData},
        {T::WriteAddress, T::WriteData, T::RepeatedStart, T::ReadAddress, T::ReadData},
    };
    for (PacketType type : allPacketTypes) {
        const CompositeFrame f = buildCompositeFrame(settingsFor(type, 85, 677, 1, 2, 3, 4));
        std::array<bool, 5> flags{};
        for (T t : shown[static_cast<std::size_t>(type)]) {
            flags[static_cast<std::size_t>(t)] = true;
        }
        EXPECT_EQ(f.tabShown, flags) << static_cast<int>(type);
        // This comparison needs the three ten-bit types to come after the seven-bit ones in the
        // enum.
        const bool ten = type >= PacketType::MasterTx10;
        // The write part must exist exactly when tab 0 is shown, and the read part exactly when
        // tab 3 is, so these indexes depend on the tab order.
        EXPECT_EQ(f.write.has_value(), flags[0]);
        EXPECT_EQ(f.read.has_value(), flags[3]);
        if (f.write) {
            EXPECT_EQ(f.write->width, ten ? AddressWidth::TenBit : AddressWidth::SevenBit);
            EXPECT_EQ(f.write->address, ten ? 677 : 85);
            EXPECT_EQ(f.write->data, (std::array<int, 2>{1, 2}));
        }
        if (f.read) {
            EXPECT_EQ(f.read->address, ten ? 677 : 85);
            EXPECT_EQ(f.read->data, (std::array<int, 2>{3, 4}));
        }
    }
}

TEST(CompositeFrame, UnusedValuesNeverChangeThePictureAndRunsRepeat) {
    for (PacketType type : allPacketTypes) {
        const CompositeFrame a = buildCompositeFrame(settingsFor(type, 85, 677, 1, 2, 3, 4));
        const CompositeFrame b = buildCompositeFrame(settingsFor(type, 85, 677, 1, 2, 3, 4));
        EXPECT_EQ(a.traces, b.traces);
        const bool ten = type >= PacketType::MasterTx10;
        const bool w = type != PacketType::MasterRx7 && type != PacketType::MasterRx10;
        const bool r = type != PacketType::MasterTx7 && type != PacketType::MasterTx10;
        // Only values this type does not use are changed. For a seven-bit write that means the
        // ten-bit address and both received bytes, while 85, 1 and 2 stay as they were.
        const CompositeFrame other = buildCompositeFrame(
            settingsFor(type, ten ? 119 : 85, ten ? 677 : 1000, w ? 1 : 200, w ? 2 : 201,
                        r ? 3 : 202, r ? 4 : 203));
        EXPECT_EQ(a.traces, other.traces) << static_cast<int>(type);
        EXPECT_EQ(a.rows, other.rows);
    }
}

double levelAfter(const Trace& t, double x) {
    for (const TracePoint& p : t) {
        // The strict comparison picks the step that begins at x when a point lies exactly there.
        // Beyond the last point its level carries on, so the trace must not be empty.
        if (p.time > x) {
            return p.level;
        }
    }
    return t.back().level;
}

TEST(CompositeFrame, SdaIsLowExactlyWhereADriverIsLow) {
    for (PacketType type : allPacketTypes) {
        for (int value : {0, 1, 127, 128, 255}) {
            const CompositeFrame f = buildCompositeFrame(
                settingsFor(type, value % 112 + 8, value * 4, value, 255 - value, value, 255 - value));
            ASSERT_TRUE(keepsAscendingTime(f.traces.master));
            ASSERT_TRUE(keepsAscendingTime(f.traces.slave));
            ASSERT_TRUE(keepsAscendingTime(f.traces.sda));
            ASSERT_TRUE(keepsAscendingTime(f.traces.clock));
            // Quarter steps are exact in binary, so x hits the half-unit point times without
            // drift.
            for (double x = -0.75; x < f.axisEnd; x += 0.25) {
                const bool masterLow = levelAfter(f.traces.master, x) < 3.5;
                const bool slaveLow = levelAfter(f.traces.slave, x) < 2.5;
                const bool sdaLow = levelAfter(f.traces.sda, x) < 1.5;
                // The bus is a wired AND: SDA may be high only while neither side pulls it low.
                // Each threshold lies between the low and high level of its own trace.
                ASSERT_EQ(sdaLow, masterLow || slaveLow)
                    << "type " << static_cast<int>(type) << " value " << value << " at " << x;
            }
        }
    }
}

TEST(CompositeFrame, SlaveLetsGoAfterAcknowledgingAReadAddress) {
    // Type 2, all bytes 0: the read address byte starts at B = 77; its acknowledge ends at
    // B + 18.5, and the slave's line is released until its first data bit at B + 21.5001.
    const CompositeFrame f = buildCompositeFrame(settingsFor(PacketType::MasterTxRx7, 8, 0, 0, 0, 0, 0));
    EXPECT_EQ(between(f.traces.slave, 95.5, 98.5001),
              (Trace{s(95.5, false, K::Ack), s(98.5, true, K::Plain), s(98.5001, false, K::Idle)}));
}

} // namespace
} // namespace i2c
