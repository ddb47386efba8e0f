#include "i2c_gyakorlas/exercise.h"

#include "i2c_gyakorlas/task_support.h"

#include "i2c/value_format.h"
#include "i2c_advetszim/transaction.h"
#include "i2c_gyakorlas/recording_task.h"

#include <algorithm>
#include <array>
#include <memory>

namespace i2c::gyakorlas {

namespace {

constexpr std::array<std::pair<TaskKind, std::string_view>, 14> kindKeys = {{
    {TaskKind::FrameBits, "frame-bits"},
    {TaskKind::ReadFrame, "read-frame"},
    {TaskKind::TransactionVerdict, "transaction-verdict"},
    {TaskKind::PullUp, "pull-up"},
    {TaskKind::Arbitration, "arbitration"},
    {TaskKind::Pec, "pec"},
    {TaskKind::TimingViolation, "timing-violation"},
    {TaskKind::RiseTime, "rise-time"},
    {TaskKind::NackCause, "nack-cause"},
    {TaskKind::ClockStretch, "clock-stretch"},
    {TaskKind::RegisterRead, "register-read"},
    {TaskKind::Eeprom, "eeprom"},
    {TaskKind::Register, "register"},
    {TaskKind::Recording, "recording"},
}};
constexpr std::array<std::pair<Level, std::string_view>, 3> levelKeys = {
    {{Level::Easy, "easy"}, {Level::Medium, "medium"}, {Level::Hard, "hard"}}};

} // namespace

// A 7-bit address a student can meet: not one of the reserved 0000 xxx or 1111 xxx.
int sevenBitAddress(Dice& d, bool round) {
    return round ? d.between(1, 14) * 8 : d.between(0x08, 0x77);
}

void setAddress(TransactionSettings& s, bool tenBit, int master, int slave) {
    s.masterTenBit = s.slaveTenBit = tenBit;
    (tenBit ? s.masterAddress10 : s.masterAddress7) = master;
    (tenBit ? s.slaveAddress10 : s.slaveAddress7) = slave;
    s.masterAddress7Bin = formatAddress7(s.masterAddress7).bin;
    s.masterAddress10Bin = formatAddress10(s.masterAddress10).bin;
    s.slaveAddress10Bin = formatAddress10(s.slaveAddress10).bin;
}

BusBits busBits(const Transaction& t) {
    BusBits out;
    for (const TransactionStep& step : t.steps) {
        switch (step.kind) {
        case StepKind::AddressBits:
            for (const AddressBit& b : step.addressBits) {
                out.sda += b.bit ? '1' : '0';
            }
            break;
        case StepKind::RwBit:
            out.sda += step.direction == Direction::Read ? '1' : '0';
            break;
        case StepKind::DataBits:
            for (bool b : step.dataBits) {
                out.sda += b ? '1' : '0';
            }
            break;
        case StepKind::AddressAck:
        case StepKind::DataAck:
            out.sda += step.acknowledged ? '0' : '1';
            out.acks.push_back(step.acknowledged);
            break;
        default:
            break;
        }
    }
    return out;
}

Grade judged(std::vector<Feedback> wrong, std::vector<Feedback> why, bool hint,
             std::vector<PartGrade> parts) {
    Grade g;
    g.parts = std::move(parts);
    const auto right =
        std::count_if(g.parts.begin(), g.parts.end(), [](const PartGrade& p) { return p.right; });
    g.correct = wrong.empty();
    g.points = g.parts.empty() ? (g.correct ? 1.0 : 0.0)
                               : static_cast<double>(right) / static_cast<double>(g.parts.size());
    g.points *= hint ? 0.5 : 1.0;
    g.feedback = g.correct ? std::vector<Feedback>{{FeedbackSay::AllRight}} : std::move(wrong);
    if (!g.correct && right > 0) {
        g.feedback.push_back(
            {FeedbackSay::PartlyRight, {right, static_cast<long long>(g.parts.size())}});
    }
    g.feedback.insert(g.feedback.end(), why.begin(), why.end());
    if (hint) {
        g.feedback.push_back({FeedbackSay::HintUsed});
    }
    return g;
}

std::string bitsOnly(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '0' || c == '1') {
            out += c;
        } else if (c != ' ' && c != '_' && c != '|') {
            out += '?';
        }
    }
    return out;
}

long long sayBitMistakes(const std::string& given, const std::string& asked,
                         std::vector<Feedback>& wrong) {
    if (given.size() != asked.size()) {
        wrong.push_back(
            {FeedbackSay::BitCount,
             {static_cast<long long>(given.size()), static_cast<long long>(asked.size())}});
    }
    long long errors = 0;
    long long first = 0;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        if (i >= given.size() || given[i] != asked[i]) {
            ++errors;
            first = first == 0 ? static_cast<long long>(i) + 1 : first;
        }
    }
    if (errors > 0) {
        wrong.push_back({FeedbackSay::WrongBits, {errors, first}});
    }
    return errors;
}

std::string_view kindKey(TaskKind kind) {
    for (const auto& [k, key] : kindKeys) {
        if (k == kind) {
            return key;
        }
    }
    return {};
}

std::optional<TaskKind> kindFromKey(std::string_view key) {
    for (const auto& [k, text] : kindKeys) {
        if (text == key) {
            return k;
        }
    }
    return std::nullopt;
}

std::string_view levelKey(Level level) {
    return levelKeys[static_cast<std::size_t>(level)].second;
}

std::optional<Level> levelFromKey(std::string_view key) {
    for (const auto& [l, text] : levelKeys) {
        if (text == key) {
            return l;
        }
    }
    return std::nullopt;
}

TaskKind mixedKind(std::uint32_t seed) {
    // Three steps a seed, round the kinds (three shares no factor with their number): any as
    // many seeds in a row as there are kinds hold every kind once, in an order that does not
    // follow the list.
    const std::uint64_t n = std::size(allTaskKinds);
    return allTaskKinds[(static_cast<std::uint64_t>(seed) * 3 + 5) % n];
}

Task makeTask(TaskKind kind, std::uint32_t seed, Level level) {
    Dice d(seed, kind, level);
    Task t{kind, seed, level, FrameTask{}};
    switch (kind) {
    case TaskKind::FrameBits:
    case TaskKind::ReadFrame:
        t.given = frameTask(d, level);
        break;
    case TaskKind::TransactionVerdict:
        t.given = verdictTask(d, level);
        break;
    case TaskKind::PullUp:
        t.given = pullUpTask(d, level);
        break;
    case TaskKind::Arbitration:
        t.given = arbitrationTask(d, level);
        break;
    case TaskKind::Pec:
        t.given = pecTask(d, level);
        break;
    case TaskKind::TimingViolation:
        t.given = timingTask(d, level);
        break;
    case TaskKind::RiseTime:
        t.given = riseTimeTask(d, level);
        break;
    case TaskKind::NackCause:
        t.given = nackCauseTask([&d](int lo, int hi) { return d.between(lo, hi); }, level);
        break;
    case TaskKind::ClockStretch:
        t.given = clockStretchTask([&d](int lo, int hi) { return d.between(lo, hi); }, level);
        break;
    case TaskKind::RegisterRead:
        t.given = registerReadTask(d, level);
        break;
    case TaskKind::Eeprom:
        t.given = eepromTask(d, level);
        break;
    case TaskKind::Register:
        t.given = registerTask(d, level);
        break;
    case TaskKind::Recording:
        // Made from its recording only (recordingTask): without one it asks nothing.
        break;
    }
    return t;
}

Between taskDice(std::uint32_t seed, TaskKind kind, Level level) {
    auto d = std::make_shared<Dice>(seed, kind, level);
    return [d](int lowest, int highest) { return d->between(lowest, highest); };
}

bool SeriesEntry::practice() const {
    return shownFirst;
}

double SeriesEntry::points() const {
    return practice() || attempts.empty() ? 0.0 : attempts.front().grade.points;
}

const Grade& SeriesEntry::attempt(const Answer& answer, bool hintTaken, long long atSeconds) {
    if (attempts.empty() && !shownFirst) {
        hint = hint || hintTaken;
    }
    attempts.push_back({answer, hintTaken, atSeconds, gyakorlas::grade(task, answer, hintTaken)});
    this->answer = answer;
    grade = attempts.back().grade;
    return attempts.back().grade;
}

void SeriesEntry::shown() {
    if (attempts.empty()) {
        shownFirst = true;
    }
}

double Series::points() const {
    double sum = 0;
    for (const SeriesEntry& e : entries) {
        sum += e.points();
    }
    return sum;
}

int Series::right() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const SeriesEntry& e) {
        return !e.practice() && !e.attempts.empty() && e.attempts.front().grade.correct;
    }));
}

int Series::answered() const {
    return static_cast<int>(std::count_if(
        entries.begin(), entries.end(), [](const SeriesEntry& e) { return !e.attempts.empty(); }));
}

bool Series::answersShown() const {
    return !exam || handedIn;
}

Series makeSeries(std::optional<TaskKind> kind, Level level, std::uint32_t firstSeed, int count) {
    Series s;
    s.kind = kind;
    s.level = level;
    s.firstSeed = firstSeed;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(i);
        s.entries.push_back({makeTask(kind.value_or(mixedKind(seed)), seed, level)});
    }
    return s;
}

std::optional<TransactionSettings> transactionOf(const Task& task) {
    switch (task.kind) {
    case TaskKind::FrameBits:
    case TaskKind::ReadFrame: {
        const Frame& f = std::get<FrameTask>(task.given).frame;
        return frameSettings(f, f.rw == Direction::Write && !f.acks.empty() && !f.acks.back());
    }
    case TaskKind::TransactionVerdict:
        return verdictSettings(std::get<VerdictTask>(task.given));
    case TaskKind::NackCause:
        return nackCauseSettings(std::get<NackCauseTask>(task.given));
    default:
        return partTransaction(task);
    }
}

Answer rightAnswer(const Task& task) {
    switch (task.kind) {
    case TaskKind::FrameBits:
        return FrameBitsAnswer{std::get<FrameTask>(task.given).sda};
    case TaskKind::ReadFrame: {
        const Frame& f = std::get<FrameTask>(task.given).frame;
        return ReadFrameAnswer{f.address, f.rw, f.data, f.acks};
    }
    case TaskKind::TransactionVerdict: {
        const auto& v = std::get<VerdictTask>(task.given);
        return VerdictAnswer{v.ok, v.slaveReceived, v.masterReceived};
    }
    case TaskKind::PullUp: {
        const auto& p = std::get<PullUpTask>(task.given);
        return PullUpAnswer{p.rpMinOhm, p.rpMaxOhm, p.e12};
    }
    case TaskKind::Arbitration: {
        const auto& a = std::get<ArbitrationTask>(task.given);
        return ArbitrationAnswer{a.winner, a.lostAtClock};
    }
    case TaskKind::Pec:
        return PecAnswer{std::get<PecTask>(task.given).pec};
    case TaskKind::TimingViolation: {
        const auto& t = std::get<TimingTask>(task.given);
        return TimingAnswer{t.parameter, (t.fromUs + t.toUs) / 2};
    }
    case TaskKind::RiseTime: {
        const auto& r = std::get<RiseTimeTask>(task.given);
        return RiseTimeAnswer{r.trNs, r.holds};
    }
    case TaskKind::NackCause:
        return NackCauseAnswer{std::get<NackCauseTask>(task.given).cause};
    case TaskKind::ClockStretch: {
        const auto& c = std::get<ClockStretchTask>(task.given);
        return ClockStretchAnswer{c.heldUs(), c.afterByte};
    }
    case TaskKind::RegisterRead:
    case TaskKind::Eeprom:
    case TaskKind::Register:
        return partRightAnswer(task);
    case TaskKind::Recording:
        return rightAnswer(answeredAs(task));
    }
    return FrameBitsAnswer{};
}

static Grade gradeUnderstood(const Task& task, const Answer& answer, bool hintTaken) {
    switch (task.kind) {
    case TaskKind::FrameBits:
        if (const auto* a = std::get_if<FrameBitsAnswer>(&answer)) {
            return gradeFrameBits(std::get<FrameTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::ReadFrame:
        if (const auto* a = std::get_if<ReadFrameAnswer>(&answer)) {
            return gradeReadFrame(std::get<FrameTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::TransactionVerdict:
        if (const auto* a = std::get_if<VerdictAnswer>(&answer)) {
            return gradeVerdict(std::get<VerdictTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::PullUp:
        if (const auto* a = std::get_if<PullUpAnswer>(&answer)) {
            return gradePullUp(std::get<PullUpTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::Arbitration:
        if (const auto* a = std::get_if<ArbitrationAnswer>(&answer)) {
            return gradeArbitration(std::get<ArbitrationTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::Pec:
        if (const auto* a = std::get_if<PecAnswer>(&answer)) {
            return gradePec(std::get<PecTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::TimingViolation:
        if (const auto* a = std::get_if<TimingAnswer>(&answer)) {
            return gradeTiming(std::get<TimingTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::RiseTime:
        if (const auto* a = std::get_if<RiseTimeAnswer>(&answer)) {
            return gradeRiseTime(std::get<RiseTimeTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::NackCause:
        if (const auto* a = std::get_if<NackCauseAnswer>(&answer)) {
            return gradeNackCause(std::get<NackCauseTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::ClockStretch:
        if (const auto* a = std::get_if<ClockStretchAnswer>(&answer)) {
            return gradeClockStretch(std::get<ClockStretchTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::RegisterRead:
    case TaskKind::Eeprom:
    case TaskKind::Register:
        if (auto g = gradePartTask(task, answer, hintTaken)) {
            return *g;
        }
        break;
    case TaskKind::Recording:
        return gradeUnderstood(answeredAs(task, answer), answer, hintTaken);
    }
    return {false, 0, {{FeedbackSay::NotAnswered}}};
}

Grade grade(const Task& task, const Answer& answer, bool hintTaken) {
    Grade g = gradeUnderstood(task, answer, hintTaken);
    std::vector<std::string> unreadable =
        std::visit([](const auto& a) { return a.unreadable; }, answer);
    if (const auto* bits = std::get_if<FrameBitsAnswer>(&answer);
        bits && bitsOnly(bits->sda).find('?') != std::string::npos) {
        unreadable.push_back(bits->sda);
    }
    if (!unreadable.empty()) {
        // Not understood is not wrong: it is said, and it scores nothing.
        std::vector<Feedback> said;
        for (const std::string& text : unreadable) {
            said.push_back({FeedbackSay::NotUnderstood, {}, text});
        }
        std::erase_if(g.feedback, [](const Feedback& f) { return f.say == FeedbackSay::AllRight; });
        g.feedback.insert(g.feedback.begin(), said.begin(), said.end());
        g.correct = false;
        g.points = 0;
    }
    return g;
}

} // namespace i2c::gyakorlas
