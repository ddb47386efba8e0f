#include "i2c_acsszim/simplified_frames.h"

#include "i2c/element_kind.h"
#include "i2c/levels.h"
#include "i2c/value_format.h"

#include <vector>

namespace i2c {

namespace {

enum class Sender { Master, Slave };

// The frame's building blocks on the half-bit grid: every bit takes 2 units, the clock is high
// in the middle unit of the cell, and a byte at origin o has its cells from o + 0.5.
class FrameBuilder {
public:
    FrameBuilder() {
        const ChartLevels levels = levelsOf(ChartFamily::Simplified);
        m_ = *levels.master;
        s_ = *levels.slave;
        d_ = *levels.sda;
        c_ = *levels.scl;
    }

    FrameTraces take() { return std::move(t_); }

    // Block 1: the idle bus, then SDA falls while SCL is high.
    void leadInAndStart() {
        for (double x : {0.0, 1.0}) {
            master(x, true, ElementKind::Plain);
            slave(x, true, ElementKind::Plain);
            sda(x, true, ElementKind::Plain);
        }
        masterAndSda(2, true, ElementKind::Start);
        masterAndSda(3, false, ElementKind::Start);
        masterAndSda(7.5, false, ElementKind::Idle);
        clock(0, true);
        clock(4, true);
    }

    // Block 2: nine clock pulses, one unit high each.
    void clockBurst(double o) {
        for (int j = 0; j < 9; ++j) {
            clock(o + 1 + 2 * j, false);
            clock(o + 2 + 2 * j, true);
        }
    }

    // Block 3: seven address bits, then R/W.
    void address7(double o, const std::vector<bool>& bits, bool read) {
        for (int k = 1; k <= 7; ++k) {
            masterAndSda(o + 2.5 + 2 * (k - 1), bitAt(bits, k - 1), ElementKind::Address);
        }
        masterAndSda(o + 16.5, read, ElementKind::ReadWrite);
    }

    // Block 10: the fixed 11110, A9, A8, then R/W.
    void header10(double o, const std::vector<bool>& bits, bool read) {
        const bool prefix[5] = {true, true, true, true, false};
        for (int k = 0; k < 5; ++k) {
            masterAndSda(o + 2.5 + 2 * k, prefix[k], ElementKind::AddressPrefix);
        }
        masterAndSda(o + 12.5, bitAt(bits, 0), ElementKind::Address);
        masterAndSda(o + 14.5, bitAt(bits, 1), ElementKind::Address);
        masterAndSda(o + 16.5, read, ElementKind::ReadWrite);
    }

    // Block 4: the master lets go and the slave answers; low is ACK.
    void slaveAck(double o, bool ack) {
        slave(o + 16.5, true, ElementKind::Plain);
        master(o + 18.5, true, ElementKind::Plain);
        slave(o + 18.5, !ack, ElementKind::Ack);
        sda(o + 18.5, !ack, ElementKind::Ack);
    }

    // Block 5: the pause before byte o; the slave's line is released when it sends next.
    void gap(double o, bool slaveSendsNext) {
        clock(o, false);
        masterAndSda(o + 0.5, true, ElementKind::Idle);
        if (slaveSendsNext) {
            slave(o + 0.5, true, ElementKind::Plain);
        }
    }

    // Block 6: eight bits sent by one party; the edge point keeps the first cell's vertical
    // edge black and lets the bit's own colour begin just after it.
    void byteBits(double o, Sender sender, ElementKind kind, const std::vector<bool>& bits,
                  int firstBit, bool edgePoint) {
        auto drive = [&](double x, bool high, ElementKind k) {
            if (sender == Sender::Master) {
                master(x, high, k);
            } else {
                slave(x, high, k);
            }
            sda(x, high, k);
        };
        if (edgePoint) {
            drive(o + 0.5001, bitAt(bits, firstBit), ElementKind::Idle);
        }
        for (int k = 1; k <= 8; ++k) {
            drive(o + 2.5 + 2 * (k - 1), bitAt(bits, firstBit + k - 1), kind);
        }
    }

    // Block 7: SCL rises while SDA is low, then SDA rises while SCL is high.
    void stop(double o) {
        masterAndSda(o + 21.5, true, ElementKind::Idle);
        masterAndSda(o + 23, false, ElementKind::Idle);
        masterAndSda(o + 24, false, ElementKind::Stop);
        masterAndSda(o + 25, true, ElementKind::Stop);
        master(o + 26, true, ElementKind::Plain);
        slave(o + 26, true, ElementKind::Plain);
        sda(o + 26, true, ElementKind::Plain);
        clock(o + 22, false);
        clock(o + 26, true);
    }

    // Block 8: the master leaves the line high after a byte it read.
    void masterNack(double o) {
        master(o + 16.5, true, ElementKind::Plain);
        master(o + 18.5, true, ElementKind::Ack);
        sda(o + 18.5, true, ElementKind::Ack);
    }

    // Block 9: SDA falls while SCL is high; the next byte's origin is o + 29.
    void repeatedStart(double o) {
        masterAndSda(o + 23, true, ElementKind::Idle);
        masterAndSda(o + 24, true, ElementKind::Start);
        masterAndSda(o + 25, false, ElementKind::Start);
        masterAndSda(o + 26.5, false, ElementKind::Idle);
        masterAndSda(o + 29, false, ElementKind::Idle);
        clock(o + 22, false);
        clock(o + 26, true);
    }

private:
    static bool bitAt(const std::vector<bool>& bits, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < bits.size() &&
               bits[static_cast<std::size_t>(index)];
    }
    void master(double x, bool high, ElementKind k) {
        addPointAt(t_.master, x, m_.of(high), colourOf(k));
    }
    void slave(double x, bool high, ElementKind k) {
        addPointAt(t_.slave, x, s_.of(high), colourOf(k));
    }
    void sda(double x, bool high, ElementKind k) { addPointAt(t_.sda, x, d_.of(high), colourOf(k)); }
    void masterAndSda(double x, bool high, ElementKind k) {
        master(x, high, k);
        sda(x, high, k);
    }
    void clock(double x, bool high) { addPointAt(t_.clock, x, c_.of(high), useSeriesColour); }

    FrameTraces t_;
    LevelPair m_, s_, d_, c_;
};

bool isAck(int item) { return item == 0; }
bool isWrite(int item) { return item == 1; }

// One byte after the address acknowledge: the gap, the clock, the bits and the answer.
void dataTransfer(FrameBuilder& b, double o, bool write, const std::vector<bool>& bits,
                  int ackItem) {
    b.gap(o, !write);
    b.clockBurst(o);
    b.byteBits(o, write ? Sender::Master : Sender::Slave, ElementKind::Data, bits, 0, true);
    if (write) {
        b.slaveAck(o, isAck(ackItem));
    } else {
        b.masterNack(o);
    }
}

void addressed7(FrameBuilder& b, double o, const std::vector<bool>& address, bool read) {
    b.clockBurst(o);
    b.address7(o, address, read);
    b.slaveAck(o, true);
}

void header10(FrameBuilder& b, double o, const std::vector<bool>& address, bool read) {
    b.clockBurst(o);
    b.header10(o, address, read);
    b.slaveAck(o, true);
}

// The second address byte, A7 … A0, sent by the master.
void lowAddressByte(FrameBuilder& b, double o, const std::vector<bool>& address, bool edgePoint) {
    b.gap(o, false);
    b.clockBurst(o);
    b.byteBits(o, Sender::Master, ElementKind::Address, address, 2, edgePoint);
    b.slaveAck(o, true);
}

} // namespace

FrameTraces buildSimplifiedFrame(PacketType type, const SimplifiedInputs& in) {
    const std::vector<bool> address = bitsOf(in.addressBin);
    const std::vector<bool> first = bitsOf(in.firstDataBin);
    const std::vector<bool> second = bitsOf(in.secondDataBin);
    FrameBuilder b;
    b.leadInAndStart();
    switch (type) {
    case PacketType::MasterTx7:
        addressed7(b, 7, address, false);
        dataTransfer(b, 28, true, first, in.ackItem);
        b.stop(28);
        break;
    case PacketType::MasterRx7:
        addressed7(b, 7, address, true);
        dataTransfer(b, 28, false, first, in.ackItem);
        b.stop(28);
        break;
    case PacketType::MasterTxRx7: {
        const bool firstWrite = isWrite(in.rw1Item);
        const bool secondWrite = isWrite(in.rw2Item);
        addressed7(b, 7, address, !firstWrite);
        dataTransfer(b, 28, firstWrite, first, in.ackItem);
        b.repeatedStart(28);
        addressed7(b, 57, address, !secondWrite);
        dataTransfer(b, 78, secondWrite, second, in.ack2Item);
        b.stop(78);
        break;
    }
    case PacketType::MasterTx10:
        header10(b, 7, address, false);
        lowAddressByte(b, 28, address, true);
        dataTransfer(b, 49, true, first, in.ackItem);
        b.stop(49);
        break;
    case PacketType::MasterRx10:
        header10(b, 7, address, false);
        lowAddressByte(b, 28, address, false);
        b.repeatedStart(28);
        header10(b, 57, address, true);
        dataTransfer(b, 78, false, first, in.ackItem);
        b.stop(78);
        break;
    case PacketType::MasterTxRx10:
        header10(b, 7, address, false);
        lowAddressByte(b, 28, address, false);
        dataTransfer(b, 49, true, first, in.ackItem);
        b.repeatedStart(49);
        header10(b, 78, address, true);
        dataTransfer(b, 99, false, second, in.ackItem);
        b.stop(99);
        break;
    }
    return b.take();
}

double simplifiedFrameEnd(PacketType type) {
    switch (type) {
    case PacketType::MasterTx7:
    case PacketType::MasterRx7:
        return 54;
    case PacketType::MasterTxRx7:
    case PacketType::MasterRx10:
        return 104;
    case PacketType::MasterTx10:
        return 75;
    case PacketType::MasterTxRx10:
        return 125;
    }
    return 54;
}

} // namespace i2c
