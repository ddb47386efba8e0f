// Decoding of single bytes in the Central European code page (Windows 1250).
#pragma once

#include <cstdint>
#include <string>

namespace i2c {

// The UTF-8 text of one byte. Bytes the code page leaves unassigned decode to the code
// point of the same number, as the window system's own conversion does; 0 gives U+0000.
const std::string& decodeCp1250(std::uint8_t byte);

} // namespace i2c
