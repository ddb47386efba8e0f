#include "i2c/devices/simulated_part.h"

#include <algorithm>
#include <cmath>

namespace i2c::devices {

SimulatedPart::SimulatedPart(Part part, int address) : layer_({ChosenPart{std::move(part), address}}) {}

SimulatedPart::SimulatedPart(const PartState& from) : layer_({from.chosen}) { layer_.restore(0, from); }

bool SimulatedPart::acknowledgesAddress(int address, bus::Tick at) const {
    const PartState s = layer_.states().front();
    const std::vector<int> own = s.chosen.part.answers(s.chosen.address);
    return std::find(own.begin(), own.end(), address) != own.end() && acknowledges(s, at);
}

SimulatedPart::Answer SimulatedPart::transfer(BusTransfer t, std::size_t readCount) {
    const PartState s = layer_.states().front();
    if (!t.addressed || !acknowledgesAddress(t.address, t.start)) {
        t.acks = {false};
        t.bytes.clear();
    } else if (t.rw == Direction::Read) {
        t.bytes = answerOf(s, readCount);
        t.acks.assign(t.bytes.size() + 1, true);
        if (!t.bytes.empty()) {
            t.acks.back() = false; // the master's NACK ends the read
        }
    } else {
        t.acks.assign(t.bytes.size() + 1, true);
    }
    Answer out{t, layer_.feed(t)};
    return out;
}

std::vector<Operation> SimulatedPart::finish() { return layer_.finish(); }

PartState SimulatedPart::state() const { return layer_.states().front(); }

bool SimulatedPart::setValue(const std::string& registerName, double value) {
    const PartState s = state();
    const Part& p = s.chosen.part;
    const Register* r = p.registerNamed(registerName);
    if (r == nullptr || !r->value || r->value->format != NumberFormat::Plain || r->value->scale == 0 || r->bytes == 0) {
        return false;
    }
    const ValueFormula& f = *r->value;
    const long long steps = std::llround((value - f.offset) / f.scale);
    const long long width = f.bits.width();
    const long long lowest = f.isSigned ? -(1LL << (width - 1)) : 0;
    const long long highest = f.isSigned ? (1LL << (width - 1)) - 1 : (1LL << width) - 1;
    if (steps < lowest || steps > highest) {
        return false;
    }
    const long long raw = (steps & ((1LL << width) - 1)) << f.bits.low;
    for (int b = 0; b < r->bytes; ++b) {
        const int shift = p.littleEndian ? 8 * b : 8 * (r->bytes - 1 - b);
        layer_.preset(0, p.cellOf(r->address, b), static_cast<int>((raw >> shift) & 0xFF));
    }
    return true;
}

void SimulatedPart::setMemory(int first, const std::vector<int>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        layer_.preset(0, first + static_cast<int>(i), bytes[i]);
    }
}

} // namespace i2c::devices
