#include "cli/export_request.h"
#include "cli/device_decode.h"

#include "version.h"

#include "i2c/bus/timing_texts.h"
#include "i2c/value_format.h"

#include "i2c/export/language.h"
#include "i2c_buszesem/export/scenario_words.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace cli {

namespace {

using i2c::PacketType;

// A refusal: its text, written in Hungarian and marked for the catalogue, and the values it
// names (%1, %2, …); said in the language the command line asks for when it is caught.
struct Invalid {
    const char* text;
    std::vector<std::string> values;
};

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

const std::map<std::string, PacketType> frameTypes = {
    {"MasterTx7", PacketType::MasterTx7},     {"MasterRx7", PacketType::MasterRx7},
    {"MasterTxRx7", PacketType::MasterTxRx7}, {"MasterTx10", PacketType::MasterTx10},
    {"MasterRx10", PacketType::MasterRx10},   {"MasterTxRx10", PacketType::MasterTxRx10}};

const std::map<Kind, std::set<std::string>> allowed = {
    {Kind::Frame, {"--type", "--address", "--data", "--read-data", "--ack", "--ack2", "--order"}},
    {Kind::Packet, {"--type", "--address7", "--address10", "--send", "--receive"}},
    {Kind::Transaction,
     {"--master-address-type", "--master-address", "--mode", "--order", "--master-length",
      "--master-data", "--master-read", "--rate", "--slave-address-type", "--slave-address",
      "--slave-length", "--slave-data", "--slave-nack", "--slave-nack-count", "--real-timing"}},
    {Kind::Timing,
     {"--mode", "--vdd", "--rp", "--cb", "--iol", "--rate", "--sync", "--driver", "--analog"}},
    {Kind::Check, {"--mode", "--scl", "--sda", "--from", "--to", "--cb", "--vdd"}},
    {Kind::Decode, {"--mode", "--scl", "--sda", "--from", "--to", "--cb", "--vdd", "--device", "--devices", "--address-bits"}},
    {Kind::Devices, {}},
    {Kind::Grade, {"--assignment", "--jobs", "--scl", "--sda"}},
    {Kind::Scenario,
     {"--kind", "--address", "--data", "--rate", "--stretch-us", "--stretch-after", "--address2",
      "--data2", "--rate2", "--second-byte", "--master-code", "--hs-rate", "--stuck-bits", "--word-address"}},
    {Kind::Exercise,
     {"--kind", "--seed", "--level", "--count", "--answer", "--key", "--grade", "--variants",
      "--file"}},
    {Kind::Capture,
     {"--scan", "--driver", "--conn", "--samplerate", "--samples", "--duration", "--scl", "--sda",
      "--trigger", "--pre-trigger", "--mode"}}};

using i2c::buszesem::ScenarioKind;

// The options each scenario reads besides --kind; the others are refused, not ignored.
const std::map<ScenarioKind, std::set<std::string>> scenarioOptions = {
    {ScenarioKind::Stretch, {"--address", "--data", "--rate", "--stretch-us", "--stretch-after"}},
    {ScenarioKind::Arbitration,
     {"--address", "--data", "--rate", "--address2", "--data2", "--rate2"}},
    // The general call reaches every slave whatever its address.
    {ScenarioKind::GeneralCall, {"--rate", "--second-byte"}},
    {ScenarioKind::StartByte, {"--address", "--data", "--rate"}},
    {ScenarioKind::HsEntry, {"--address", "--data", "--rate", "--master-code", "--hs-rate"}},
    // The stuck slave is freed by clock pulses, whatever its address.
    {ScenarioKind::BusClear, {"--rate", "--stuck-bits"}},
    {ScenarioKind::Pec, {"--address", "--data", "--rate"}},
    // The part answers at its own address.
    {ScenarioKind::Eeprom, {"--data", "--rate", "--word-address"}}};

// Options that are switches and take no value.
const std::set<std::string> flags = {"--real-timing", "--key", "--scan", "--analog"};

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

i2c::bus::SpeedMode speedMode(std::map<std::string, std::string>& o) {
    if (!o.count("--mode")) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage", "a --mode megadása szükséges: sm|fm|fmplus|hs|ufm"), {}};
    }
    return *i2c::bus::modeFromKey(
        choice("--mode", o["--mode"], {"sm", "fm", "fmplus", "hs", "ufm"}));
}

void timingRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    i2c::idozites::TimingSettings& t = r.timing;
    t.mode = speedMode(o);
    t.vdd = o.count("--vdd") ? decimalNumber("--vdd", o["--vdd"], 0, 5.5, "V") : 3.3;
    if (o.count("--rp")) {
        t.rpOhm = decimalNumber("--rp", o["--rp"], 0, 1e6, "Ω");
    }
    t.cbPf = o.count("--cb") ? decimalNumber("--cb", o["--cb"], 0, 10000, "pF")
                             : i2c::idozites::defaultCapacitancePf(t.mode);
    if (o.count("--iol")) {
        t.iolMa = decimalNumber("--iol", o["--iol"], 0, 100, "mA");
    }
    t.bitRate = o.count("--rate") ? number("--rate", o["--rate"], 1000, 5000000)
                                  : i2c::bus::limitsAt(t.mode, t.vdd, t.cbPf).fSclMax();
    t.clockSync = !o.count("--sync") || choice("--sync", o["--sync"], {"on", "off"}) == "on";
    if (o.count("--driver")) {
        t.driver = *i2c::bus::driverFromKey(choice("--driver", o["--driver"], {"compliant", "weak"}));
    }
}

// --from and --to: a time window of a recording, in µs of its own time.
void windowRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    // Beyond about 106 days a time in picoseconds no longer fits.
    constexpr double longest = 9e12;
    if (o.count("--from")) {
        r.window.from = std::llround(decimalNumber("--from", o["--from"], 0, longest, "µs") * 1e6);
    }
    if (o.count("--to")) {
        r.window.to = std::llround(decimalNumber("--to", o["--to"], 0, longest, "µs") * 1e6);
    }
    if (r.window.to < r.window.from) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --to nem lehet a --from előtt"), {}};
    }
}

// --cb: the recorded bus's capacitance, which High-speed mode's limits follow.
void capacitanceRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    if (o.count("--cb")) {
        r.recordedCbPf = decimalNumber("--cb", o["--cb"], 1, 10000, "pF");
    }
}

// --vdd of a recording: the supply its lines recorded as voltages are read at.
void recordedVddRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    if (o.count("--vdd")) {
        r.recordedVdd = decimalNumber("--vdd", o["--vdd"], 1, 5.5, "V");
    }
}

void checkRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    r.checkMode = speedMode(o);
    r.channels.scl = o.count("--scl") ? o["--scl"] : "";
    r.channels.sda = o.count("--sda") ? o["--sda"] : "";
    windowRequest(r, o);
    capacitanceRequest(r, o);
    recordedVddRequest(r, o);
}

void scenarioRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    if (!o.count("--kind")) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage",
                              "a --kind megadása szükséges: "
                              "stretch|arbitration|general-call|start-byte|hs-entry|bus-clear|pec|eeprom"),
            {}};
    }
    std::vector<std::string> keys;
    for (ScenarioKind k : i2c::buszesem::allScenarioKinds) {
        keys.emplace_back(i2c::buszesem::scenarioKey(k));
    }
    i2c::buszesem::ScenarioSettings& s = r.scenario;
    s.kind = *i2c::buszesem::scenarioFromKey(choice("--kind", o["--kind"], keys));
    for (const auto& [option, value] : o) {
        if (option != "--kind" && option != "--format" && option != "--output" &&
            option != "--lang" && !scenarioOptions.at(s.kind).count(option)) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "a(z) %1 nem beállítása ennek: --kind %2"),
                          {option, o["--kind"]}};
        }
    }
    const auto integer = [&](const std::string& option, int minimum, int maximum, int fallback) {
        return o.count(option) ? number(option, o[option], minimum, maximum) : fallback;
    };
    const auto decimal = [&](const std::string& option, double minimum, double maximum,
                             double fallback, const char* unit) {
        return o.count(option) ? decimalNumber(option, o[option], minimum, maximum, unit)
                               : fallback;
    };
    const auto list = [&](const std::string& option, const std::vector<int>& fallback) {
        return o.count(option) ? numberList(option, o[option], 1, 4, 0, 255) : fallback;
    };
    const bool hs = s.kind == ScenarioKind::HsEntry;
    s.address = integer("--address", 8, 119, s.address);
    s.address2 = integer("--address2", 8, 119, s.address2);
    s.data = list("--data", s.data);
    s.data2 = list("--data2", s.data2);
    s.rate = integer("--rate", 10000, hs ? 400000 : 1000000, hs ? 400000 : 100000);
    s.rate2 = integer("--rate2", 10000, 1000000, static_cast<int>(s.rate2));
    s.stretchUs = decimal("--stretch-us", 0, 10000, s.stretchUs, "µs");
    s.stretchAfter = integer("--stretch-after", 0, 4, s.stretchAfter);
    s.secondByte = integer("--second-byte", 0, 255, s.secondByte);
    s.masterCode = integer("--master-code", 0, 7, s.masterCode);
    s.hsRate = integer("--hs-rate", 100000, 3400000, static_cast<int>(s.hsRate));
    s.stuckBits = integer("--stuck-bits", 1, 9, s.stuckBits);
    s.wordAddress = integer("--word-address", 0, 255, s.wordAddress);
    s = i2c::buszesem::withScenarioPart(s);
    switch (i2c::buszesem::contradictionOf(s)) {
    case i2c::buszesem::Contradiction::StretchBeyondData:
        throw Invalid{
            QT_TRANSLATE_NOOP(
                "Usage", "a --stretch-after %1 nem létező adatbájtot jelöl: a --data %2 bájtot ad"),
            {std::to_string(s.stretchAfter), std::to_string(s.data.size())}};
    case i2c::buszesem::Contradiction::SameTransfers:
        throw Invalid{
            QT_TRANSLATE_NOOP(
                "Usage",
                "a két master a rövidebb átvitel végéig ugyanazt a címet és adatot küldi: "
                "az arbitráció nem dönthet; adjon meg más --address2 vagy --data2 értéket"),
            {}};
    case i2c::buszesem::Contradiction::HsRateNotAbove:
        throw Invalid{
            QT_TRANSLATE_NOOP(
                "Usage", "a --hs-rate %1 legyen nagyobb a --rate %2 értékénél: a Hs-mód gyorsabban "
                         "folytatja, mint a mesterkód"),
            {std::to_string(static_cast<long>(s.hsRate)),
             std::to_string(static_cast<long>(s.rate))}};
    case i2c::buszesem::Contradiction::None:
        break;
    }
}

// exercise --grade FILE…: a class's series, each graded from its own answers.
void classGradingRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    for (const char* alone :
         {"--kind", "--seed", "--level", "--count", "--answer", "--key", "--variants"}) {
        if (o.count(alone)) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "az exercise --grade a sorozatfájlokból "
                                                     "értékel: a(z) %1 nem adható meg vele"),
                          {alone}};
        }
    }
    r.exercise.recordingFile = o.count("--file") ? o["--file"] : std::string();
    const std::string& files = o["--grade"];
    for (std::size_t from = 0; from <= files.size();) {
        const std::size_t end = std::min(files.find('\0', from), files.size());
        r.exercise.gradeFiles.push_back(files.substr(from, end - from));
        from = end + 1;
    }
    if (r.format != Format::Json && r.format != Format::Csv && r.format != Format::Pdf) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage", "az exercise --grade --format json, csv vagy pdf táblát ír"),
            {}};
    }
}

// --kind recording takes its tasks from a teacher's recording, named with --file.
void recordingExerciseRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    using i2c::gyakorlas::TaskKind;
    const bool recording = r.exercise.kind == TaskKind::Recording;
    if (recording && !o.count("--file")) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --kind recording a tanár felvételéből készít "
                                                 "feladatot: adja meg a --file FÁJL kapcsolót "
                                                 "(.vcd, .sr vagy .csv)"),
                      {}};
    }
    if (r.exercise.kindGiven && !recording && o.count("--file")) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage", "a --file a --kind recording felvétele (vagy az --grade "
                                       "sorozatáé)"),
            {}};
    }
    if (recording && r.exercise.variants > 0) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --kind recording feladataihoz nincs "
                                                 "--variants: egy felvétel átvitelei kevesek"),
                      {}};
    }
    if (o.count("--file")) {
        r.exercise.recordingFile = o["--file"];
    }
}

void exerciseRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    using namespace i2c::gyakorlas;
    if (o.count("--grade")) {
        classGradingRequest(r, o);
        return;
    }
    if ((!o.count("--kind") || !o.count("--seed")) && !o.count("--answer")) {
        throw Invalid{
            QT_TRANSLATE_NOOP(
                "Usage",
                "az exercise a --kind és a --seed megadását kéri: --kind frame-bits|read-frame|"
                "transaction-verdict|pull-up|timing-violation|arbitration|pec|rise-time|"
                "nack-cause|clock-stretch|register-read|eeprom|register|recording|mixed "
                "--seed N"),
            {}};
    }
    std::vector<std::string> kinds;
    for (TaskKind k : allTaskKinds) {
        kinds.emplace_back(kindKey(k));
    }
    kinds.emplace_back(kindKey(TaskKind::Recording));
    kinds.emplace_back("mixed");
    r.exercise.kindGiven = o.count("--kind") > 0;
    r.exercise.seedGiven = o.count("--seed") > 0;
    r.exercise.levelGiven = o.count("--level") > 0;
    if (r.exercise.kindGiven) {
        const std::string kind = choice("--kind", o["--kind"], kinds);
        r.exercise.kind = kind == "mixed" ? std::nullopt : kindFromKey(kind);
    }
    if (r.exercise.seedGiven) {
        const std::optional<long long> seed = parseNumber(o["--seed"]);
        if (!seed || *seed < 0 || *seed > 4294967295LL) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "%1: egész számot vár (decimálisan vagy "
                                                     "0x-szel hexában) %2..%3 között, nem \"%4\""),
                          {"--seed", "0", "4294967295", o["--seed"]}};
        }
        r.exercise.seed = static_cast<std::uint32_t>(*seed);
    }
    if (o.count("--level")) {
        r.exercise.level =
            *levelFromKey(choice("--level", o["--level"], {"easy", "medium", "hard"}));
    }
    r.exercise.count = o.count("--count") ? number("--count", o["--count"], 1, 500) : 1;
    if (o.count("--answer")) {
        if (o.count("--count")) {
            throw Invalid{
                QT_TRANSLATE_NOOP(
                    "Usage",
                    "az --answer egy feladat válaszát értékeli: a --count nem adható meg vele"),
                {}};
        }
        r.exercise.grading = true;
        r.input = o["--answer"];
    }
    if (r.format != Format::Json && r.format != Format::Pdf && r.format != Format::Moodle &&
        r.format != Format::Assignment) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage", "az exercise --format json, pdf, moodle vagy assignment kimenetet ír"),
            {}};
    }
    if (r.format == Format::Assignment && (r.exercise.grading || r.exercise.count != 1)) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --format assignment egy feladatból ír laborfeladatot: "
                                                 "az --answer és a --count nem adható meg vele"),
                      {}};
    }
    if (r.format == Format::Pdf && r.exercise.grading) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage", "az --answer értékelése JSON: a --format pdf munkalapot ír"),
            {}};
    }
    if (r.format == Format::Moodle && r.exercise.grading) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "az --answer értékelése JSON: a --format moodle "
                                                 "kérdésbankot ír"),
                      {}};
    }
    if (o.count("--variants")) {
        if (r.format != Format::Moodle) {
            throw Invalid{
                QT_TRANSLATE_NOOP("Usage", "a --variants a --format moodle kérdésbankjáé"), {}};
        }
        r.exercise.variants = number("--variants", o["--variants"], 1, 100);
    }
    // A bank a course can import, and that is written in seconds.
    if (r.format == Format::Moodle && r.exercise.count * std::max(1, r.exercise.variants) > 5000) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "a kérdésbank legfeljebb 5000 kérdés: a --count "
                                                 "és a --variants szorzata most %1"),
                      {std::to_string(r.exercise.count * r.exercise.variants)}};
    }
    r.exercise.key = o.count("--key") > 0;
    recordingExerciseRequest(r, o);
}

// A channel as sigrok names it ("D0", "CH1", "A3"): letters, digits and "_" only, so that it
// cannot change what the command line given to sigrok-cli says.
std::string channelName(const std::string& option, const std::string& text) {
    const bool plain =
        !text.empty() && text.size() <= 32 && std::all_of(text.begin(), text.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        });
    if (!plain) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage", "%1: csatornanevet vár (betűk, számjegyek, _), nem \"%2\""),
            {option, text}};
    }
    return text;
}

// A driver or a connection as sigrok names them ("fx2lafw", "1.7", "/dev/ttyUSB0"): letters,
// digits and the few signs they use, nothing that would make one option of sigrok-cli's several.
std::string deviceName(const std::string& option, const std::string& text,
                       const std::string& signs) {
    const bool plain = !text.empty() && text.size() <= 64 && text.front() != '-' &&
                       std::all_of(text.begin(), text.end(), [&signs](char c) {
                           return std::isalnum(static_cast<unsigned char>(c)) ||
                                  signs.find(c) != std::string::npos;
                       });
    if (!plain) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage", "%1: eszköznevet vár (betűk, számjegyek, %2), nem \"%3\""),
            {option, signs, text}};
    }
    return text;
}

void captureRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    r.scan = o.count("--scan") > 0;
    if (r.scan) {
        if (r.format != Format::Json) {
            throw Invalid{
                QT_TRANSLATE_NOOP("Usage", "a capture --scan csak --format json kimenetet ír"), {}};
        }
        return;
    }
    CaptureSettings& c = r.capture;
    if (!o.count("--driver") || !o.count("--samplerate") ||
        o.count("--samples") == o.count("--duration")) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "a capture a --driver, a --samplerate és a "
                                                 "--samples vagy a --duration megadását kéri "
                                                 "(az eszközöket a capture --scan sorolja fel)"),
                      {}};
    }
    c.driver = QString::fromStdString(deviceName("--driver", o["--driver"], "_-"));
    if (o.count("--conn")) {
        c.connection = QString::fromStdString(deviceName("--conn", o["--conn"], "._-:/"));
    }
    c.samplerate = number("--samplerate", o["--samplerate"], 1, 1000000000);
    if (o.count("--samples")) {
        c.samples = number("--samples", o["--samples"], 1, 100000000);
    } else {
        c.seconds = decimalNumber("--duration", o["--duration"], 0.001, 3600, "s");
    }
    c.scl = QString::fromStdString(o.count("--scl") ? channelName("--scl", o["--scl"]) : "D0");
    c.sda = QString::fromStdString(o.count("--sda") ? channelName("--sda", o["--sda"]) : "D1");
    if (c.scl == c.sda) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "az --scl és az --sda két külön csatorna legyen"),
                      {}};
    }
    c.triggerOnStart =
        o.count("--trigger") && choice("--trigger", o["--trigger"], {"start"}) == "start";
    if (o.count("--pre-trigger")) {
        if (!c.triggerOnStart) {
            throw Invalid{
                QT_TRANSLATE_NOOP("Usage", "a --pre-trigger a --trigger start mellé kell"), {}};
        }
        c.preTrigger = static_cast<int>(number("--pre-trigger", o["--pre-trigger"], 0, 90));
    }
    c.session = r.format == Format::Sr;
    if (r.format != Format::Json && r.format != Format::Csv && r.format != Format::Vcd &&
        r.format != Format::Sr) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage", "a capture --format json, csv, vcd vagy sr kimenetet ír"),
            {}};
    }
    if (o.count("--mode")) {
        const std::string mode =
            choice("--mode", o["--mode"], {"sm", "fm", "fmplus", "hs", "ufm", "auto"});
        if (mode != "auto") {
            r.decodeMode = i2c::bus::modeFromKey(mode);
        }
    }
}

void decodeRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    for (const std::string& d : r.devices) {
        if (!deviceChoiceOf(d)) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --device NÉV vagy NÉV@CÍM alakú (például 24C02@0x50), nem \"%1\""), {d}};
        }
    }
    if (o.count("--devices")) {
        r.autoDevices = choice("--devices", o["--devices"], {"auto"}) == "auto";
        if (!r.devices.empty()) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --devices auto és a --device együtt nem adható meg"), {}};
        }
    }
    if (o.count("--address-bits")) {
        r.addressBytes = choice("--address-bits", o["--address-bits"], {"7", "8"}) == "8";
    }
    r.channels.scl = o.count("--scl") ? o["--scl"] : "";
    r.channels.sda = o.count("--sda") ? o["--sda"] : "";
    windowRequest(r, o);
    capacitanceRequest(r, o);
    recordedVddRequest(r, o);
    if (o.count("--mode")) {
        const std::string mode =
            choice("--mode", o["--mode"], {"sm", "fm", "fmplus", "hs", "ufm", "auto"});
        if (mode != "auto") {
            r.decodeMode = i2c::bus::modeFromKey(mode);
        }
    }
}

void gradeRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    if (!o.count("--assignment") || o["--assignment"].empty()) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "a grade a feladatot várja: i2csim-export grade --assignment FELADAT.json FÁJL…"), {}};
    }
    r.assignment = o["--assignment"];
    if (r.inputs.empty()) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "a grade legalább egy felvételt vár: i2csim-export grade --assignment FELADAT.json FÁJL…"), {}};
    }
    if (o.count("--jobs")) {
        r.jobs = number("--jobs", o["--jobs"], 1, 256);
    }
    r.channels.scl = o.count("--scl") ? o["--scl"] : "";
    r.channels.sda = o.count("--sda") ? o["--sda"] : "";
}

bool isTenBit(PacketType t) {
    return t == PacketType::MasterTx10 || t == PacketType::MasterRx10 ||
           t == PacketType::MasterTxRx10;
}

void frameRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    if (!o.count("--type")) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage",
                              "a --type megadása szükséges: "
                              "MasterTx7|MasterRx7|MasterTxRx7|MasterTx10|MasterRx10|MasterTxRx10"),
            {}};
    }
    std::vector<std::string> names;
    for (const auto& [name, type] : frameTypes) {
        names.push_back(name);
    }
    r.frameType = frameTypes.at(choice("--type", o["--type"], names));
    const bool ten = isTenBit(r.frameType);
    const int address = o.count("--address")
                            ? number("--address", o["--address"], ten ? 0 : 8, ten ? 1023 : 119)
                            : (ten ? 0 : 8);
    r.frame.addressBin = ten ? i2c::formatAddress10(address).bin : i2c::formatAddress7(address).bin;
    r.frame.firstDataBin =
        i2c::formatByte(o.count("--data") ? number("--data", o["--data"], 0, 255) : 0).bin;
    r.frame.secondDataBin =
        i2c::formatByte(o.count("--read-data") ? number("--read-data", o["--read-data"], 0, 255)
                                               : 0)
            .bin;
    r.frame.ackItem =
        o.count("--ack") && choice("--ack", o["--ack"], {"ACK", "NACK"}) == "ACK" ? 0 : 1;
    r.frame.ack2Item =
        o.count("--ack2") && choice("--ack2", o["--ack2"], {"ACK", "NACK"}) == "ACK" ? 0 : 1;
    const bool readFirst =
        o.count("--order") &&
        choice("--order", o["--order"], {"write-read", "read-write"}) == "read-write";
    r.frame.rw1Item = readFirst ? 0 : 1;
    r.frame.rw2Item = readFirst ? 1 : 0;
}

void packetRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    if (!o.count("--type")) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --type megadása szükséges: 0..5"), {}};
    }
    i2c::PacketSettings& p = r.packet;
    p.type = i2c::allPacketTypes[static_cast<std::size_t>(number("--type", o["--type"], 0, 5))];
    p.address7 = o.count("--address7") ? number("--address7", o["--address7"], 8, 119) : 8;
    p.address10 = o.count("--address10") ? number("--address10", o["--address10"], 0, 1023) : 0;
    p.address7Bin = i2c::formatAddress7(p.address7).bin;
    p.address10Bin = i2c::formatAddress10(p.address10).bin;
    const std::vector<int> send = o.count("--send")
                                      ? numberList("--send", o["--send"], 2, 2, 0, 255)
                                      : std::vector<int>{0, 0};
    const std::vector<int> receive = o.count("--receive")
                                         ? numberList("--receive", o["--receive"], 2, 2, 0, 255)
                                         : std::vector<int>{0, 0};
    for (std::size_t i = 0; i < 2; ++i) {
        p.send[i] = send[i];
        p.receive[i] = receive[i];
        p.sendBin[i] = i2c::formatByte(send[i]).bin;
        p.receiveBin[i] = i2c::formatByte(receive[i]).bin;
    }
}

void bytes(std::array<int, 4>& values, std::array<std::string, 4>& bins, const std::string& option,
           std::map<std::string, std::string>& o) {
    if (o.count(option)) {
        const std::vector<int> v = numberList(option, o[option], 1, 4, 0, 255);
        for (std::size_t i = 0; i < v.size(); ++i) {
            values[i] = v[i];
        }
    }
    for (std::size_t i = 0; i < 4; ++i) {
        bins[i] = i2c::formatByte(values[i]).bin;
    }
}

void transactionRequest(ExportRequest& r, std::map<std::string, std::string>& o) {
    i2c::TransactionSettings& t = r.transaction;
    t.masterTenBit =
        o.count("--master-address-type") &&
        choice("--master-address-type", o["--master-address-type"], {"7", "10"}) == "10";
    t.slaveTenBit = o.count("--slave-address-type") &&
                    choice("--slave-address-type", o["--slave-address-type"], {"7", "10"}) == "10";
    const auto address = [&](const std::string& option, bool ten) {
        return o.count(option) ? number(option, o[option], ten ? 0 : 8, ten ? 1023 : 119)
                               : (ten ? 0 : 8);
    };
    const int master = address("--master-address", t.masterTenBit);
    const int slave = address("--slave-address", t.slaveTenBit);
    (t.masterTenBit ? t.masterAddress10 : t.masterAddress7) = master;
    (t.slaveTenBit ? t.slaveAddress10 : t.slaveAddress7) = slave;
    t.masterAddress7Bin = i2c::formatAddress7(t.masterAddress7).bin;
    t.masterAddress10Bin = i2c::formatAddress10(t.masterAddress10).bin;
    t.slaveAddress10Bin = i2c::formatAddress10(t.slaveAddress10).bin;
    if (o.count("--mode")) {
        const std::string mode = choice("--mode", o["--mode"], {"send", "receive", "both"});
        t.mode = mode == "send" ? i2c::TransactionMode::Send
                                : (mode == "receive" ? i2c::TransactionMode::Receive
                                                     : i2c::TransactionMode::Both);
    }
    t.readFirst = o.count("--order") &&
                  choice("--order", o["--order"], {"write-read", "read-write"}) == "read-write";
    const auto count = [&](const std::string& option, int fallback) {
        return o.count(option) ? number(option, o[option], 1, 4) : fallback;
    };
    t.masterLength = count("--master-length", 4);
    t.masterReadCount = count("--master-read", 4);
    t.slaveLength = count("--slave-length", 4);
    t.slaveNackCount = count("--slave-nack-count", 4);
    t.bitRate = o.count("--rate") ? number("--rate", o["--rate"], 10000, 3400000) : 100000;
    t.slaveNack = !o.count("--slave-nack") ||
                  choice("--slave-nack", o["--slave-nack"], {"on", "off"}) == "on";
    t.realTiming = o.count("--real-timing") > 0;
    bytes(t.masterData, t.masterDataBin, "--master-data", o);
    bytes(t.slaveData, t.slaveDataBin, "--slave-data", o);
}

} // namespace

ParseResult parseExportArguments(const std::vector<std::string>& line) {
    // "--rate=400000" is "--rate 400000".
    std::vector<std::string> arguments;
    for (const std::string& a : line) {
        const std::size_t equals = a.find('=');
        if (a.rfind("--", 0) == 0 && equals != std::string::npos) {
            arguments.push_back(a.substr(0, equals));
            arguments.push_back(a.substr(equals + 1));
        } else {
            arguments.push_back(a);
        }
    }
    for (const std::string& a : arguments) {
        if (a == "--help" || a == "-h") {
            return Help{arguments.empty() || arguments[0].rfind('-', 0) == 0 ? std::string()
                                                                             : arguments[0]};
        }
        if (a == "--version" || a == "-v") {
            return Version{};
        }
    }
    try {
        if (arguments.empty()) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage",
                                            "parancs szükséges: frame, packet, transaction, "
                                            "timing, check, scenario, decode, "
                                            "exercise, capture, devices vagy grade (lásd --help)"),
                          {}};
        }
        ExportRequest r;
        const std::vector<std::string> commands = {"frame",  "packet",   "transaction",
                                                   "timing", "check",    "scenario",
                                                   "decode", "exercise", "capture", "devices",
                                                   "grade"};
        if (std::find(commands.begin(), commands.end(), arguments[0]) == commands.end()) {
            throw Invalid{
                QT_TRANSLATE_NOOP(
                    "Usage",
                    "ismeretlen parancs: \"%1\"; lehet: frame, packet, transaction, timing, "
                    "check, scenario, decode, exercise, capture, devices vagy grade (lásd --help)"),
                {arguments[0]}};
        }
        const std::string command = arguments[0];
        const std::map<std::string, Kind> kinds = {{"frame", Kind::Frame},
                                                   {"packet", Kind::Packet},
                                                   {"transaction", Kind::Transaction},
                                                   {"timing", Kind::Timing},
                                                   {"check", Kind::Check},
                                                   {"scenario", Kind::Scenario},
                                                   {"decode", Kind::Decode},
                                                   {"exercise", Kind::Exercise},
                                                   {"capture", Kind::Capture},
                                                   {"devices", Kind::Devices},
                                                   {"grade", Kind::Grade}};
        r.kind = kinds.at(command);
        std::size_t first = 1;
        if (r.kind == Kind::Check || r.kind == Kind::Decode) {
            if (arguments.size() < 2 || arguments[1].rfind("--", 0) == 0) {
                throw Invalid{
                    r.kind == Kind::Check
                        ? QT_TRANSLATE_NOOP(
                              "Usage",
                              "a check a felvételt várja: i2csim-export check FÁJL.vcd --mode MÓD")
                        : QT_TRANSLATE_NOOP(
                              "Usage",
                              "a decode a felvételt várja: i2csim-export decode FÁJL [--mode MÓD]"),
                    {}};
            }
            r.input = arguments[1];
            first = 2;
            // Several recordings: each decoded or checked in turn, in one document.
            while (first < arguments.size() && arguments[first].rfind("--", 0) != 0) {
                if (r.inputs.empty()) {
                    r.inputs.push_back(r.input);
                }
                r.inputs.push_back(arguments[first++]);
            }
        }
        std::map<std::string, std::string> options;
        for (std::size_t i = first; i < arguments.size(); i += 2) {
            const std::string& key = arguments[i];
            if (r.kind == Kind::Grade && key.rfind("--", 0) != 0) { // a recording
                r.inputs.push_back(key);
                --i;
                continue;
            }
            const bool common = key == "--format" || key == "--output" || key == "--lang";
            if (!common && !allowed.at(r.kind).count(key)) {
                throw Invalid{
                    QT_TRANSLATE_NOOP(
                        "Usage", "ismeretlen kapcsoló a(z) %2 parancsnál: \"%1\" (lásd --help)"),
                    {key, command}};
            }
            if (flags.count(key)) {
                options[key] = "on";
                --i;
                continue;
            }
            if (i + 1 >= arguments.size()) {
                throw Invalid{QT_TRANSLATE_NOOP("Usage", "a(z) %1 értéket vár"), {key}};
            }
            if (key == "--device") { // the one option given more than once
                r.devices.push_back(arguments[i + 1]);
                continue;
            }
            options[key] = arguments[i + 1];
            // --grade takes every file that follows it (a class's series), each after a '\0'.
            while (key == "--grade" && i + 2 < arguments.size() &&
                   arguments[i + 2].rfind("--", 0) != 0) {
                options[key] += '\0' + arguments[i + 2];
                ++i;
            }
        }
        if (options.count("--format")) {
            const std::string f = choice("--format", options["--format"],
                                         {"json", "vcd", "csv", "svg", "png", "pdf", "sr", "moodle", "assignment"});
            r.format = f == "json"  ? Format::Json
                       : f == "vcd" ? Format::Vcd
                       : f == "csv" ? Format::Csv
                       : f == "svg" ? Format::Svg
                       : f == "pdf" ? Format::Pdf
                       : f == "sr"  ? Format::Sr
                       : f == "moodle" ? Format::Moodle
                       : f == "assignment" ? Format::Assignment
                                    : Format::Png;
            if (r.format == Format::Sr && r.kind != Kind::Capture) {
                throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --format sr a capture parancsé"), {}};
            }
            if (r.format == Format::Assignment && r.kind != Kind::Exercise) {
                throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --format assignment az exercise laborfeladata"), {}};
            }
        }
        if (options.count("--output") && options["--output"].empty()) {
            throw Invalid{
                QT_TRANSLATE_NOOP(
                    "Usage",
                    "az --output fájlnevet vár (nélküle a kimenet a szabványos kimenetre megy)"),
                {}};
        }
        r.output = options.count("--output") ? options["--output"] : "";
        if (options.count("--lang")) {
            r.language = choice("--lang", options["--lang"], {"hu", "en"});
        }
        if ((r.format == Format::Svg || r.format == Format::Png) && r.output.empty()) {
            throw Invalid{
                QT_TRANSLATE_NOOP("Usage", "a --format svg és png az --output FÁJL megadását kéri"),
                {}};
        }
        if (r.format == Format::Moodle && r.kind != Kind::Exercise) {
            throw Invalid{
                QT_TRANSLATE_NOOP("Usage", "a --format moodle az exercise kérdésbankja"), {}};
        }
        if (r.format == Format::Pdf && ((r.kind != Kind::Exercise && r.kind != Kind::Grade) || r.output.empty())) {
            throw Invalid{
                QT_TRANSLATE_NOOP(
                    "Usage",
                    "a --format pdf az exercise munkalapja vagy a grade osztálytáblázata, és az --output FÁJL megadását kéri"),
                {}};
        }
        if (r.format == Format::Csv && (r.kind == Kind::Frame || r.kind == Kind::Timing)) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --format csv a packet és a transaction "
                                                     "parancsé: a keretnek nincs bittáblázata"),
                          {}};
        }
        if (r.kind == Kind::Devices && r.format != Format::Json) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "a devices csak --format json kimenetet ír"), {}};
        }
        if (r.kind == Kind::Decode && (!r.devices.empty() || options.count("--devices")) &&
            r.format != Format::Json && r.format != Format::Csv) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "a részegységek műveleteit a decode json vagy csv kimenete írja"), {}};
        }
        if (r.kind == Kind::Decode && options.count("--address-bits") &&
            (r.format == Format::Json || r.format == Format::Vcd || r.format == Format::Sr)) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --address-bits a decode csv, svg és png kimenetének "
                                                     "címeit írja: a json számai 7 bites címek"),
                          {}};
        }
        if (r.kind == Kind::Grade && r.format != Format::Json && r.format != Format::Csv && r.format != Format::Pdf) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "a grade --format json, csv vagy pdf kimenetet ír"), {}};
        }
        if (r.inputs.size() > 1 && r.kind != Kind::Grade && r.format != Format::Json && r.format != Format::Csv) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "több felvétel együtt json vagy csv kimenetet ír"), {}};
        }
        if (r.kind == Kind::Check && r.format != Format::Json) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "a check csak --format json kimenetet ír"),
                          {}};
        }
        switch (r.kind) {
        case Kind::Frame:
            frameRequest(r, options);
            break;
        case Kind::Packet:
            packetRequest(r, options);
            break;
        case Kind::Transaction:
            transactionRequest(r, options);
            break;
        case Kind::Timing:
            timingRequest(r, options);
            r.analogVcd = options.count("--analog") > 0;
            if (r.analogVcd && r.format != Format::Vcd) {
                throw Invalid{QT_TRANSLATE_NOOP("Usage", "az --analog a --format vcd kimenetét "
                                                         "írja feszültségként"),
                              {}};
            }
            break;
        case Kind::Check:
            checkRequest(r, options);
            break;
        case Kind::Scenario:
            scenarioRequest(r, options);
            break;
        case Kind::Decode:
            decodeRequest(r, options);
            break;
        case Kind::Exercise:
            exerciseRequest(r, options);
            break;
        case Kind::Capture:
            captureRequest(r, options);
            break;
        case Kind::Devices:
            break;
        case Kind::Grade:
            gradeRequest(r, options);
            break;
        }
        return r;
    } catch (const Invalid& invalid) {
        // Said in the language asked for, also when something else on the line is refused.
        std::string language = "hu";
        const auto lang = std::find(arguments.begin(), arguments.end(), "--lang");
        if (lang != arguments.end() && lang + 1 != arguments.end() && *(lang + 1) == "en") {
            language = "en";
        }
        return Refusal{"i2csim-export: " + saidIn(language, invalid.text, invalid.values)};
    }
}

std::string saidIn(const std::string& language, const char* text,
                   const std::vector<std::string>& values) {
    const QString said = i2c::ui::textIn(language == "en" ? i2c::ui::Language::English
                                                          : i2c::ui::Language::Hungarian,
                                         "Usage", text);
    // Each %n once, in one pass: a value that holds "%1" itself stays as it is.
    QString out;
    for (qsizetype i = 0; i < said.size(); ++i) {
        const bool place = said[i] == QLatin1Char('%') && i + 1 < said.size() &&
                           said[i + 1].isDigit() && said[i + 1] != QLatin1Char('0');
        const std::size_t n = place ? static_cast<std::size_t>(said[i + 1].digitValue()) : 0;
        if (place && n <= values.size()) {
            out += QString::fromStdString(values[n - 1]);
            ++i;
        } else {
            out += said[i];
        }
    }
    return out.toStdString();
}

namespace {

// Each command's lines of the usage.
const std::vector<std::pair<std::string, std::string>> commandUsages = {
    {"frame",
     R"(  i2csim-export frame --type MasterTx7|MasterRx7|MasterTxRx7|MasterTx10|MasterRx10|MasterTxRx10
                [--address N] [--data N] [--read-data N] [--ack ACK|NACK] [--ack2 ACK|NACK]
                [--order write-read|read-write]
)"},
    {"packet",
     R"(  i2csim-export packet --type 0..5 [--address7 N] [--address10 N] [--send N,N] [--receive N,N]
)"},
    {"transaction", R"(  i2csim-export transaction [--master-address-type 7|10] [--master-address N]
                [--mode send|receive|both] [--order write-read|read-write] [--master-length N]
                [--master-data N,N,N,N] [--master-read N] [--rate N] [--slave-address-type 7|10]
                [--slave-address N] [--slave-length N] [--slave-data N,N,N,N]
                [--slave-nack on|off] [--slave-nack-count N] [--real-timing]
)"},
    {"timing",
     R"(  i2csim-export timing --mode sm|fm|fmplus|hs|ufm [--vdd V] [--rp OHM] [--cb PF] [--iol MA]
                [--rate BPS] [--sync on|off] [--driver compliant|weak]
                [--analog]                         (json, svg, png or vcd)
)"},
    {"check", R"(  i2csim-export check FILE|- --mode sm|fm|fmplus|hs|ufm [--scl NAME] [--sda NAME]
                [--from US] [--to US] [--cb PF] [--vdd V]   (json only)
)"},
    {"scenario",
     R"(  i2csim-export scenario --kind stretch|arbitration|general-call|start-byte|hs-entry|bus-clear|pec|eeprom
                [--rate BPS] and the settings of its kind only:
                stretch:      [--address N] [--data N,…] [--stretch-us US] [--stretch-after 0..4]
                arbitration:  [--address N] [--data N,…] [--address2 N] [--data2 N,…] [--rate2 BPS]
                general-call: [--second-byte N]
                start-byte:   [--address N] [--data N,…]
                hs-entry:     [--address N] [--data N,…] [--master-code 0..7] [--hs-rate BPS]
                bus-clear:    [--stuck-bits 1..9]
                pec:          [--address N] [--data N,…]
                eeprom:       [--data N,…] [--word-address N]   (the shipped 24C02 at 50h)
)"},
    {"decode",
     R"(  i2csim-export decode FILE|- [--scl NAME] [--sda NAME] [--mode sm|fm|fmplus|hs|ufm|auto]
                [--from US] [--to US] [--cb PF] [--vdd V] [--device NAME[@ADDR]]... | [--devices auto]
                [--address-bits 7|8]
                FILE: a VCD, a sigrok session (.sr), a CSV export, or a binary export's
                      folder (one .bin file a channel) or one of its files; - reads standard input
                --device: the operations of that part (see devices) as well, json or csv
                --address-bits 8: csv, svg and png tell addresses as the bytes on the bus (A0h/A1h)
)"},
    {"devices", R"(  i2csim-export devices --format json   the parts decode --device knows
)"},
    {"exercise",
     R"(  i2csim-export exercise --kind frame-bits|read-frame|transaction-verdict|pull-up|
                timing-violation|arbitration|pec|rise-time|nack-cause|clock-stretch|
                register-read|eeprom|register|mixed
                --seed N [--level easy|medium|hard] [--count C] [--answer FILE|-] [--key]
                [--variants N] [--format json|pdf|moodle|assignment]
                a task with its answer, C tasks from seed N on, or the grade of an answer (json);
                a worksheet of the tasks, with --key its answer key (pdf)
                a Moodle XML question bank of the tasks, one question each (moodle); with
                --variants N a category per task holding N seeded variants of it
                a lab assignment of a task whose answer is a bus sequence (frame-bits, read-frame,
                transaction-verdict, arbitration, pec), for grade and the windows (assignment)
  i2csim-export exercise --grade FILE... [--format json|csv|pdf]
                a class's series files graded into one table, with each student's feedback
)"},
    {"capture",
     R"(  i2csim-export capture --driver NAME [--conn SPEC] --samplerate RATE --samples N|--duration SECONDS
                [--scl CH] [--sda CH] [--trigger start [--pre-trigger PERCENT]]
                [--mode sm|fm|fmplus|hs|ufm|auto]
                --format json|csv|vcd|sr   from a logic analyser through sigrok-cli: json and csv as
                decode writes them; vcd and sr are sigrok-cli's own recording (--output needed for sr)
  i2csim-export capture --scan --format json   the devices sigrok-cli finds
)"},
    {"grade",
     R"(  i2csim-export grade --assignment A.json FILE... [--format json|csv|pdf] [--jobs N]
                [--scl NAME] [--sda NAME]
                each recording decoded, read by the assignment's parts, checked in its mode and
                matched against its sequence: points per criterion and the first difference (json),
                or the class table, a row a file (csv, pdf); N recordings at once (one a core)
)"},
};

} // namespace

std::string usageText(const std::string& command) {
    std::string out = "Usage:\n";
    for (const auto& [name, lines] : commandUsages) {
        if (command.empty() || command == name) {
            out += lines;
        }
    }
    out += R"(  common: --format json|vcd|csv|svg|png|pdf|sr [--output FILE|-] [--lang hu|en]
  i2csim-export --help | -h, COMMAND --help, --version | -v
  --option=value is --option value.
)";
    if (!command.empty()) {
        return out;
    }
    return out + R"(
Numbers are decimal or 0x-hex (--vdd, --rp, --cb and --iol take decimals). A missing option
takes the window's designed value; timing takes the mode's fastest rate, 3.3 V, 200 pF (Hs:
100 pF), the mode's sink current (2 mA at 2 V or less) and the largest E12 resistor that fits
even 5 % off; --sync on (the default) draws a master that counts its low from SCL's fall to VIL
and its high from SCL's rise to VIH, so every edge slows the clock; off, one that keeps its own
times whatever the lines do. --driver weak: a driver that sinks only its IOL at any voltage
(compliant, the default: one that meets the standard's output stage, with slope control). --real-timing draws the transaction with the timing of the rate's speed mode. timing --format vcd --analog
writes the drawn voltages of SCL and SDA as real variables beside VDD, sampled at the drawing's
resolution, for check and the Mérés page to measure again. A scenario's addresses are 08h..77h, its
data 1 to 4 bytes; rates default to 100000 (hs-entry: 400000, then --hs-rate 3400000).
Output goes to standard output unless --output is given (--output - is standard output too).
check and decode as json or csv read a recording of any length a part at a time, in bounded
memory, writing events and transfers as they come. As vcd, svg or png, decode keeps the
recording whole: at most 10 million changes a line (the window's limit too); --from and --to
(microseconds of the recording's own time) choose the part of a longer one to draw.
A recording in Hs mode is judged in parts: from a START through the master code, its NACK and
the setup of the repeated START in the F/S mode of that part's rate, from the repeated START's
hold to the STOP in Hs mode at --cb PF (default 100); each violation says its "judgedAs" mode.
A channel recorded as a voltage (a session's analog channel, a CSV of voltages) is read with the
receivers' hysteresis at VIL = 0.3 VDD and VIH = 0.7 VDD; --vdd gives VDD (1 to 5.5 V), else it is the
recording's settled high level. Its rises and falls are measured between 30 % and 70 % of VDD
(tr, tf), its low level against VIL - 0.1 VDD.
Exit status: 0 done, 1 a file could not be read or written, 2 the command line is wrong.
)";
}

std::string versionText() {
    return "i2csim-export " I2CSIM_VERSION "\n";
}

} // namespace cli
