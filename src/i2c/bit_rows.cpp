#include "i2c/bit_rows.h"

namespace i2c {

namespace {

std::string bitText(bool bit) { return bit ? "1" : "0"; }

std::string numbered(const char* element, Direction direction, int number) {
    return std::string(element) + (direction == Direction::Write ? " (W) " : " (R) ") +
           std::to_string(number) + ". bit";
}

BitRow row(std::string type, std::string value, RowName name, Direction direction = Direction::Write,
           int number = 0) {
    return {std::move(type), std::move(value), name, direction, number};
}

} // namespace

BitRow startRow() { return row("start feltétel", "ok", RowName::Start); }
BitRow repeatedStartRow() { return row("ismételt start", "ok", RowName::RepeatedStart); }
BitRow stopRow() { return row("stop feltétel", "ok", RowName::Stop); }
BitRow fixedBitRow(bool bit) { return row("fix bit", bitText(bit), RowName::FixedBit); }

BitRow addressBitRow(Direction direction, int number, bool bit) {
    return row(numbered("cím", direction, number), bitText(bit), RowName::AddressBit, direction, number);
}

BitRow dataBitRow(Direction direction, int number, bool bit) {
    return row(numbered("adat", direction, number), bitText(bit), RowName::DataBit, direction, number);
}

BitRow readWriteRow(Direction direction) {
    return row("R/W", direction == Direction::Write ? "0/W" : "1/R", RowName::ReadWrite, direction);
}

BitRow ackRow(bool nack) { return row("nyugtázó bit", nack ? "1/NACK" : "0/ACK", RowName::Ack); }

BitRow namedBitRow(RowName name, int number, bool bit) {
    const char* byte = name == RowName::StartByteBit ? "START bájt" : name == RowName::MasterCodeBit ? "mesterkód" : "PEC";
    return row(std::string(byte) + " " + std::to_string(number) + ". bit", bitText(bit), name, Direction::Write, number);
}

BitRow sclPulseRow(bool sda) { return row("SCL impulzus", bitText(sda), RowName::SclPulse); }

std::string rowNumberText(int row) { return std::to_string(row) + "."; }

std::string rowCell(const RowCell& format, const BitRow& row) { return format ? format(row) : row.type; }

} // namespace i2c
