#include "i2c_meres/transfer_filter.h"

#include <algorithm>

namespace i2c::meres {

namespace {

// The transfers an operation that passes covers.
std::vector<bool> coveredByOperations(std::size_t count, const TransferFilter& f, const std::vector<devices::Operation>& operations) {
    std::vector<bool> out(count, false);
    for (const devices::Operation& op : operations) {
        if ((f.device && op.device != *f.device) || (f.operation && op.kind != *f.operation)) {
            continue;
        }
        const std::size_t end = std::min(count, op.firstTransfer + op.transferCount);
        for (std::size_t i = op.firstTransfer; i < end; ++i) {
            out[i] = true;
        }
    }
    return out;
}

} // namespace

std::vector<std::size_t> filterTransfers(const std::vector<Transfer>& transfers, const TransferFilter& f,
                                         const std::vector<bus::Violation>& violations,
                                         const std::vector<devices::Operation>& operations) {
    std::vector<std::size_t> out;
    out.reserve(transfers.size());
    std::vector<bus::Tick> starts;
    if (f.violation) {
        for (const bus::Violation& v : violations) {
            starts.push_back(v.measurement.from);
        }
        std::sort(starts.begin(), starts.end());
    }
    const std::vector<bool> covered =
        f.device || f.operation ? coveredByOperations(transfers.size(), f, operations) : std::vector<bool>{};
    for (std::size_t i = 0; i < transfers.size(); ++i) {
        const Transfer& t = transfers[i];
        if (f.address && (!t.addressed || t.address != *f.address)) {
            continue;
        }
        if (f.rw && (!t.addressed || t.rw != *f.rw)) {
            continue;
        }
        if (f.nack && std::all_of(t.acks.begin(), t.acks.end(), [](bool ack) { return ack; })) {
            continue;
        }
        if (f.violation) {
            const auto v = std::lower_bound(starts.begin(), starts.end(), t.start);
            if (v == starts.end() || *v > t.end) {
                continue;
            }
        }
        if (!covered.empty() && !covered[i]) {
            continue;
        }
        out.push_back(i);
    }
    return out;
}

} // namespace i2c::meres
