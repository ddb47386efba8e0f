// The row texts shared by both bit tables: what each protocol element is called ("Típus")
// and the value it shows ("Ért.").
#pragma once

#include <string>

namespace i2c {

enum class Direction : unsigned char { Write, Read };

struct BitRow {
    std::string type;
    std::string value;

    friend bool operator==(const BitRow&, const BitRow&) = default;
};

BitRow startRow();
BitRow repeatedStartRow();
BitRow stopRow();
BitRow fixedBitRow(bool bit);
// Bit numbers count from 1 at the least significant bit: "cím (W) 7. bit".
BitRow addressBitRow(Direction direction, int number, bool bit);
BitRow dataBitRow(Direction direction, int number, bool bit);
BitRow readWriteRow(Direction direction);
BitRow ackRow(bool nack);

// Column 0 of a body row: "1.", "2.", …
std::string rowNumberText(int row);

} // namespace i2c
