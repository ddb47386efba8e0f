#include "i2c/bit_rows.h"

namespace i2c {

namespace {

std::string bitText(bool bit) { return bit ? "1" : "0"; }

BitRow row(std::string value, RowName name, Direction direction = Direction::Write, int number = 0) {
    return {std::move(value), name, direction, number};
}

} // namespace

bool sameElement(const BitRow& a, const BitRow& b) {
    return a.name == b.name && a.direction == b.direction && a.number == b.number;
}

BitRow startRow() { return row("ok", RowName::Start); }
BitRow repeatedStartRow() { return row("ok", RowName::RepeatedStart); }
BitRow stopRow() { return row("ok", RowName::Stop); }
BitRow fixedBitRow(bool bit) { return row(bitText(bit), RowName::FixedBit); }

BitRow addressBitRow(Direction direction, int number, bool bit) {
    return row(bitText(bit), RowName::AddressBit, direction, number);
}

BitRow dataBitRow(Direction direction, int number, bool bit) {
    return row(bitText(bit), RowName::DataBit, direction, number);
}

BitRow readWriteRow(Direction direction) {
    return row(direction == Direction::Write ? "0/W" : "1/R", RowName::ReadWrite, direction);
}

BitRow ackRow(bool nack) { return row(nack ? "1/NACK" : "0/ACK", RowName::Ack); }

BitRow namedBitRow(RowName name, int number, bool bit) { return row(bitText(bit), name, Direction::Write, number); }

BitRow sclPulseRow(bool sda) { return row(bitText(sda), RowName::SclPulse); }

std::string rowNumberText(int row) { return std::to_string(row) + "."; }

} // namespace i2c
