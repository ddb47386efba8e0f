// The commands of i2csim-export in one table: each one's name, options, reader and usage.
#include "cli/request_parts.h"

#include <algorithm>

namespace cli {

// One entry a command: a table, however long it grows.
const std::vector<Command>& commands() {
    static const std::vector<Command> all = {
        {"frame",
         Kind::Frame,
         {"--type", "--address", "--data", "--read-data", "--ack", "--ack2", "--order"},
         frameRequest,
         R"(  i2csim-export frame --type MasterTx7|MasterRx7|MasterTxRx7|MasterTx10|MasterRx10|MasterTxRx10
                [--address N] [--data N] [--read-data N] [--ack ACK|NACK] [--ack2 ACK|NACK]
                [--order write-read|read-write]
)"},
        {"packet",
         Kind::Packet,
         {"--type", "--address7", "--address10", "--send", "--receive"},
         packetRequest,
         R"(  i2csim-export packet --type 0..5 [--address7 N] [--address10 N] [--send N,N] [--receive N,N]
)"},
        {"transaction",
         Kind::Transaction,
         {"--master-address-type", "--master-address", "--mode", "--order", "--master-length",
          "--master-data", "--master-read", "--rate", "--slave-address-type", "--slave-address",
          "--slave-length", "--slave-data", "--slave-nack", "--slave-nack-count", "--real-timing"},
         transactionRequest,
         R"(  i2csim-export transaction [--master-address-type 7|10] [--master-address N]
                [--mode send|receive|both] [--order write-read|read-write] [--master-length N]
                [--master-data N,N,N,N] [--master-read N] [--rate N] [--slave-address-type 7|10]
                [--slave-address N] [--slave-length N] [--slave-data N,N,N,N]
                [--slave-nack on|off] [--slave-nack-count N] [--real-timing]
)"},
        {"timing",
         Kind::Timing,
         {"--mode", "--vdd", "--rp", "--cb", "--iol", "--rate", "--sync", "--driver", "--analog"},
         timingRequest,
         R"(  i2csim-export timing --mode sm|fm|fmplus|hs|ufm [--vdd V] [--rp OHM] [--cb PF] [--iol MA]
                [--rate BPS] [--sync on|off] [--driver compliant|weak]
                [--analog]                         (json, svg, png or vcd)
)"},
        {"check",
         Kind::Check,
         {"--mode", "--scl", "--sda", "--from", "--to", "--cb", "--vdd"},
         checkRequest,
         R"(  i2csim-export check FILE|- --mode sm|fm|fmplus|hs|ufm [--scl NAME] [--sda NAME]
                [--from US] [--to US] [--cb PF] [--vdd V]   (json only)
)"},
        {"scenario",
         Kind::Scenario,
         {"--kind", "--address", "--data", "--rate", "--stretch-us", "--stretch-after", "--address2",
          "--data2", "--rate2", "--second-byte", "--master-code", "--hs-rate", "--stuck-bits",
          "--word-address"},
         scenarioRequest,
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
         Kind::Decode,
         {"--mode", "--scl", "--sda", "--from", "--to", "--cb", "--vdd", "--device", "--devices",
          "--address-bits"},
         decodeRequest,
         R"(  i2csim-export decode FILE|- [--scl NAME] [--sda NAME] [--mode sm|fm|fmplus|hs|ufm|auto]
                [--from US] [--to US] [--cb PF] [--vdd V] [--device NAME[@ADDR]]... | [--devices auto]
                [--address-bits 7|8]
                FILE: a VCD, a sigrok session (.sr), a CSV export, or a binary export's
                      folder (one .bin file a channel) or one of its files; - reads standard input
                --device: the operations of that part (see devices) as well, json or csv
                --address-bits 8: csv, svg and png tell addresses as the bytes on the bus (A0h/A1h)
)"},
        {"devices",
         Kind::Devices,
         {},
         nullptr,
         R"(  i2csim-export devices --format json   the parts decode --device knows
)"},
        {"exercise",
         Kind::Exercise,
         {"--kind", "--seed", "--level", "--count", "--answer", "--key", "--grade", "--variants",
          "--file"},
         exerciseRequest,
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
         Kind::Capture,
         {"--scan", "--driver", "--conn", "--samplerate", "--samples", "--duration", "--scl", "--sda",
          "--trigger", "--pre-trigger", "--mode"},
         captureRequest,
         R"(  i2csim-export capture --driver NAME [--conn SPEC] --samplerate RATE --samples N|--duration SECONDS
                [--scl CH] [--sda CH] [--trigger start [--pre-trigger PERCENT]]
                [--mode sm|fm|fmplus|hs|ufm|auto]
                --format json|csv|vcd|sr   from a logic analyser through sigrok-cli: json and csv as
                decode writes them; vcd and sr are sigrok-cli's own recording (--output needed for sr)
  i2csim-export capture --scan --format json   the devices sigrok-cli finds
)"},
        {"grade",
         Kind::Grade,
         {"--assignment", "--jobs", "--scl", "--sda"},
         gradeRequest,
         R"(  i2csim-export grade --assignment A.json FILE... [--format json|csv|pdf] [--jobs N]
                [--scl NAME] [--sda NAME]
                each recording decoded, read by the assignment's parts, checked in its mode and
                matched against its sequence: points per criterion and the first difference (json),
                or the class table, a row a file (csv, pdf); N recordings at once (one a core)
)"},
    };
    return all;
}

const Command* commandNamed(const std::string& name) {
    const std::vector<Command>& all = commands();
    const auto found =
        std::find_if(all.begin(), all.end(), [&name](const Command& c) { return c.name == name; });
    return found == all.end() ? nullptr : &*found;
}

bool isSwitch(const std::string& option) {
    return option == "--real-timing" || option == "--key" || option == "--scan" ||
           option == "--analog";
}

} // namespace cli
