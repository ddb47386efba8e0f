// The pieces the command line is read with: the readers of option values, each refusing what
// it cannot take, and each command's reader of its options.
#pragma once

#include "cli/export_request.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cli {

// A command's options as given: the option, its value ("on" for a switch).
using Options = std::map<std::string, std::string>;

// A refusal: its text, written in Hungarian and marked for the catalogue, and the values it
// names (%1, %2, …); said in the language the command line asks for when it is caught.
struct Invalid {
    const char* text;
    std::vector<std::string> values;
};

// A whole number in decimal or 0x-hex; none for anything else.
std::optional<long long> parseNumber(const std::string& text);
int number(const std::string& option, const std::string& text, int minimum, int maximum);
std::vector<int> numberList(const std::string& option, const std::string& text,
                            std::size_t minCount, std::size_t maxCount, int minimum, int maximum);
std::string choice(const std::string& option, const std::string& text,
                   const std::vector<std::string>& choices);
double decimalNumber(const std::string& option, const std::string& text, double minimum,
                     double maximum, const char* unit);
// --mode, which the command needs.
i2c::bus::SpeedMode speedMode(Options& o);

// Each command's options read into the request (the common ones already are).
void frameRequest(ExportRequest& r, Options& o);
void packetRequest(ExportRequest& r, Options& o);
void transactionRequest(ExportRequest& r, Options& o);
void timingRequest(ExportRequest& r, Options& o);
void checkRequest(ExportRequest& r, Options& o);
void scenarioRequest(ExportRequest& r, Options& o);
void decodeRequest(ExportRequest& r, Options& o);
void exerciseRequest(ExportRequest& r, Options& o);
void captureRequest(ExportRequest& r, Options& o);
void gradeRequest(ExportRequest& r, Options& o);

// A command of the line: its name, the options it reads besides --format, --output and --lang,
// the reader of them (none: it reads none) and its lines of the usage.
struct Command {
    const char* name;
    Kind kind;
    std::set<std::string> options;
    void (*read)(ExportRequest&, Options&);
    const char* usage;
};

// Every command, in the order of the usage.
const std::vector<Command>& commands();
// The command of that name; none for another.
const Command* commandNamed(const std::string& name);

// Options that are switches and take no value.
bool isSwitch(const std::string& option);

} // namespace cli
