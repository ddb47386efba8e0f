// Practice tasks about the parts on the bus: a register device's pointer and bytes, an EEPROM's
// frames and where its bytes land, a sensor's temperature or a clock's time. The parts are the
// shipped descriptions, and every key is what the device layer reads from the frames.
#pragma once

#include "i2c/bit_rows.h"
#include "i2c/devices/device_layer.h"
#include "i2c/devices/part.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace i2c::gyakorlas {

// register-read: the register pointer written, a repeated START, the registers read from it.
// By bits the student writes SDA (as frame-bits does); otherwise reads the pointer and the
// bytes off the chart.
struct RegisterReadTask {
    int address = 0x40;
    int pointer = 0;
    std::vector<int> data; // the registers' bytes as the device answers them
    bool byBits = false;
    std::string sda; // the answer by bits: each byte's 8 bits, then its acknowledge

    friend bool operator==(const RegisterReadTask&, const RegisterReadTask&) = default;
};

struct RegisterReadAnswer {
    std::optional<int> pointer;
    std::vector<int> data;
    std::vector<std::string> unreadable = {};
};

enum class EepromAsk {
    ByteWrite,  // the frame that writes one byte
    PageWrite,  // the frame of a page write that runs past its page, and where the bytes land
    RandomRead, // the Master's bytes of a random read
    ReadBack    // what a random read returns after the writes shown
};

// "byte-write", "page-write", "random-read", "read-back" (files and the command line).
std::string_view eepromAskKey(EepromAsk ask);

// One transfer as shown: the bus bytes from the address byte on.
using ShownTransfer = std::vector<int>;

// eeprom: a shipped 24xx part at an address (its pins as wired).
struct EepromTask {
    std::string part = "24C02";
    int address = 0x50;
    EepromAsk ask = EepromAsk::ByteWrite;
    int wordAddress = 0;
    std::vector<int> data;                // the bytes written (a byte or page write)
    int readCount = 0;                    // a random read's
    std::vector<ShownTransfer> recording; // read back: the writes shown, in order
    // The answer, as the device layer reads it.
    std::vector<int> frame;    // the Master's bus bytes: address bytes, word address, data
    std::vector<int> landAt;   // a page write: where each byte is stored
    std::vector<int> readBack; // read back: the bytes the part answers

    friend bool operator==(const EepromTask&, const EepromTask&) = default;
};

struct EepromAnswer {
    std::vector<int> bytes;  // the frame, or the bytes read back
    std::vector<int> landAt; // a page write's addresses
    std::vector<std::string> unreadable = {};
};

// register: a sensor's temperature or a clock's time read off its pointer write and read.
struct RegisterTask {
    std::string part = "LM75";
    int address = 0x48;
    int pointer = 0;
    std::vector<int> data;   // the bytes read
    bool bytesGiven = false; // the bytes are said in the question, not only drawn
    // The answer: the value with its unit (a sensor), or the time (a clock), as the device
    // layer's fields give them.
    std::optional<double> value;
    std::string unit;
    std::string datetime; // YYYY-MM-DDTHH:MM:SS

    friend bool operator==(const RegisterTask&, const RegisterTask&) = default;
};

struct RegisterAnswer {
    std::optional<double> value;         // in the task's unit
    std::optional<std::string> datetime; // YYYY-MM-DDTHH:MM:SS
    std::vector<std::string> unreadable = {};
};

// How far a temperature may lie from the right one (°C): a value rounded to two decimals.
inline constexpr double temperatureTolerance = 0.005;

// The generic register device of a register-read task: a pointer that steps after every byte
// and wraps from FFh to 00h, no named registers.
devices::Part registerDevice(int address);

// The shipped part of a task (none where the name is not shipped).
const devices::Part* taskPart(const std::string& name);

// The tasks of given data, keyed by the device layer (and, for the bits, by the transaction
// engine with the part as its Slave).
RegisterReadTask answeredRegisterRead(int address, int pointer, std::vector<int> data, bool byBits);
EepromTask answeredEeprom(EepromTask given);
RegisterTask answeredRegister(std::string part, int address, std::vector<int> data,
                              bool bytesGiven);

// What the device layer reads the bytes of a frame given for an EEPROM task as: a write, or
// (the last byte an address byte with R) a write, a repeated START and a read; none where the
// bytes address no part of the task.
std::vector<devices::Operation> framesRead(const EepromTask& t, const std::vector<int>& bytes);

} // namespace i2c::gyakorlas
