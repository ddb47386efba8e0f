// The row texts shared by both bit tables: what each protocol element is called ("Típus")
// and the value it shows ("Ért.").
#pragma once

#include <functional>
#include <string>

namespace i2c {

enum class Direction : unsigned char { Write, Read };

// What a row stands for, so that its name can be told in any language.
enum class RowName : unsigned char {
    Unnamed, // told by its text alone
    Start,
    RepeatedStart,
    Stop,
    FixedBit,
    AddressBit,
    DataBit,
    ReadWrite,
    Ack,
    StartByteBit,  // a bit of the START byte
    MasterCodeBit, // a bit of the High-speed master code
    PecBit,        // a bit of the packet error code
    SclPulse,      // a clock pulse of a bus clear: SDA's level read at it
};

struct BitRow {
    std::string type; // the row's name in Hungarian ("cím (W) 7. bit"): the key rows are told by
    std::string value;
    RowName name = RowName::Unnamed;
    Direction direction = Direction::Write;
    int number = 0; // a numbered bit's, counted from 1 at the least significant

    // The name and the value make the row: the rest only tells the name in other words.
    friend bool operator==(const BitRow& a, const BitRow& b) { return a.type == b.type && a.value == b.value; }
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
// A bit of a byte a bus event names for itself: `name` is StartByteBit, MasterCodeBit or PecBit.
BitRow namedBitRow(RowName name, int number, bool bit);

// A clock pulse of a bus clear, with the level SDA had at it.
BitRow sclPulseRow(bool sda);

// Column 0 of a body row: "1.", "2.", …
std::string rowNumberText(int row);

// How a table writes a row's name: by default its Hungarian; the window and the command line
// pass their language's.
using RowCell = std::function<std::string(const BitRow&)>;
std::string rowCell(const RowCell& format, const BitRow& row);

} // namespace i2c
