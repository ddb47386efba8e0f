// Reads the descriptions of parts (resources/devices/*.json) and checks them whole: a file that
// breaks a rule is refused with its name and the key at fault, as a message the front ends word.
#pragma once

#include "i2c/devices/part.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace i2c::devices {

enum class DescriptionSay {
    CannotOpen,   // detail: the system's reason
    TooLarge,     // detail: the most read, in bytes
    NotJson,      // detail: the parser's words
    Missing,      // the key that is missing
    WrongType,    // the key; detail: what it must be (number, text, list, object, true/false)
    OutOfRange,   // the key; detail: the value
    UnknownValue, // the key; detail: the value
    Duplicate,    // the key; detail: the name that is there twice
    UnknownKey,   // the key no description has
    NoParts,      // a folder with no description in it
};

struct DescriptionError {
    DescriptionSay say = DescriptionSay::NotJson;
    std::string file;
    std::string key; // as a path: parts[2].registers[0].bits
    std::string detail;
    friend bool operator==(const DescriptionError&, const DescriptionError&) = default;
};

using PartsRead = std::variant<std::vector<Part>, DescriptionError>;

// The parts described by one file's text; `file` names it in the parts and the messages.
PartsRead readParts(std::string_view text, const std::string& file);
PartsRead readPartsFile(const std::string& path);

struct PartCatalogue {
    std::vector<Part> parts;
    std::vector<DescriptionError> errors; // the files refused; the others' parts are kept
};

// Every *.json of the first of `folders` that exists (the shipped parts), then of each of
// `alsoFolders` (the user's own), by file name; a part name (or alias) met twice is refused the
// second time.
PartCatalogue loadCatalogue(const std::vector<std::string>& folders, const std::vector<std::string>& alsoFolders = {});

} // namespace i2c::devices
