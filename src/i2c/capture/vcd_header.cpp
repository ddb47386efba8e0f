// The VCD header up to $enddefinitions: its timescale, its variables, its comments.
#include "i2c/capture/vcd_words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace i2c::capture::vcd {

namespace {

Scale parseTimescale(Tokens& t) {
    std::string text;
    std::string_view word;
    while (t.next(word) && word != "$end") {
        text += word;
    }
    if (word != "$end") {
        t.fail(ReadSay::TimescaleNotClosed);
    }
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) {
        ++digits;
    }
    const std::string number = text.substr(0, digits);
    const std::string unit = lower(text.substr(digits));
    if (number != "1" && number != "10" && number != "100") {
        t.fail(ReadSay::TimescaleInvalid, {text});
    }
    const bus::Tick factor = number == "1" ? 1 : (number == "10" ? 10 : 100);
    static const std::array<std::pair<const char*, bus::Tick>, 5> units = {
        {{"s", 1000000000000}, {"ms", 1000000000}, {"us", 1000000}, {"ns", 1000}, {"ps", 1}}};
    for (const auto& [name, ps] : units) {
        if (unit == name) {
            return {factor * ps, 1};
        }
    }
    if (unit == "fs") {
        return {factor, 1000};
    }
    t.fail(ReadSay::TimescaleInvalid, {text});
}

// What a header comment tells: sigrok names its sample rate only in a comment ("Acquisition
// with 2/13 channels at 24 MHz") and writes times in a finer timescale (100 ps); a comment that
// begins "student:" names the student the recording is handed in by.
struct CommentSays {
    double rate = 0; // Hz, where the comment is sigrok's; 0 otherwise
    std::string student;
};

// The longest student's name kept from a comment.
constexpr std::size_t maxStudentName = 200;

// The comment read to its end.
CommentSays headerComment(Tokens& t) {
    std::string_view word;
    bool acquisition = false;
    std::string previous;
    double number = 0;
    double rate = 0;
    bool first = true;
    bool student = false;
    std::string name;
    while (t.next(word)) {
        if (word == "$end") {
            return {rate, name.substr(0, maxStudentName)};
        }
        if (student) {
            if (name.size() <= maxStudentName) {
                name += (name.empty() ? "" : " ") + std::string(word);
            }
            continue;
        }
        student = first && word == "student:";
        first = false;
        acquisition = acquisition || word == "Acquisition";
        if (acquisition && rate == 0 && previous == "at") {
            const auto [end, error] =
                std::from_chars(word.data(), word.data() + word.size(), number);
            number =
                error == std::errc() && end == word.data() + word.size() && number > 0 ? number : 0;
        } else if (acquisition && rate == 0 && number > 0) {
            const double unit = word == "Hz"    ? 1
                                : word == "kHz" ? 1e3
                                : word == "MHz" ? 1e6
                                : word == "GHz" ? 1e9
                                                : 0;
            rate = number * unit;
            number = 0;
        }
        previous = word;
    }
    t.fail(ReadSay::KeywordNotClosed, {"$comment"});
}

Variable parseVar(Tokens& t, std::string& width) {
    std::vector<std::string> words;
    std::string_view word;
    while (t.next(word) && word != "$end") {
        if (words.size() < 6) {
            words.emplace_back(word);
        }
    }
    if (word != "$end") {
        t.fail(ReadSay::VarNotClosed);
    }
    if (words.size() < 4) {
        t.fail(ReadSay::VarIncomplete);
    }
    if (words[2].size() > maxVcdName || words[3].size() > maxVcdName) {
        t.fail(ReadSay::NameTooLong, {std::to_string(maxVcdName)});
    }
    width = words[1];
    return {words[2], words[3], lower(words[0]) == "real"};
}

} // namespace

void skipToEnd(Tokens& t, std::string_view keyword) {
    std::string_view word;
    while (t.next(word)) {
        if (word == "$end") {
            return;
        }
    }
    t.fail(ReadSay::KeywordNotClosed, {std::string(keyword)});
}

VcdHeader readVcdHeader(Tokens& t, const std::string& name) {
    VcdHeader h;
    std::size_t variables = 0;
    std::string_view word;
    bool header = true;
    while (header) {
        if (t.consumed() > maxVcdHeader) {
            t.fail(ReadSay::HeaderTooLarge, {std::to_string(maxVcdHeader >> 20)});
        }
        if (!t.next(word)) {
            if (variables == 0 && h.wires.empty()) {
                throw CaptureError({name, ReadSay::NotVcd});
            }
            t.fail(ReadSay::HeaderNotEnded);
        }
        if (word == "$timescale") {
            h.scale = parseTimescale(t);
        } else if (word == "$var") {
            std::string width;
            Variable v = parseVar(t, width);
            if (++variables > maxVcdVariables) {
                t.fail(ReadSay::TooManySignals, {std::to_string(maxVcdVariables)});
            }
            if (v.real) {
                h.reals.push_back(std::move(v));
            } else if (width == "1") {
                h.wires.push_back(std::move(v));
            } else {
                h.vectors.emplace_back(std::move(v.reference), std::move(width));
            }
        } else if (word == "$enddefinitions") {
            skipToEnd(t, word);
            header = false;
        } else if (word == "$comment") {
            CommentSays said = headerComment(t);
            h.acquisitionHz = std::max(h.acquisitionHz, said.rate);
            if (h.student.empty()) {
                h.student = std::move(said.student);
            }
        } else if (word.size() > 1 && word[0] == '$') {
            // $scope, $upscope, $comment, $date, $version and any other section
            skipToEnd(t, word);
        } else {
            t.fail(variables == 0 ? ReadSay::NotVcdText : ReadSay::UnexpectedInHeader,
                   {std::string(word.substr(0, 40))});
        }
    }
    return h;
}

void refuseVectorChannels(const std::vector<std::string>& wires,
                          const std::vector<std::pair<std::string, std::string>>& vectors,
                          const ChannelChoice& choice, const std::string& file) {
    for (const std::string& wanted :
         {choice.scl.empty() ? std::string("SCL") : choice.scl,
          choice.sda.empty() ? std::string("SDA") : choice.sda}) {
        const auto same = [&wanted](const std::string& n) { return lower(n) == lower(wanted); };
        if (std::any_of(wires.begin(), wires.end(), same)) {
            continue;
        }
        for (const auto& [vector, width] : vectors) {
            if (same(vector)) {
                throw CaptureError({file, ReadSay::ChannelNotOneBit, {vector, width}});
            }
        }
    }
}

} // namespace i2c::capture::vcd
