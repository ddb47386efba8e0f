// The transaction engine: from the Master's and the Slave's settings, the ordered protocol
// steps of one transaction with every acknowledge decision, the byte counts, the verdict lines
// and what the result tabs receive.
#pragma once

#include "i2c/bit_rows.h"
#include "i2c/devices/device_layer.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace i2c {

enum class TransactionMode { Send = 1, Receive = 2, Both = 3 };

struct TransactionSettings {
    bool masterTenBit = false;
    int masterAddress7 = 8;
    std::string masterAddress7Bin = "000 1000";
    int masterAddress10 = 0;
    std::string masterAddress10Bin = "00 0000 0000";
    TransactionMode mode = TransactionMode::Both;
    bool readFirst = false; // "vétel, adás"; 7-bit addresses only
    int masterLength = 4;   // bytes the Master sends
    std::array<int, 4> masterData{0, 0, 0, 0};
    std::array<std::string, 4> masterDataBin{"0000 0000", "0000 0000", "0000 0000", "0000 0000"};
    int masterReadCount = 4; // bytes the Master reads; it answers the last with NACK
    int bitRate = 100000;    // bit/s
    bool realTiming = false; // drawn with the speed mode's timing and finite edges

    bool slaveTenBit = false;
    int slaveAddress7 = 8;
    int slaveAddress10 = 0;
    std::string slaveAddress10Bin = "00 0000 0000";
    int slaveLength = 4; // bytes the Slave has to send
    std::array<int, 4> slaveData{0, 0, 0, 0};
    std::array<std::string, 4> slaveDataBin{"0000 0000", "0000 0000", "0000 0000", "0000 0000"};
    bool slaveNack = true;  // the Slave answers NACK after slaveNackCount received bytes
    int slaveNackCount = 4;
    // A described part as the Slave, where its last run left it (its address is the part's; the
    // generic Slave's settings are not read): it acknowledges, stores and answers as the part.
    std::optional<devices::PartState> slavePart;
};

enum class StepKind {
    Start, ByteClock, AddressBits, RwBit, AddressAck, DataBits, DataAck, RepeatedStart, Stop
};

enum class AddressByte { Seven, TenBitHeader, TenBitLow };

struct AddressBit {
    bool bit = false;
    bool fixed = false; // the 11110 of a 10-bit header byte
    int label = 0;      // the bit's number in the table: 7 … 1, 10 and 9, or 8 … 1

    friend bool operator==(const AddressBit&, const AddressBit&) = default;
};

struct TransactionStep {
    StepKind kind = StepKind::Start;
    Direction direction = Direction::Write;
    AddressByte addressByte = AddressByte::Seven;
    std::vector<AddressBit> addressBits; // AddressBits
    bool acknowledged = false;           // AddressAck; DataAck: ACK
    int byteNumber = 0;                  // DataBits, DataAck: 1 … 4
    std::vector<bool> dataBits;          // DataBits, most significant first
    bool busIdle = false;                // DataBits read beyond the Slave's data
};

struct ByteCounts {
    int mk = 0, sv = 0, mksv = 0, msvalos = 0; // Master -> Slave
    int sk = 0, mv = 0, skmv = 0, smvalos = 0; // Slave -> Master

    friend bool operator==(const ByteCounts&, const ByteCounts&) = default;
};

// What an address tab and a data tab of the result show after the run.
struct AddressTabValues {
    bool tenBit = false;
    int address = 0;
    std::string ackText = "0/ACK";
};

struct DataTabValues {
    int length = 0;
    std::vector<int> values;
    std::vector<std::string> ackTexts;
};

// What a run says of itself, a line at a time; its words are made in the user's language
// (transaction_words).
enum class TransactionSay : unsigned char {
    Break,                  // the blank line after each group
    WriteAddressAcked,      // the Slave answered the write address
    WriteAddressRefused,
    TenBitFirstByteAcked,   // the first byte of a 10-bit address answered (the address goes on)
    TenBitFirstByteRefused,
    ReadAddressAcked,
    ReadAddressRefused,
    SlaveReceived,          // numbers: the bytes the Slave received
    MasterReceived,         // numbers: the bytes the Master received
    SlaveCutTheWrite,       // the Slave's NACK ended the write early: no data lost
    MasterSentLess,         // the Master sent fewer than the Slave would take: no data lost
    MasterCutTheRead,       // the Master's NACK ended the read early: data lost
    MasterReadMore,         // the Master read more than the Slave sent: idle bus read as data
    Quantities,             // numbers: actual, target
    PartOperation,          // a described Slave's operation, in the part's words
};

struct TransactionLine {
    TransactionSay say = TransactionSay::Break;
    std::vector<int> numbers = {};
    std::optional<devices::Operation> operation = {}; // PartOperation

    friend bool operator==(const TransactionLine&, const TransactionLine&) = default;
};

struct Transaction {
    double bitTime = 5; // T in microseconds: half a bit period
    int bitRate = 100000; // the rate the run used, within 10 000 … 3 400 000 bit/s
    std::vector<TransactionStep> steps;
    std::vector<TransactionLine> memo;
    ByteCounts counts;
    bool ok = true;
    std::array<bool, 5> tabShown{}; // cím (W), adat (W), ismételt start, cím (R), adat (R)
    bool readFirstTabOrder = false;
    std::optional<AddressTabValues> writeAddress, readAddress;
    std::optional<DataTabValues> writeData, readData;
    std::optional<devices::PartState> partState; // a described Slave after the run
};

// The bit rate is taken within 10 000 … 3 400 000 bit/s, whatever the field held.
Transaction runTransaction(const TransactionSettings& settings);

} // namespace i2c
