#include "cli/export_request.h"
#include "cli/request_parts.h"

#include "version.h"

#include "i2c/export/language.h"

#include <QString>

#include <algorithm>

namespace cli {

namespace {

// "--rate=400000" is "--rate 400000".
std::vector<std::string> splitAtEquals(const std::vector<std::string>& line) {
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
    return arguments;
}

// --help or --version anywhere on the line, asked for instead of a run.
std::optional<ParseResult> helpOrVersion(const std::vector<std::string>& arguments) {
    for (const std::string& a : arguments) {
        if (a == "--help" || a == "-h") {
            return Help{arguments.empty() || arguments[0].rfind('-', 0) == 0 ? std::string()
                                                                             : arguments[0]};
        }
        if (a == "--version" || a == "-v") {
            return Version{};
        }
    }
    return std::nullopt;
}

// The command the line begins with.
const Command& commandOf(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage",
                                        "parancs szükséges: frame, packet, transaction, "
                                        "timing, check, scenario, decode, "
                                        "exercise, capture, devices vagy grade (lásd --help)"),
                      {}};
    }
    const Command* command = commandNamed(arguments[0]);
    if (!command) {
        throw Invalid{
            QT_TRANSLATE_NOOP(
                "Usage",
                "ismeretlen parancs: \"%1\"; lehet: frame, packet, transaction, timing, "
                "check, scenario, decode, exercise, capture, devices vagy grade (lásd --help)"),
            {arguments[0]}};
    }
    return *command;
}

// check and decode: the recordings named after the command. Returns where the options begin.
std::size_t readRecordings(ExportRequest& r, const std::vector<std::string>& arguments) {
    if (r.kind != Kind::Check && r.kind != Kind::Decode) {
        return 1;
    }
    if (arguments.size() < 2 || arguments[1].rfind("--", 0) == 0) {
        throw Invalid{
            r.kind == Kind::Check
                ? QT_TRANSLATE_NOOP(
                      "Usage", "a check a felvételt várja: i2csim-export check FÁJL.vcd --mode MÓD")
                : QT_TRANSLATE_NOOP(
                      "Usage", "a decode a felvételt várja: i2csim-export decode FÁJL [--mode MÓD]"),
            {}};
    }
    r.input = arguments[1];
    std::size_t first = 2;
    // Several recordings: each decoded or checked in turn, in one document.
    while (first < arguments.size() && arguments[first].rfind("--", 0) != 0) {
        if (r.inputs.empty()) {
            r.inputs.push_back(r.input);
        }
        r.inputs.push_back(arguments[first++]);
    }
    return first;
}

// The options from `first` on, each one the command's or common to all; grade's recordings
// among them and each --device into the request.
Options readOptions(ExportRequest& r, const Command& command,
                    const std::vector<std::string>& arguments, std::size_t first) {
    Options options;
    for (std::size_t i = first; i < arguments.size(); i += 2) {
        const std::string& key = arguments[i];
        if (r.kind == Kind::Grade && key.rfind("--", 0) != 0) { // a recording
            r.inputs.push_back(key);
            --i;
            continue;
        }
        const bool common = key == "--format" || key == "--output" || key == "--lang";
        if (!common && !command.options.count(key)) {
            throw Invalid{
                QT_TRANSLATE_NOOP("Usage",
                                  "ismeretlen kapcsoló a(z) %2 parancsnál: \"%1\" (lásd --help)"),
                {key, command.name}};
        }
        if (isSwitch(key)) {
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
    return options;
}

// --format, --output and --lang, which every command takes.
void commonRequest(ExportRequest& r, Options& options) {
    if (options.count("--format")) {
        const std::string f =
            choice("--format", options["--format"],
                   {"json", "vcd", "csv", "svg", "png", "pdf", "sr", "moodle", "assignment"});
        r.format = f == "json"         ? Format::Json
                   : f == "vcd"        ? Format::Vcd
                   : f == "csv"        ? Format::Csv
                   : f == "svg"        ? Format::Svg
                   : f == "pdf"        ? Format::Pdf
                   : f == "sr"         ? Format::Sr
                   : f == "moodle"     ? Format::Moodle
                   : f == "assignment" ? Format::Assignment
                                       : Format::Png;
        if (r.format == Format::Sr && r.kind != Kind::Capture) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --format sr a capture parancsé"), {}};
        }
        if (r.format == Format::Assignment && r.kind != Kind::Exercise) {
            throw Invalid{
                QT_TRANSLATE_NOOP("Usage", "a --format assignment az exercise laborfeladata"), {}};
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
}

// The formats each command writes; its own options may narrow them further.
void formatOfCommand(const ExportRequest& r, Options& options) {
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
}

} // namespace

ParseResult parseExportArguments(const std::vector<std::string>& line) {
    const std::vector<std::string> arguments = splitAtEquals(line);
    if (std::optional<ParseResult> asked = helpOrVersion(arguments)) {
        return *asked;
    }
    try {
        const Command& command = commandOf(arguments);
        ExportRequest r;
        r.kind = command.kind;
        const std::size_t first = readRecordings(r, arguments);
        Options options = readOptions(r, command, arguments, first);
        commonRequest(r, options);
        formatOfCommand(r, options);
        if (command.read) {
            command.read(r, options);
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

std::string usageText(const std::string& command) {
    std::string out = "Usage:\n";
    for (const Command& c : commands()) {
        if (command.empty() || command == c.name) {
            out += c.usage;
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
