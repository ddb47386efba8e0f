// The device layer's reading of a memory: an EEPROM's word address, its writes with their page
// and its reads, an EDID block read whole.
#include "i2c/devices/device_reading.h"

#include "i2c/devices/edid.h"

namespace i2c::devices::reading {

namespace {

void edidOf(Operation& op) {
    const int first = *op.wordAddress;
    if (first % edidBlockSize != 0 || op.bytes.size() < static_cast<std::size_t>(edidBlockSize)) {
        return;
    }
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

} // namespace

int wordAddress(const PartState& s, const BusTransfer& t) {
    const Part& p = s.chosen.part;
    int a = 0;
    for (int i = 0; i < p.wordAddressBytes; ++i) {
        a = (a << 8) | t.bytes[static_cast<std::size_t>(i)];
    }
    const int block = t.address & ((1 << p.blockBits) - 1);
    const int segment = p.segmentAddress ? s.segment : 0;
    return ((segment << 8) + ((block << (8 * p.wordAddressBytes)) | a)) % p.memorySize;
}

Operation eepromWrite(PartState& s, Operation op, const BusTransfer& t, bool waited) {
    const Part& p = s.chosen.part;
    const int given = static_cast<int>(t.bytes.size());
    op.warnings = nackedData(t);
    if (given < p.wordAddressBytes) {
        op.kind = OperationKind::Unfit;
        op.warnings.insert(op.warnings.begin(), {given == 0 ? WarningSay::AddressOnly : WarningSay::WordAddressLength,
                                                 given == 0 ? std::vector<long long>{} : std::vector<long long>{p.wordAddressBytes, given}, {}});
        return op;
    }
    const int start = wordAddress(s, t);
    op.wordAddress = start;
    s.counter = start;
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
        s.memory[static_cast<std::size_t>(a)] = op.bytes[static_cast<std::size_t>(i)];
        s.changed[static_cast<std::size_t>(a)] = true;
    }
    if (protectedHit) {
        op.warnings.push_back({WarningSay::WriteProtected, {p.readOnly->first, p.readOnly->second}, {}});
    }
    s.counter = pageStart + (start % page + count) % page;
    if (t.stopped) {
        s.busyUntil = t.end + static_cast<bus::Tick>(p.writeCycleMs * 1e9);
    }
    return op;
}

Operation eepromRead(PartState& s, Operation op, const BusTransfer& t, bool random) {
    const Part& p = s.chosen.part;
    const bool one = t.bytes.size() == 1;
    op.kind = random ? (one ? OperationKind::RandomRead : OperationKind::SequentialRandomRead)
                     : (one ? OperationKind::CurrentAddressRead : OperationKind::SequentialCurrentAddressRead);
    op.bytes = t.bytes;
    op.wordAddress = s.counter;
    if (t.bytes.empty()) {
        op.kind = OperationKind::Unfit;
        op.warnings.push_back({WarningSay::AddressOnly, {}, {}});
        return op;
    }
    if (s.counter) {
        int a = *s.counter;
        bool wrapped = false;
        for (const int b : t.bytes) {
            s.memory[static_cast<std::size_t>(a)] = b;
            wrapped = wrapped || a == p.memorySize - 1;
            a = (a + 1) % p.memorySize;
        }
        if (wrapped && a != 0) {
            op.warnings.push_back({WarningSay::ReadWrapped, {p.memorySize - 1}, {}});
        }
        s.counter = a;
        if (p.edid) {
            edidOf(op);
        }
    }
    return op;
}

} // namespace i2c::devices::reading
