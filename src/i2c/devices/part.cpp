#include "i2c/devices/part.h"

#include <algorithm>
#include <cctype>

namespace i2c::devices {

std::vector<int> Part::answers(int address) const {
    std::vector<int> out;
    if (anyAddress || std::find(alsoAddresses.begin(), alsoAddresses.end(), address) != alsoAddresses.end()) {
        return {address};
    }
    const int blocks = 1 << blockBits;
    const int pinMask = ((1 << pinBits) - 1) << blockBits;
    const int chip = pinsIgnored ? baseAddress : (address & ~(blocks - 1));
    const int pinCount = pinsIgnored ? (1 << pinBits) : 1;
    for (int pins = 0; pins < pinCount; ++pins) {
        for (int b = 0; b < blocks; ++b) {
            out.push_back(chip | ((pins << blockBits) & pinMask) | b);
        }
    }
    if (segmentAddress) {
        out.push_back(*segmentAddress);
    }
    return out;
}

std::vector<int> Part::possibleAddresses() const {
    std::vector<int> out;
    if (anyAddress) {
        return out;
    }
    for (int i = 0; i < (1 << (pinBits + blockBits)); ++i) {
        out.push_back(baseAddress | i);
    }
    out.insert(out.end(), alsoAddresses.begin(), alsoAddresses.end());
    return out;
}

const Register* Part::registerAt(int address) const {
    const auto r = std::find_if(registers.begin(), registers.end(),
                                [address, this](const Register& x) {
                                    return (bytesAddressed() ? address >= x.address && address < x.address + std::max(1, x.bytes)
                                                             : address == x.address) ||
                                           std::find(x.alsoAt.begin(), x.alsoAt.end(), address) != x.alsoAt.end();
                                });
    return r == registers.end() ? nullptr : &*r;
}

const Register* Part::registerNamed(const std::string& name) const {
    const auto r = std::find_if(registers.begin(), registers.end(), [&name](const Register& x) { return x.name == name; });
    return r == registers.end() ? nullptr : &*r;
}

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

const Part* findPart(const std::vector<Part>& parts, const std::string& name) {
    const auto p = std::find_if(parts.begin(), parts.end(), [&name](const Part& x) {
        return sameName(x.name, name) ||
               std::any_of(x.aliases.begin(), x.aliases.end(), [&name](const std::string& a) { return sameName(a, name); });
    });
    return p == parts.end() ? nullptr : &*p;
}

} // namespace i2c::devices
