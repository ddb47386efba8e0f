// The device layer's reading of registers: a register's fields, the pointer stepping through a
// part's register map (or its alternate one), register writes and reads, an RTC's date and time,
// a part's commands.
#include "i2c/devices/device_reading.h"

#include <algorithm>

namespace i2c::devices {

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

namespace reading {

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

} // namespace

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

namespace {

void clockOf(const PartState& s, Operation& op, const std::vector<int>& at) {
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

// The fields of the registers the bytes cover whole; an RTC's time read or written whole as
// its date and time.
void fieldsOf(const PartState& s, Operation& op, const std::vector<int>& at) {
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

} // namespace

void namedRegister(const PartState& s, Operation& op, int pointer) {
    op.registerAddress = pointer;
    const Part& p = s.chosen.part;
    if (const Register* r = p.registerAt(p.bytesAddressed() ? cellAt(s, pointer) : pointer)) {
        op.registerName = r->name;
    } else {
        op.warnings.push_back({WarningSay::UnknownRegister, {pointer}, {}});
    }
}

Operation registerWrite(PartState& s, Operation op, const BusTransfer& t) {
    op.warnings = nackedData(t);
    if (t.bytes.empty()) {
        op.kind = OperationKind::Unfit;
        op.warnings.insert(op.warnings.begin(), {WarningSay::AddressOnly, {}, {}});
        return op;
    }
    op.kind = OperationKind::RegisterWrite;
    const int pointer = t.bytes.front();
    namedRegister(s, op, pointer);
    op.bytes.assign(t.bytes.begin() + 1, t.bytes.end());
    const std::vector<int> at = cellsFor(s, pointer, op.bytes.size());
    // The map the write began in steps its pointer, though it may change the map.
    const int after = at.empty() || !s.chosen.part.bytesAddressed() ? pointer : steppedBy(s, pointer, at.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        const Register* r = s.chosen.part.registerOfCell(at[i]);
        if (r != nullptr && r->access == Access::Read) {
            op.warnings.push_back({WarningSay::ReadOnlyRegister, {}, r->name});
            continue;
        }
        s.memory[static_cast<std::size_t>(at[i])] = op.bytes[i];
        s.changed[static_cast<std::size_t>(at[i])] = true;
    }
    s.counter = after;
    fieldsOf(s, op, at);
    return op;
}

Operation registerRead(PartState& s, Operation op, const BusTransfer& t) {
    op.kind = OperationKind::RegisterRead;
    op.bytes = t.bytes;
    if (!s.counter) {
        return op; // the pointer was set before the recording began
    }
    const int pointer = *s.counter;
    namedRegister(s, op, pointer);
    const std::vector<int> at = cellsFor(s, pointer, t.bytes.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        s.memory[static_cast<std::size_t>(at[i])] = t.bytes[i];
    }
    if (s.chosen.part.bytesAddressed() && !at.empty()) {
        s.counter = steppedBy(s, pointer, at.size());
    }
    fieldsOf(s, op, at);
    return op;
}

Operation command(PartState& s, Operation op, const BusTransfer& t) {
    const Part& p = s.chosen.part;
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

} // namespace reading

} // namespace i2c::devices
