#include "i2c/bit_rows.h"

namespace i2c {

namespace {

std::string bitText(bool bit) { return bit ? "1" : "0"; }

std::string numbered(const char* element, Direction direction, int number) {
    return std::string(element) + (direction == Direction::Write ? " (W) " : " (R) ") +
           std::to_string(number) + ". bit";
}

} // namespace

BitRow startRow() { return {"start feltétel", "ok"}; }
BitRow repeatedStartRow() { return {"ismételt start", "ok"}; }
BitRow stopRow() { return {"stop feltétel", "ok"}; }
BitRow fixedBitRow(bool bit) { return {"fix bit", bitText(bit)}; }

BitRow addressBitRow(Direction direction, int number, bool bit) {
    return {numbered("cím", direction, number), bitText(bit)};
}

BitRow dataBitRow(Direction direction, int number, bool bit) {
    return {numbered("adat", direction, number), bitText(bit)};
}

BitRow readWriteRow(Direction direction) {
    return {"R/W", direction == Direction::Write ? "0/W" : "1/R"};
}

BitRow ackRow(bool nack) { return {"nyugtázó bit", nack ? "1/NACK" : "0/ACK"}; }

std::string rowNumberText(int row) { return std::to_string(row) + "."; }

} // namespace i2c
