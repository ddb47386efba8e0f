// The rows shared by every bit table: which protocol element each is ("Típus", named in the
// user's language by the export layer) and the value it shows ("Ért.").
#pragma once

#include <functional>
#include <string>

namespace i2c {

enum class Direction : unsigned char { Write, Read };

// What a row stands for: its name is told in the user's language where it is shown.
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
    std::string value;
    RowName name = RowName::Unnamed;
    Direction direction = Direction::Write;
    int number = 0; // a numbered bit's, counted from 1 at the least significant

    friend bool operator==(const BitRow&, const BitRow&) = default;
};

// The same protocol element: its name, direction and bit number, whatever its value.
bool sameElement(const BitRow& a, const BitRow& b);

BitRow startRow();
BitRow repeatedStartRow();
BitRow stopRow();
BitRow fixedBitRow(bool bit);
// Bit numbers count from 1 at the least significant bit.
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

// How a table writes a row's name: the window and the command line pass their language's.
using RowCell = std::function<std::string(const BitRow&)>;

} // namespace i2c
