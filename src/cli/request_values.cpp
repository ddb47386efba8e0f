#include "cli/request_parts.h"

#include "i2c/bus/timing_texts.h"

#include <QtGlobal>

#include <charconv>

namespace cli {

std::optional<long long> parseNumber(const std::string& text) {
    long long value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        begin += 2;
        base = 16;
    }
    if (begin == end) {
        return std::nullopt;
    }
    const auto [ptr, ec] = std::from_chars(begin, end, value, base);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

int number(const std::string& option, const std::string& text, int minimum, int maximum) {
    const std::optional<long long> v = parseNumber(text);
    if (!v || *v < minimum || *v > maximum) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "%1: egész számot vár (decimálisan vagy 0x-szel "
                                                 "hexában) %2..%3 között, nem \"%4\""),
                      {option, std::to_string(minimum), std::to_string(maximum), text}};
    }
    return static_cast<int>(*v);
}

std::vector<int> numberList(const std::string& option, const std::string& text,
                            std::size_t minCount, std::size_t maxCount, int minimum, int maximum) {
    std::vector<int> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        values.push_back(number(option, part, minimum, maximum));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    if (values.size() < minCount || values.size() > maxCount) {
        if (minCount == maxCount) {
            throw Invalid{QT_TRANSLATE_NOOP(
                              "Usage", "%1: %2 vesszővel elválasztott számot vár %3..%4 között"),
                          {option, std::to_string(minCount), std::to_string(minimum),
                           std::to_string(maximum)}};
        }
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage", "%1: %2–%3 vesszővel elválasztott számot vár %4..%5 között"),
            {option, std::to_string(minCount), std::to_string(maxCount), std::to_string(minimum),
             std::to_string(maximum)}};
    }
    return values;
}

std::string choice(const std::string& option, const std::string& text,
                   const std::vector<std::string>& choices) {
    for (const std::string& c : choices) {
        if (c == text) {
            return c;
        }
    }
    std::string all;
    for (const std::string& c : choices) {
        all += (all.empty() ? "" : "|") + c;
    }
    throw Invalid{QT_TRANSLATE_NOOP("Usage", "%1 értéke lehet: %2; nem \"%3\""),
                  {option, all, text}};
}

double decimalNumber(const std::string& option, const std::string& text, double minimum,
                     double maximum, const char* unit) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !(value >= minimum) || !(value <= maximum)) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "%1: %2..%3 %4 közötti számot vár, nem \"%5\""),
                      {option, i2c::bus::formatNumberPlain(minimum),
                       i2c::bus::formatNumberPlain(maximum), unit, text}};
    }
    return value;
}

i2c::bus::SpeedMode speedMode(Options& o) {
    if (!o.count("--mode")) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage", "a --mode megadása szükséges: sm|fm|fmplus|hs|ufm"), {}};
    }
    return *i2c::bus::modeFromKey(
        choice("--mode", o["--mode"], {"sm", "fm", "fmplus", "hs", "ufm"}));
}

} // namespace cli
