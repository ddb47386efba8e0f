// What the VCD reader's files share: the dump's words read through a fixed buffer, the
// timestamps' digits, a variable of the header and what the header tells (vcd_header.cpp reads
// it; vcd_reader.cpp reads the value changes after it).
#pragma once

#include "i2c/capture/vcd_reader.h"

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace i2c::capture::vcd {

// Whitespace-separated words with their line numbers, read through a fixed buffer.
class Tokens {
public:
    Tokens(std::istream& in, const std::string& name, const ReadProgress& progress,
           std::size_t size)
        : in_(in, progress, size), name_(name) {}

    // False at the end of the input. The word stays valid until the next call: it points into
    // the buffer, or, where it runs over the end of a block, into a copy gathered across blocks.
    // This loop reads every byte of a file, so a word is found a run at a time and not copied.
    bool next(std::string_view& word) {
        // Kept in locals while scanning: the members are written back once per word.
        const char* data = in_.data();
        std::size_t size = in_.size();
        std::size_t at = at_;
        std::size_t lines = currentLine_;
        while (true) {
            while (at < size && space(data[at])) {
                lines += data[at] == '\n' ? 1 : 0;
                ++at;
            }
            if (at < size) {
                break;
            }
            if (!refill()) {
                currentLine_ = lines;
                return false;
            }
            data = in_.data();
            size = in_.size();
            at = 0;
        }
        currentLine_ = lines;
        line_ = lines;
        const std::size_t begin = at;
        while (at < size && !space(data[at])) {
            ++at;
        }
        at_ = at;
        if (at < size) {
            word = std::string_view(data + begin, at - begin);
            return true;
        }
        carry_.assign(data + begin, at - begin);
        while (refill()) {
            at_ = endOfWord(0);
            if (carry_.size() + at_ > maxVcdToken) {
                fail(ReadSay::WordTooLong, {std::to_string(maxVcdToken)});
            }
            carry_.append(in_.data(), at_);
            if (at_ < in_.size()) {
                break;
            }
        }
        word = carry_;
        return true;
    }

    [[noreturn]] void fail(ReadSay say, std::vector<std::string> values = {}) const {
        throw CaptureError({name_, say, std::move(values), line_});
    }

    // The rest of the current block, for a caller that reads whole words in place; it tells
    // how far it went with `advance`, and leaves a word that runs past the block to `next`.
    std::string_view block() const { return {in_.data() + at_, in_.size() - at_}; }
    void advance(std::size_t bytes, std::size_t newlines) {
        at_ += bytes;
        currentLine_ += newlines;
    }

    // The bytes read up to the current word.
    std::size_t consumed() const { return in_.consumed() - (in_.size() - at_); }
    // The bytes read so far, the current block's included: it grows a block at a time.
    std::size_t blocksRead() const { return in_.consumed(); }

    static bool space(char c) { return spaces[static_cast<unsigned char>(c)]; }

private:
    static constexpr std::array<bool, 256> spaces = [] {
        std::array<bool, 256> out{};
        for (const char c : {' ', '\n', '\r', '\t', '\v', '\f'}) {
            out[static_cast<unsigned char>(c)] = true;
        }
        return out;
    }();

    std::size_t endOfWord(std::size_t from) const {
        const char* data = in_.data();
        while (from < in_.size() && !space(data[from])) {
            ++from;
        }
        return from;
    }

    bool refill() {
        at_ = 0;
        return in_.refill();
    }

    InputBlocks in_;
    const std::string& name_;
    std::string carry_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    std::size_t currentLine_ = 1;
};

// A timestamp's digits read in one pass: whether they are digits at all (and some), and their
// value where it is at most `most`. Written out rather than std::from_chars, which is not
// inlined here: this runs for every timestamp of a recording, and the call cost an eighth of
// the reading.
struct Decimal {
    bool digits = false;
    std::optional<unsigned long long> value;
};

[[gnu::always_inline]] inline Decimal decimalUpTo(std::string_view text, unsigned long long most) {
    if (text.empty()) {
        return {};
    }
    std::size_t first = 0;
    while (first < text.size() && text[first] == '0') {
        ++first;
    }
    unsigned long long value = 0;
    for (std::size_t k = first; k < text.size(); ++k) {
        const auto digit = static_cast<unsigned>(static_cast<unsigned char>(text[k]) - '0');
        if (digit > 9) {
            return {};
        }
        value = value * 10 + digit; // wraps beyond 19 digits, where it is not used
    }
    // Nineteen significant digits always fit in 64 bits, whatever they are.
    const bool fits = text.size() - first <= 19;
    return {true, fits && value <= most ? std::optional(value) : std::nullopt};
}

// Identifier codes are a few characters: compared in place, without a library call per change.
inline bool sameId(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

struct Variable {
    std::string id;
    std::string reference;
    bool real = false; // a real variable: a voltage
};

inline std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Picoseconds per timescale unit as a fraction, so femtosecond scales stay exact.
struct Scale {
    bus::Tick numerator = 1000; // 1 ns by default
    bus::Tick denominator = 1;
};

// The header up to $enddefinitions: the timescale, the one-bit wires, the real variables
// (voltages), the vectors (name, width: not read), the sample rate a sigrok comment names (0:
// none), the student a comment names.
struct VcdHeader {
    Scale scale;
    std::vector<Variable> wires;
    std::vector<Variable> reals;
    std::vector<std::pair<std::string, std::string>> vectors;
    double acquisitionHz = 0;
    std::string student;
};
VcdHeader readVcdHeader(Tokens& t, const std::string& name);

// The words up to the section's $end passed over.
void skipToEnd(Tokens& t, std::string_view keyword);

// SCL or SDA (as named, or by the default names) found only as a vector: said so, rather than
// passed over for two other wires.
void refuseVectorChannels(const std::vector<std::string>& wires,
                          const std::vector<std::pair<std::string, std::string>>& vectors,
                          const ChannelChoice& choice, const std::string& file);

} // namespace i2c::capture::vcd
