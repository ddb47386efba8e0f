// The command line of i2csim-export: which simulation, with which settings, in which format.
#pragma once

#include "i2c_acsszim/composite_frame.h"
#include "i2c_acsszim/simplified_frames.h"
#include "i2c/bus/speed_mode.h"
#include "i2c/capture/recording.h"
#include "i2c_advetszim/transaction.h"
#include "i2c_buszesem/scenario.h"
#include "cli/sigrok_capture.h"
#include "i2c_gyakorlas/exercise.h"
#include "i2c_idozites/timing_scene.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace cli {

enum class Kind { Frame, Packet, Transaction, Timing, Check, Scenario, Decode, Exercise, Capture, Devices, Grade };
enum class Format { Json, Vcd, Csv, Svg, Png, Pdf, Sr, Moodle, Assignment };

// Practice tasks for a teacher: one task or `count` from `seed` on, each of `kind` (none: a
// mixed series, each task's kind following from its seed); with an answer, its grade.
struct ExerciseRequest {
    std::optional<i2c::gyakorlas::TaskKind> kind;
    std::uint32_t seed = 1;
    i2c::gyakorlas::Level level = i2c::gyakorlas::Level::Medium;
    int count = 1;
    bool grading = false; // the answer is read from `input`
    bool key = false;     // a worksheet (PDF) ends with its answer key
    int variants = 0;     // moodle: a category per task holding this many seeded variants
    std::vector<std::string> gradeFiles; // a class's series files, graded into one table
    // --kind recording: the teacher's recording the tasks are made from; --grade: the recording
    // of a series made from one (else found beside it).
    std::string recordingFile;
    // Which of the task's identity the options gave: an answer file may name the rest.
    bool kindGiven = false, seedGiven = false, levelGiven = false;
};

struct ExportRequest {
    Kind kind = Kind::Frame;
    i2c::PacketType frameType = i2c::PacketType::MasterTx7;
    i2c::SimplifiedInputs frame;
    i2c::PacketSettings packet;
    i2c::TransactionSettings transaction;
    i2c::idozites::TimingSettings timing;
    i2c::buszesem::ScenarioSettings scenario;
    ExerciseRequest exercise;
    // capture: from a logic analyser through sigrok-cli, or (scan) the devices it finds.
    CaptureSettings capture;
    bool scan = false;
    std::optional<CapturedLength> captured; // how long the capture came out, once it has
    std::string input; // check, decode: the recording; exercise: the answer; "-" for standard input
    std::string inputName; // how the output names the recording, where not by `input` ("-")
    std::vector<std::string> inputs; // grade: the recordings
    std::string assignment;          // grade: --assignment FILE
    int jobs = 0;                    // grade: --jobs N; 0 for one a core
    i2c::capture::ChannelChoice channels;
    i2c::bus::SpeedMode checkMode = i2c::bus::SpeedMode::Sm;
    std::optional<i2c::bus::SpeedMode> decodeMode; // decode: empty for auto
    std::vector<std::string> devices; // decode: --device NAME[@ADDR], as given
    bool autoDevices = false;         // decode: --devices auto
    bool addressBytes = false;        // decode: --address-bits 8, addresses as the bytes on the bus
    i2c::capture::TimeWindow window;               // check, decode: --from/--to, in ps
    std::optional<double> recordedCbPf;            // check, decode: --cb, for High-speed mode
    std::optional<double> recordedVdd; // check, decode: --vdd, the supply lines recorded as voltages were at
    bool analogVcd = false; // timing --format vcd --analog: the drawn voltages as real variables
    Format format = Format::Json;
    std::string output; // empty or "-": standard output
    std::string language = "hu"; // --lang: the texts' language; JSON keys never change
};

// --help (-h): the usage of every command, or of the one named before it.
struct Help {
    std::string command;
};
// --version (-v).
struct Version {};

// A refusal names the option and what it takes, in one line, in the language --lang asks for
// (Hungarian without it).
struct Refusal {
    std::string message;
};

using ParseResult = std::variant<ExportRequest, Help, Version, Refusal>;

ParseResult parseExportArguments(const std::vector<std::string>& arguments);

// The usage of every command, or of one ("decode") with the options all commands share.
std::string usageText(const std::string& command = {});
// "i2csim-export 1.0"
std::string versionText();

// A text of the command line ("Usage" context, written in Hungarian) with its values put in
// place of %1, %2, …, in the language named by its code ("hu", "en"). Needs no application
// object: the refusals are said before one is made.
std::string saidIn(const std::string& language, const char* text, const std::vector<std::string>& values = {});

} // namespace cli
