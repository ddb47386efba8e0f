/*
 * Checks the simplified frames point by point against tables written out here, and then against
 * rules that hold for each packet type. A table is a list of Row entries put together from shared
 * pieces such as the lead-in, the bits of a byte and the stop; it is sorted by time, and tracesOf
 * turns it into the four traces that expectTraces compares. The clock is listed separately because
 * its points fall at other times than those of the data lines. A level applies to the stretch
 * before its point, so the tables read as "up to this time the line was at this level".
 */
#include "i2c/element_kind.h"
#include "i2c/value_format.h"
#include "i2c_acsszim/simplified_frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace i2c {
namespace {

// A row of a frame's point table, as the frame tables print it: the time, then for each of the
// master, slave and SDA traces either "" (no point) or a level H/L followed by a kind letter:
// P Plain, S Start, I Idle, A Address, X AddressPrefix, R ReadWrite, K Ack, D Data, T Stop.
struct Row {
    double x;
    std::string master, slave, sda;
};

ElementKind kindOf(char c) {
    static const std::map<char, ElementKind> kinds = {
        {'P', ElementKind::Plain},  {'S', ElementKind::Start},         {'I', ElementKind::Idle},
        {'A', ElementKind::Address}, {'X', ElementKind::AddressPrefix}, {'R', ElementKind::ReadWrite},
        {'K', ElementKind::Ack},    {'D', ElementKind::Data},          {'T', ElementKind::Stop}};
    // An unknown letter makes at() throw, so a mistyped table code fails the test instead of
    // passing with a wrong colour.
    return kinds.at(c);
}

std::string lv(bool high, char kind) { return std::string(1, high ? 'H' : 'L') + kind; }

// Points are added in the order of the rows, so the rows must already be in ascending time.
FrameTraces tracesOf(const std::vector<Row>& rows, const std::vector<std::pair<double, bool>>& clock) {
    FrameTraces t;
    auto add = [](Trace& trace, double x, const std::string& code, double low, double high) {
        // An empty code adds no point at all, and the line then takes the level of its next point.
        // That differs from repeating a level, because the comparison also covers the number of
        // points.
        if (!code.empty()) {
            addPointAt(trace, x, code[0] == 'H' ? high : low, colourOf(kindOf(code[1])));
        }
    };
    for (const Row& r : rows) {
        add(t.master, r.x, r.master, 3.1, 3.9);
        add(t.slave, r.x, r.slave, 2.1, 2.9);
        add(t.sda, r.x, r.sda, 1.1, 1.9);
    }
    for (const auto& [x, high] : clock) {
        addPointAt(t.clock, x, high ? 0.9 : 0.1, useSeriesColour);
    }
    return t;
}

std::string describe(const Trace& t) {
    std::ostringstream out;
    for (const TracePoint& p : t) {
        // Six significant digits are printed by default, which still tells 99.5 from 99.5001. The
        // stream goes back to decimal after the colour.
        out << "(" << p.time << ", " << p.level << ", " << std::hex << p.colour << std::dec << ") ";
    }
    return out.str();
}

void expectTraces(const FrameTraces& actual, const FrameTraces& expected) {
    // These checks do not stop at the first failure, so one wrong point shows its effect on all
    // four lines in a single run.
    EXPECT_EQ(actual.master, expected.master) << "master\n  got  " << describe(actual.master)
                                              << "\n  want " << describe(expected.master);
    EXPECT_EQ(actual.slave, expected.slave) << "slave\n  got  " << describe(actual.slave)
                                            << "\n  want " << describe(expected.slave);
    EXPECT_EQ(actual.sda, expected.sda) << "sda\n  got  " << describe(actual.sda) << "\n  want "
                                        << describe(expected.sda);
    EXPECT_EQ(actual.clock, expected.clock) << "clock\n  got  " << describe(actual.clock)
                                            << "\n  want " << describe(expected.clock);
}

// Clock segments: the lead-in, then for each origin either a burst (with the gap's low point
// before it where one is asked for), then the closing points.
std::vector<std::pair<double, bool>> burst(double o) {
    std::vector<std::pair<double, bool>> c;
    // Nine pulses serve eight bits and the acknowledge. For origin 7 the first is low until 8 and
    // high until 9, and the last is low until 24 and high until 25.
    for (int j = 0; j < 9; ++j) {
        c.push_back({o + 1 + 2 * j, false});
        c.push_back({o + 2 + 2 * j, true});
    }
    return c;
}
std::vector<std::pair<double, bool>> join(std::initializer_list<std::vector<std::pair<double, bool>>> parts) {
    std::vector<std::pair<double, bool>> all;
    // The parts are appended as given and never sorted, so the caller has to list them in order of
    // time.
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// Bit rows: bit k of a byte (or the 7 address bits) at o + 2.5 + 2(k - 1), on the sender and SDA.
void bitRows(std::vector<Row>& rows, double o, const std::vector<bool>& bits, char kind,
             bool bySlave) {
    // Here k counts from 0, so eight bits at origin 28 end at 30.5 up to 44.5. The other side gets
    // no entry, and its own points are added by the caller.
    for (std::size_t k = 0; k < bits.size(); ++k) {
        const std::string code = lv(bits[k], kind);
        rows.push_back({o + 2.5 + 2 * static_cast<double>(k), bySlave ? "" : code,
                        bySlave ? code : "", code});
    }
}

std::vector<Row> leadIn() {
    // SDA is high up to 2 and low after it, while the clock lists keep the clock high up to 4.
    // That fall during a high clock is the start condition.
    return {{0, "HP", "HP", "HP"}, {1, "HP", "HP", "HP"}, {2, "HS", "", "HS"},
            {3, "LS", "", "LS"},   {7.5, "LI", "", "LI"}};
}

std::vector<Row> stopAt(double o) {
    // For origin 28 the line is low from 49.5 to 52 and then rises, and the clock is high from 50
    // to 54. This rise during a high clock is the stop condition, and the frame ends at 54.
    return {{o + 21.5, "HI", "", "HI"}, {o + 23, "LI", "", "LI"}, {o + 24, "LT", "", "LT"},
            {o + 25, "HT", "", "HT"},   {o + 26, "HP", "HP", "HP"}};
}

SimplifiedInputs inputs7(int address, int data, int ack) {
    // The fields are filled by position: address, first and second data text, two acknowledge
    // values, then two direction values. The last four are plain ints, so swapping them would
    // still compile.
    return {formatAddress7(address).bin, formatByte(data).bin, "", ack, 1, 1, 0};
}

std::vector<bool> bits(const std::string& bin) { return bitsOf(bin); }

// Master transmitter, 7-bit: the point table row by row.
std::vector<Row> masterTx7Rows(int address, int data, bool ack) {
    std::vector<Row> rows = leadIn();
    bitRows(rows, 7, bits(formatAddress7(address).bin), 'A', false);
    const std::vector<bool> d = bits(formatByte(data).bin);
    rows.push_back({23.5, "LR", "HP", "LR"});
    // After the direction bit the master lets go, and the slave's low level up to 25.5 is the
    // acknowledge seen on SDA.
    rows.push_back({25.5, "HP", "LK", "LK"});
    rows.push_back({28.5, "HI", "", "HI"});
    // Right after the released level at 28.5 the line jumps to the first data bit. For 165 that
    // bit is one and the line stays high, for 0 it drops.
    rows.push_back({28.5001, lv(d[0], 'I'), "", lv(d[0], 'I')});
    bitRows(rows, 28, d, 'D', false);
    // This shares its time with the last data bit. It keeps the slave high during the byte, so
    // that its answer begins only at 44.5.
    rows.push_back({44.5, "", "HP", ""});
    // An acknowledge is a low level, hence the negation: ack true draws L and false draws H.
    rows.push_back({46.5, "HP", lv(!ack, 'K'), lv(!ack, 'K')});
    for (const Row& r : stopAt(28)) {
        rows.push_back(r);
    }
    return rows;
}

const auto clock54 = [] {
    // The count is 2 + 18 + 1 + 18 + 2 = 41 points. The single low point at 28 fills the gap
    // between the two bursts.
    return join({{{0, true}, {4, true}}, burst(7), {{28, false}}, burst(28), {{50, false}, {54, true}}});
};

std::vector<Row> sorted(std::vector<Row> rows) {
    // Rows may share a time, as at 44.5, and a stable sort leaves those in the order in which they
    // were written.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.x < b.x; });
    return rows;
}

TEST(SimplifiedFrames, MasterTx7PointTables) {
    struct Case {
        int address, data, ack;
    };
    // The smallest and largest address, an alternating bit pattern and both acknowledge levels are
    // covered.
    for (const Case& c : std::vector<Case>{{8, 0, 1}, {8, 0, 0}, {119, 255, 1}, {85, 165, 0}}) {
        SCOPED_TRACE(c.address * 1000 + c.data);
        const FrameTraces t = buildSimplifiedFrame(PacketType::MasterTx7, inputs7(c.address, c.data, c.ack));
        // The input value is the level on the line, so 0 means acknowledged and has to be turned
        // into true for the row builder.
        expectTraces(t, tracesOf(sorted(masterTx7Rows(c.address, c.data, c.ack == 0)), clock54()));
        EXPECT_EQ(t.clock.size(), 41u);
    }
}

TEST(SimplifiedFrames, MasterRx7PointTable) {
    for (int data : {0, 255, 0x5A}) {
        SCOPED_TRACE(data);
        std::vector<Row> rows = leadIn();
        bitRows(rows, 7, bits("000 1000"), 'A', false);
        const std::vector<bool> d = bits(formatByte(data).bin);
        rows.push_back({23.5, "HR", "HP", "HR"});
        rows.push_back({25.5, "HP", "LK", "LK"});
        rows.push_back({28.5, "HI", "HP", "HI"});
        // From here the slave drives the data. The master has no entry until 44.5, where its
        // released high level covers the whole byte.
        rows.push_back({28.5001, "", lv(d[0], 'I'), lv(d[0], 'I')});
        bitRows(rows, 28, d, 'D', true);
        rows.push_back({44.5, "HP", "", ""});
        // The master leaves the line high in its acknowledge slot, which ends the reading. The
        // slave has no point here, as its next one, at 54, already shows it released since 44.5.
        rows.push_back({46.5, "HK", "", "HK"});
        for (const Row& r : stopAt(28)) {
            rows.push_back(r);
        }
        const FrameTraces t = buildSimplifiedFrame(PacketType::MasterRx7, inputs7(8, data, 1));
        expectTraces(t, tracesOf(sorted(rows), clock54()));
    }
}

// Builds both halves of the combined frame. Byte k belongs to the first half and v to the second,
// and readFirst decides who drives each of them.
std::vector<Row> masterTxRx7Rows(bool readFirst, int k, int v, bool ack1, bool ack2) {
    std::vector<Row> rows = leadIn();
    const std::vector<bool> a = bits("000 1000");
    const std::vector<bool> kb = bits(formatByte(k).bin);
    const std::vector<bool> vb = bits(formatByte(v).bin);
    bitRows(rows, 7, a, 'A', false);
    rows.push_back({23.5, readFirst ? "HR" : "LR", "HP", readFirst ? "HR" : "LR"});
    rows.push_back({25.5, "HP", "LK", "LK"});
    rows.push_back({28.5, "HI", readFirst ? "HP" : "", "HI"});
    // The edge to the first data bit belongs to the side that sends: the slave when reading, the
    // master when writing. SDA gets it either way.
    rows.push_back({28.5001, readFirst ? "" : lv(kb[0], 'I'), readFirst ? lv(kb[0], 'I') : "",
                    lv(kb[0], 'I')});
    bitRows(rows, 28, kb, 'D', readFirst);
    rows.push_back({44.5, readFirst ? "HP" : "", readFirst ? "" : "HP", ""});
    // A byte that was read ends with the master's high level whatever ack1 says; ack1 counts only
    // when the slave is the one to answer.
    if (readFirst) {
        rows.push_back({46.5, "HK", "", "HK"});
    } else {
        rows.push_back({46.5, "HP", lv(!ack1, 'K'), lv(!ack1, 'K')});
    }
    // The repeated start comes without a stop before it. SDA is high up to 52 and then falls,
    // inside the clock's high stretch from 50 to 54. The next address byte then starts at 57.
    for (const Row& r : std::vector<Row>{{51, "HI", "", "HI"}, {52, "HS", "", "HS"},
                                          {53, "LS", "", "LS"}, {54.5, "LI", "", "LI"},
                                          {57, "LI", "", "LI"}}) {
        rows.push_back(r);
    }
    bitRows(rows, 57, a, 'A', false);
    // The second half runs in the opposite direction to the first, so one flag describes the whole
    // frame.
    const bool readSecond = !readFirst;
    rows.push_back({73.5, readSecond ? "HR" : "LR", "HP", readSecond ? "HR" : "LR"});
    rows.push_back({75.5, "HP", "LK", "LK"});
    rows.push_back({78.5, "HI", readSecond ? "HP" : "", "HI"});
    rows.push_back({78.5001, readSecond ? "" : lv(vb[0], 'I'), readSecond ? lv(vb[0], 'I') : "",
                    lv(vb[0], 'I')});
    bitRows(rows, 78, vb, 'D', readSecond);
    rows.push_back({94.5, readSecond ? "HP" : "", readSecond ? "" : "HP", ""});
    if (readSecond) {
        rows.push_back({96.5, "HK", "", "HK"});
    } else {
        rows.push_back({96.5, "HP", lv(!ack2, 'K'), lv(!ack2, 'K')});
    }
    // The second data byte starts at 78, which puts the end of the frame at 104.
    for (const Row& r : stopAt(78)) {
        rows.push_back(r);
    }
    return sorted(rows);
}

TEST(SimplifiedFrames, MasterTxRx7BothOrders) {
    const auto clock104 = join({{{0, true}, {4, true}}, burst(7), {{28, false}}, burst(28),
                                {{50, false}, {54, true}}, burst(57), {{78, false}}, burst(78),
                                {{100, false}, {104, true}}});
    struct Case {
        int rw1, rw2, k, v, ack1, ack2;
    };
    // The first two cases write first and the last two read first. In each pair one case uses zero
    // bytes and the other two different values, so exchanged bytes would show.
    for (const Case& c : std::vector<Case>{{1, 0, 0, 0, 1, 1}, {1, 0, 0x3C, 0xA5, 0, 1},
                                           {0, 1, 0, 0, 1, 1}, {0, 1, 0x7F, 0x81, 1, 0}}) {
        SCOPED_TRACE(c.rw1 * 100 + c.k);
        SimplifiedInputs in{"000 1000", formatByte(c.k).bin, formatByte(c.v).bin, c.ack1, c.ack2,
                            c.rw1, c.rw2};
        const FrameTraces t = buildSimplifiedFrame(PacketType::MasterTxRx7, in);
        // An rw1 of 0 selects reading first, although a read is drawn as a high direction bit on
        // the line.
        expectTraces(t, tracesOf(masterTxRx7Rows(c.rw1 == 0, c.k, c.v, c.ack1 == 0, c.ack2 == 0),
                                 clock104));
        EXPECT_EQ(t.clock.size(), 80u);
    }
}

// The first 10-bit rows, 0 to 46.5, shared by the three 10-bit frames.
std::vector<Row> header10Rows(const std::string& addressBin, bool edgePoint) {
    const std::vector<bool> a = bits(addressBin);
    std::vector<Row> rows = leadIn();
    // The five fixed bits end at 9.5 to 17.5, leaving 19.5 and 21.5 for the top two address bits.
    bitRows(rows, 7, {true, true, true, true, false}, 'X', false);
    rows.push_back({19.5, lv(a[0], 'A'), "", lv(a[0], 'A')});
    rows.push_back({21.5, lv(a[1], 'A'), "", lv(a[1], 'A')});
    // The first header always asks for writing, even in the receive frame, because the second
    // address byte still has to be sent to the slave.
    rows.push_back({23.5, "LR", "HP", "LR"});
    rows.push_back({25.5, "HP", "LK", "LK"});
    rows.push_back({28.5, "HI", "", "HI"});
    // Among the frames tested here only the plain transmitter has this extra point. The drawn
    // level is the same without it, since the point at 30.5 repeats a[2], but the lists are
    // compared point by point.
    if (edgePoint) {
        rows.push_back({28.5001, lv(a[2], 'I'), "", lv(a[2], 'I')});
    }
    // The two bits already sent in the header are skipped. For 677 the remaining eight are 1010
    // 0101.
    bitRows(rows, 28, std::vector<bool>(a.begin() + 2, a.end()), 'A', false);
    rows.push_back({44.5, "", "HP", ""});
    rows.push_back({46.5, "HP", "LK", "LK"});
    return rows;
}

// The read part after a repeated start at origin o (the Rx10 rows 51 … 104 for o = 28).
std::vector<Row> readPart10(double o, const std::string& addressBin, const std::vector<bool>& d) {
    const std::vector<bool> a = bits(addressBin);
    // n is the origin of the second header and m, 21 later, that of the data byte. An o of 28
    // gives 57 and 78; an o of 49 gives 78 and 99.
    const double n = o + 29;
    std::vector<Row> rows = {{o + 23, "HI", "", "HI"}, {o + 24, "HS", "", "HS"},
                             {o + 25, "LS", "", "LS"}, {o + 26.5, "LI", "", "LI"},
                             {n, "LI", "", "LI"}};
    bitRows(rows, n, {true, true, true, true, false}, 'X', false);
    rows.push_back({n + 12.5, lv(a[0], 'A'), "", lv(a[0], 'A')});
    rows.push_back({n + 14.5, lv(a[1], 'A'), "", lv(a[1], 'A')});
    rows.push_back({n + 16.5, "HR", "HP", "HR"});
    rows.push_back({n + 18.5, "HP", "LK", "LK"});
    const double m = n + 21;
    rows.push_back({m + 0.5, "HI", "HP", "HI"});
    rows.push_back({m + 0.5001, "", lv(d[0], 'I'), lv(d[0], 'I')});
    bitRows(rows, m, d, 'D', true);
    // The master stays released until the eight data bits are over, and then leaves its
    // acknowledge slot high to end the transfer.
    rows.push_back({m + 16.5, "HP", "", ""});
    rows.push_back({m + 18.5, "HK", "", "HK"});
    for (const Row& r : stopAt(m)) {
        rows.push_back(r);
    }
    return rows;
}

TEST(SimplifiedFrames, TenBitFrames) {
    for (int address : {0, 677, 1023}) {
        for (int data : {0, 255, 0x96}) {
            SCOPED_TRACE(address * 1000 + data);
            const std::string abin = formatAddress10(address).bin;
            const std::vector<bool> d = bits(formatByte(data).bin);
            // The complement never equals the original byte, so a frame that used the wrong data
            // text for its read part would differ here.
            const std::vector<bool> v = bits(formatByte(255 - data).bin);

            // Master transmitter: the data byte follows the second address byte.
            for (int ack : {0, 1}) {
                std::vector<Row> rows = header10Rows(abin, true);
                // The data byte has origin 49, as the second address byte took up the one at 28.
                // The master again passes through the released level before its first bit.
                rows.push_back({49.5, "HI", "", "HI"});
                rows.push_back({49.5001, lv(d[0], 'I'), "", lv(d[0], 'I')});
                bitRows(rows, 49, d, 'D', false);
                rows.push_back({65.5, "", "HP", ""});
                // Here ack is the raw line level, so 1 draws a high slot and 0 a low one, without
                // the negation used in the seven-bit rows.
                rows.push_back({67.5, "HP", lv(ack != 0, 'K'), lv(ack != 0, 'K')});
                for (const Row& r : stopAt(49)) {
                    rows.push_back(r);
                }
                const auto clock = join({{{0, true}, {4, true}}, burst(7), {{28, false}}, burst(28),
                                         {{49, false}}, burst(49), {{71, false}, {75, true}}});
                const FrameTraces t = buildSimplifiedFrame(
                    PacketType::MasterTx10, {abin, formatByte(data).bin, "", ack, 1, 1, 0});
                expectTraces(t, tracesOf(sorted(rows), clock));
                EXPECT_EQ(t.clock.size(), 60u);
            }

            // Master receiver: repeated start, the header again with R, the slave's byte.
            {
                std::vector<Row> rows = header10Rows(abin, false);
                for (const Row& r : readPart10(28, abin, d)) {
                    rows.push_back(r);
                }
                // The clock stays high from 50 to 54 for the repeated start, and the second
                // header's pulses begin from origin 57.
                const auto clock = join({{{0, true}, {4, true}}, burst(7), {{28, false}}, burst(28),
                                         {{50, false}, {54, true}}, burst(57), {{78, false}},
                                         burst(78), {{100, false}, {104, true}}});
                const FrameTraces t = buildSimplifiedFrame(
                    PacketType::MasterRx10, {abin, formatByte(data).bin, "", 1, 1, 1, 0});
                expectTraces(t, tracesOf(sorted(rows), clock));
                EXPECT_EQ(t.clock.size(), 80u);
            }

            // Master transmitter/receiver: write, repeated start, read.
            for (int ack : {0, 1}) {
                std::vector<Row> rows = header10Rows(abin, false);
                rows.push_back({49.5, "HI", "", "HI"});
                rows.push_back({49.5001, lv(d[0], 'I'), "", lv(d[0], 'I')});
                bitRows(rows, 49, d, 'D', false);
                rows.push_back({65.5, "", "HP", ""});
                rows.push_back({67.5, "HP", lv(ack != 0, 'K'), lv(ack != 0, 'K')});
                // An origin of 49 moves the whole read part 21 later than in the receive frame, so
                // this frame ends at 125 instead of 104.
                for (const Row& r : readPart10(49, abin, v)) {
                    rows.push_back(r);
                }
                const auto clock = join({{{0, true}, {4, true}}, burst(7), {{28, false}}, burst(28),
                                         {{49, false}}, burst(49), {{71, false}, {75, true}},
                                         burst(78), {{99, false}}, burst(99),
                                         {{121, false}, {125, true}}});
                const FrameTraces t = buildSimplifiedFrame(
                    PacketType::MasterTxRx10,
                    {abin, formatByte(data).bin, formatByte(255 - data).bin, ack, 1, 1, 0});
                expectTraces(t, tracesOf(sorted(rows), clock));
                EXPECT_EQ(t.clock.size(), 99u);
            }
        }
    }
}

// The level of a stair trace over (x0, x1): the level of the first point after x0.
double levelAfter(const Trace& t, double x) {
    for (const TracePoint& p : t) {
        if (p.time > x) {
            return p.level;
        }
    }
    // Beyond the last point its level carries on. The trace must hold at least one point.
    return t.back().level;
}

TEST(SimplifiedFrames, SdaIsTheWiredAndOfBothDrivesOnEveryFrame) {
    for (PacketType type : allPacketTypes) {
        const bool ten = type == PacketType::MasterTx10 || type == PacketType::MasterRx10 ||
                         type == PacketType::MasterTxRx10;
        for (int address : {0, 8, 85, 119, 512, 1023}) {
            for (int data : {0, 1, 128, 165, 255}) {
                for (int rw1 : {0, 1}) {
                    for (int ack : {0, 1}) {
                        const SimplifiedInputs in{
                            ten ? formatAddress10(address).bin : formatAddress7(address).bin,
                            formatByte(data).bin, formatByte(255 - data).bin, ack, 1 - ack, rw1,
                            1 - rw1};
                        const FrameTraces t = buildSimplifiedFrame(type, in);
                        // Order is checked before sampling, because levelAfter takes the first
                        // later point it meets and would give a wrong level on an unordered trace.
                        ASSERT_TRUE(keepsAscendingTime(t.master));
                        ASSERT_TRUE(keepsAscendingTime(t.slave));
                        ASSERT_TRUE(keepsAscendingTime(t.sda));
                        ASSERT_TRUE(keepsAscendingTime(t.clock));
                        const double end = simplifiedFrameEnd(type);
                        EXPECT_EQ(t.sda.back().time, end);
                        EXPECT_EQ(t.clock.back().time, end);
                        // Samples at 0.25, 0.75 and so on fall between the half-unit point times,
                        // never on a point or inside the 0.0001 wide edges.
                        for (double x = 0.25; x < end; x += 0.5) {
                            const bool masterLow = levelAfter(t.master, x) < 3.5;
                            const bool slaveLow = levelAfter(t.slave, x) < 2.5;
                            const bool sdaLow = levelAfter(t.sda, x) < 1.5;
                            // Either side alone can pull SDA low, and it is high only when both
                            // have let go. The thresholds are the middles of the level pairs, such
                            // as 3.5 between 3.1 and 3.9.
                            ASSERT_EQ(sdaLow, masterLow || slaveLow)
                                << static_cast<int>(type) << " at " << x << " address " << address
                                << " data " << data;
                        }
                    }
                }
            }
        }
    }
}

TEST(SimplifiedFrames, RedrawWithUnchangedInputsIsIdentical) {
    const SimplifiedInputs in{"101 0101", "1010 0101", "0011 1100", 0, 1, 0, 1};
    // Two calls with the same inputs must give equal traces, so nothing from one call may carry
    // over into the next.
    EXPECT_EQ(buildSimplifiedFrame(PacketType::MasterTxRx7, in),
              buildSimplifiedFrame(PacketType::MasterTxRx7, in));
}

} // namespace
} // namespace i2c
