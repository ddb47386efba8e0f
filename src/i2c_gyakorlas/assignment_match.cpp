#include "i2c_gyakorlas/assignment_match.h"

#include "i2c/value_format.h"

#include <algorithm>
#include <cmath>

namespace i2c::gyakorlas {

namespace {

std::string hexByte(int v) {
    return {hexDigit((v >> 4) & 0xF), hexDigit(v & 0xF)};
}

std::string addressNotation(int address, Direction rw) {
    std::string out = address > 0x7F ? std::string(1, hexDigit((address >> 8) & 0x3)) + hexByte(address & 0xFF)
                                     : hexByte(address);
    return out + (rw == Direction::Read ? "h R" : "h W");
}

std::string bytesNotation(const ByteExpectation& e) {
    std::string out;
    if (e.bytes) {
        for (const std::optional<int>& b : *e.bytes) {
            out += " " + (b ? hexByte(*b) : std::string("??"));
        }
    } else if (e.count) {
        out += " ×" + std::to_string(*e.count);
    }
    return out;
}

const AssignedDevice* deviceOf(const Assignment& a, const std::string& name) {
    const auto it = std::find_if(a.devices.begin(), a.devices.end(), [&](const AssignedDevice& d) { return d.device == name; });
    return it == a.devices.end() ? nullptr : &*it;
}

struct Mismatch {
    Differ say;
    long long value = 0;
};

// The bytes against their expectation: the first one that differs, or too few, or too many.
std::optional<Mismatch> bytesMismatch(const ByteExpectation& e, const std::vector<int>& seen) {
    if (e.bytes) {
        const std::vector<std::optional<int>>& want = *e.bytes;
        const std::size_t common = std::min(want.size(), seen.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (want[i] && *want[i] != seen[i]) {
                return Mismatch{Differ::WrongByte, static_cast<long long>(i + 1)};
            }
        }
        if (seen.size() < want.size()) {
            return Mismatch{Differ::MissingBytes, static_cast<long long>(want.size() - seen.size())};
        }
        if (seen.size() > want.size()) {
            return Mismatch{Differ::ExtraBytes, static_cast<long long>(seen.size() - want.size())};
        }
    } else if (e.count) {
        const auto want = static_cast<std::size_t>(*e.count);
        if (seen.size() < want) {
            return Mismatch{Differ::MissingBytes, static_cast<long long>(want - seen.size())};
        }
        if (seen.size() > want) {
            return Mismatch{Differ::ExtraBytes, static_cast<long long>(seen.size() - want)};
        }
    }
    return std::nullopt;
}

std::optional<Mismatch> transferMismatch(const TransferStep& s, const devices::BusTransfer& t) {
    if (t.address != s.address) {
        return Mismatch{Differ::WrongAddress};
    }
    if (t.rw != s.rw) {
        return Mismatch{Differ::WrongDirection};
    }
    const bool acked = addressAcknowledged(t);
    if (s.acknowledged != acked) {
        return Mismatch{acked ? Differ::AddressAcked : Differ::AddressNacked};
    }
    if (!s.acknowledged) {
        return std::nullopt;
    }
    if (const std::optional<Mismatch> m = bytesMismatch(s.data, t.bytes)) {
        return m;
    }
    if (s.rw == Direction::Write) {
        // The address's acknowledges first, then one for each byte.
        const std::size_t first = addressAcks(t);
        const std::size_t refused = s.lastRefused ? t.acks.size() - 1 : t.acks.size();
        for (std::size_t i = first; i < t.acks.size(); ++i) {
            if (t.acks[i] != (i != refused)) {
                return Mismatch{t.acks[i] ? Differ::ByteAcked : Differ::ByteNacked,
                                static_cast<long long>(i + 1 - first)};
            }
        }
    }
    if (s.then == Ending::RepeatedStart && t.stopped) {
        return Mismatch{Differ::StopInsteadOfRepeatedStart};
    }
    if (s.then == Ending::Stop && !t.stopped) {
        return Mismatch{Differ::RepeatedStartInsteadOfStop};
    }
    return std::nullopt;
}

bool isPolling(const devices::BusTransfer& t) {
    return t.rw == Direction::Write && t.bytes.empty();
}

// A step tried at one transfer: how many transfers it takes where it fits, or why not.
struct Attempt {
    std::size_t taken = 0;
    std::optional<Mismatch> mismatch;
};

class Matcher {
public:
    Matcher(const Assignment& a, const Recorded& r) : a_(a), r_(r) {}

    Attempt attempt(const Step& s, std::size_t at) const {
        if (const auto* t = std::get_if<TransferStep>(&s.what)) {
            return {1, transferMismatch(*t, r_.transfers[at])};
        }
        return operationAttempt(std::get<OperationStep>(s.what), at);
    }

    Attempt operationAttempt(const OperationStep& s, std::size_t at) const {
        const AssignedDevice* d = deviceOf(a_, s.device);
        const devices::BusTransfer& t = r_.transfers[at];
        if (d == nullptr || t.address != d->address) {
            return {1, Mismatch{Differ::WrongAddress}};
        }
        const auto op = std::find_if(r_.operations.begin(), r_.operations.end(), [&](const devices::Operation& o) {
            return o.firstTransfer == at && o.address == d->address;
        });
        if (op == r_.operations.end() || op->kind == devices::OperationKind::Unfit) {
            return {1, Mismatch{Differ::NoOperation}};
        }
        const std::size_t taken = std::max<std::size_t>(1, op->transferCount);
        if (op->kind != s.kind) {
            return {taken, Mismatch{Differ::WrongOperation}};
        }
        if (s.wordAddress && op->wordAddress != s.wordAddress) {
            return {taken, Mismatch{Differ::WrongWordAddress}};
        }
        return {taken, bytesMismatch(s.data, op->bytes)};
    }

    bool skippable(std::size_t at) const { return a_.polling && isPolling(r_.transfers[at]); }

    Difference differenceAt(std::size_t step, std::size_t at, const Mismatch& m) const {
        const devices::BusTransfer& t = r_.transfers[at];
        Difference d;
        d.say = m.say;
        d.value = m.value;
        d.t = t.start;
        d.step = step;
        d.transfer = at;
        d.expected = stepNotation(a_.expect[step], a_);
        d.seen = seenNotation(step, at);
        return d;
    }

    std::string seenNotation(std::size_t step, std::size_t at) const {
        if (std::holds_alternative<OperationStep>(a_.expect[step].what)) {
            const auto op = std::find_if(r_.operations.begin(), r_.operations.end(),
                                         [&](const devices::Operation& o) { return o.firstTransfer == at; });
            if (op != r_.operations.end() && op->kind != devices::OperationKind::Unfit) {
                return operationNotation(*op);
            }
        }
        return transferNotation(r_.transfers[at]);
    }

    static std::string operationNotation(const devices::Operation& o) {
        std::string out = std::string(devices::operationKey(o.kind)) + " " + hexByte(o.address) + "h";
        if (o.wordAddress) {
            out += " @" + hexByte(*o.wordAddress) + "h";
        }
        for (const int b : o.bytes) {
            out += " " + hexByte(b);
        }
        return out;
    }

    // Where the step was looked for in vain: the first transfer it could have been (in the loose
    // order the first at its address).
    Difference notFound(std::size_t step, std::size_t from) const {
        const std::size_t n = r_.transfers.size();
        std::optional<std::size_t> candidate;
        const int address = stepAddress(a_.expect[step]);
        for (std::size_t j = from; j < n && !candidate && a_.order == Order::Loose; ++j) {
            if (!skippable(j) && r_.transfers[j].address == address) {
                candidate = j;
            }
        }
        for (std::size_t j = from; j < n && !candidate; ++j) {
            if (!skippable(j)) {
                candidate = j;
            }
        }
        if (!candidate) {
            Difference d;
            d.say = Differ::MissingTransfer;
            d.step = step;
            d.t = r_.transfers.empty() ? 0 : r_.transfers.back().end;
            d.expected = stepNotation(a_.expect[step], a_);
            return d;
        }
        const Attempt tried = attempt(a_.expect[step], *candidate);
        return differenceAt(step, *candidate, tried.mismatch.value_or(Mismatch{Differ::ExtraTransfer}));
    }

    int stepAddress(const Step& s) const {
        if (const auto* t = std::get_if<TransferStep>(&s.what)) {
            return t->address;
        }
        const AssignedDevice* d = deviceOf(a_, std::get<OperationStep>(s.what).device);
        return d == nullptr ? -1 : d->address;
    }

    Difference extra(std::size_t at) const {
        const devices::BusTransfer& t = r_.transfers[at];
        Difference d;
        d.say = isPolling(t) ? Differ::ExtraPolling : Differ::ExtraTransfer;
        d.t = t.start;
        d.transfer = at;
        d.seen = transferNotation(t);
        return d;
    }

private:
    const Assignment& a_;
    const Recorded& r_;
};

struct SequenceResult {
    std::vector<std::optional<StepPlace>> found;
    bool inOrder = true;
    std::optional<Difference> first;
};

// Each step looked for from where the last one found ended; in the strict order nothing may
// come between but allowed polling.
SequenceResult matchSequence(const Assignment& a, const Recorded& r) {
    const Matcher m(a, r);
    SequenceResult out;
    const bool strict = a.order == Order::Strict;
    std::size_t cursor = 0;
    const std::size_t n = r.transfers.size();
    const auto fault = [&](Difference d) {
        out.inOrder = false;
        if (!out.first) {
            out.first = std::move(d);
        }
    };
    for (std::size_t k = 0; k < a.expect.size(); ++k) {
        std::optional<std::size_t> at;
        std::size_t taken = 1;
        for (std::size_t j = cursor; j < n && !at; ++j) {
            const Attempt tried = m.attempt(a.expect[k], j);
            if (!tried.mismatch) {
                at = j;
                taken = tried.taken;
            }
        }
        out.found.push_back(at ? std::optional<StepPlace>(StepPlace{*at, taken}) : std::nullopt);
        if (!at) {
            fault(m.notFound(k, cursor));
            continue;
        }
        if (strict) {
            for (std::size_t j = cursor; j < *at; ++j) {
                if (!m.skippable(j)) {
                    const Attempt tried = m.attempt(a.expect[k], j);
                    fault(isPolling(r.transfers[j]) || !tried.mismatch ? m.extra(j)
                                                                        : m.differenceAt(k, j, *tried.mismatch));
                    break;
                }
            }
        }
        cursor = *at + taken;
    }
    for (std::size_t j = cursor; strict && j < n; ++j) {
        if (!m.skippable(j)) {
            fault(m.extra(j));
            break;
        }
    }
    return out;
}

std::optional<Difference> timingDifference(const Recorded& r) {
    const std::vector<bus::Violation>& v = r.timing.violations;
    if (v.empty()) {
        return std::nullopt;
    }
    const auto first = std::min_element(v.begin(), v.end(), [](const bus::Violation& x, const bus::Violation& y) {
        return x.measurement.from < y.measurement.from;
    });
    Difference d;
    d.say = Differ::TimingViolation;
    d.t = first->measurement.from;
    d.violation = static_cast<std::size_t>(first - v.begin());
    return d;
}

bool rateFits(const RateExpectation& e, const std::optional<double>& measured) {
    return measured && std::abs(*measured - e.bps) <= e.bps * e.tolerance;
}

} // namespace

std::size_t addressAcks(const devices::BusTransfer& t) {
    return t.tenBit && t.rw == Direction::Write ? 2 : 1;
}

bool addressAcknowledged(const devices::BusTransfer& t) {
    const std::size_t n = addressAcks(t);
    return t.acks.size() >= n && std::all_of(t.acks.begin(), t.acks.begin() + static_cast<std::ptrdiff_t>(n),
                                             [](bool ack) { return ack; });
}

std::string criterionKey(const Criterion& c) {
    switch (c.kind) {
    case CriterionKind::Sequence: return "sequence";
    case CriterionKind::Step: return "step" + std::to_string(c.step + 1);
    case CriterionKind::Timing: return "timing";
    case CriterionKind::Rate: return "rate";
    }
    return {};
}

std::string transferNotation(const devices::BusTransfer& t) {
    std::string out = addressNotation(t.address, t.rw);
    for (const int b : t.bytes) {
        out += " " + hexByte(b);
    }
    return out;
}

std::string stepNotation(const Step& s, const Assignment& a) {
    if (const auto* t = std::get_if<TransferStep>(&s.what)) {
        if (!t->acknowledged) {
            return addressNotation(t->address, t->rw) + " NACK";
        }
        return addressNotation(t->address, t->rw) + bytesNotation(t->data) + (t->lastRefused ? " NACK" : "");
    }
    const auto& o = std::get<OperationStep>(s.what);
    const AssignedDevice* d = deviceOf(a, o.device);
    std::string out = std::string(devices::operationKey(o.kind)) + " " + (d ? hexByte(d->address) + "h" : o.device);
    if (o.wordAddress) {
        out += " @" + hexByte(*o.wordAddress) + "h";
    }
    return out + bytesNotation(o.data);
}

AssignmentGrade matchAssignment(const Assignment& a, const Recorded& r) {
    AssignmentGrade g;
    const SequenceResult seq = matchSequence(a, r);
    const auto add = [&g](CriterionKind kind, std::size_t step, int points, bool passed) {
        g.criteria.push_back({kind, step, passed ? points : 0, points, passed});
    };
    const bool all = std::all_of(seq.found.begin(), seq.found.end(), [](const auto& f) { return f.has_value(); });
    add(CriterionKind::Sequence, 0, a.sequencePoints, all && seq.inOrder);
    for (std::size_t k = 0; k < a.expect.size(); ++k) {
        add(CriterionKind::Step, k, a.expect[k].points, seq.found[k].has_value());
    }
    g.placed = seq.found;
    add(CriterionKind::Timing, 0, a.timingPoints, r.timing.violationCount == 0);
    g.firstDifference = seq.first ? seq.first : timingDifference(r);
    if (a.rate) {
        const bool fits = rateFits(*a.rate, r.bitRate);
        add(CriterionKind::Rate, 0, a.ratePoints, fits);
        if (!fits && !g.firstDifference) {
            Difference d;
            d.say = Differ::WrongRate;
            d.t = r.transfers.empty() ? 0 : r.transfers.front().start;
            d.value = r.bitRate ? std::llround(*r.bitRate) : 0;
            g.firstDifference = d;
        }
    }
    for (const Criterion& c : g.criteria) {
        g.points += c.points;
        g.maxPoints += c.maxPoints;
    }
    g.passed = g.points >= a.passPoints.value_or(g.maxPoints);
    return g;
}

} // namespace i2c::gyakorlas
