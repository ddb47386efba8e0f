/*
 * Describes the layout of an I2C frame as a list of labelled cells, from the start condition to
 * the stop condition. Small factory functions define each kind of cell once, and stripCells
 * strings them together per packet type. The texts are only marked for translation here, under the
 * FrameStrip context, so the lookup has to happen where they are displayed.
 */
#include "i2c_acsszim/ui/frame_strip_cells.h"

#include <QtGlobal>

namespace i2c::acsszim {

namespace {

using ui::StripCell;

// The one cell without text and the one with the flag set; it separates the parts of a frame.
StripCell gap() { return {"", 1, true}; }
StripCell start() { return {QT_TRANSLATE_NOOP("FrameStrip", "Start\n(SDA 1→0)"), 5, false}; }
StripCell repeatedStart() { return {QT_TRANSLATE_NOOP("FrameStrip", "Ismételt\nstart"), 4, false}; }
StripCell stop() { return {QT_TRANSLATE_NOOP("FrameStrip", "Stop\n(SDA 0→1)"), 5, false}; }
StripCell address7() { return {QT_TRANSLATE_NOOP("FrameStrip", "Slave cím\nA6…A0"), 5, false}; }
StripCell prefix() { return {QT_TRANSLATE_NOOP("FrameStrip", "Fix\n1111 0"), 4, false}; }
StripCell address98() { return {QT_TRANSLATE_NOOP("FrameStrip", "Cím\nA9…A8"), 3, false}; }
StripCell address70() { return {QT_TRANSLATE_NOOP("FrameStrip", "Slave cím\nA7…A0"), 5, false}; }
StripCell rw(bool read) {
    return {read ? QT_TRANSLATE_NOOP("FrameStrip", "R/W\n1 (R)") : QT_TRANSLATE_NOOP("FrameStrip", "R/W\n0 (W)"), 3, false};
}
StripCell ack() { return {QT_TRANSLATE_NOOP("FrameStrip", "ACK\n0"), 3, false}; }
StripCell nack() { return {QT_TRANSLATE_NOOP("FrameStrip", "NACK\n1"), 3, false}; }
StripCell eitherAck() { return {QT_TRANSLATE_NOOP("FrameStrip", "(N)ACK"), 3, false}; }
StripCell data() { return {QT_TRANSLATE_NOOP("FrameStrip", "Adat\nD7…D0"), 5, false}; }

} // namespace

// readFirst matters for MasterTxRx7 alone; the other types ignore it.
std::vector<StripCell> stripCells(PacketType type, bool readFirst) {
    switch (type) {
    case PacketType::MasterTx7:
        return {start(), gap(), address7(), rw(false), ack(), gap(), data(), eitherAck(), gap(),
                stop()};
    case PacketType::MasterRx7:
        // The master answers the last byte it reads with NACK, which tells the slave to release
        // the bus, so this cell is fixed.
        return {start(), gap(), address7(), rw(true), ack(), gap(), data(), nack(), gap(), stop()};
    case PacketType::MasterTxRx7: {
        // A read byte ends in a fixed NACK, while a written byte may get either answer. With
        // readFirst true the strip shows R/W 1 and NACK, then after the repeated start R/W 0 and
        // (N)ACK.
        const auto answer = [](bool read) { return read ? nack() : eitherAck(); };
        return {start(),        gap(),         address7(), rw(readFirst),  ack(),
                gap(),          data(),        answer(readFirst),          gap(),
                repeatedStart(), gap(),        address7(), rw(!readFirst), ack(),
                gap(),          data(),        answer(!readFirst),         gap(),
                stop()};
    }
    case PacketType::MasterTx10:
        return {start(), gap(),  prefix(), address98(), rw(false), ack(), gap(), address70(),
                ack(),   gap(),  data(),   eitherAck(), gap(),     stop()};
    case PacketType::MasterRx10:
        // A 10-bit read first sends the whole address with the write bit. After the repeated start
        // only the prefix and A9…A8 are sent again, now with the read bit.
        return {start(), gap(),   prefix(),   address98(),     rw(false), ack(),  gap(),
                address70(), ack(), gap(),    repeatedStart(), gap(),     prefix(), address98(),
                rw(true), ack(),    gap(),    data(),          nack(),    gap(),    stop()};
    case PacketType::MasterTxRx10:
        return {start(),     gap(),  prefix(), address98(),     rw(false), ack(),     gap(),
                address70(), ack(),  gap(),    data(),          eitherAck(), gap(),   repeatedStart(),
                gap(),       prefix(), address98(), rw(true),    ack(),     gap(),     data(),
                nack(),      gap(),  stop()};
    }
    // Reached only when type holds none of the six enumerators.
    return {};
}

} // namespace i2c::acsszim
