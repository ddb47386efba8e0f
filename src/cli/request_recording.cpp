// The options of the commands that measure: timing, check, decode, capture and grade.
#include "cli/request_parts.h"
#include "cli/device_decode.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace cli {

namespace {

// --from and --to: a time window of a recording, in µs of its own time.
void windowRequest(ExportRequest& r, Options& o) {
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
void capacitanceRequest(ExportRequest& r, Options& o) {
    if (o.count("--cb")) {
        r.recordedCbPf = decimalNumber("--cb", o["--cb"], 1, 10000, "pF");
    }
}

// --vdd of a recording: the supply its lines recorded as voltages are read at.
void recordedVddRequest(ExportRequest& r, Options& o) {
    if (o.count("--vdd")) {
        r.recordedVdd = decimalNumber("--vdd", o["--vdd"], 1, 5.5, "V");
    }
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

// --mode of a decode: a speed mode, or auto (none) to take the recording's.
void decodeModeRequest(ExportRequest& r, Options& o) {
    if (o.count("--mode")) {
        const std::string mode =
            choice("--mode", o["--mode"], {"sm", "fm", "fmplus", "hs", "ufm", "auto"});
        if (mode != "auto") {
            r.decodeMode = i2c::bus::modeFromKey(mode);
        }
    }
}

} // namespace

void timingRequest(ExportRequest& r, Options& o) {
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
    r.analogVcd = o.count("--analog") > 0;
    if (r.analogVcd && r.format != Format::Vcd) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "az --analog a --format vcd kimenetét "
                                                 "írja feszültségként"),
                      {}};
    }
}

void checkRequest(ExportRequest& r, Options& o) {
    r.checkMode = speedMode(o);
    r.channels.scl = o.count("--scl") ? o["--scl"] : "";
    r.channels.sda = o.count("--sda") ? o["--sda"] : "";
    windowRequest(r, o);
    capacitanceRequest(r, o);
    recordedVddRequest(r, o);
}

void captureRequest(ExportRequest& r, Options& o) {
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
    decodeModeRequest(r, o);
}

void decodeRequest(ExportRequest& r, Options& o) {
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
    decodeModeRequest(r, o);
}

void gradeRequest(ExportRequest& r, Options& o) {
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

} // namespace cli
