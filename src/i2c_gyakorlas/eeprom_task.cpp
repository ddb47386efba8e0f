// The eeprom kind: a shipped 24xx part's byte write, page write, random read and what it reads
// back after writes.
#include "i2c/devices/simulated_part.h"
#include "i2c_gyakorlas/part_support.h"
#include "i2c_gyakorlas/part_task.h"
#include "i2c_gyakorlas/task_support.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace i2c::gyakorlas {

using devices::Operation;
using devices::OperationKind;
using devices::SimulatedPart;
using namespace part_run;

namespace {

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

std::optional<TransactionSettings> eepromTransaction(const EepromTask& e) {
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

Answer eepromRightAnswer(const EepromTask& e) {
    return EepromAnswer{e.ask == EepromAsk::ReadBack ? e.readBack : e.frame, e.landAt};
}

namespace {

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

std::optional<Grade> gradeEepromTask(const EepromTask& e, const Answer& answer, bool hint) {
    if (const auto* a = std::get_if<EepromAnswer>(&answer)) {
        return gradeEeprom(e, *a, hint);
    }
    return std::nullopt;
}

} // namespace i2c::gyakorlas
