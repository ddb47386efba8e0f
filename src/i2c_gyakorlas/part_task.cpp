#include "i2c_gyakorlas/part_task.h"

#include "i2c/devices/shipped_parts.h"
#include "i2c/devices/simulated_part.h"
#include "i2c/value_format.h"
#include "i2c_gyakorlas/exercise.h"
#include "i2c_gyakorlas/task_support.h"

#include <algorithm>
#include <cmath>

namespace i2c::gyakorlas {

namespace {

using devices::BusTransfer;
using devices::Operation;
using devices::OperationKind;
using devices::SimulatedPart;

// Far enough apart that an EEPROM's write cycle has ended before the next transfer.
constexpr bus::Tick transferGap = 20 * 1000 * bus::ticksPerUs;

// Runs the Master's transfers through the part, each at its own time; the transfers as the part
// answered them and every operation the device layer read.
struct PartRun {
    std::vector<BusTransfer> transfers;
    std::vector<Operation> operations;
    devices::PartState state;
};

struct MasterTransfer {
    Direction rw = Direction::Write;
    std::vector<int> bytes; // written
    std::size_t readCount = 0;
    bool repeatedStart = false; // follows the one before with a repeated START
    int address = 0;
};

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

template <typename T> std::optional<T> fieldOf(const Operation& op, const std::string& name) {
    for (const auto& [key, value] : op.fields) {
        if (key == name) {
            if (const T* v = std::get_if<T>(&value)) {
                return *v;
            }
        }
    }
    return std::nullopt;
}

int bcdOf(int value) {
    return (value / 10) << 4 | value % 10;
}

// The device address that reaches a word address: a 24C04–24C16 takes the word address's high
// bits as its block-select bits.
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

std::vector<MasterTransfer> recordingTransfers(const EepromTask& t) {
    std::vector<MasterTransfer> out;
    for (const ShownTransfer& shown : t.recording) {
        MasterTransfer m;
        m.address = shown.front() >> 1;
        m.bytes.assign(shown.begin() + 1, shown.end());
        out.push_back(m);
    }
    return out;
}

// Bytes that differ from each other, so that each one's place in memory is told by its value.
std::vector<int> distinctBytes(Dice& d, int count) {
    std::vector<int> out;
    while (static_cast<int>(out.size()) < count) {
        const int b = d.between(0, 255);
        if (std::find(out.begin(), out.end(), b) == out.end()) {
            out.push_back(b);
        }
    }
    return out;
}

// A start address whose page the bytes run past.
int acrossPage(Dice& d, const devices::Part& p, int count) {
    const int page = d.between(0, p.memorySize / p.pageSize - 1) * p.pageSize;
    return page + p.pageSize - d.between(1, count - 1);
}

constexpr std::array<const char*, 5> smallEeproms = {"24C01", "24C02", "24C01", "24C02", "24C02"};
constexpr std::array<const char*, 10> everyEeprom = {
    "24C01", "24C02", "24C04", "24C08", "24C16", "24C32", "24C64", "24C128", "24C256", "24C512"};

int wiredAddress(Dice& d, const devices::Part& p) {
    const int pins = p.pinBits == 0 ? 0 : d.between(0, (1 << p.pinBits) - 1);
    return p.baseAddress | pins << p.blockBits;
}

} // namespace

std::string_view eepromAskKey(EepromAsk ask) {
    switch (ask) {
    case EepromAsk::ByteWrite:
        return "byte-write";
    case EepromAsk::PageWrite:
        return "page-write";
    case EepromAsk::RandomRead:
        return "random-read";
    case EepromAsk::ReadBack:
        return "read-back";
    }
    return {};
}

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

RegisterReadTask answeredRegisterRead(int address, int pointer, std::vector<int> data,
                                      bool byBits) {
    RegisterReadTask t{address, pointer, std::move(data), byBits, {}};
    const Transaction run = runTransaction(registerReadSettings(t));
    t.sda = busBits(run).sda;
    // The bytes as the device layer read them off the bus.
    for (const TransactionLine& line : run.memo) {
        if (line.operation && line.operation->kind == OperationKind::RegisterRead) {
            t.pointer = line.operation->registerAddress.value_or(t.pointer);
            t.data = line.operation->bytes;
        }
    }
    return t;
}

EepromTask answeredEeprom(EepromTask t) {
    const devices::Part* p = taskPart(t.part);
    if (p == nullptr) {
        return t;
    }
    std::vector<MasterTransfer> master;
    switch (t.ask) {
    case EepromAsk::ByteWrite:
    case EepromAsk::PageWrite:
        master = {writeOf(*p, t.address, t.wordAddress, t.data)};
        break;
    case EepromAsk::RandomRead:
        master = randomReadOf(*p, t.address, t.wordAddress, t.readCount);
        break;
    case EepromAsk::ReadBack: {
        master = recordingTransfers(t);
        const std::vector<MasterTransfer> read =
            randomReadOf(*p, t.address, t.wordAddress, t.readCount);
        master.insert(master.end(), read.begin(), read.end());
        break;
    }
    }
    const PartRun run = runOnPart(*p, t.address, {}, 0, master);
    t.frame = t.ask == EepromAsk::ReadBack ? std::vector<int>{} : masterBytes(master);
    t.landAt.clear();
    t.readBack.clear();
    if (t.ask == EepromAsk::PageWrite) {
        // Where each byte is now, as the part's memory after the write holds it (the bytes are
        // all different).
        for (const int b : t.data) {
            for (std::size_t cell = 0; cell < run.state.memory.size(); ++cell) {
                if (run.state.changed[cell] && run.state.memory[cell] == b) {
                    t.landAt.push_back(static_cast<int>(cell));
                }
            }
        }
    }
    if (t.ask == EepromAsk::ReadBack) {
        for (const Operation& op : run.operations) {
            if (op.kind == OperationKind::RandomRead ||
                op.kind == OperationKind::SequentialRandomRead) {
                t.readBack = op.bytes;
            }
        }
    }
    return t;
}

RegisterTask answeredRegister(std::string part, int address, std::vector<int> data,
                              bool bytesGiven) {
    RegisterTask t{std::move(part), address, 0, std::move(data), bytesGiven, {}, {}, {}};
    const devices::Part* p = taskPart(t.part);
    if (p == nullptr) {
        return t;
    }
    MasterTransfer pointerWrite{Direction::Write, {t.pointer}, 0, false, address};
    MasterTransfer read{Direction::Read, {}, t.data.size(), true, address};
    const PartRun run =
        runOnPart(*p, address, t.data, p->cellOf(t.pointer, 0), {pointerWrite, read});
    if (const Operation* op = firstOf(run.operations, OperationKind::RegisterRead)) {
        t.data = op->bytes;
        t.value = fieldOf<double>(*op, "value");
        t.unit = fieldOf<std::string>(*op, "unit").value_or("");
        t.datetime = fieldOf<std::string>(*op, "datetime").value_or("");
    }
    return t;
}

TransactionSettings registerReadSettings(const RegisterReadTask& t) {
    SimulatedPart part(registerDevice(t.address), t.address);
    part.setMemory(t.pointer, t.data);
    return partReadSettings(part.state(), t.address, {t.pointer}, static_cast<int>(t.data.size()),
                            t.data);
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
    case TaskKind::Register: {
        const auto& r = std::get<RegisterTask>(task.given);
        const devices::Part* p = taskPart(r.part);
        if (p == nullptr || r.data.size() > 4) {
            return std::nullopt; // a clock's seven bytes are more than the engine reads
        }
        SimulatedPart part(*p, r.address);
        part.setMemory(p->cellOf(r.pointer, 0), r.data);
        return partReadSettings(part.state(), r.address, {r.pointer},
                                static_cast<int>(r.data.size()), r.data);
    }
    case TaskKind::Eeprom: {
        const auto& e = std::get<EepromTask>(task.given);
        const devices::Part* p = taskPart(e.part);
        if (p == nullptr || e.ask == EepromAsk::ReadBack) {
            return std::nullopt;
        }
        const SimulatedPart part(*p, e.address);
        const int address = blockAddress(*p, e.address, e.wordAddress);
        std::vector<int> written = wordAddressBytes(*p, e.wordAddress);
        written.insert(written.end(), e.data.begin(), e.data.end());
        // A part fresh from the factory: every byte FFh.
        const int count = e.ask == EepromAsk::RandomRead ? e.readCount : 0;
        return partReadSettings(part.state(), address, written, count,
                                std::vector<int>(static_cast<std::size_t>(count), 0xFF));
    }
    default:
        return std::nullopt;
    }
}

RegisterReadTask registerReadTask(Dice& d, Level level) {
    const int address = d.between(0x08, 0x77);
    const int count = level == Level::Easy     ? d.between(1, 2)
                      : level == Level::Medium ? d.between(1, 2)
                                               : d.between(2, 4);
    // Hard: sometimes a read that runs past FFh, where the pointer wraps.
    const int pointer =
        level == Level::Hard && d.chance(30) ? 0x100 - d.between(1, count - 1) : d.between(0, 255);
    std::vector<int> data = d.bytes(count, level == Level::Easy);
    const bool byBits = level == Level::Medium || (level == Level::Hard && d.chance(50));
    return answeredRegisterRead(address, pointer, std::move(data), byBits);
}

EepromTask eepromTask(Dice& d, Level level) {
    EepromTask t;
    switch (level) {
    case Level::Easy:
        t.part = d.pick(smallEeproms);
        t.ask = d.chance(60) ? EepromAsk::ByteWrite : EepromAsk::RandomRead;
        break;
    case Level::Medium:
        t.part = d.pick(everyEeprom);
        t.ask =
            d.pick(std::array{EepromAsk::ByteWrite, EepromAsk::RandomRead, EepromAsk::PageWrite});
        break;
    case Level::Hard:
        t.part = d.pick(everyEeprom);
        t.ask = d.chance(50) ? EepromAsk::PageWrite : EepromAsk::ReadBack;
        break;
    }
    const devices::Part& p = *taskPart(t.part);
    t.address = level == Level::Easy ? p.baseAddress : wiredAddress(d, p);
    // The engine's Master writes at most four bytes after the address: the word address first.
    const int room = 4 - p.wordAddressBytes;
    switch (t.ask) {
    case EepromAsk::ByteWrite:
        t.wordAddress = d.between(0, p.memorySize - 1);
        t.data = d.bytes(1, level == Level::Easy);
        break;
    case EepromAsk::RandomRead:
        t.wordAddress = d.between(0, p.memorySize - 1);
        t.readCount = d.between(1, level == Level::Easy ? 1 : 3);
        break;
    case EepromAsk::PageWrite: {
        const int count = d.between(2, room);
        t.data = distinctBytes(d, count);
        t.wordAddress = acrossPage(d, p, count);
        break;
    }
    case EepromAsk::ReadBack: {
        // A page write that wraps, then a byte write into the same page; the read from the
        // page's first byte on, where the wrapped bytes are. Shown as a recording, the writes
        // are not held to what the transaction engine's Master sends.
        const int count = d.between(3, 6);
        const int first = acrossPage(d, p, count);
        const int page = first / p.pageSize * p.pageSize;
        t.recording.push_back(masterBytes({writeOf(p, t.address, first, distinctBytes(d, count))}));
        const int overwritten = page + d.between(0, 3);
        t.recording.push_back(masterBytes({writeOf(p, t.address, overwritten, d.bytes(1, false))}));
        t.wordAddress = page;
        t.readCount = d.between(2, 4);
        break;
    }
    }
    return answeredEeprom(std::move(t));
}

RegisterTask registerTask(Dice& d, Level level) {
    const bool clock = level != Level::Easy && d.chance(45);
    if (!clock) {
        const std::string part = level == Level::Easy ? "LM75"
                                 : level == Level::Medium
                                     ? d.pick(std::array<const char*, 3>{"LM75", "LM75B", "TMP102"})
                                     : d.pick(std::array<const char*, 2>{"LM75B", "TMP102"});
        const devices::Part& p = *taskPart(part);
        const devices::ValueFormula& f = *p.registers.front().value;
        // A reading in the part's steps: above zero when easy, below it often when hard.
        const int lowest =
            static_cast<int>(std::lround((level == Level::Easy ? 0.0 : -40.0) / f.scale));
        const int highest =
            static_cast<int>(std::lround((level == Level::Hard ? 30.0 : 100.0) / f.scale));
        const int steps = d.between(lowest, highest);
        const int raw = (steps & ((1 << f.bits.width()) - 1)) << f.bits.low;
        // The bits below the value are the part's to set; a sensor leaves them 0.
        return answeredRegister(part, wiredAddress(d, p), {raw >> 8 & 0xFF, raw & 0xFF},
                                level == Level::Easy);
    }
    const std::string part =
        level == Level::Medium ? "DS1307" : d.pick(std::array<const char*, 2>{"DS1307", "DS3231"});
    const devices::Part& p = *taskPart(part);
    const int hour = d.between(0, 23);
    int hours = bcdOf(hour);
    if (level == Level::Hard && d.chance(50)) { // the 12-hour form: bit 6 set, bit 5 PM
        const int h12 = hour % 12 == 0 ? 12 : hour % 12;
        hours = 0x40 | (hour >= 12 ? 0x20 : 0) | bcdOf(h12);
    }
    const int month = d.between(1, 12);
    const int century = part == "DS3231" && d.chance(30) ? 0x80 : 0;
    std::vector<int> data{bcdOf(d.between(0, 59)), bcdOf(d.between(0, 59)), hours,
                          d.between(1, 7),         bcdOf(d.between(1, 28)), bcdOf(month) | century,
                          bcdOf(d.between(0, 99))};
    return answeredRegister(part, p.baseAddress, std::move(data), true);
}

Answer partRightAnswer(const Task& task) {
    switch (task.kind) {
    case TaskKind::RegisterRead: {
        const auto& r = std::get<RegisterReadTask>(task.given);
        if (r.byBits) {
            return FrameBitsAnswer{r.sda};
        }
        return RegisterReadAnswer{r.pointer, r.data};
    }
    case TaskKind::Eeprom: {
        const auto& e = std::get<EepromTask>(task.given);
        return EepromAnswer{e.ask == EepromAsk::ReadBack ? e.readBack : e.frame, e.landAt};
    }
    case TaskKind::Register: {
        const auto& r = std::get<RegisterTask>(task.given);
        if (r.datetime.empty()) {
            return RegisterAnswer{r.value, std::nullopt};
        }
        return RegisterAnswer{std::nullopt, r.datetime};
    }
    default:
        return FrameBitsAnswer{};
    }
}

namespace {

std::vector<long long> numbersOf(const std::vector<int>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A register read by bits: each byte on the bus (address W, pointer, address R, the data) is a
// part of its own kind: the address bytes, the pointer, the data and the acknowledges.
Grade gradeRegisterBits(const RegisterReadTask& t, const FrameBitsAnswer& a, bool hint) {
    const std::string given = bitsOnly(a.sda);
    std::vector<Feedback> wrong;
    if (given.size() != t.sda.size()) {
        wrong.push_back(
            {FeedbackSay::BitCount,
             {static_cast<long long>(given.size()), static_cast<long long>(t.sda.size())}});
    }
    long long errors = 0;
    long long first = 0;
    const auto bitRight = [&](std::size_t i) { return i < given.size() && given[i] == t.sda[i]; };
    for (std::size_t i = 0; i < t.sda.size(); ++i) {
        if (!bitRight(i)) {
            ++errors;
            first = first == 0 ? static_cast<long long>(i) + 1 : first;
        }
    }
    if (errors > 0) {
        wrong.push_back({FeedbackSay::WrongBits, {errors, first}});
    }
    const auto roleOf = [](std::size_t bit) {
        const std::size_t byte = bit / 9;
        return bit % 9 == 8             ? TaskPart::Acks
               : byte == 0 || byte == 2 ? TaskPart::Address
               : byte == 1              ? TaskPart::Pointer
                                        : TaskPart::Data;
    };
    std::vector<PartGrade> parts;
    for (TaskPart part : {TaskPart::Address, TaskPart::Pointer, TaskPart::Data, TaskPart::Acks}) {
        bool right = given.size() == t.sda.size();
        for (std::size_t i = 0; i < t.sda.size(); ++i) {
            right = right && (roleOf(i) != part || bitRight(i));
        }
        parts.push_back({part, right});
    }
    std::vector<Feedback> why;
    if (errors > 0) {
        for (std::size_t at = 0; at + 9 <= t.sda.size(); at += 9) {
            why.push_back(
                {FeedbackSay::ByteOnBus,
                 {static_cast<long long>(at / 9) + 1, std::stoi(t.sda.substr(at, 8), nullptr, 2),
                  t.sda[at + 8] == '0' ? 1 : 0}});
        }
    }
    return judged(std::move(wrong), std::move(why), hint, std::move(parts));
}

Grade gradeRegisterRead(const RegisterReadTask& t, const RegisterReadAnswer& a, bool hint) {
    std::vector<Feedback> wrong;
    if (a.pointer != t.pointer) {
        wrong.push_back({FeedbackSay::WrongPointer, {t.pointer}});
    }
    if (a.data != t.data) {
        wrong.push_back({FeedbackSay::WrongData, numbersOf(t.data)});
    }
    return judged(
        std::move(wrong), {}, hint,
        {{TaskPart::Pointer, a.pointer == t.pointer}, {TaskPart::Data, a.data == t.data}});
}

Grade gradeEeprom(const EepromTask& t, const EepromAnswer& a, bool hint) {
    std::vector<Feedback> why;
    if (t.ask != EepromAsk::ReadBack && a.bytes != t.frame) {
        for (const Operation& op : framesRead(t, a.bytes)) {
            why.push_back({FeedbackSay::YourFrameIs, {}, {}, op});
        }
    }
    std::vector<Feedback> wrong;
    std::vector<PartGrade> parts;
    if (t.ask == EepromAsk::ReadBack) {
        if (a.bytes != t.readBack) {
            wrong.push_back({FeedbackSay::WrongData, numbersOf(t.readBack)});
        }
        parts.push_back({TaskPart::Data, a.bytes == t.readBack});
    } else {
        if (a.bytes != t.frame) {
            wrong.push_back({FeedbackSay::WrongFrame, numbersOf(t.frame)});
        }
        parts.push_back({TaskPart::Frame, a.bytes == t.frame});
    }
    if (t.ask == EepromAsk::PageWrite) {
        if (a.landAt != t.landAt) {
            wrong.push_back({FeedbackSay::WrongLanding, numbersOf(t.landAt)});
        }
        parts.push_back({TaskPart::LandAt, a.landAt == t.landAt});
    }
    const devices::Part* p = taskPart(t.part);
    if (!wrong.empty() && p != nullptr &&
        (t.ask == EepromAsk::PageWrite || t.ask == EepromAsk::ReadBack)) {
        // The page the write wraps within.
        const int first = t.ask == EepromAsk::PageWrite ? t.wordAddress / p->pageSize * p->pageSize
                                                        : t.wordAddress;
        why.push_back({FeedbackSay::WhyPageWrap, {first, first + p->pageSize - 1, p->pageSize}});
    }
    return judged(std::move(wrong), std::move(why), hint, std::move(parts));
}

Grade gradeRegister(const RegisterTask& t, const RegisterAnswer& a, bool hint) {
    std::vector<Feedback> wrong;
    if (t.datetime.empty()) {
        const bool right =
            a.value && t.value && std::abs(*a.value - *t.value) <= temperatureTolerance;
        if (!right) {
            wrong.push_back(
                {FeedbackSay::WrongValue, {std::llround(t.value.value_or(0) * 10000)}, t.unit});
        }
        return judged(std::move(wrong), {}, hint, {{TaskPart::Value, right}});
    }
    const bool right = a.datetime == t.datetime;
    if (!right) {
        wrong.push_back({FeedbackSay::WrongDateTime, {}, t.datetime});
    }
    return judged(std::move(wrong), {}, hint, {{TaskPart::DateTime, right}});
}

} // namespace

std::vector<Operation> framesRead(const EepromTask& t, const std::vector<int>& bytes) {
    const devices::Part* p = taskPart(t.part);
    if (p == nullptr || bytes.empty()) {
        return {};
    }
    const auto isRead = [](int b) { return (b & 1) != 0; };
    std::vector<MasterTransfer> master;
    const std::size_t readAt =
        bytes.size() >= 2 && isRead(bytes.back()) ? bytes.size() - 1 : bytes.size();
    if (readAt > 0 && !isRead(bytes.front())) {
        master.push_back({Direction::Write,
                          std::vector<int>(bytes.begin() + 1,
                                           bytes.begin() + static_cast<std::ptrdiff_t>(readAt)),
                          0, false, bytes.front() >> 1});
    }
    if (isRead(bytes[readAt == bytes.size() ? 0 : readAt])) {
        const int address = bytes[readAt == bytes.size() ? 0 : readAt] >> 1;
        master.push_back({Direction::Read,
                          {},
                          static_cast<std::size_t>(std::max(t.readCount, 1)),
                          !master.empty(),
                          address});
    }
    return runOnPart(*p, t.address, {}, 0, master).operations;
}

std::optional<Grade> gradePartTask(const Task& task, const Answer& answer, bool hint) {
    switch (task.kind) {
    case TaskKind::RegisterRead: {
        const auto& r = std::get<RegisterReadTask>(task.given);
        if (const auto* a = std::get_if<FrameBitsAnswer>(&answer); a && r.byBits) {
            return gradeRegisterBits(r, *a, hint);
        }
        if (const auto* a = std::get_if<RegisterReadAnswer>(&answer); a && !r.byBits) {
            return gradeRegisterRead(r, *a, hint);
        }
        return std::nullopt;
    }
    case TaskKind::Eeprom:
        if (const auto* a = std::get_if<EepromAnswer>(&answer)) {
            return gradeEeprom(std::get<EepromTask>(task.given), *a, hint);
        }
        return std::nullopt;
    case TaskKind::Register:
        if (const auto* a = std::get_if<RegisterAnswer>(&answer)) {
            return gradeRegister(std::get<RegisterTask>(task.given), *a, hint);
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace i2c::gyakorlas
