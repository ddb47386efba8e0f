// Any bytes as an assignment: the reader refuses them with the key at fault or reads them, and
// every assignment it reads is matched against a little traffic made of the same bytes.
#include "i2c_gyakorlas/assignment.h"
#include "i2c_gyakorlas/assignment_match.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const i2c::gyakorlas::AssignmentRead read = i2c::gyakorlas::readAssignment(text, "fuzz.json");
    const auto* a = std::get_if<i2c::gyakorlas::Assignment>(&read);
    if (a == nullptr) {
        return 0;
    }
    i2c::gyakorlas::Recorded r;
    for (std::size_t i = 0; i + 4 < size && i < 64; i += 4) {
        i2c::devices::BusTransfer t;
        t.start = static_cast<i2c::bus::Tick>(i) * 1000;
        t.end = t.start + 500;
        t.address = data[i] & 0x7F;
        t.addressed = true;
        t.rw = (data[i] & 0x80) != 0 ? i2c::Direction::Read : i2c::Direction::Write;
        t.stopped = (data[i + 1] & 1) != 0;
        for (std::size_t b = 2; b < 2 + (data[i + 1] >> 6); ++b) {
            t.bytes.push_back(data[i + b]);
        }
        t.acks.assign(t.bytes.size() + 1, (data[i + 1] & 2) == 0);
        r.transfers.push_back(t);
    }
    r.bitRate = size * 1000.0;
    const i2c::gyakorlas::AssignmentGrade g = i2c::gyakorlas::matchAssignment(*a, r);
    return g.points > g.maxPoints ? 1 : 0;
}
