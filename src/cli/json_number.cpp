#include "cli/json_number.h"

#include <charconv>
#include <cmath>

namespace cli {

void appendNumber(std::string& out, double v) {
    char text[32];
    constexpr double exact = 9007199254740992.0; // 2^53: every whole number below is a double
    const bool whole = v > -exact && v < exact &&
                       v == static_cast<double>(static_cast<long long>(v)) &&
                       !(v == 0 && std::signbit(v));
    const auto [end, error] =
        whole ? std::to_chars(text, text + sizeof text, static_cast<long long>(v))
              : std::to_chars(text, text + sizeof text, v);
    out.append(text, error == std::errc() ? end : text);
}

void appendInteger(std::string& out, long long v) {
    char text[24];
    const auto [end, error] = std::to_chars(text, text + sizeof text, v);
    out.append(text, error == std::errc() ? end : text);
}

// At 1 µs or more and below 10^15 ps a time has at most 15 significant digits: the double
// nearest to it (which toUs gives, its division rounded correctly) is written back as exactly
// those digits, in fixed notation (never longer there than the exponent form).
void appendMicroseconds(std::string& out, i2c::bus::Tick t) {
    constexpr i2c::bus::Tick most = 1'000'000'000'000'000;
    if (t < i2c::bus::ticksPerUs || t >= most) {
        appendNumber(out, i2c::bus::toUs(t));
        return;
    }
    appendInteger(out, t / i2c::bus::ticksPerUs);
    i2c::bus::Tick fraction = t % i2c::bus::ticksPerUs;
    if (fraction == 0) {
        return;
    }
    char digits[7] = {'.', '0', '0', '0', '0', '0', '0'};
    int last = 6;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --last;
    }
    for (int k = last; fraction > 0; --k) {
        digits[k] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    out.append(digits, static_cast<std::size_t>(last + 1));
}

} // namespace cli
