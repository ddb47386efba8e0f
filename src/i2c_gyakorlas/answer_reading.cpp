#include "i2c_gyakorlas/answer_reading.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace i2c::gyakorlas {

namespace {

std::string trimmed(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// Lower case for ASCII; the UTF-8 of "Í", "Á" and "Ó" as their small letters.
std::string folded(std::string_view text) {
    std::string out = trimmed(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [big, small] : std::array<std::pair<std::string_view, std::string_view>, 3>{
             {{"\xC3\x8D", "\xC3\xAD"}, {"\xC3\x81", "\xC3\xA1"}, {"\xC3\x93", "\xC3\xB3"}}}) {
        for (std::size_t at = out.find(big); at != std::string::npos; at = out.find(big, at)) {
            out.replace(at, big.size(), small);
        }
    }
    return out;
}

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool oneOf(const std::string& text, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

// A decimal number with a point or a comma, all of the text.
std::optional<double> number(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The number before a unit: the unit's prefixes as factors, the bare unit and none at all 1.
std::optional<double> withUnit(std::string text,
                               std::initializer_list<std::pair<std::string_view, double>> units) {
    for (const auto& [unit, factor] : units) {
        if (endsWith(text, unit)) {
            text.resize(text.size() - unit.size());
            const auto v = number(text);
            return v ? std::optional(*v * factor) : std::nullopt;
        }
    }
    return number(text);
}

} // namespace

std::optional<int> readHex(std::string_view given, int highest) {
    std::string text = folded(given);
    if (text.rfind("0x", 0) == 0) {
        text.erase(0, 2);
    } else if (endsWith(text, "h")) {
        text.pop_back();
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> readCount(std::string_view given, int highest) {
    const std::string text = trimmed(given);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> readOhms(std::string_view given) {
    std::string text = folded(given);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    // "4k7", "1m2": the prefix stands for the decimal sign.
    for (const auto& [prefix, factor] : {std::pair{'k', 1e3}, std::pair{'m', 1e6}}) {
        const std::size_t at = text.find(prefix);
        if (at != std::string::npos && at > 0 && at + 1 < text.size() &&
            std::isdigit(static_cast<unsigned char>(text[at + 1])) != 0) {
            const auto v = number(text.substr(0, at) + "." + text.substr(at + 1));
            return v ? std::optional(*v * factor) : std::nullopt;
        }
    }
    const auto v = withUnit(text, {{"k\xCE\xA9", 1e3},
                                   {"m\xCE\xA9", 1e6},
                                   {"\xCE\xA9", 1},
                                   {"kohm", 1e3},
                                   {"mohm", 1e6},
                                   {"ohm", 1},
                                   {"k", 1e3},
                                   {"m", 1e6}});
    return v && *v >= 0 ? v : std::nullopt;
}

std::optional<double> readMicroseconds(std::string_view given) {
    return withUnit(folded(given),
                    {{"\xC2\xB5s", 1}, {"\xCE\xBCs", 1}, {"us", 1}, {"ns", 1e-3}, {"ms", 1e3}});
}

std::optional<double> readNanoseconds(std::string_view given) {
    return withUnit(folded(given),
                    {{"ns", 1}, {"\xC2\xB5s", 1e3}, {"\xCE\xBCs", 1e3}, {"us", 1e3}, {"ms", 1e6}});
}

std::optional<Direction> readDirection(std::string_view given) {
    const std::string text = folded(given);
    if (oneOf(text, {"w", "write", "0", "\xC3\xADr\xC3\xA1s"})) {
        return Direction::Write;
    }
    if (oneOf(text, {"r", "read", "1", "olvas\xC3\xA1s"})) {
        return Direction::Read;
    }
    return std::nullopt;
}

std::optional<bool> readAck(std::string_view given) {
    const std::string text = folded(given);
    if (oneOf(text, {"ack", "a", "0"})) {
        return true;
    }
    if (oneOf(text, {"nack", "nak", "n", "1"})) {
        return false;
    }
    return std::nullopt;
}

std::optional<NackCause> readNackCause(std::string_view given) {
    const std::string text = folded(given);
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '5') {
        return allNackCauses[static_cast<std::size_t>(text[0] - '1')];
    }
    return nackCauseFromKey(text);
}

std::optional<int> readMaster(std::string_view given) {
    const std::string text = folded(given);
    if (oneOf(text, {"m1", "1"})) {
        return 1;
    }
    if (oneOf(text, {"m2", "2"})) {
        return 2;
    }
    return std::nullopt;
}

std::optional<bool> readVerdict(std::string_view given) {
    const std::string text = folded(given);
    if (oneOf(text, {"sikeres", "success", "succeeds", "ok", "true", "igen", "yes"})) {
        return true;
    }
    if (oneOf(text, {"sikertelen", "hib\xC3\xA1s", "fails", "failure", "false", "nem", "no"})) {
        return false;
    }
    return std::nullopt;
}

std::optional<bus::Parameter> readParameter(std::string_view given) {
    const auto bare = [](std::string text) {
        text.erase(std::remove_if(text.begin(), text.end(),
                                  [](char c) { return c == ';' || c == '_' || c == ' '; }),
                   text.end());
        return text;
    };
    const std::string text = bare(folded(given));
    for (const bus::Parameter p : bus::allParameters) {
        if (!text.empty() && bare(folded(bus::parameterName(p))) == text) {
            return p;
        }
    }
    return std::nullopt;
}

bool readsNone(std::string_view text) {
    return oneOf(folded(text),
                 {"nincs", "nincs megfelel\xC5\x91", "none", "no", "-", "\xE2\x80\x93"});
}

std::vector<std::string> listItems(std::string_view text) {
    std::vector<std::string> out;
    std::string item;
    const auto digit = [&text](std::size_t i) {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool comma = c == ',' && !(i > 0 && digit(i - 1) && digit(i + 1));
        if (std::isspace(static_cast<unsigned char>(c)) != 0 || c == ';' || comma) {
            if (!item.empty()) {
                out.push_back(item);
            }
            item.clear();
        } else {
            item += c;
        }
    }
    if (!item.empty()) {
        out.push_back(item);
    }
    // A unit written apart belongs to the number before it: "1,5 kΩ", "26 h".
    std::vector<std::string> joined;
    for (std::string& one : out) {
        const bool unit = oneOf(folded(one), {"\xCE\xA9", "k\xCE\xA9", "m\xCE\xA9", "ohm", "kohm",
                                              "h", "\xC2\xB5s", "us", "ns", "ms"});
        if (unit && !joined.empty() &&
            std::isdigit(static_cast<unsigned char>(joined.back().back())) != 0) {
            joined.back() += one;
        } else {
            joined.push_back(std::move(one));
        }
    }
    return joined;
}

} // namespace i2c::gyakorlas

namespace i2c::gyakorlas {

std::optional<double> readCelsius(std::string_view given) {
    return withUnit(folded(given), {{"\xC2\xB0\x63", 1}, {"c", 1}}); // °c
}

std::optional<std::string> readDateTime(std::string_view given) {
    // Six numbers, any separators between them: year, month, day, hour, minute, second.
    std::vector<int> parts;
    for (std::size_t at = 0; at < given.size();) {
        if (std::isdigit(static_cast<unsigned char>(given[at])) == 0) {
            ++at;
            continue;
        }
        int value = 0;
        const auto [end, error] =
            std::from_chars(given.data() + at, given.data() + given.size(), value);
        if (error != std::errc()) {
            return std::nullopt;
        }
        parts.push_back(value);
        at = static_cast<std::size_t>(end - given.data());
    }
    constexpr std::array<std::pair<int, int>, 6> ranges{
        {{1000, 9999}, {1, 12}, {1, 31}, {0, 23}, {0, 59}, {0, 59}}};
    if (parts.size() != ranges.size()) {
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] < ranges[i].first || parts[i] > ranges[i].second) {
            return std::nullopt;
        }
        const std::string digits = std::to_string(parts[i]);
        out += (i == 1 || i == 2 ? "-"
                : i == 3         ? "T"
                : i > 3          ? ":"
                                 : "") +
               std::string(i > 0 && parts[i] < 10 ? "0" : "") + digits;
    }
    return out;
}

} // namespace i2c::gyakorlas
