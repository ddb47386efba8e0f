#include "i2c_gyakorlas/part_task.h"

#include "i2c/devices/shipped_parts.h"
#include "i2c/devices/simulated_part.h"
#include "i2c/value_format.h"
#include "i2c_gyakorlas/exercise.h"
#include "i2c_gyakorlas/part_support.h"
#include "i2c_gyakorlas/task_support.h"

#include <algorithm>

namespace i2c::gyakorlas {

namespace part_run {

using devices::BusTransfer;
using devices::Operation;
using devices::OperationKind;
using devices::SimulatedPart;

namespace {

// Far enough apart that an EEPROM's write cycle has ended before the next transfer.
constexpr bus::Tick transferGap = 20 * 1000 * bus::ticksPerUs;

} // namespace

PartRun runOnPart(const devices::Part& part, int address, const std::vector<int>& preset,
                  int presetAt, const std::vector<MasterTransfer>& master) {
    SimulatedPart p(part, address);
    p.setMemory(presetAt, preset);
    PartRun out;
    bus::Tick at = 0;
    for (std::size_t i = 0; i < master.size(); ++i) {
        const MasterTransfer& m = master[i];
        BusTransfer t;
        t.start = at;
        t.end = at + 1000 * bus::ticksPerUs;
        t.address = m.address;
        t.rw = m.rw;
        t.addressed = true;
        t.bytes = m.bytes;
        t.repeatedStart = m.repeatedStart;
        t.stopped = i + 1 == master.size() || !master[i + 1].repeatedStart;
        SimulatedPart::Answer a = p.transfer(t, m.readCount);
        out.transfers.push_back(a.transfer);
        out.operations.insert(out.operations.end(), a.operations.begin(), a.operations.end());
        at = t.stopped ? at + transferGap : t.end;
    }
    const std::vector<Operation> rest = p.finish();
    out.operations.insert(out.operations.end(), rest.begin(), rest.end());
    out.state = p.state();
    return out;
}

const Operation* firstOf(const std::vector<Operation>& ops, OperationKind kind) {
    const auto at =
        std::find_if(ops.begin(), ops.end(), [kind](const Operation& o) { return o.kind == kind; });
    return at == ops.end() ? nullptr : &*at;
}

int blockAddress(const devices::Part& p, int address, int wordAddress) {
    if (p.blockBits == 0 || p.wordAddressBytes != 1) {
        return address;
    }
    return address | ((wordAddress >> 8) & ((1 << p.blockBits) - 1));
}

std::vector<int> wordAddressBytes(const devices::Part& p, int wordAddress) {
    if (p.wordAddressBytes == 2) {
        return {wordAddress >> 8 & 0xFF, wordAddress & 0xFF};
    }
    return {wordAddress & 0xFF};
}

MasterTransfer writeOf(const devices::Part& p, int address, int wordAddress,
                       const std::vector<int>& data) {
    MasterTransfer m;
    m.address = blockAddress(p, address, wordAddress);
    m.bytes = wordAddressBytes(p, wordAddress);
    m.bytes.insert(m.bytes.end(), data.begin(), data.end());
    return m;
}

std::vector<MasterTransfer> randomReadOf(const devices::Part& p, int address, int wordAddress,
                                         int count) {
    MasterTransfer w = writeOf(p, address, wordAddress, {});
    MasterTransfer r;
    r.address = w.address;
    r.rw = Direction::Read;
    r.readCount = static_cast<std::size_t>(count);
    r.repeatedStart = true;
    return {w, r};
}

// The Master's bytes of transfers: each address byte with its R/W, then what it writes.
std::vector<int> masterBytes(const std::vector<MasterTransfer>& transfers) {
    std::vector<int> out;
    for (const MasterTransfer& t : transfers) {
        out.push_back(t.address << 1 | (t.rw == Direction::Read ? 1 : 0));
        out.insert(out.end(), t.bytes.begin(), t.bytes.end());
    }
    return out;
}

int wiredAddress(Dice& d, const devices::Part& p) {
    const int pins = p.pinBits == 0 ? 0 : d.between(0, (1 << p.pinBits) - 1);
    return p.baseAddress | pins << p.blockBits;
}

std::vector<long long> numbersOf(const std::vector<int>& bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace part_run

devices::Part registerDevice(int address) {
    devices::Part p;
    p.name = "REG";
    p.family = "register";
    p.baseAddress = address;
    p.addressing = devices::Addressing::Register;
    p.pointer.autoIncrement = true;
    p.pointer.wrapFrom = 0xFF;
    p.pointer.wrapTo = 0;
    return p;
}

const devices::Part* taskPart(const std::string& name) {
    return devices::shippedPart(name);
}

TransactionSettings partReadSettings(const devices::PartState& part, int address,
                                     const std::vector<int>& written, int readCount,
                                     const std::vector<int>& answered) {
    TransactionSettings s;
    s.masterAddress7 = s.slaveAddress7 = address;
    s.masterAddress7Bin = formatAddress7(address).bin;
    s.mode = written.empty()  ? TransactionMode::Receive
             : readCount == 0 ? TransactionMode::Send
                              : TransactionMode::Both;
    s.masterLength = static_cast<int>(written.size());
    for (std::size_t i = 0; i < 4; ++i) {
        s.masterData[i] = i < written.size() ? written[i] : 0;
        s.masterDataBin[i] = formatByte(s.masterData[i]).bin;
    }
    s.masterReadCount = std::max(readCount, 1);
    // The generic Slave answers what the part answers, so that the transaction page shows the
    // same bus.
    s.slaveLength = std::max(readCount, 1);
    for (std::size_t i = 0; i < 4; ++i) {
        s.slaveData[i] = i < answered.size() ? answered[i] : 0;
        s.slaveDataBin[i] = formatByte(s.slaveData[i]).bin;
    }
    s.slaveNack = false;
    s.slavePart = part;
    return s;
}

std::optional<TransactionSettings> partTransaction(const Task& task) {
    switch (task.kind) {
    case TaskKind::RegisterRead:
        return registerReadSettings(std::get<RegisterReadTask>(task.given));
    case TaskKind::Register:
        return registerTransaction(std::get<RegisterTask>(task.given));
    case TaskKind::Eeprom:
        return eepromTransaction(std::get<EepromTask>(task.given));
    default:
        return std::nullopt;
    }
}

Answer partRightAnswer(const Task& task) {
    switch (task.kind) {
    case TaskKind::RegisterRead:
        return registerReadRightAnswer(std::get<RegisterReadTask>(task.given));
    case TaskKind::Eeprom:
        return eepromRightAnswer(std::get<EepromTask>(task.given));
    case TaskKind::Register:
        return registerRightAnswer(std::get<RegisterTask>(task.given));
    default:
        return FrameBitsAnswer{};
    }
}

std::optional<Grade> gradePartTask(const Task& task, const Answer& answer, bool hint) {
    switch (task.kind) {
    case TaskKind::RegisterRead:
        return gradeRegisterReadTask(std::get<RegisterReadTask>(task.given), answer, hint);
    case TaskKind::Eeprom:
        return gradeEepromTask(std::get<EepromTask>(task.given), answer, hint);
    case TaskKind::Register:
        return gradeRegisterTask(std::get<RegisterTask>(task.given), answer, hint);
    default:
        return std::nullopt;
    }
}

} // namespace i2c::gyakorlas
