// A part on the bus as its datasheet describes it: its names, the addresses it answers, how it
// is addressed inside, its memory or registers, and the protocol layer it speaks. Read from
// resources/devices/*.json (part_reader.h); the device layer and the simulations act on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace i2c::devices {

// How the bytes after the address byte are read.
enum class Addressing {
    Word,     // an EEPROM: a word address of 1 or 2 bytes, then data
    Register, // a register pointer, then the register's bytes
    Port,     // no inner address: each byte is the port (PCF8574, PCA9571)
    Command,  // each written byte is an opcode (BH1750)
};

enum class Protocol { I2c, Smbus, Pmbus };

// Bits [high, low] of a register or a value, 0 the least significant.
struct BitRange {
    int high = 0, low = 0;
    int width() const { return high - low + 1; }
    friend bool operator==(const BitRange&, const BitRange&) = default;
};

enum class Encoding { Binary, Bcd };

// How a value's bits are read: plainly (raw × scale + offset), or as PMBus's LINEAR11 (a 5-bit
// exponent over an 11-bit mantissa) or LINEAR16 (a mantissa under VOUT_MODE's exponent).
enum class NumberFormat { Plain, Linear11, Linear16 };

// A value read off bits: raw × scale + offset, with its unit.
struct ValueFormula {
    NumberFormat format = NumberFormat::Plain;
    BitRange bits;
    bool isSigned = false;
    double scale = 1;
    double offset = 0;
    std::string unit;
};

struct Field {
    std::string name;
    BitRange bits;
    Encoding encoding = Encoding::Binary;
    std::vector<std::pair<int, std::string>> values; // an enumeration: value and its name
};

enum class Access { Read, Write, ReadWrite };

struct Register {
    int address = 0;
    std::string name;
    int bytes = 1; // its width: 0 (a command without data), 1 or 2 bytes, each at its own pointer address when the pointer steps
    Access access = Access::ReadWrite;
    std::optional<int> reset;
    std::vector<Field> fields;
    std::optional<ValueFormula> value;
    bool block = false; // an SMBus block: a byte count, then that many bytes
    std::vector<int> alsoAt; // further addresses of the same one-byte register (MCP23017's IOCON at 0Ah and 0Bh)
};

// How the register pointer steps after each byte.
struct Pointer {
    bool autoIncrement = false;
    int wrapFrom = 0xFF, wrapTo = 0; // past wrapFrom the pointer goes to wrapTo
    // A configuration bit that turns the stepping off; then the pointer stays, or (pair)
    // toggles between the two registers of an A/B pair.
    struct Sequential {
        std::string registerName;
        int bit = 0;
        bool pair = false;
    };
    std::optional<Sequential> off;
};

// Another map of the same registers, in force while a configuration bit is set (MCP23017's
// IOCON.BANK): each register at its address there, the pointer wrapping and pairing as it does
// there; an address the map names no register at reaches none.
struct AlternateMap {
    std::string registerName; // the register that holds the bit
    int bit = 0;
    int wrapFrom = 0xFF, wrapTo = 0;
    bool pair = false; // with stepping off, the pointer toggles between a pair's registers
    std::vector<std::pair<int, int>> addresses; // an address in this map, and the register's own
    // The register's own address at `address` in this map; none where no register is there.
    std::optional<int> ownAddress(int address) const {
        for (const auto& [at, own] : addresses) {
            if (at == address) {
                return own;
            }
        }
        return std::nullopt;
    }
};

// A real-time clock's time registers in the DS13xx layout (seconds, minutes, hours, weekday,
// date, month, year at consecutive addresses from `first`), BCD coded.
struct Clock {
    int first = 0;
    std::optional<std::pair<int, int>> century; // register and bit of the century flag
};

struct Command {
    int code = 0;
    int mask = 0xFF; // the bits that name the command; the others are its argument
    std::string name;
};

struct Part {
    std::string name;
    std::vector<std::string> aliases;
    std::string family;
    std::string file; // the description it came from
    std::uint32_t colour = 0x00808080; // 0x00BBGGRR, for its row in the chart
    // Addresses: base | pin bits | block-select bits (the block bits lowest).
    int baseAddress = 0;
    int pinBits = 0;
    int blockBits = 0;
    bool pinsIgnored = false; // answers every address of its pins (24AA02UID)
    bool anyAddress = false;  // a protocol layer's part: at the address it is given, never guessed
    std::vector<int> alsoAddresses; // chosen by a pin that is not a plain address bit (BH1750's ADDR)
    Addressing addressing = Addressing::Word;
    Protocol protocol = Protocol::I2c;
    bool pec = false;
    int wordAddressBytes = 1;
    int memorySize = 0;
    int pageSize = 0;
    double writeCycleMs = 0;
    std::optional<std::pair<int, int>> readOnly; // first and last address
    bool edid = false;
    // A segment pointer at an address of its own (E-DDC's 30h): the byte written there chooses
    // the 256-byte segment of the memory the word address reaches, until the next STOP.
    std::optional<int> segmentAddress;
    Pointer pointer;
    std::optional<AlternateMap> alternateMap;
    std::vector<Register> registers;
    bool littleEndian = false; // multi-byte registers' byte order (SMBus words: least significant first)
    std::optional<Clock> clock;
    std::vector<Command> commands;
    std::optional<ValueFormula> readValue; // what a command part answers to a read
    int readBytes = 0;
    std::vector<std::string> operations; // the datasheet's names of its operations

    // The addresses a part at `address` (its pins as given there) answers.
    std::vector<int> answers(int address) const;
    // Every address the part can have.
    std::vector<int> possibleAddresses() const;
    const Register* registerAt(int address) const;
    // Whether each byte of a register has a pointer address of its own (a pointer that steps
    // byte by byte), or a register is reached by its pointer value alone (LM75, SMBus commands).
    bool bytesAddressed() const { return addressing == Addressing::Register && pointer.autoIncrement && protocol == Protocol::I2c; }
    // Where byte `b` of the register at `address` is kept in a part's state, and back.
    int cellOf(int address, int b) const { return bytesAddressed() ? address + b : 2 * address + b; }
    const Register* registerOfCell(int cell) const { return registerAt(bytesAddressed() ? cell : cell / 2); }
    // A part with an alternate map keeps a cell beyond its registers' for each address of that
    // map that reaches no register (256 + the address).
    int cellCount() const {
        return addressing == Addressing::Word ? memorySize : bytesAddressed() && !alternateMap ? 256 : 512;
    }
    const Register* registerNamed(const std::string& name) const;
};

// Part names compared without regard to case.
bool sameName(const std::string& a, const std::string& b);
// The part called so (by its name or an alias), or none.
const Part* findPart(const std::vector<Part>& parts, const std::string& name);

} // namespace i2c::devices
