#include "i2c/devices/part_reader.h"

#include "i2c/devices/json_node.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

namespace i2c::devices {

namespace {

using json_node::json;
using json_node::Node;
using json_node::Refused;

constexpr std::size_t largestDescription = std::size_t{1} << 20;

BitRange bitsOf(const Node& n, const char* key, int widest) {
    const auto [high, low] = n.pairOf(key, 0, widest - 1);
    if (high < low) {
        n.refuse(DescriptionSay::OutOfRange, n.keyPath(key), "[" + std::to_string(high) + ", " + std::to_string(low) + "]");
    }
    return {high, low};
}

ValueFormula formulaOf(const Node& n, int widest) {
    n.onlyKeys({"bits", "signed", "scale", "offset", "unit", "format"});
    ValueFormula f;
    f.format = n.choice<NumberFormat>("format", {{"plain", NumberFormat::Plain}, {"linear11", NumberFormat::Linear11}, {"linear16", NumberFormat::Linear16}},
                                      NumberFormat::Plain);
    f.bits = n.has("bits") ? bitsOf(n, "bits", widest) : BitRange{widest - 1, 0};
    f.isSigned = n.flag("signed");
    f.scale = n.number("scale", -1e9, 1e9, 1);
    f.offset = n.number("offset", -1e9, 1e9, 0);
    f.unit = n.text("unit", std::string());
    return f;
}

Field fieldOf(const Node& n, int widest) {
    n.onlyKeys({"name", "bits", "encoding", "values"});
    Field f;
    f.name = n.text("name");
    f.bits = bitsOf(n, "bits", widest);
    f.encoding = n.choice<Encoding>("encoding", {{"binary", Encoding::Binary}, {"bcd", Encoding::Bcd}}, Encoding::Binary);
    if (n.has("values")) {
        const Node values = n.child("values", nlohmann::json::value_t::object);
        for (const auto& item : values.value().items()) {
            long long v = 0;
            const auto [end, error] = std::from_chars(item.key().data(), item.key().data() + item.key().size(), v);
            if (error != std::errc() || end != item.key().data() + item.key().size() || v < 0 || v >= (1LL << f.bits.width())) {
                n.refuse(DescriptionSay::OutOfRange, values.keyPath(item.key()), item.key());
            }
            if (!item.value().is_string()) {
                n.refuse(DescriptionSay::WrongType, values.keyPath(item.key()), "text");
            }
            f.values.emplace_back(static_cast<int>(v), item.value().get<std::string>());
        }
    }
    return f;
}

Register registerOf(const Node& n) {
    n.onlyKeys({"address", "name", "bytes", "access", "reset", "fields", "value", "block", "alsoAt"});
    Register r;
    r.address = static_cast<int>(n.integer("address", 0, 0xFF));
    r.name = n.text("name");
    r.bytes = static_cast<int>(n.integer("bytes", 0, 2, 1));
    // A command without data has no bits to read fields or a value from.
    if (r.bytes == 0 && (n.has("fields") || n.has("value") || n.has("reset"))) {
        n.refuse(DescriptionSay::OutOfRange, n.keyPath("bytes"), "0");
    }
    r.access = n.choice<Access>("access", {{"r", Access::Read}, {"w", Access::Write}, {"rw", Access::ReadWrite}}, Access::ReadWrite);
    if (n.has("reset")) {
        r.reset = static_cast<int>(n.integer("reset", 0, (1LL << (8 * r.bytes)) - 1));
    }
    for (const Node& f : n.list("fields")) {
        r.fields.push_back(fieldOf(f, 8 * r.bytes));
    }
    if (n.has("value")) {
        r.value = formulaOf(n.child("value", nlohmann::json::value_t::object), 8 * r.bytes);
    }
    r.block = n.flag("block");
    for (const Node& a : n.list("alsoAt")) {
        r.alsoAt.push_back(static_cast<int>(a.integer(nullptr, 0, 0xFF)));
    }
    if (!r.alsoAt.empty() && r.bytes != 1) {
        n.refuse(DescriptionSay::OutOfRange, n.keyPath("bytes"), std::to_string(r.bytes));
    }
    return r;
}

std::uint32_t colourOf(const Node& n) {
    const std::string c = n.text("colour", std::string("#808080"));
    unsigned rgb = 0;
    const auto [end, error] = c.size() == 7 && c[0] == '#' ? std::from_chars(c.data() + 1, c.data() + 7, rgb, 16)
                                                            : std::from_chars_result{c.data(), std::errc::invalid_argument};
    if (error != std::errc() || end != c.data() + c.size()) {
        n.refuse(DescriptionSay::UnknownValue, n.keyPath("colour"), c);
    }
    // #RRGGBB to the window system's 0x00BBGGRR.
    return ((rgb & 0xFFU) << 16) | (rgb & 0xFF00U) | ((rgb >> 16) & 0xFFU);
}

void addressOf(const Node& part, Part& p) {
    const Node a = part.child("address", nlohmann::json::value_t::object);
    a.onlyKeys({"base", "pins", "blockBits", "pinsIgnored", "also", "any"});
    p.anyAddress = a.flag("any");
    if (p.anyAddress) {
        return;
    }
    p.baseAddress = static_cast<int>(a.integer("base", 0, 0x7F));
    for (const Node& also : a.list("also")) {
        p.alsoAddresses.push_back(static_cast<int>(also.integer(nullptr, 0, 0x7F)));
    }
    p.pinBits = static_cast<int>(a.integer("pins", 0, 3, 0));
    p.blockBits = static_cast<int>(a.integer("blockBits", 0, 3, 0));
    p.pinsIgnored = a.flag("pinsIgnored");
    const int low = (1 << (p.pinBits + p.blockBits)) - 1;
    if ((p.baseAddress & low) != 0) {
        a.refuse(DescriptionSay::OutOfRange, a.keyPath("base"), std::to_string(p.baseAddress));
    }
}

void memoryOf(const Node& part, Part& p) {
    const Node m = part.child("memory", nlohmann::json::value_t::object);
    m.onlyKeys({"size", "page", "writeCycleMs", "readOnly"});
    p.memorySize = static_cast<int>(m.integer("size", 1, 1 << 17));
    p.pageSize = static_cast<int>(m.integer("page", 1, 1 << 12, 1));
    if (p.memorySize % p.pageSize != 0) {
        m.refuse(DescriptionSay::OutOfRange, m.keyPath("page"), std::to_string(p.pageSize));
    }
    p.writeCycleMs = m.number("writeCycleMs", 0, 1000, 0);
    if (m.has("readOnly")) {
        p.readOnly = m.pairOf("readOnly", 0, p.memorySize - 1);
    }
}

void pointerOf(const Node& part, Part& p) {
    const Node n = part.child("pointer", nlohmann::json::value_t::object);
    n.onlyKeys({"autoIncrement", "wrap", "sequentialOff"});
    p.pointer.autoIncrement = n.flag("autoIncrement");
    if (n.has("wrap")) {
        std::tie(p.pointer.wrapFrom, p.pointer.wrapTo) = n.pairOf("wrap", 0, 0xFF);
    }
    if (n.has("sequentialOff")) {
        const Node s = n.child("sequentialOff", nlohmann::json::value_t::object);
        s.onlyKeys({"register", "bit", "pair"});
        p.pointer.off = Pointer::Sequential{s.text("register"), static_cast<int>(s.integer("bit", 0, 15)), s.flag("pair")};
    }
}

// The registers' addresses while a configuration bit is set: "alternateMap": {"when":
// {"register", "bit"}, "wrap", "pair", "addresses": {register name: address}}.
void alternateMapOf(const Node& part, Part& p) {
    const Node n = part.child("alternateMap", nlohmann::json::value_t::object);
    n.onlyKeys({"when", "wrap", "pair", "addresses"});
    const Node when = n.child("when", nlohmann::json::value_t::object);
    when.onlyKeys({"register", "bit"});
    AlternateMap m;
    m.registerName = when.text("register");
    m.bit = static_cast<int>(when.integer("bit", 0, 7));
    if (p.registerNamed(m.registerName) == nullptr) {
        when.refuse(DescriptionSay::UnknownValue, when.keyPath("register"), m.registerName);
    }
    if (n.has("wrap")) {
        std::tie(m.wrapFrom, m.wrapTo) = n.pairOf("wrap", 0, 0xFF);
    }
    m.pair = n.flag("pair");
    const Node addresses = n.child("addresses", nlohmann::json::value_t::object);
    std::set<int> taken;
    for (const auto& item : addresses.value().items()) {
        const Node at(item.value(), addresses.keyPath(item.key()), addresses.file());
        const Register* r = p.registerNamed(item.key());
        if (r == nullptr) {
            at.refuse(DescriptionSay::UnknownValue, at.path(), item.key());
        }
        // One address, or a list of them for a register reached at several.
        std::vector<int> list;
        if (item.value().is_array()) {
            for (const Node& a : addresses.list(item.key().c_str())) {
                list.push_back(static_cast<int>(a.integer(nullptr, 0, 0xFF)));
            }
        } else {
            list.push_back(static_cast<int>(at.integer(nullptr, 0, 0xFF)));
        }
        for (const int address : list) {
            if (!taken.insert(address).second) {
                at.refuse(DescriptionSay::Duplicate, at.path(), std::to_string(address));
            }
            m.addresses.emplace_back(address, r->address);
        }
    }
    p.alternateMap = std::move(m);
}

Part partOf(const Node& n, const std::string& family, const std::string& file) {
    n.onlyKeys({"name", "aliases", "colour", "address", "addressing", "protocol", "pec", "wordAddressBytes", "memory", "edid",
                "segmentPointer", "pointer", "alternateMap", "registers", "byteOrder", "clock", "commands", "read", "operations"});
    Part p;
    p.family = family;
    p.file = file;
    p.name = n.text("name");
    p.aliases = n.texts("aliases");
    p.colour = colourOf(n);
    addressOf(n, p);
    p.addressing = n.choice<Addressing>("addressing", {{"word", Addressing::Word}, {"register", Addressing::Register},
                                                       {"port", Addressing::Port}, {"command", Addressing::Command}});
    p.protocol = n.choice<Protocol>("protocol", {{"i2c", Protocol::I2c}, {"smbus", Protocol::Smbus}, {"pmbus", Protocol::Pmbus}},
                                    Protocol::I2c);
    p.pec = n.flag("pec");
    p.littleEndian = n.choice<bool>("byteOrder", {{"msb", false}, {"lsb", true}}, p.protocol != Protocol::I2c);
    p.edid = n.flag("edid");
    p.operations = n.texts("operations");
    if (n.has("segmentPointer")) {
        const Node s = n.child("segmentPointer", nlohmann::json::value_t::object);
        s.onlyKeys({"address"});
        p.segmentAddress = static_cast<int>(s.integer("address", 0, 0x7F));
        if (p.addressing != Addressing::Word || n.integer("wordAddressBytes", 1, 2, 1) != 1 || p.blockBits != 0) {
            // Segments of 256 bytes extend a one-byte word address only.
            n.refuse(DescriptionSay::UnknownKey, n.keyPath("segmentPointer"));
        }
        if (p.segmentAddress == p.baseAddress) {
            s.refuse(DescriptionSay::Duplicate, s.keyPath("address"), std::to_string(*p.segmentAddress));
        }
    }
    if (p.addressing == Addressing::Word) {
        p.wordAddressBytes = static_cast<int>(n.integer("wordAddressBytes", 1, 2, 1));
        memoryOf(n, p);
        // A segment pointer's byte chooses one of 256 segments.
        const long long reach = 1LL << (8 * p.wordAddressBytes + p.blockBits + (p.segmentAddress ? 8 : 0));
        if (p.memorySize > reach) {
            n.refuse(DescriptionSay::OutOfRange, n.keyPath("memory.size"), std::to_string(p.memorySize));
        }
    }
    std::set<int> taken;
    if (n.has("pointer")) {
        pointerOf(n, p);
    }
    for (const Node& r : n.list("registers")) {
        p.registers.push_back(registerOf(r));
        for (int b = 0; b < (p.bytesAddressed() ? p.registers.back().bytes : 1); ++b) {
            if (!taken.insert(p.registers.back().address + b).second) {
                r.refuse(DescriptionSay::Duplicate, r.keyPath("address"), std::to_string(p.registers.back().address + b));
            }
        }
        for (const int also : p.registers.back().alsoAt) {
            if (!taken.insert(also).second) {
                r.refuse(DescriptionSay::Duplicate, r.keyPath("alsoAt"), std::to_string(also));
            }
        }
    }
    if (p.addressing == Addressing::Register && p.registers.empty()) {
        n.refuse(DescriptionSay::Missing, n.keyPath("registers"));
    }
    if (p.pointer.off && p.registerNamed(p.pointer.off->registerName) == nullptr) {
        n.refuse(DescriptionSay::UnknownValue, n.keyPath("pointer.sequentialOff.register"), p.pointer.off->registerName);
    }
    if (n.has("alternateMap")) {
        if (!p.bytesAddressed()) {
            // Only a pointer stepping byte by byte reaches registers by their address in a map.
            n.refuse(DescriptionSay::UnknownKey, n.keyPath("alternateMap"));
        }
        alternateMapOf(n, p);
    }
    if (n.has("clock")) {
        const Node c = n.child("clock", nlohmann::json::value_t::object);
        c.onlyKeys({"first", "century"});
        p.clock = Clock{static_cast<int>(c.integer("first", 0, 0xF8)), std::nullopt};
        if (c.has("century")) {
            const Node cc = c.child("century", nlohmann::json::value_t::object);
            cc.onlyKeys({"register", "bit"});
            p.clock->century = std::pair{static_cast<int>(cc.integer("register", 0, 0xFF)), static_cast<int>(cc.integer("bit", 0, 7))};
        }
    }
    for (const Node& c : n.list("commands")) {
        c.onlyKeys({"code", "mask", "name"});
        p.commands.push_back({static_cast<int>(c.integer("code", 0, 0xFF)), static_cast<int>(c.integer("mask", 1, 0xFF, 0xFF)), c.text("name")});
    }
    if (n.has("read")) {
        const Node r = n.child("read", nlohmann::json::value_t::object);
        r.onlyKeys({"bytes", "value"});
        p.readBytes = static_cast<int>(r.integer("bytes", 1, 4));
        if (r.has("value")) {
            p.readValue = formulaOf(r.child("value", nlohmann::json::value_t::object), 8 * p.readBytes);
        }
    }
    return p;
}

} // namespace

PartsRead readParts(std::string_view text, const std::string& file) {
    json document;
    try {
        document = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) { // not JSON, or a number too large for it
        return DescriptionError{DescriptionSay::NotJson, file, {}, e.what()};
    }
    try {
        const Node top(document, "", file);
        top.onlyKeys({"family", "parts"});
        const std::string family = top.text("family");
        std::vector<Part> parts;
        for (const Node& n : top.list("parts")) {
            parts.push_back(partOf(n, family, file));
        }
        if (parts.empty()) {
            top.refuse(DescriptionSay::Missing, "parts");
        }
        return parts;
    } catch (const Refused& r) {
        return r.error;
    } catch (const json::exception& e) { // a rule the checks above missed: refused all the same
        return DescriptionError{DescriptionSay::NotJson, file, {}, e.what()};
    }
}

PartsRead readPartsFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return DescriptionError{DescriptionSay::CannotOpen, path, {}, std::strerror(errno)};
    }
    std::string text(largestDescription + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > largestDescription) {
        return DescriptionError{DescriptionSay::TooLarge, path, {}, std::to_string(largestDescription)};
    }
    return readParts(text, path);
}

namespace {

// Every *.json of one folder, by file name, into the catalogue.
void readFolder(const std::string& folder, PartCatalogue& out) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, error)) {
        if (e.path().extension() == ".json") {
            files.push_back(e.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
        PartsRead read = readPartsFile(f);
        if (auto* e = std::get_if<DescriptionError>(&read)) {
            out.errors.push_back(*e);
            continue;
        }
        for (Part& p : std::get<std::vector<Part>>(read)) {
            std::vector<std::string> names = p.aliases;
            names.push_back(p.name);
            const auto taken = std::find_if(names.begin(), names.end(), [&](const std::string& n) { return findPart(out.parts, n) != nullptr; });
            if (taken != names.end()) {
                out.errors.push_back({DescriptionSay::Duplicate, f, "name", *taken});
                continue;
            }
            out.parts.push_back(std::move(p));
        }
    }
}

bool isFolder(const std::string& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

} // namespace

PartCatalogue loadCatalogue(const std::vector<std::string>& folders, const std::vector<std::string>& alsoFolders) {
    PartCatalogue out;
    const auto first = std::find_if(folders.begin(), folders.end(), isFolder);
    if (first == folders.end()) {
        out.errors.push_back({DescriptionSay::NoParts, folders.empty() ? std::string() : folders.front(), {}, {}});
    } else {
        readFolder(*first, out);
        if (out.parts.empty() && out.errors.empty()) {
            out.errors.push_back({DescriptionSay::NoParts, *first, {}, {}});
        }
    }
    for (const std::string& f : alsoFolders) {
        if (isFolder(f)) {
            readFolder(f, out);
        }
    }
    return out;
}

} // namespace i2c::devices
