#include "i2c/capture/vcd_reader.h"

#include "i2c/capture/vcd_analog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace i2c::capture {

namespace {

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
bool sameId(std::string_view a, std::string_view b) {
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

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Picoseconds per timescale unit as a fraction, so femtosecond scales stay exact.
struct Scale {
    bus::Tick numerator = 1000; // 1 ns by default
    bus::Tick denominator = 1;
};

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

void skipToEnd(Tokens& t, std::string_view keyword) {
    std::string_view word;
    while (t.next(word)) {
        if (word == "$end") {
            return;
        }
    }
    t.fail(ReadSay::KeywordNotClosed, {std::string(keyword)});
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


// A scalar value: 0, 1, z (a line no one drives: high on an open-drain bus, through its pull-up)
// and x (unknown: the line keeps the level it had).
bool levelDigit(char c) {
    return c == '0' || c == '1' || c == 'x' || c == 'X' || c == 'z' || c == 'Z';
}
std::optional<bool> levelOf(char digit) {
    switch (digit) {
    case '0':
        return false;
    case 'x':
    case 'X':
        return std::nullopt;
    default:
        return true;
    }
}

// SCL or SDA (as named, or by the default names) found only as a vector: said so, rather than
// passed over for two other wires.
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

// A real variable's value as a voltage: ValueChangeInvalid where it is no finite number.
float voltsOf(Tokens& t, std::string_view word) {
    const std::string_view digits = word.substr(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        !std::isfinite(value) || std::abs(value) > 1e6) {
        t.fail(ReadSay::ValueChangeInvalid, {std::string(word.substr(0, 40))});
    }
    return static_cast<float>(value);
}

// The real variable named VDD (in any case) among those after the wires: the supply the lines
// were recorded at. Null where there is none.
const Variable* supplyVariable(const std::vector<Variable>& variables, std::size_t wires) {
    for (std::size_t i = wires; i < variables.size(); ++i) {
        if (lower(variables[i].reference) == "vdd") {
            return &variables[i];
        }
    }
    return nullptr;
}

// The chosen lines of which one or both are real variables: each read from its voltage (or, a
// wire, as its levels were gathered), both put into the recording through the reading's flow.
// VDD as given, else as the dump's VDD variable holds it, else from the lines' high level.
void readRealLines(Recording& r, const Recording& wires, const RealChanges* scl,
                   const RealChanges* sda, const std::string& file, const ReadOptions& options,
                   std::optional<double> recordedSupply, bus::Tick begin, bus::Tick end) {
    const std::optional<double> vdd = options.vdd ? options.vdd : recordedSupply;
    const auto lineOf = [&](const RealChanges* changes, const std::string& channel,
                            const bus::Line& wire, std::optional<AnalogLineRead>& info) {
        if (changes == nullptr) {
            return wire;
        }
        const bus::Tick step = realSampleStep(*changes, end, file);
        r.samplePeriodUs = std::max(r.samplePeriodUs, static_cast<double>(step) / 1e6);
        AnalogChannel c =
            readRealChannel(*changes, end, step, vdd, channel, file, options.edgeLimit, options.voltageValues);
        info = c.read;
        info->vddMeasured = !options.vdd; // from the recording, whichever way
        return std::move(c.line);
    };
    const bus::Line sclLine = lineOf(scl, r.sclName, wires.capture.scl, r.sclAnalog);
    const bus::Line sdaLine = lineOf(sda, r.sdaName, wires.capture.sda, r.sdaAnalog);
    replayLines(r, sclLine, sdaLine, file, options, begin, end);
}

} // namespace

Recording readVcd(std::istream& in, const std::string& name, const ChannelChoice& choice,
                  const ReadOptions& options, std::size_t size) {
    Tokens t(in, name, options.progress, size);
    Recording r;
    Scale scale;
    std::vector<Variable> wires;
    std::vector<Variable> reals; // voltages
    std::vector<std::pair<std::string, std::string>> vectors; // name, width: not read
    std::size_t variables = 0;
    std::string_view word;
    bool header = true;
    double acquisitionHz = 0; // named by a sigrok comment
    while (header) {
        if (t.consumed() > maxVcdHeader) {
            t.fail(ReadSay::HeaderTooLarge, {std::to_string(maxVcdHeader >> 20)});
        }
        if (!t.next(word)) {
            if (variables == 0 && wires.empty()) {
                throw CaptureError({name, ReadSay::NotVcd});
            }
            t.fail(ReadSay::HeaderNotEnded);
        }
        if (word == "$timescale") {
            scale = parseTimescale(t);
        } else if (word == "$var") {
            std::string width;
            Variable v = parseVar(t, width);
            if (++variables > maxVcdVariables) {
                t.fail(ReadSay::TooManySignals, {std::to_string(maxVcdVariables)});
            }
            if (v.real) {
                reals.push_back(std::move(v));
            } else if (width == "1") {
                wires.push_back(std::move(v));
            } else {
                vectors.emplace_back(std::move(v.reference), std::move(width));
            }
        } else if (word == "$enddefinitions") {
            skipToEnd(t, word);
            header = false;
        } else if (word == "$comment") {
            CommentSays said = headerComment(t);
            acquisitionHz = std::max(acquisitionHz, said.rate);
            if (r.student.empty()) {
                r.student = std::move(said.student);
            }
        } else if (word.size() > 1 && word[0] == '$') {
            // $scope, $upscope, $comment, $date, $version and any other section
            skipToEnd(t, word);
        } else {
            t.fail(variables == 0 ? ReadSay::NotVcdText : ReadSay::UnexpectedInHeader,
                   {std::string(word.substr(0, 40))});
        }
    }
    std::vector<std::string> names;
    for (const Variable& v : wires) {
        names.push_back(v.reference);
    }
    refuseVectorChannels(names, vectors, choice, name);
    const std::size_t wireCount = wires.size();
    for (Variable& v : reals) {
        names.push_back(v.reference);
        r.analogChannels.push_back(v.reference);
        wires.push_back(std::move(v));
    }
    const ChannelPair pair = chooseChannels(names, choice, name);
    const Variable* scl = &wires[pair.scl];
    const Variable* sda = &wires[pair.sda];
    // A voltage's changes are gathered, the wires' levels read whole beside them, and both lines
    // put into the recording once the dump has ended.
    const bool sclReal = pair.scl >= wireCount;
    const bool sdaReal = pair.sda >= wireCount;
    const bool analog = sclReal || sdaReal;
    RealChanges sclVolts, sdaVolts;
    // The supply recorded beside the lines, where a real variable named VDD holds it.
    const Variable* supply = analog && !options.vdd ? supplyVariable(wires, wireCount) : nullptr;
    std::optional<double> supplyVolts;
    Recording gathered;
    ReadOptions whole;
    whole.edgeLimit = options.edgeLimit;
    r.channels = std::move(names);
    r.namedChannels = pair.named;
    r.sclName = scl->reference;
    r.sdaName = sda->reference;
    // A sample is one timescale unit, or one period of the rate a sigrok comment names where that
    // is longer; without such a comment the check takes the finest step the changes show.
    r.samplePeriodUs =
        static_cast<double>(scale.numerator) / static_cast<double>(scale.denominator) / 1e6;
    if (acquisitionHz > 0) {
        r.samplePeriodUs = std::max(r.samplePeriodUs, 1e6 / acquisitionHz);
    }
    r.samplePeriodFromChanges = acquisitionHz <= 0;

    EdgeFlow flow(analog ? gathered : r, name, analog ? whole : options);
    Recording& levels = analog ? gathered : r;
    LineWriter sclChanges(levels.capture.scl, flow);
    LineWriter sdaChanges(levels.capture.sda, flow);
    // A change takes at least three bytes ("1!" and a separator).
    sclChanges.reserve(size / 3);
    sdaChanges.reserve(size / 3);
    // The last timestamp whose time in picoseconds fits.
    const auto largestTicks = static_cast<unsigned long long>(INT64_MAX / scale.numerator);
    bus::Tick now = 0;
    bus::Tick first = 0;
    bool timed = false;
    // A change of a wire: the chosen lines take it, the others are passed over.
    const std::string_view sclId = sclReal ? std::string_view() : std::string_view(scl->id);
    const std::string_view sdaId = sdaReal ? std::string_view() : std::string_view(sda->id);
    const auto realChange = [&](std::string_view id, float volts) {
        if (supply != nullptr && sameId(id, supply->id)) {
            // What no bus runs at is no supply: VDD is then found from the lines.
            supplyVolts = volts >= 0.5F && volts <= 30.0F ? std::optional<double>(volts) : std::nullopt;
        }
        for (const auto& [chosen, variable, changes] :
             {std::tuple{sclReal, scl, &sclVolts}, std::tuple{sdaReal, sda, &sdaVolts}}) {
            if (chosen && sameId(id, variable->id) && !changes->add(now, volts)) {
                t.fail(ReadSay::TooManyVoltageSamples,
                       {std::to_string(maxVoltageSamples / 1'000'000)});
            }
        }
    };
    const auto change = [&](std::string_view id, bool level) {
        if (sameId(id, sclId)) {
            sclChanges.set(level, now, now == first);
        }
        if (sameId(id, sdaId)) {
            sdaChanges.set(level, now, now == first);
        }
    };
    const auto timeOf = [&](unsigned long long ticks) {
        bus::Tick at = static_cast<bus::Tick>(ticks) * scale.numerator;
        return scale.denominator != 1 ? at / scale.denominator : at;
    };
    // False, and nothing changed, for an instant past the window: the reading ends there.
    const auto moveTo = [&](bus::Tick at) {
        if (flow.pastWindow(at)) {
            return false;
        }
        first = timed ? first : at;
        now = at;
        timed = true;
        return true;
    };
    // The timestamps and scalar changes that fill most of a recording, read in place from the
    // block: found and parsed in one pass, without a call per word. It stops before any other
    // word, before one that is wrong (the general path below says what is wrong, with its
    // line) and before one the block does not hold whole. False: the reading is past the window.
    const auto readInPlace = [&] {
        const std::string_view block = t.block();
        const char* const begin = block.data();
        const char* const end = begin + block.size();
        const char* done = begin;
        std::size_t newlines = 0;
        bool going = true;
        while (going) {
            const char* at = done;
            std::size_t lines = 0;
            while (at < end && Tokens::space(*at)) {
                lines += *at == '\n' ? 1 : 0;
                ++at;
            }
            const char* const word = at;
            if (at < end && *at == '#') {
                // Most words of a recording are timestamps: their digits are read as they are
                // found. One that is not plainly a number (a leading zero, too many digits, any
                // other character) is read below, which says what is wrong with it.
                const char* const digits = ++at;
                unsigned long long value = 0;
                unsigned digit = 0;
                while (at < end && (digit = static_cast<unsigned>(static_cast<unsigned char>(*at) - '0')) <= 9) {
                    value = value * 10 + digit;
                    ++at;
                }
                if (at < end && Tokens::space(*at) && at > digits && *digits != '0' && at - digits <= 19 &&
                    value <= largestTicks) {
                    if (timed && timeOf(value) < now) {
                        break;
                    }
                    going = moveTo(timeOf(value));
                    done = at;
                    newlines += lines;
                    continue;
                }
            }
            while (at < end && !Tokens::space(*at)) {
                ++at;
            }
            if (at == end) {
                break;
            }
            const char lead = *word;
            const std::string_view rest(word + 1, static_cast<std::size_t>(at - word - 1));
            if (lead == '#') {
                const Decimal ticks = decimalUpTo(rest, largestTicks);
                if (!ticks.value || (timed && timeOf(*ticks.value) < now)) {
                    break;
                }
                going = moveTo(timeOf(*ticks.value));
            } else if ((lead == '0' || lead == '1') && !rest.empty()) {
                change(rest, lead == '1');
            } else {
                break;
            }
            done = at;
            newlines += lines;
        }
        t.advance(static_cast<std::size_t>(done - begin), newlines);
        return going;
    };
    // Told once a block, where there is someone to tell.
    std::size_t toldAt = 0;
    const auto tellReached = [&] {
        if (options.reached && timed && t.blocksRead() != toldAt) {
            toldAt = t.blocksRead();
            options.reached(now);
        }
    };
    // A streamed reading hands on what came before a fault, so that its caller can keep it.
    const auto handOnBeforeFault = [&] { flow.handOnBefore(now); };
    try {
        while (readInPlace() && t.next(word)) {
            tellReached();
            const char lead = word[0];
            if (lead == '#') {
                const Decimal ticks = decimalUpTo(word.substr(1), largestTicks);
                if (!ticks.digits) {
                    t.fail(ReadSay::TimestampInvalid, {std::string(word.substr(0, 40))});
                }
                if (!ticks.value) {
                    t.fail(ReadSay::TimestampTooLarge, {std::string(word.substr(0, 40))});
                }
                const bus::Tick at = timeOf(*ticks.value);
                if (timed && at < now) {
                    t.fail(ReadSay::TimeGoesBack, {std::string(word.substr(0, 40))});
                }
                if (!moveTo(at)) {
                    break;
                }
            } else if (levelDigit(lead)) {
                const std::string_view id(word.data() + 1, word.size() - 1);
                if (id.empty()) {
                    t.fail(ReadSay::ValueWithoutId);
                }
                if (const std::optional<bool> level = levelOf(lead)) {
                    change(id, *level);
                }
            } else if (lead == 'b' || lead == 'B' || lead == 'r' || lead == 'R') {
                // A one-bit wire may be written in vector form ("b1 !"): its last digit is its
                // level. A value that is no binary (or real) number is no value change.
                const bool vector = lead == 'b' || lead == 'B';
                const std::string_view digits = word.substr(1);
                if (vector && (digits.empty() || !std::all_of(digits.begin(), digits.end(), levelDigit))) {
                    t.fail(ReadSay::ValueChangeInvalid, {std::string(word.substr(0, 40))});
                }
                const char last = vector ? word.back() : 'x';
                const std::optional<float> volts =
                    analog && !vector ? std::optional(voltsOf(t, word)) : std::nullopt;
                if (!t.next(word)) {
                    t.fail(ReadSay::VectorWithoutId);
                }
                if (volts) {
                    realChange(word, *volts);
                }
                if (const std::optional<bool> level = levelOf(last); vector && level) {
                    change(word, *level);
                }
            } else if (word == "$dumpvars" || word == "$dumpon" || word == "$dumpoff" ||
                       word == "$dumpall" || word == "$end") {
                continue;
            } else if (word == "$comment") {
                skipToEnd(t, word);
            } else {
                t.fail(ReadSay::ValueChangeInvalid, {std::string(word.substr(0, 40))});
            }
        }
    } catch (const CaptureError&) {
        handOnBeforeFault();
        throw;
    }
    if (analog) {
        readRealLines(r, gathered, sclReal ? &sclVolts : nullptr, sdaReal ? &sdaVolts : nullptr,
                      name, options, supplyVolts, timed ? first : 0, now);
    } else {
        flow.finish(timed ? first : 0, now);
    }
    toldAt = 0;
    tellReached();
    return r;
}

Recording readVcdFile(const std::string& path, const ChannelChoice& choice,
                      const ReadOptions& options) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw CaptureError({path, ReadSay::CannotOpen});
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return readVcd(in, path, choice, options, error ? 0 : static_cast<std::size_t>(size));
}

} // namespace i2c::capture
