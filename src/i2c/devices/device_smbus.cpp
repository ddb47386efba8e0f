// The device layer's reading of SMBus and PMBus: a transaction's type from its shape, its PEC,
// the block counts, the PMBus number formats.
#include "i2c/devices/device_reading.h"

#include "i2c/bus/smbus_pec.h"

#include <cmath>

namespace i2c::devices {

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

namespace reading {

namespace {

void blockCount(Operation& op, const std::vector<int>& bytes) {
    if (bytes.empty() || bytes.front() != static_cast<int>(bytes.size()) - 1) {
        op.warnings.push_back({WarningSay::BlockCountWrong, {bytes.empty() ? 0 : bytes.front(), static_cast<long long>(bytes.size()) - 1}, {}});
    }
}

void store(PartState& s, int code, const std::vector<int>& data) {
    for (std::size_t i = 0; i < data.size() && i < 2; ++i) {
        s.memory[static_cast<std::size_t>(s.chosen.part.cellOf(code, static_cast<int>(i)))] = data[i];
    }
}

void valueOf(const PartState& s, Operation& op, const Register* reg, const std::vector<int>& data) {
    if (reg == nullptr || data.size() != static_cast<std::size_t>(reg->bytes)) {
        return;
    }
    long long raw = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        raw |= static_cast<long long>(data[i]) << (8 * i);
    }
    if (reg->value && reg->value->format == NumberFormat::Linear16) {
        const Register* mode = s.chosen.part.registerNamed("VOUT_MODE");
        const int voutMode = mode != nullptr ? s.memory[static_cast<std::size_t>(s.chosen.part.cellOf(mode->address, 0))] : -1;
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

// The PEC, the last byte sent: taken off the bytes (the read's, where there is one) and
// checked over every byte from START to STOP, address bytes included.
void checkPec(Operation& op, const BusTransfer& w, const BusTransfer* r, std::vector<int>& wbytes,
              std::vector<int>& rbytes) {
    std::vector<int> covered = {(w.address << 1) | (isRead(w) ? 1 : 0)};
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

} // namespace

// An SMBus transaction: its type from its shape and the command's width, its PEC checked
// over every byte from START to STOP, address bytes included.
Operation smbus(PartState& s, Operation op, const BusTransfer& w, const BusTransfer* r) {
    const Part& p = s.chosen.part;
    for (const BusTransfer* t : {&w, r}) {
        if (t != nullptr && t->longestSclLow > smbusTimeoutMin) {
            op.warnings.push_back({WarningSay::ClockLowTimeout, {t->longestSclLow / bus::ticksPerUs}, {}});
        }
    }
    std::vector<int> wbytes = w.bytes;
    std::vector<int> rbytes = r != nullptr ? r->bytes : std::vector<int>{};
    if (p.pec) {
        checkPec(op, w, r, wbytes, rbytes);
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
    namedRegister(s, op, code);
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

} // namespace reading

} // namespace i2c::devices
