#include "i2c/devices/device_layer.h"

#include "i2c/devices/device_reading.h"

#include <algorithm>

namespace i2c::devices {

using namespace reading;

const char* operationKey(OperationKind kind) {
    switch (kind) {
    case OperationKind::ByteWrite: return "byte-write";
    case OperationKind::PageWrite: return "page-write";
    case OperationKind::CurrentAddressRead: return "current-address-read";
    case OperationKind::RandomRead: return "random-read";
    case OperationKind::SequentialRandomRead: return "sequential-random-read";
    case OperationKind::SequentialCurrentAddressRead: return "sequential-current-address-read";
    case OperationKind::AckPolling: return "ack-polling";
    case OperationKind::RegisterWrite: return "register-write";
    case OperationKind::RegisterRead: return "register-read";
    case OperationKind::PortWrite: return "port-write";
    case OperationKind::PortRead: return "port-read";
    case OperationKind::Command: return "command";
    case OperationKind::Edid: return "edid";
    case OperationKind::QuickCommand: return "quick-command";
    case OperationKind::SendByte: return "send-byte";
    case OperationKind::ReceiveByte: return "receive-byte";
    case OperationKind::WriteByte: return "write-byte";
    case OperationKind::ReadByte: return "read-byte";
    case OperationKind::WriteWord: return "write-word";
    case OperationKind::ReadWord: return "read-word";
    case OperationKind::BlockWrite: return "block-write";
    case OperationKind::BlockRead: return "block-read";
    case OperationKind::ProcessCall: return "process-call";
    case OperationKind::BlockProcessCall: return "block-process-call";
    case OperationKind::Unfit: return nullptr;
    }
    return nullptr;
}

std::optional<OperationKind> operationFromKey(std::string_view key) {
    for (int k = 0; k < static_cast<int>(OperationKind::Unfit); ++k) {
        if (key == operationKey(static_cast<OperationKind>(k))) {
            return static_cast<OperationKind>(k);
        }
    }
    return std::nullopt;
}

std::vector<int> answerOf(const PartState& s, std::size_t count) {
    std::vector<int> out;
    const Part& p = s.chosen.part;
    const auto byteAt = [&s](int cell) {
        const int v = s.memory[static_cast<std::size_t>(cell)];
        return v < 0 ? 0xFF : v; // never written nor seen: an erased EEPROM's FFh
    };
    if (p.addressing == Addressing::Word) {
        int a = s.counter.value_or(0);
        for (std::size_t i = 0; i < count; ++i) {
            out.push_back(byteAt(a));
            a = (a + 1) % p.memorySize;
        }
        return out;
    }
    if (p.addressing == Addressing::Port) {
        out.assign(count, byteAt(0)); // the pins, high where nothing drives them low
        return out;
    }
    if (p.addressing != Addressing::Register) {
        out.assign(count, 0xFF);
        return out;
    }
    for (const int cell : cellsFor(s, s.counter.value_or(0), count)) {
        out.push_back(byteAt(cell));
    }
    return out;
}

bool acknowledges(const PartState& s, bus::Tick at) { return !s.busyUntil || at > *s.busyUntil; }

class DeviceLayer::Impl {
public:
    explicit Impl(std::vector<ChosenPart> parts) {
        for (ChosenPart& c : parts) {
            PartState s;
            const int size = c.part.cellCount();
            s.memory.assign(static_cast<std::size_t>(size), -1);
            s.changed.assign(static_cast<std::size_t>(size), false);
            for (const Register& r : c.part.registers) {
                for (int b = 0; b < r.bytes && r.reset; ++b) {
                    s.memory[static_cast<std::size_t>(c.part.cellOf(r.address, b))] = byteOf(c.part, r, *r.reset, b);
                }
            }
            s.chosen = std::move(c);
            slots_.push_back({std::move(s), {}, {}});
        }
    }

    std::vector<Operation> feed(const BusTransfer& t) {
        std::vector<Operation> out;
        const std::size_t index = count_++;
        if (!t.addressed || t.tenBit) {
            return out;
        }
        Slot* slot = slotFor(t.address);
        if (slot == nullptr) {
            return out;
        }
        if (t.address == slot->state.chosen.part.segmentAddress) {
            if (slot->pending) {
                Slot::Pending p = std::move(*slot->pending);
                slot->pending.reset();
                emit(out, alone(*slot, p.transfer, p.index, true));
            }
            emit(out, segmentWrite(*slot, t, index));
            return out;
        }
        if (slot->pending) {
            Slot::Pending p = std::move(*slot->pending);
            slot->pending.reset();
            if (isRead(t) && addressAcked(t) && p.transfer.address == t.address) {
                emit(out, combined(*slot, p, t, index));
                return out;
            }
            emit(out, alone(*slot, p.transfer, p.index, true));
        }
        if (waitsForRead(*slot, t)) {
            // The dummy write sets the counter at once: a simulated part answers the read from it.
            const Part& p = slot->state.chosen.part;
            if (p.addressing == Addressing::Word && static_cast<int>(t.bytes.size()) == p.wordAddressBytes) {
                slot->state.counter = wordAddress(slot->state, t);
            } else if (p.addressing == Addressing::Register && p.protocol == Protocol::I2c) {
                slot->state.counter = t.bytes.front();
            }
            slot->pending = Slot::Pending{t, index};
            return out;
        }
        emit(out, alone(*slot, t, index, false));
        if (t.stopped) {
            slot->state.segment = 0;
        }
        return out;
    }

    std::vector<Operation> finish() {
        std::vector<Operation> out;
        for (Slot& s : slots_) {
            if (s.pending) {
                Slot::Pending p = std::move(*s.pending);
                s.pending.reset();
                emit(out, alone(s, p.transfer, p.index, true));
            }
        }
        std::sort(out.begin(), out.end(), [](const Operation& a, const Operation& b) { return a.t < b.t; });
        return out;
    }

    void preset(std::size_t part, int cell, int byte) {
        if (part < slots_.size() && cell >= 0 && static_cast<std::size_t>(cell) < slots_[part].state.memory.size()) {
            slots_[part].state.memory[static_cast<std::size_t>(cell)] = byte & 0xFF;
        }
    }

    void restore(std::size_t part, const PartState& from) {
        if (part >= slots_.size() || from.memory.size() != slots_[part].state.memory.size()) {
            return;
        }
        slots_[part].state.memory = from.memory;
        slots_[part].state.counter = from.counter;
    }

    std::vector<PartState> states() const {
        std::vector<PartState> out;
        for (const Slot& s : slots_) {
            out.push_back(s.state);
        }
        return out;
    }

private:
    struct Slot {
        PartState state;
        struct Pending {
            BusTransfer transfer;
            std::size_t index = 0;
        };
        std::optional<Pending> pending; // a write that a read may follow
        std::optional<Operation> polling; // acknowledge polling under way
    };

    static int byteOf(const Part& p, const Register& r, int value, int b) {
        const int shift = p.littleEndian ? 8 * b : 8 * (r.bytes - 1 - b);
        return (value >> shift) & 0xFF;
    }

    Slot* slotFor(int address) {
        for (Slot& s : slots_) {
            const std::vector<int> a = s.state.chosen.part.answers(s.state.chosen.address);
            if (std::find(a.begin(), a.end(), address) != a.end()) {
                return &s;
            }
        }
        return nullptr;
    }

    // A write of only the inner address (or an SMBus write that a repeated START ends) waits for
    // the read that may follow it.
    static bool waitsForRead(const Slot& s, const BusTransfer& t) {
        if (isRead(t) || !addressAcked(t)) {
            return false;
        }
        const Part& p = s.state.chosen.part;
        switch (p.addressing) {
        case Addressing::Word:
            return static_cast<int>(t.bytes.size()) == p.wordAddressBytes || (!t.stopped && !t.bytes.empty());
        case Addressing::Register:
            return p.protocol == Protocol::I2c ? t.bytes.size() == 1 : (!t.stopped && !t.bytes.empty());
        case Addressing::Port:
        case Addressing::Command:
            return false;
        }
        return false;
    }

    // Acknowledge polling merges into one operation until the part answers.
    void emit(std::vector<Operation>& out, Operation op) {
        out.push_back(std::move(op));
    }

    Operation base(const Slot& s, const BusTransfer& first, const BusTransfer& last, std::size_t index, std::size_t count) const {
        Operation op;
        op.t = first.start;
        op.end = last.end;
        op.device = s.state.chosen.part.name;
        op.address = first.address;
        op.firstTransfer = index;
        op.transferCount = count;
        return op;
    }

    Operation alone(Slot& s, const BusTransfer& t, std::size_t index, bool waited) {
        Operation op = base(s, t, t, index, 1);
        const Part& p = s.state.chosen.part;
        if (!addressAcked(t)) {
            if (s.state.busyUntil && t.start <= *s.state.busyUntil) {
                op.kind = OperationKind::AckPolling;
            } else {
                op.warnings.push_back({WarningSay::NoAnswer, {}, {}});
            }
            return op;
        }
        if (s.state.busyUntil && t.bytes.empty() && !isRead(t) && t.start <= *s.state.busyUntil && p.addressing == Addressing::Word) {
            s.state.busyUntil.reset();
            op.kind = OperationKind::AckPolling; // the poll the part answered
            return op;
        }
        s.state.busyUntil.reset();
        switch (p.addressing) {
        case Addressing::Word:
            return isRead(t) ? eepromRead(s.state, std::move(op), t, false) : eepromWrite(s.state, std::move(op), t, waited);
        case Addressing::Register:
            if (p.protocol != Protocol::I2c) {
                return smbus(s.state, std::move(op), t, nullptr);
            }
            return isRead(t) ? registerRead(s.state, std::move(op), t) : registerWrite(s.state, std::move(op), t);
        case Addressing::Port:
            op.kind = isRead(t) ? OperationKind::PortRead : OperationKind::PortWrite;
            op.bytes = t.bytes;
            if (!t.bytes.empty()) {
                op.fields.emplace_back("value", static_cast<long long>(t.bytes.back()));
                // The port as its pins last showed it: cell 0.
                s.state.memory[0] = t.bytes.back();
                s.state.changed[0] = s.state.changed[0] || !isRead(t);
            } else {
                op.kind = OperationKind::Unfit;
                op.warnings.push_back({WarningSay::AddressOnly, {}, {}});
            }
            break;
        case Addressing::Command:
            return command(s.state, std::move(op), t);
        }
        auto more = nackedData(t);
        op.warnings.insert(op.warnings.end(), more.begin(), more.end());
        return op;
    }

    Operation combined(Slot& s, const Slot::Pending& w, const BusTransfer& r, std::size_t index) {
        Operation op = base(s, w.transfer, r, w.index, index - w.index + 1);
        s.state.busyUntil.reset();
        const Part& p = s.state.chosen.part;
        if (p.protocol != Protocol::I2c) {
            return smbus(s.state, std::move(op), w.transfer, &r);
        }
        if (w.transfer.stopped) {
            op.warnings.push_back({WarningSay::StopBeforeRead, {}, {}});
        }
        if (p.addressing == Addressing::Word) {
            const int given = static_cast<int>(w.transfer.bytes.size());
            if (given != p.wordAddressBytes) {
                op.kind = OperationKind::Unfit;
                op.warnings.insert(op.warnings.begin(), {WarningSay::WordAddressLength, {p.wordAddressBytes, given}, {}});
                return op;
            }
            s.state.counter = wordAddress(s.state, w.transfer);
            Operation read = eepromRead(s.state, std::move(op), r, true);
            if (r.stopped) {
                s.state.segment = 0;
            }
            return read;
        }
        s.state.counter = w.transfer.bytes.front();
        return registerRead(s.state, std::move(op), r);
    }

    // The segment pointer written: the segment the next word address reaches, until a STOP.
    Operation segmentWrite(Slot& s, const BusTransfer& t, std::size_t index) {
        Operation op = base(s, t, t, index, 1);
        op.registerName = "SEGMENT";
        op.bytes = t.bytes;
        if (!addressAcked(t)) {
            op.warnings.push_back({WarningSay::NoAnswer, {}, {}});
        } else if (isRead(t) || t.bytes.size() != 1) {
            // The pointer takes one byte written, and is never read.
            op.warnings.push_back({WarningSay::WordAddressLength, {1, isRead(t) ? 0 : static_cast<long long>(t.bytes.size())}, {}});
        } else {
            op.kind = OperationKind::RegisterWrite;
            s.state.segment = t.bytes.front();
            op.fields.emplace_back("segment", static_cast<long long>(s.state.segment));
        }
        if (t.stopped) {
            s.state.segment = 0;
        }
        return op;
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

DeviceLayer::DeviceLayer(std::vector<ChosenPart> parts) : impl_(std::make_unique<Impl>(std::move(parts))) {}
DeviceLayer::~DeviceLayer() = default;
DeviceLayer::DeviceLayer(DeviceLayer&&) noexcept = default;
DeviceLayer& DeviceLayer::operator=(DeviceLayer&&) noexcept = default;
std::vector<Operation> DeviceLayer::feed(const BusTransfer& transfer) { return impl_->feed(transfer); }
std::vector<Operation> DeviceLayer::finish() { return impl_->finish(); }
std::vector<PartState> DeviceLayer::states() const { return impl_->states(); }
void DeviceLayer::preset(std::size_t part, int cell, int byte) { impl_->preset(part, cell, byte); }
void DeviceLayer::restore(std::size_t part, const PartState& from) { impl_->restore(part, from); }

std::vector<Operation> decodeOperations(const std::vector<BusTransfer>& transfers, const std::vector<ChosenPart>& parts) {
    DeviceLayer layer(parts);
    std::vector<Operation> out;
    for (const BusTransfer& t : transfers) {
        std::vector<Operation> ops = layer.feed(t);
        out.insert(out.end(), std::make_move_iterator(ops.begin()), std::make_move_iterator(ops.end()));
    }
    std::vector<Operation> rest = layer.finish();
    out.insert(out.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    return out;
}

void TrafficSample::add(const BusTransfer& t) {
    if (!t.addressed || t.address < 0 || static_cast<std::size_t>(t.address) >= counts_.size()) {
        return;
    }
    if (counts_[static_cast<std::size_t>(t.address)]++ < perAddress_) {
        transfers_.push_back(t);
    }
}

namespace {

// Whether the traffic to its address fits the part: an unanswered address or a bare probe says
// nothing, but a transfer the part would not take, or a register or command it lacks, rules it out.
bool trafficFits(const Part& p, int address, const std::vector<BusTransfer>& sample) {
    std::vector<BusTransfer> own;
    const std::vector<int> answers = p.answers(address);
    for (const BusTransfer& t : sample) {
        if (!t.tenBit && std::find(answers.begin(), answers.end(), t.address) != answers.end()) {
            own.push_back(t);
        }
    }
    for (const Operation& op : decodeOperations(own, {{p, address}})) {
        for (const Warning& w : op.warnings) {
            switch (w.say) {
            case WarningSay::WordAddressLength:
            case WarningSay::UnknownRegister:
            case WarningSay::UnknownCommand:
            case WarningSay::ReadOnlyRegister:
            case WarningSay::BlockCountWrong:
                return false;
            default:
                break;
            }
        }
    }
    return true;
}

} // namespace

AutoChoice chooseParts(const std::vector<BusTransfer>& sample, const std::vector<Part>& catalogue) {
    AutoChoice out;
    std::vector<int> addresses;
    for (const BusTransfer& t : sample) {
        if (t.addressed && !t.tenBit && !t.acks.empty() && t.acks.front()) {
            addresses.push_back(t.address);
        }
    }
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    for (const int a : addresses) {
        if (std::any_of(out.parts.begin(), out.parts.end(), [a](const ChosenPart& c) {
                const std::vector<int> x = c.part.answers(c.address);
                return std::find(x.begin(), x.end(), a) != x.end();
            })) {
            continue; // a block of a part already chosen
        }
        AutoReason reason{a, {}, {}, std::nullopt};
        const Part* only = nullptr;
        for (const Part& p : catalogue) {
            const std::vector<int> x = p.possibleAddresses();
            if (std::find(x.begin(), x.end(), a) == x.end()) {
                continue;
            }
            reason.candidates.push_back(p.name);
            // A block-select part is judged at its chip's first address.
            const int chip = p.pinsIgnored ? p.baseAddress : (a & ~((1 << p.blockBits) - 1));
            if (trafficFits(p, chip, sample)) {
                reason.fitting.push_back(p.name);
                only = &p;
            }
        }
        if (reason.fitting.size() == 1) {
            reason.chosen = only->name;
            out.parts.push_back({*only, only->pinsIgnored ? only->baseAddress : (a & ~((1 << only->blockBits) - 1))});
        }
        out.reasons.push_back(std::move(reason));
    }
    return out;
}

} // namespace i2c::devices
