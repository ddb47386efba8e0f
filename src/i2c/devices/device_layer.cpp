#include "i2c/devices/device_layer.h"

#include "i2c/bus/smbus_pec.h"
#include "i2c/devices/edid.h"

#include <algorithm>
#include <cmath>

namespace i2c::devices {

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

namespace {

long long bitsOf(long long raw, const BitRange& r, bool isSigned) {
    const long long width = r.width();
    long long v = (raw >> r.low) & ((1LL << width) - 1);
    if (isSigned && ((v >> (width - 1)) & 1) != 0) {
        v -= 1LL << width;
    }
    return v;
}

long long bcd(long long v) { return ((v >> 4) & 0xF) * 10 + (v & 0xF); }

bool isRead(const BusTransfer& t) { return t.rw == Direction::Read; }
bool addressAcked(const BusTransfer& t) { return !t.acks.empty() && t.acks.front(); }

std::vector<Warning> nackedData(const BusTransfer& t) {
    std::vector<Warning> out;
    // The master ends a read with a NACK of its own: only a write's NACK is the part's.
    if (isRead(t)) {
        return out;
    }
    for (std::size_t i = 1; i < t.acks.size(); ++i) {
        if (!t.acks[i]) {
            out.push_back({WarningSay::DataNacked, {static_cast<long long>(i)}, {}});
        }
    }
    return out;
}

} // namespace

Fields registerFields(const Register& r, long long raw) {
    Fields out;
    for (const Field& f : r.fields) {
        long long v = bitsOf(raw, f.bits, false);
        if (f.encoding == Encoding::Bcd) {
            v = bcd(v);
        }
        const auto named = std::find_if(f.values.begin(), f.values.end(), [v](const auto& p) { return p.first == v; });
        if (named != f.values.end()) {
            out.emplace_back(f.name, named->second);
        } else {
            out.emplace_back(f.name, v);
        }
    }
    if (r.value && r.value->format == NumberFormat::Plain) {
        const long long v = bitsOf(raw, r.value->bits, r.value->isSigned);
        out.emplace_back("value", static_cast<double>(v) * r.value->scale + r.value->offset);
        if (!r.value->unit.empty()) {
            out.emplace_back("unit", r.value->unit);
        }
    } else if (r.value && r.value->format == NumberFormat::Linear11) {
        out.emplace_back("value", linear11(static_cast<int>(raw)));
        out.emplace_back("unit", r.value->unit);
    }
    return out;
}

double linear11(int word) {
    int exponent = (word >> 11) & 0x1F;
    int mantissa = word & 0x7FF;
    exponent = exponent >= 16 ? exponent - 32 : exponent;
    mantissa = mantissa >= 1024 ? mantissa - 2048 : mantissa;
    return std::ldexp(static_cast<double>(mantissa), exponent);
}

std::optional<double> linear16(int mantissa, int voutMode) {
    if (((voutMode >> 5) & 0x7) != 0) {
        return std::nullopt; // VOUT_MODE says another format than linear
    }
    int exponent = voutMode & 0x1F;
    exponent = exponent >= 16 ? exponent - 32 : exponent;
    return std::ldexp(static_cast<double>(mantissa & 0xFFFF), exponent);
}

namespace {

// Whether bit `bit` of the register named so is set as the part holds it now.
bool bitSet(const PartState& s, const std::string& registerName, int bit) {
    const Register* r = s.chosen.part.registerNamed(registerName);
    const int v = s.memory[static_cast<std::size_t>(s.chosen.part.cellOf(r->address, 0))];
    return v >= 0 && ((v >> bit) & 1) != 0;
}

// The part's alternate register map, where its configuration bit puts it in force.
const AlternateMap* mapInForce(const PartState& s) {
    const std::optional<AlternateMap>& m = s.chosen.part.alternateMap;
    return m && bitSet(s, m->registerName, m->bit) ? &*m : nullptr;
}

// Where the byte at pointer address `p` is kept: at its register's own address, whichever map
// is in force (an address of the alternate map that reaches no register has a cell of its own).
int cellAt(const PartState& s, int p) {
    const AlternateMap* m = mapInForce(s);
    if (m != nullptr) {
        return m->ownAddress(p).value_or(256 + p);
    }
    // A register reached at a further address of its own is kept at its first.
    const Register* r = s.chosen.part.registerAt(p);
    return r != nullptr && !r->alsoAt.empty() ? r->address : p;
}

// The pointer after one byte at `p`.
int stepped(const PartState& s, int p) {
    const Pointer& ptr = s.chosen.part.pointer;
    const AlternateMap* m = mapInForce(s);
    if (ptr.off && bitSet(s, ptr.off->registerName, ptr.off->bit)) {
        return (m != nullptr ? m->pair : ptr.off->pair) ? (p ^ 1) : p;
    }
    if (!ptr.autoIncrement) {
        return p;
    }
    return p == (m != nullptr ? m->wrapFrom : ptr.wrapFrom) ? (m != nullptr ? m->wrapTo : ptr.wrapTo) : (p + 1) & 0xFF;
}

// The pointer after `count` bytes from `p`.
int steppedBy(const PartState& s, int p, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        p = stepped(s, p);
    }
    return p;
}

// The cells the bytes go to: the pointer stepping byte by byte, or round one register's
// bytes where it stays.
std::vector<int> cellsFor(const PartState& s, int start, std::size_t count) {
    std::vector<int> out;
    const Part& p = s.chosen.part;
    if (!p.bytesAddressed()) {
        const Register* r = p.registerAt(start);
        const int width = r != nullptr ? std::max(1, r->bytes) : 1;
        for (std::size_t i = 0; i < count; ++i) {
            out.push_back(p.cellOf(start, static_cast<int>(i % static_cast<std::size_t>(width))));
        }
        return out;
    }
    int a = start;
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(cellAt(s, a));
        a = stepped(s, a);
    }
    return out;
}


} // namespace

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
            return isRead(t) ? eepromRead(s, std::move(op), t, false) : eepromWrite(s, std::move(op), t, waited);
        case Addressing::Register:
            if (p.protocol != Protocol::I2c) {
                return smbus(s, std::move(op), t, nullptr);
            }
            return isRead(t) ? registerRead(s, std::move(op), t) : registerWrite(s, std::move(op), t);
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
            return command(s, std::move(op), t);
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
            return smbus(s, std::move(op), w.transfer, &r);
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
            Operation read = eepromRead(s, std::move(op), r, true);
            if (r.stopped) {
                s.state.segment = 0;
            }
            return read;
        }
        s.state.counter = w.transfer.bytes.front();
        return registerRead(s, std::move(op), r);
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

    static int wordAddress(const PartState& s, const BusTransfer& t) {
        const Part& p = s.chosen.part;
        int a = 0;
        for (int i = 0; i < p.wordAddressBytes; ++i) {
            a = (a << 8) | t.bytes[static_cast<std::size_t>(i)];
        }
        const int block = t.address & ((1 << p.blockBits) - 1);
        const int segment = p.segmentAddress ? s.segment : 0;
        return ((segment << 8) + ((block << (8 * p.wordAddressBytes)) | a)) % p.memorySize;
    }

    Operation eepromWrite(Slot& s, Operation op, const BusTransfer& t, bool waited) {
        const Part& p = s.state.chosen.part;
        const int given = static_cast<int>(t.bytes.size());
        op.warnings = nackedData(t);
        if (given < p.wordAddressBytes) {
            op.kind = OperationKind::Unfit;
            op.warnings.insert(op.warnings.begin(), {given == 0 ? WarningSay::AddressOnly : WarningSay::WordAddressLength,
                                                     given == 0 ? std::vector<long long>{} : std::vector<long long>{p.wordAddressBytes, given}, {}});
            return op;
        }
        const int start = wordAddress(s.state, t);
        op.wordAddress = start;
        s.state.counter = start;
        if (given == p.wordAddressBytes) {
            op.kind = OperationKind::Unfit;
            op.warnings.insert(op.warnings.begin(), {WarningSay::WordAddressOnly, {start}, {}});
            (void)waited;
            return op;
        }
        op.bytes.assign(t.bytes.begin() + p.wordAddressBytes, t.bytes.end());
        op.kind = op.bytes.size() == 1 ? OperationKind::ByteWrite : OperationKind::PageWrite;
        const int page = p.pageSize;
        const int pageStart = start - start % page;
        const int count = static_cast<int>(op.bytes.size());
        if (count > page) {
            op.warnings.push_back({WarningSay::PageOverrun, {count, page}, {}});
        }
        if (start % page + count > page) {
            op.warnings.push_back({WarningSay::PageWrapped, {pageStart, pageStart + page - 1}, {}});
        }
        bool protectedHit = false;
        for (int i = 0; i < count; ++i) {
            const int a = pageStart + (start % page + i) % page;
            if (p.readOnly && a >= p.readOnly->first && a <= p.readOnly->second) {
                protectedHit = true;
                continue;
            }
            s.state.memory[static_cast<std::size_t>(a)] = op.bytes[static_cast<std::size_t>(i)];
            s.state.changed[static_cast<std::size_t>(a)] = true;
        }
        if (protectedHit) {
            op.warnings.push_back({WarningSay::WriteProtected, {p.readOnly->first, p.readOnly->second}, {}});
        }
        s.state.counter = pageStart + (start % page + count) % page;
        if (t.stopped) {
            s.state.busyUntil = t.end + static_cast<bus::Tick>(p.writeCycleMs * 1e9);
        }
        return op;
    }

    Operation eepromRead(Slot& s, Operation op, const BusTransfer& t, bool random) {
        const Part& p = s.state.chosen.part;
        const bool one = t.bytes.size() == 1;
        op.kind = random ? (one ? OperationKind::RandomRead : OperationKind::SequentialRandomRead)
                         : (one ? OperationKind::CurrentAddressRead : OperationKind::SequentialCurrentAddressRead);
        op.bytes = t.bytes;
        op.wordAddress = s.state.counter;
        if (t.bytes.empty()) {
            op.kind = OperationKind::Unfit;
            op.warnings.push_back({WarningSay::AddressOnly, {}, {}});
            return op;
        }
        if (s.state.counter) {
            int a = *s.state.counter;
            bool wrapped = false;
            for (const int b : t.bytes) {
                s.state.memory[static_cast<std::size_t>(a)] = b;
                wrapped = wrapped || a == p.memorySize - 1;
                a = (a + 1) % p.memorySize;
            }
            if (wrapped && a != 0) {
                op.warnings.push_back({WarningSay::ReadWrapped, {p.memorySize - 1}, {}});
            }
            s.state.counter = a;
            if (p.edid) {
                edidOf(s, op);
            }
        }
        return op;
    }

    void edidOf(const Slot& s, Operation& op) const {
        const int first = *op.wordAddress;
        if (first % edidBlockSize != 0 || op.bytes.size() < static_cast<std::size_t>(edidBlockSize)) {
            return;
        }
        (void)s;
        const std::optional<EdidBlock> e = parseEdid(op.bytes);
        op.kind = OperationKind::Edid;
        if (first == 0) {
            op.fields = {{"manufacturer", e->manufacturer},
                         {"productCode", static_cast<long long>(e->productCode)},
                         {"serialNumber", e->serialNumber},
                         {"week", static_cast<long long>(e->week)},
                         {"year", static_cast<long long>(e->year)},
                         {"version", e->version},
                         {"widthCm", static_cast<long long>(e->widthCm)},
                         {"heightCm", static_cast<long long>(e->heightCm)}};
            if (!e->resolutions.empty()) {
                op.fields.emplace_back("resolution", std::to_string(e->resolutions.front().first) + "x" +
                                                         std::to_string(e->resolutions.front().second));
            }
            if (!e->headerRight) {
                op.warnings.push_back({WarningSay::EdidHeaderWrong, {}, {}});
            }
        }
        if (e->checksumExpected != e->checksumStored) {
            op.warnings.push_back({WarningSay::ChecksumWrong, {e->checksumExpected, e->checksumStored}, {}});
        }
    }

    // The fields of the registers the bytes cover whole; an RTC's time read or written whole as
    // its date and time.
    static void fieldsOf(const PartState& s, Operation& op, const std::vector<int>& at) {
        const Part& p = s.chosen.part;
        std::vector<const Register*> seen;
        for (std::size_t i = 0; i < at.size(); ++i) {
            const Register* r = p.registerOfCell(at[i]);
            if (r == nullptr || std::find(seen.begin(), seen.end(), r) != seen.end() || r->bytes == 0) {
                continue;
            }
            long long raw = 0;
            bool whole = true;
            for (int b = 0; b < r->bytes; ++b) {
                const int cell = p.cellOf(r->address, b);
                const int v = s.memory[static_cast<std::size_t>(cell)];
                whole = whole && v >= 0 && std::find(at.begin(), at.end(), cell) != at.end();
                raw |= static_cast<long long>(std::max(v, 0)) << (p.littleEndian ? 8 * b : 8 * (r->bytes - 1 - b));
            }
            if (!whole) {
                continue;
            }
            seen.push_back(r);
            const Fields f = registerFields(*r, raw);
            op.fields.insert(op.fields.end(), f.begin(), f.end());
        }
        if (p.clock) {
            clockOf(s, op, at);
        }
    }

    static void clockOf(const PartState& s, Operation& op, const std::vector<int>& at) {
        const int f = s.chosen.part.clock->first;
        for (int i = 0; i < 7; ++i) {
            if (std::find(at.begin(), at.end(), f + i) == at.end()) {
                return;
            }
        }
        const auto reg = [&s, f](int i) { return static_cast<long long>(s.memory[static_cast<std::size_t>(f + i)]); };
        long long hours = reg(2);
        if ((hours & 0x40) != 0) { // 12-hour: bit 5 is PM
            const long long h12 = bcd(hours & 0x1F) % 12;
            hours = h12 + ((hours & 0x20) != 0 ? 12 : 0);
        } else {
            hours = bcd(hours & 0x3F);
        }
        long long year = 2000 + bcd(reg(6));
        if (const auto& c = s.chosen.part.clock->century; c && ((s.memory[static_cast<std::size_t>(c->first)] >> c->second) & 1) != 0) {
            year += 100;
        }
        // Every part is at most two BCD digits (year four): YYYY-MM-DDTHH:MM:SS.
        const auto two = [](long long v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
        op.fields.emplace_back("datetime", std::to_string(year) + "-" + two(bcd(reg(5) & 0x1F)) + "-" + two(bcd(reg(4) & 0x3F)) + "T" +
                                               two(hours) + ":" + two(bcd(reg(1) & 0x7F)) + ":" + two(bcd(reg(0) & 0x7F)));
        op.fields.emplace_back("weekday", reg(3) & 0x7);
    }

    static void namedRegister(const PartState& s, Operation& op, int pointer) {
        op.registerAddress = pointer;
        const Part& p = s.chosen.part;
        if (const Register* r = p.registerAt(p.bytesAddressed() ? cellAt(s, pointer) : pointer)) {
            op.registerName = r->name;
        } else {
            op.warnings.push_back({WarningSay::UnknownRegister, {pointer}, {}});
        }
    }

    Operation registerWrite(Slot& s, Operation op, const BusTransfer& t) {
        op.warnings = nackedData(t);
        if (t.bytes.empty()) {
            op.kind = OperationKind::Unfit;
            op.warnings.insert(op.warnings.begin(), {WarningSay::AddressOnly, {}, {}});
            return op;
        }
        op.kind = OperationKind::RegisterWrite;
        const int pointer = t.bytes.front();
        namedRegister(s.state, op, pointer);
        op.bytes.assign(t.bytes.begin() + 1, t.bytes.end());
        const std::vector<int> at = cellsFor(s.state, pointer, op.bytes.size());
        // The map the write began in steps its pointer, though it may change the map.
        const int after = at.empty() || !s.state.chosen.part.bytesAddressed() ? pointer : steppedBy(s.state, pointer, at.size());
        for (std::size_t i = 0; i < at.size(); ++i) {
            const Register* r = s.state.chosen.part.registerOfCell(at[i]);
            if (r != nullptr && r->access == Access::Read) {
                op.warnings.push_back({WarningSay::ReadOnlyRegister, {}, r->name});
                continue;
            }
            s.state.memory[static_cast<std::size_t>(at[i])] = op.bytes[i];
            s.state.changed[static_cast<std::size_t>(at[i])] = true;
        }
        s.state.counter = after;
        fieldsOf(s.state, op, at);
        return op;
    }

    Operation registerRead(Slot& s, Operation op, const BusTransfer& t) {
        op.kind = OperationKind::RegisterRead;
        op.bytes = t.bytes;
        if (!s.state.counter) {
            return op; // the pointer was set before the recording began
        }
        const int pointer = *s.state.counter;
        namedRegister(s.state, op, pointer);
        const std::vector<int> at = cellsFor(s.state, pointer, t.bytes.size());
        for (std::size_t i = 0; i < at.size(); ++i) {
            s.state.memory[static_cast<std::size_t>(at[i])] = t.bytes[i];
        }
        if (s.state.chosen.part.bytesAddressed() && !at.empty()) {
            s.state.counter = steppedBy(s.state, pointer, at.size());
        }
        fieldsOf(s.state, op, at);
        return op;
    }

    Operation command(Slot& s, Operation op, const BusTransfer& t) {
        const Part& p = s.state.chosen.part;
        op.bytes = t.bytes;
        if (isRead(t)) {
            op.kind = OperationKind::RegisterRead;
            long long raw = 0;
            for (const int b : t.bytes) {
                raw = (raw << 8) | b;
            }
            if (p.readValue && static_cast<int>(t.bytes.size()) >= p.readBytes) {
                Register r;
                r.bytes = p.readBytes;
                r.value = p.readValue;
                op.fields = registerFields(r, raw >> (8 * (static_cast<int>(t.bytes.size()) - p.readBytes)));
            }
            return op;
        }
        if (t.bytes.empty()) {
            op.kind = OperationKind::Unfit;
            op.warnings.push_back({WarningSay::AddressOnly, {}, {}});
            return op;
        }
        op.kind = OperationKind::Command;
        for (const int b : t.bytes) {
            const auto c = std::find_if(p.commands.begin(), p.commands.end(), [b](const Command& x) { return (b & x.mask) == x.code; });
            if (c == p.commands.end()) {
                op.warnings.push_back({WarningSay::UnknownCommand, {b}, {}});
                continue;
            }
            op.fields.emplace_back("command", c->name);
            if (c->mask != 0xFF) {
                op.fields.emplace_back("argument", static_cast<long long>(b & ~c->mask & 0xFF));
            }
        }
        return op;
    }

    // An SMBus transaction: its type from its shape and the command's width, its PEC checked
    // over every byte from START to STOP, address bytes included.
    Operation smbus(Slot& s, Operation op, const BusTransfer& w, const BusTransfer* r) {
        const Part& p = s.state.chosen.part;
        for (const BusTransfer* t : {&w, r}) {
            if (t != nullptr && t->longestSclLow > smbusTimeoutMin) {
                op.warnings.push_back({WarningSay::ClockLowTimeout, {t->longestSclLow / bus::ticksPerUs}, {}});
            }
        }
        std::vector<int> wbytes = w.bytes;
        std::vector<int> rbytes = r != nullptr ? r->bytes : std::vector<int>{};
        std::vector<int> covered = {(w.address << 1) | (isRead(w) ? 1 : 0)};
        if (p.pec) {
            std::vector<int>& last = r != nullptr ? rbytes : wbytes;
            const bool hasData = !(wbytes.empty() && rbytes.empty());
            if (hasData && !last.empty()) {
                const int sent = last.back();
                last.pop_back();
                covered.insert(covered.end(), wbytes.begin(), wbytes.end());
                if (r != nullptr) {
                    covered.push_back((r->address << 1) | 1);
                    covered.insert(covered.end(), rbytes.begin(), rbytes.end());
                }
                const int expected = bus::smbusPec(covered);
                op.fields.emplace_back("pec", static_cast<long long>(sent));
                if (expected != sent) {
                    op.warnings.push_back({WarningSay::PecWrong, {expected, sent}, {}});
                }
            } else if (hasData) {
                op.warnings.push_back({WarningSay::PecMissing, {}, {}});
            }
        }
        const bool read = isRead(w);
        if (wbytes.empty() && rbytes.empty() && r == nullptr) {
            op.kind = read && !w.bytes.empty() ? OperationKind::ReceiveByte : OperationKind::QuickCommand;
            if (read && !w.bytes.empty()) {
                op.bytes = {w.bytes.front()};
            }
            return op;
        }
        if (read) {
            op.kind = OperationKind::ReceiveByte;
            op.bytes = wbytes;
            if (wbytes.size() != 1) {
                op.kind = OperationKind::Unfit;
                op.warnings.insert(op.warnings.begin(), {WarningSay::BlockCountWrong, {1, static_cast<long long>(wbytes.size())}, {}});
            }
            return op;
        }
        const int code = wbytes.front();
        const std::vector<int> data(wbytes.begin() + 1, wbytes.end());
        namedRegister(s.state, op, code);
        const Register* reg = p.registerAt(code);
        const bool block = reg != nullptr && reg->block;
        if (r == nullptr) {
            op.bytes = data;
            if (data.empty()) {
                op.kind = OperationKind::SendByte;
            } else if (block || (reg == nullptr && data.size() > 2)) {
                op.kind = OperationKind::BlockWrite;
                blockCount(op, data);
            } else {
                op.kind = data.size() == 1 ? OperationKind::WriteByte : OperationKind::WriteWord;
                if (data.size() > 2) {
                    op.kind = OperationKind::Unfit;
                    op.warnings.insert(op.warnings.begin(), {WarningSay::BlockCountWrong, {reg ? reg->bytes : 2, static_cast<long long>(data.size())}, {}});
                }
                store(s, code, data);
                valueOf(s, op, reg, data);
            }
            return op;
        }
        op.bytes = rbytes;
        if (!data.empty()) {
            op.kind = block ? OperationKind::BlockProcessCall : OperationKind::ProcessCall;
            if (block) {
                blockCount(op, rbytes);
            }
            return op;
        }
        if (block || (reg == nullptr && rbytes.size() > 2)) {
            op.kind = OperationKind::BlockRead;
            blockCount(op, rbytes);
            return op;
        }
        op.kind = rbytes.size() == 1 ? OperationKind::ReadByte : OperationKind::ReadWord;
        store(s, code, rbytes);
        valueOf(s, op, reg, rbytes);
        return op;
    }

    static void blockCount(Operation& op, const std::vector<int>& bytes) {
        if (bytes.empty() || bytes.front() != static_cast<int>(bytes.size()) - 1) {
            op.warnings.push_back({WarningSay::BlockCountWrong, {bytes.empty() ? 0 : bytes.front(), static_cast<long long>(bytes.size()) - 1}, {}});
        }
    }

    static void store(Slot& s, int code, const std::vector<int>& data) {
        for (std::size_t i = 0; i < data.size() && i < 2; ++i) {
            s.state.memory[static_cast<std::size_t>(s.state.chosen.part.cellOf(code, static_cast<int>(i)))] = data[i];
        }
    }

    static void valueOf(const Slot& s, Operation& op, const Register* reg, const std::vector<int>& data) {
        if (reg == nullptr || data.size() != static_cast<std::size_t>(reg->bytes)) {
            return;
        }
        long long raw = 0;
        for (std::size_t i = 0; i < data.size(); ++i) {
            raw |= static_cast<long long>(data[i]) << (8 * i);
        }
        if (reg->value && reg->value->format == NumberFormat::Linear16) {
            const Register* mode = s.state.chosen.part.registerNamed("VOUT_MODE");
            const int voutMode = mode != nullptr ? s.state.memory[static_cast<std::size_t>(s.state.chosen.part.cellOf(mode->address, 0))] : -1;
            const std::optional<double> v = voutMode >= 0 ? linear16(static_cast<int>(raw), voutMode) : std::nullopt;
            if (!v) {
                op.warnings.push_back({WarningSay::NoVoutMode, {}, {}});
                return;
            }
            op.fields.emplace_back("value", *v);
            op.fields.emplace_back("unit", reg->value->unit);
            return;
        }
        const Fields f = registerFields(*reg, raw);
        op.fields.insert(op.fields.end(), f.begin(), f.end());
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
