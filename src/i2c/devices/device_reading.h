// What the device layer's files share: a transfer's shape, and each addressing kind's reading of
// a transfer as the part's operation, keeping the part's state: the memory (EEPROM, EDID,
// device_memory.cpp), the registers and commands (device_registers.cpp), SMBus and PMBus
// (device_smbus.cpp). The layer itself (device_layer.cpp) follows each part's transfers.
#pragma once

#include "i2c/devices/device_layer.h"

#include <cstddef>
#include <vector>

namespace i2c::devices::reading {

inline bool isRead(const BusTransfer& t) { return t.rw == Direction::Read; }
inline bool addressAcked(const BusTransfer& t) { return !t.acks.empty() && t.acks.front(); }

// The data bytes the part did not acknowledge, as warnings.
inline std::vector<Warning> nackedData(const BusTransfer& t) {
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

// A memory: the word address a transfer gives, a write, a read (after a word address written:
// `random`).
int wordAddress(const PartState& s, const BusTransfer& t);
Operation eepromWrite(PartState& s, Operation op, const BusTransfer& t, bool waited);
Operation eepromRead(PartState& s, Operation op, const BusTransfer& t, bool random);

// Registers: the cells `count` bytes from pointer `start` go to; the register the pointer names;
// a write, a read, a command.
std::vector<int> cellsFor(const PartState& s, int start, std::size_t count);
void namedRegister(const PartState& s, Operation& op, int pointer);
Operation registerWrite(PartState& s, Operation op, const BusTransfer& t);
Operation registerRead(PartState& s, Operation op, const BusTransfer& t);
Operation command(PartState& s, Operation op, const BusTransfer& t);

// An SMBus transaction: the write `w`, and the read `r` a repeated START joined to it.
Operation smbus(PartState& s, Operation op, const BusTransfer& w, const BusTransfer* r);

} // namespace i2c::devices::reading
