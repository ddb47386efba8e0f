#include "i2c/capture/sr_metadata.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace i2c::capture {

namespace {

// "1 GHz", "24 MHz", "500 kHz", "100 Hz" or a bare number of hertz.
double samplerateOf(const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto [after, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || !(value > 0) || !std::isfinite(value)) {
        return 0;
    }
    std::string unit(after, end);
    unit.erase(0, unit.find_first_not_of(' '));
    static const std::map<std::string, double> units = {
        {"", 1}, {"Hz", 1}, {"kHz", 1e3}, {"MHz", 1e6}, {"GHz", 1e9}};
    const auto it = units.find(unit);
    return it == units.end() ? 0 : value * it->second;
}

// Older sigrok versions write "key = value" with spaces around the sign.
std::string trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

} // namespace

SessionMetadata parseSessionMetadata(const std::string& text, const std::string& path) {
    const auto fail = [&path](ReadSay say, std::vector<std::string> values = {}) {
        throw CaptureError({path, say, std::move(values)});
    };
    SessionMetadata m;
    std::istringstream in(text);
    std::string line;
    std::string section;
    std::map<unsigned, std::string> probes;
    unsigned total = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (trimmed(line).size() > 1 && trimmed(line).front() == '[') {
            section = trimmed(line);
            continue;
        }
        const auto eq = line.find('=');
        if (section == "[global]" && eq != std::string::npos && trimmed(line.substr(0, eq)) == "student") {
            m.student = trimmed(line.substr(eq + 1)).substr(0, 200);
            continue;
        }
        if (section != "[device 1]" || eq == std::string::npos) {
            continue;
        }
        const std::string key = trimmed(line.substr(0, eq));
        const std::string value = trimmed(line.substr(eq + 1));
        unsigned number = 0;
        if (key == "capturefile") {
            m.capturefile = value;
        } else if (key == "samplerate") {
            m.samplerate = samplerateOf(value);
        } else if (key == "unitsize") {
            const auto [p, e] = std::from_chars(value.data(), value.data() + value.size(), m.unitsize);
            if (e != std::errc() || m.unitsize < 1 || m.unitsize > 8) {
                fail(ReadSay::UnitsizeInvalid, {value.substr(0, 20)});
            }
        } else if (key == "total probes") {
            std::from_chars(value.data(), value.data() + value.size(), total);
        } else if (key.rfind("probe", 0) == 0 &&
                   std::from_chars(key.data() + 5, key.data() + key.size(), number).ec == std::errc() &&
                   number >= 1 && number <= 64) {
            probes[number] = value;
        } else if (key.rfind("analog", 0) == 0 &&
                   std::from_chars(key.data() + 6, key.data() + key.size(), number).ec == std::errc() &&
                   number >= 1 && number <= 4096 && m.analog.size() < 64) {
            m.analog.emplace_back(number, value);
        }
    }
    if (m.capturefile.empty() && m.analog.empty()) {
        fail(ReadSay::NoCaptureFile);
    }
    if (!(m.samplerate > 0)) {
        fail(ReadSay::NoSessionSampleRate);
    }
    // A probe's number is its bit, whatever numbers are missing between them (channels not
    // recorded); a file that names none has the sample's bits as D0, D1, …
    if (probes.empty()) {
        for (unsigned k = 1; k <= std::min(total, 64U); ++k) {
            probes[k] = "D" + std::to_string(k - 1);
        }
    }
    for (const auto& [number, name] : probes) {
        if (number <= 8 * m.unitsize) {
            m.probes.push_back(name);
            m.bits.push_back(number - 1);
        }
    }
    return m;
}

} // namespace i2c::capture
