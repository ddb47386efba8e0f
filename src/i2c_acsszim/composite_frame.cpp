/*
 * Assembles a whole I2C frame from the packet settings: start, address and data bytes, an optional
 * repeated start, and stop. The settings' binary texts become byte blocks, and a builder draws
 * each block at its cursor, adding to the four traces and the table rows together. The cursor
 * moves on after each element, so the elements must be added in bus order. A point's level reaches
 * back to the previous point on the same trace, which is why many points exist only to hold a line
 * until the right moment.
 */
#include "i2c_acsszim/composite_frame.h"

#include "i2c/element_kind.h"
#include "i2c/levels.h"
#include "i2c/value_format.h"

#include <tuple>

namespace i2c {

namespace {

enum class Party { Master, Slave };

// One bit cell: its level, the kind that colours it, and its ready-made table row.
struct Slot {
    bool bit = false;
    ElementKind kind = ElementKind::Data;
    BitRow row;
};

// Describes a byte fully before it is drawn, so that one drawing routine serves addresses and data
// in both directions.
struct ByteBlock {
    std::array<Slot, 8> slots;
    bool nack = false;           // the acknowledge bit: high is NACK
    Party driver = Party::Master;
    bool addressByte = false;    // address bytes begin with a byte lead
    bool leadAlwaysLow = false;  // the 10-bit header byte's first-bit lead
    bool releaseSlave = false;   // the slave lets go in the tail (data bytes, and an address
                                 // byte that a read data byte follows)
};

// A binary text that is too short reads as if filled with zeros at its end.
bool bitAt(const std::vector<bool>& bits, std::size_t i) { return i < bits.size() && bits[i]; }

class CompositeBuilder {
public:
    CompositeBuilder() {
        // The dereferences below rely on the composite family having all four level pairs.
        const ChartLevels levels = levelsOf(ChartFamily::Composite);
        m_ = *levels.master;
        s_ = *levels.slave;
        d_ = *levels.sda;
        c_ = *levels.scl;
    }

    CompositeFrame& frame() { return frame_; }

    // The master and SDA fall at 1 while the clock stays high until 3, which makes the start
    // condition. The points at -1 and 0 show the idle bus before it.
    void start() {
        for (double x : {-1.0, 0.0}) {
            point(Party::Master, x, true, ElementKind::Plain);
            point(Party::Slave, x, true, ElementKind::Plain);
            sda(x, true, ElementKind::Plain);
        }
        masterAndSda(1, true, ElementKind::Start);
        masterAndSda(2, false, ElementKind::Start);
        clock(-1, true);
        clock(3, true);
        frame_.rows.push_back(startRow());
        cursor_ = 6;
    }

    // Draws nine clock cells and takes 21 units. With the origin at 6, the first bit ends at 8.5,
    // the first clock pulse is high from 7 to 8 inside it, the acknowledge ends at 24.5, and the
    // next origin is 27.
    void byte(const ByteBlock& block) {
        const double b = cursor_;
        for (int k = 0; k < 9; ++k) {
            clock(b + 2 * k + 1, false);
            clock(b + 2 * k + 2, true);
        }
        if (block.addressByte) {
            // Holds the line low up to the byte's start; otherwise the first bit's level would
            // reach back into the start condition.
            masterAndSda(b + 0.5, false, ElementKind::Idle);
        }
        const Party driver = block.driver;
        const Party acknowledger = driver == Party::Master ? Party::Slave : Party::Master;
        // The lead point sits just after the cell's edge, so the edge is drawn in the idle colour
        // and the bit's own colour starts behind it. In the 10-bit header the lead is low although
        // the first bit is 1, so there the rise belongs to the bit.
        const bool leadLevel = block.leadAlwaysLow ? false : block.slots[0].bit;
        point(driver, b + 0.5001, leadLevel, ElementKind::Idle);
        sda(b + 0.5001, leadLevel, ElementKind::Idle);
        for (int k = 0; k < 8; ++k) {
            const Slot& slot = block.slots[static_cast<std::size_t>(k)];
            point(driver, slotEnd(b, k), slot.bit, slot.kind);
            sda(slotEnd(b, k), slot.bit, slot.kind);
            frame_.rows.push_back(slot.row);
        }
        // The acknowledging party stays high through the eighth bit and drives only the ninth,
        // during which the sender is high. SDA therefore takes the acknowledge level.
        point(acknowledger, slotEnd(b, 7), true, ElementKind::Plain);
        point(acknowledger, slotEnd(b, 8), block.nack, ElementKind::Ack);
        point(driver, slotEnd(b, 8), true, ElementKind::Plain);
        sda(slotEnd(b, 8), block.nack, ElementKind::Ack);
        frame_.rows.push_back(ackRow(block.nack));
        clock(b + 21, false);
        point(Party::Master, b + 21.5, true, ElementKind::Idle);
        // Keeps the slave high from the acknowledge to the tail. Without it, the level of the
        // slave's next point would reach back to the end of the acknowledge.
        if (block.releaseSlave) {
            point(Party::Slave, b + 21.5, true, ElementKind::Plain);
        }
        sda(b + 21.5, true, ElementKind::Idle);
        cursor_ = b + 21;
    }

    // SDA is high until f + 3 and then falls, while the clock is high from f + 1 to f + 5. The
    // last two points keep SDA low until the address byte takes over at f + 8.
    void repeatedStart() {
        const double f = cursor_;
        for (auto [x, high, kind] : {std::tuple{2.0, true, ElementKind::Idle},
                                     std::tuple{3.0, true, ElementKind::Start},
                                     std::tuple{4.0, false, ElementKind::Start},
                                     std::tuple{5.5, false, ElementKind::Idle},
                                     std::tuple{6.0, false, ElementKind::Idle}}) {
            masterAndSda(f + x, high, kind);
        }
        point(Party::Slave, f + 5.5, true, ElementKind::Idle);
        clock(f + 1, false);
        clock(f + 5, true);
        frame_.rows.push_back(repeatedStartRow());
        cursor_ = f + 8;
    }

    // SDA is low from f + 0.5 and rises at f + 2.5, with the clock high since f + 1. All four
    // traces end at f + 4.5, which is also the end of the axis.
    void stop() {
        const double f = cursor_;
        masterAndSda(f + 1.5, false, ElementKind::Idle);
        masterAndSda(f + 2.5, false, ElementKind::Stop);
        masterAndSda(f + 3.5, true, ElementKind::Stop);
        masterAndSda(f + 4.5, true, ElementKind::Plain);
        point(Party::Slave, f + 4.5, true, ElementKind::Plain);
        clock(f + 1, false);
        clock(f + 4.5, true);
        frame_.rows.push_back(stopRow());
        frame_.axisEnd = f + 4.5;
    }

private:
    // The end of cell k of a byte at origin b; k = 8 is the acknowledge.
    static double slotEnd(double b, int k) { return b + 2.5 + 2 * k; }

    void point(Party party, double x, bool high, ElementKind kind) {
        if (party == Party::Master) {
            appendAt(frame_.traces.master, x, m_.of(high), colourOf(kind));
        } else {
            appendAt(frame_.traces.slave, x, s_.of(high), colourOf(kind));
        }
    }
    void sda(double x, bool high, ElementKind kind) {
        appendAt(frame_.traces.sda, x, d_.of(high), colourOf(kind));
    }
    void masterAndSda(double x, bool high, ElementKind kind) {
        point(Party::Master, x, high, kind);
        sda(x, high, kind);
    }
    void clock(double x, bool high) {
        appendAt(frame_.traces.clock, x, c_.of(high), useSeriesColour);
    }
    static void appendAt(Trace& trace, double x, double level, Colour colour) {
        addPointAt(trace, x, level, colour);
    }

    CompositeFrame frame_;
    LevelPair m_, s_, d_, c_;
    // Origin of the next element; a byte's first cell begins half a unit after it.
    double cursor_ = 0;
};

// Address bits are numbered 7 down to 1 in the table. Address 8, "000 1000", has its single 1 at k
// = 3, so in the row numbered 4.
ByteBlock address7Byte(const std::string& bin, Direction direction) {
    const std::vector<bool> bits = bitsOf(bin);
    ByteBlock block;
    block.addressByte = true;
    for (std::size_t k = 0; k < 7; ++k) {
        block.slots[k] = {bitAt(bits, k), ElementKind::Address,
                          addressBitRow(direction, static_cast<int>(7 - k), bitAt(bits, k))};
    }
    block.slots[7] = {direction == Direction::Read, ElementKind::ReadWrite, readWriteRow(direction)};
    return block;
}

// The fixed prefix 11110 comes first, then the two top address bits, numbered 10 and 9, then
// read/write.
ByteBlock headerByte(const std::string& bin10, Direction direction) {
    const std::vector<bool> bits = bitsOf(bin10);
    ByteBlock block;
    block.addressByte = true;
    block.leadAlwaysLow = true;
    const bool prefix[5] = {true, true, true, true, false};
    for (std::size_t k = 0; k < 5; ++k) {
        block.slots[k] = {prefix[k], ElementKind::Address, fixedBitRow(prefix[k])};
    }
    block.slots[5] = {bitAt(bits, 0), ElementKind::Address, addressBitRow(direction, 10, bitAt(bits, 0))};
    block.slots[6] = {bitAt(bits, 1), ElementKind::Address, addressBitRow(direction, 9, bitAt(bits, 1))};
    block.slots[7] = {direction == Direction::Read, ElementKind::ReadWrite, readWriteRow(direction)};
    return block;
}

ByteBlock lowAddressByte(const std::string& bin10) {
    const std::vector<bool> bits = bitsOf(bin10);
    ByteBlock block;
    block.addressByte = true;
    for (std::size_t k = 0; k < 8; ++k) {
        // Skips the two top bits, which the header byte already carries.
        const bool bit = bitAt(bits, k + 2);
        block.slots[k] = {bit, ElementKind::Address,
                          addressBitRow(Direction::Write, static_cast<int>(8 - k), bit)};
    }
    return block;
}

// The last byte of a direction is answered with NACK, whichever party acknowledges it.
ByteBlock dataByte(const std::string& bin, Direction direction, bool last) {
    const std::vector<bool> bits = bitsOf(bin);
    ByteBlock block;
    block.driver = direction == Direction::Write ? Party::Master : Party::Slave;
    block.nack = last;
    block.releaseSlave = true;
    for (std::size_t k = 0; k < 8; ++k) {
        block.slots[k] = {bitAt(bits, k), ElementKind::Data,
                          dataBitRow(direction, static_cast<int>(8 - k), bitAt(bits, k))};
    }
    return block;
}

bool isTenBit(PacketType type) {
    return type == PacketType::MasterTx10 || type == PacketType::MasterRx10 ||
           type == PacketType::MasterTxRx10;
}

bool writes(PacketType type) {
    return type != PacketType::MasterRx7 && type != PacketType::MasterRx10;
}

bool reads(PacketType type) {
    return type != PacketType::MasterTx7 && type != PacketType::MasterTx10;
}

void tab(CompositeFrame& frame, BreakdownTab which) {
    // The enumerator is the index, so BreakdownTab may not outgrow the five flags.
    frame.tabShown[static_cast<std::size_t>(which)] = true;
}

// The numbers go to the breakdown tabs, while the traces are drawn from the binary texts; the
// caller must keep the two in agreement.
DirectionValues directionValues(const PacketSettings& s, const std::array<int, 2>& data) {
    const bool ten = isTenBit(s.type);
    return {ten ? AddressWidth::TenBit : AddressWidth::SevenBit, ten ? s.address10 : s.address7,
            data};
}

void writePart(CompositeBuilder& b, const PacketSettings& s) {
    CompositeFrame& frame = b.frame();
    frame.write = directionValues(s, s.send);
    tab(frame, BreakdownTab::WriteAddress);
    if (isTenBit(s.type)) {
        b.byte(headerByte(s.address10Bin, Direction::Write));
        b.byte(lowAddressByte(s.address10Bin));
    } else {
        b.byte(address7Byte(s.address7Bin, Direction::Write));
    }
    tab(frame, BreakdownTab::WriteData);
    b.byte(dataByte(s.sendBin[0], Direction::Write, false));
    b.byte(dataByte(s.sendBin[1], Direction::Write, true));
}

// After a repeated start a 10-bit address is repeated as its header byte alone.
void readPart(CompositeBuilder& b, const PacketSettings& s) {
    CompositeFrame& frame = b.frame();
    frame.read = directionValues(s, s.receive);
    tab(frame, BreakdownTab::ReadAddress);
    ByteBlock address = isTenBit(s.type) ? headerByte(s.address10Bin, Direction::Read)
                                         : address7Byte(s.address7Bin, Direction::Read);
    // The slave lets go of the line after its acknowledge; the first bit it sends follows.
    address.releaseSlave = true;
    b.byte(address);
    tab(frame, BreakdownTab::ReadData);
    b.byte(dataByte(s.receiveBin[0], Direction::Read, false));
    b.byte(dataByte(s.receiveBin[1], Direction::Read, true));
}

} // namespace

// A 7-bit write and read gives three bytes from 6 to 69, the repeated start up to 77, three more
// bytes up to 140, and an axis end of 144.5.
CompositeFrame buildCompositeFrame(const PacketSettings& settings) {
    CompositeBuilder b;
    b.start();
    if (writes(settings.type)) {
        writePart(b, settings);
    }
    if (writes(settings.type) && reads(settings.type)) {
        tab(b.frame(), BreakdownTab::RepeatedStart);
        b.repeatedStart();
    }
    if (reads(settings.type)) {
        readPart(b, settings);
    }
    b.stop();
    // The builder hands out a reference, so the move has to be written out to avoid copying the
    // traces and rows.
    return std::move(b.frame());
}

} // namespace i2c
