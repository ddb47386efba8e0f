// Little-endian bytes of a value, as a binary export writes them.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace i2c::test {

template <class T> std::string le(T value) {
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    auto bits = std::bit_cast<Bits>(value);
    std::string out;
    for (std::size_t i = 0; i < sizeof(T); ++i, bits >>= 8) {
        out += static_cast<char>(bits & 0xFF);
    }
    return out;
}

} // namespace i2c::test
