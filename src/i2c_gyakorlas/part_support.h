// What the kinds about parts share: the Master's transfers run through a shipped part, as the
// device layer reads them, and each kind's share of the dispatch in part_task.cpp.
#pragma once

#include "i2c_gyakorlas/part_task.h"
#include "i2c_gyakorlas/task_support.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace i2c::gyakorlas {

namespace part_run {

// A run of the Master's transfers through a part: the transfers as the part answered them and
// every operation the device layer read.
struct PartRun {
    std::vector<devices::BusTransfer> transfers;
    std::vector<devices::Operation> operations;
    devices::PartState state;
};

struct MasterTransfer {
    Direction rw = Direction::Write;
    std::vector<int> bytes; // written
    std::size_t readCount = 0;
    bool repeatedStart = false; // follows the one before with a repeated START
    int address = 0;
};

// Runs the Master's transfers through the part, each at its own time; the preset bytes are in
// the part's memory from presetAt on before the first.
PartRun runOnPart(const devices::Part& part, int address, const std::vector<int>& preset,
                  int presetAt, const std::vector<MasterTransfer>& master);

const devices::Operation* firstOf(const std::vector<devices::Operation>& ops,
                                  devices::OperationKind kind);

template <typename T>
std::optional<T> fieldOf(const devices::Operation& op, const std::string& name) {
    for (const auto& [key, value] : op.fields) {
        if (key == name) {
            if (const T* v = std::get_if<T>(&value)) {
                return *v;
            }
        }
    }
    return std::nullopt;
}

// The device address that reaches a word address: a 24C04–24C16 takes the word address's high
// bits as its block-select bits.
int blockAddress(const devices::Part& p, int address, int wordAddress);
std::vector<int> wordAddressBytes(const devices::Part& p, int wordAddress);
MasterTransfer writeOf(const devices::Part& p, int address, int wordAddress,
                       const std::vector<int>& data);
// The word address written, then a repeated START and count bytes read.
std::vector<MasterTransfer> randomReadOf(const devices::Part& p, int address, int wordAddress,
                                         int count);
// The Master's bytes of transfers: each address byte with its R/W, then what it writes.
std::vector<int> masterBytes(const std::vector<MasterTransfer>& transfers);
// The part's address as its pins are wired.
int wiredAddress(Dice& d, const devices::Part& p);
std::vector<long long> numbersOf(const std::vector<int>& bytes);

} // namespace part_run

// Each kind's share of partTransaction, partRightAnswer and gradePartTask (the grade none where
// the answer is not of the kind).
Answer registerReadRightAnswer(const RegisterReadTask& r);
std::optional<Grade> gradeRegisterReadTask(const RegisterReadTask& r, const Answer& answer,
                                           bool hint);
std::optional<TransactionSettings> eepromTransaction(const EepromTask& e);
Answer eepromRightAnswer(const EepromTask& e);
std::optional<Grade> gradeEepromTask(const EepromTask& e, const Answer& answer, bool hint);
std::optional<TransactionSettings> registerTransaction(const RegisterTask& r);
Answer registerRightAnswer(const RegisterTask& r);
std::optional<Grade> gradeRegisterTask(const RegisterTask& r, const Answer& answer, bool hint);

} // namespace i2c::gyakorlas
