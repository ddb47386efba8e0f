// Any bytes as a part's description: the reader refuses them with the key at fault or reads
// them, and every part it reads decodes a little traffic and answers as a simulated Slave.
#include "i2c/devices/part_reader.h"
#include "i2c/devices/simulated_part.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const i2c::devices::PartsRead read = i2c::devices::readParts(text, "fuzz.json");
    const auto* parts = std::get_if<std::vector<i2c::devices::Part>>(&read);
    if (parts == nullptr) {
        return 0;
    }
    for (const i2c::devices::Part& p : *parts) {
        const std::vector<int> addresses = p.possibleAddresses();
        const int address = addresses.empty() ? 0x40 : addresses.front();
        i2c::devices::SimulatedPart slave(p, address);
        i2c::bus::Tick at = 0;
        // The description's own bytes as the traffic: writes and reads of every length to 4.
        for (std::size_t i = 0; i + 4 < size && i < 64; i += 4) {
            i2c::devices::BusTransfer t;
            t.start = at;
            t.end = at + 1000;
            t.address = address;
            t.addressed = true;
            t.rw = (data[i] & 1) != 0 ? i2c::Direction::Read : i2c::Direction::Write;
            t.stopped = (data[i] & 2) != 0;
            for (std::size_t b = 1; b < 1 + (data[i] >> 6); ++b) {
                t.bytes.push_back(data[i + b]);
            }
            slave.transfer(t, data[i] >> 6);
            at += static_cast<i2c::bus::Tick>(data[i + 1]) * 100000000;
        }
        slave.finish();
        i2c::devices::chooseParts({}, *parts);
    }
    return 0;
}
