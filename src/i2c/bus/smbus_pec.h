// The SMBus packet error code: CRC-8 with the polynomial x^8 + x^2 + x + 1 (07h), initial
// value 0, no reflection, over every byte of a message as it goes on the bus (address byte
// included). Written here because no packaged library offers this small CRC on its own.
#pragma once

#include <cstdint>
#include <vector>

namespace i2c::bus {

std::uint8_t smbusPec(const std::vector<int>& bytes);

} // namespace i2c::bus
