#include "i2c_acsszim/ui/frame_strip_cells.h"

namespace i2c::acsszim {

namespace {

using ui::StripCell;

QString t(const char* utf8) { return QString::fromUtf8(utf8); }

StripCell gap() { return {QString(), 1, true}; }
StripCell start() { return {t("Start\n(SDA 1→0)"), 5, false}; }
StripCell repeatedStart() { return {t("Ismételt\nstart"), 4, false}; }
StripCell stop() { return {t("Stop\n(SDA 0→1)"), 5, false}; }
StripCell address7() { return {t("Slave cím\nA6…A0"), 5, false}; }
StripCell prefix() { return {t("Fix\n1111 0"), 4, false}; }
StripCell address98() { return {t("Cím\nA9…A8"), 3, false}; }
StripCell address70() { return {t("Slave cím\nA7…A0"), 5, false}; }
StripCell rw(bool read) { return {read ? t("R/W\n1 (R)") : t("R/W\n0 (W)"), 3, false}; }
StripCell ack() { return {t("ACK\n0"), 3, false}; }
StripCell nack() { return {t("NACK\n1"), 3, false}; }
StripCell eitherAck() { return {t("(N)ACK"), 3, false}; }
StripCell data() { return {t("Adat\nD7…D0"), 5, false}; }

} // namespace

std::vector<StripCell> stripCells(PacketType type, bool readFirst) {
    switch (type) {
    case PacketType::MasterTx7:
        return {start(), gap(), address7(), rw(false), ack(), gap(), data(), eitherAck(), gap(),
                stop()};
    case PacketType::MasterRx7:
        return {start(), gap(), address7(), rw(true), ack(), gap(), data(), nack(), gap(), stop()};
    case PacketType::MasterTxRx7: {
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
        return {start(), gap(),   prefix(),   address98(),     rw(false), ack(),  gap(),
                address70(), ack(), gap(),    repeatedStart(), gap(),     prefix(), address98(),
                rw(true), ack(),    gap(),    data(),          nack(),    gap(),    stop()};
    case PacketType::MasterTxRx10:
        return {start(),     gap(),  prefix(), address98(),     rw(false), ack(),     gap(),
                address70(), ack(),  gap(),    data(),          eitherAck(), gap(),   repeatedStart(),
                gap(),       prefix(), address98(), rw(true),    ack(),     gap(),     data(),
                nack(),      gap(),  stop()};
    }
    return {};
}

} // namespace i2c::acsszim
