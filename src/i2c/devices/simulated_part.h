// A described part as the Slave of a simulation: it acknowledges, stores and answers as its
// description says (an EEPROM that wraps within its page and NACKs in its write cycle, a sensor
// whose register holds a value set in its unit), through the device layer that reads
// recordings, so the simulation and the decoding share one copy of the part's rules.
#pragma once

#include "i2c/devices/device_layer.h"

#include <optional>
#include <string>
#include <vector>

namespace i2c::devices {

class SimulatedPart {
public:
    SimulatedPart(Part part, int address);
    // Where an earlier run left it.
    explicit SimulatedPart(const PartState& from);

    struct Answer {
        BusTransfer transfer;             // as it went on the bus: the part's ACKs and bytes
        std::vector<Operation> operations; // what ended with it
    };
    // The master's transfer (its address, direction, written bytes, start time, whether a STOP
    // ends it) answered by the part; a read gets `readCount` bytes, the last NACKed by the master.
    // A part that does not answer (another address, its write cycle) NACKs the address and the
    // master ends there.
    Answer transfer(BusTransfer request, std::size_t readCount = 0);
    // Whether it acknowledges `address` in a transfer that starts at `at` (its own address, not
    // in its write cycle): what transfer() answers, asked bit by bit on a simulated bus. Once
    // it has, it acknowledges every byte written to it.
    bool acknowledgesAddress(int address, bus::Tick at) const;
    std::vector<Operation> finish();
    PartState state() const;
    // A register's value in its unit (25.5 for 25.5 °C), its formula backwards; false where the
    // register has no plain formula or the value does not fit.
    bool setValue(const std::string& registerName, double value);
    // The memory before the run: bytes from `first` on.
    void setMemory(int first, const std::vector<int>& bytes);
    // A port expander's pins as a read finds them.
    void setPins(int levels) { setMemory(0, {levels & 0xFF}); }

private:
    DeviceLayer layer_;
};

} // namespace i2c::devices
