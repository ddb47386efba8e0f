#include "i2c_gyakorlas/assignment.h"

#include "i2c/devices/json_node.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace i2c::gyakorlas {

namespace {

using devices::DescriptionError;
using devices::DescriptionSay;
using devices::json_node::json;
using devices::json_node::Node;
using devices::json_node::Refused;

constexpr std::size_t largestAssignment = std::size_t{1} << 20;
constexpr int mostBytes = 4096;
constexpr int mostPoints = 1000;

// "0x48", 72 or "*" (any byte).
ByteExpectation bytesOf(const Node& n) {
    ByteExpectation out;
    if (n.has("bytes")) {
        std::vector<std::optional<int>> bytes;
        for (const Node& b : n.list("bytes")) {
            if (b.value().is_string() && b.value().get<std::string>() == "*") {
                bytes.emplace_back();
            } else {
                bytes.emplace_back(static_cast<int>(b.integer(nullptr, 0, 0xFF)));
            }
        }
        if (bytes.size() > static_cast<std::size_t>(mostBytes)) {
            n.refuse(DescriptionSay::OutOfRange, n.keyPath("bytes"), std::to_string(bytes.size()));
        }
        out.bytes = std::move(bytes);
    }
    if (n.has("count")) {
        out.count = static_cast<int>(n.integer("count", 0, mostBytes));
        if (out.bytes && static_cast<int>(out.bytes->size()) != *out.count) {
            n.refuse(DescriptionSay::OutOfRange, n.keyPath("count"), std::to_string(*out.count));
        }
    }
    return out;
}

TransferStep transferOf(const Node& n) {
    n.onlyKeys({"address", "rw", "bytes", "count", "ack", "nackLast", "then"});
    TransferStep t;
    t.address = static_cast<int>(n.integer("address", 0, 0x3FF));
    t.rw = n.choice<Direction>("rw", {{"W", Direction::Write}, {"R", Direction::Read}});
    t.data = bytesOf(n);
    t.acknowledged = n.flag("ack", true);
    t.lastRefused = n.flag("nackLast", false);
    t.then = n.choice<Ending>("then", {{"sr", Ending::RepeatedStart}, {"stop", Ending::Stop}, {"any", Ending::Any}},
                              Ending::Any);
    return t;
}

OperationStep operationOf(const Node& n, const std::vector<AssignedDevice>& devices) {
    OperationStep o;
    const std::string kind = n.text("operation");
    const std::optional<devices::OperationKind> k = devices::operationFromKey(kind);
    if (!k) {
        n.refuse(DescriptionSay::UnknownValue, n.keyPath("operation"), kind);
    }
    o.kind = *k;
    o.device = n.text("device");
    if (std::none_of(devices.begin(), devices.end(), [&](const AssignedDevice& d) { return d.device == o.device; })) {
        n.refuse(DescriptionSay::UnknownValue, n.keyPath("device"), o.device);
    }
    if (n.has("wordAddress")) {
        o.wordAddress = static_cast<int>(n.integer("wordAddress", 0, 0xFFFF));
    }
    o.data = bytesOf(n);
    return o;
}

Step stepOf(const Node& n, const std::vector<AssignedDevice>& devices) {
    Step s;
    if (n.has("transfer")) {
        n.onlyKeys({"transfer", "points"});
        s.what = transferOf(n.child("transfer", json::value_t::object));
    } else if (n.has("operation")) {
        n.onlyKeys({"operation", "device", "wordAddress", "bytes", "count", "points"});
        s.what = operationOf(n, devices);
    } else {
        n.onlyKeys({"transfer", "operation", "points"});
        n.refuse(DescriptionSay::Missing, n.keyPath("transfer"));
    }
    s.points = static_cast<int>(n.integer("points", 0, mostPoints, 1));
    return s;
}

void pointsOf(const Node& top, Assignment& a) {
    if (!top.has("points")) {
        return;
    }
    const Node p = top.child("points", json::value_t::object);
    p.onlyKeys({"sequence", "timing", "rate", "pass"});
    a.sequencePoints = static_cast<int>(p.integer("sequence", 0, mostPoints, a.sequencePoints));
    a.timingPoints = static_cast<int>(p.integer("timing", 0, mostPoints, a.timingPoints));
    a.ratePoints = static_cast<int>(p.integer("rate", 0, mostPoints, a.ratePoints));
    if (p.has("pass")) {
        a.passPoints = static_cast<int>(p.integer("pass", 0, 100 * mostPoints));
    }
}

Assignment assignmentOf(const Node& top) {
    top.onlyKeys({"title", "mode", "rate", "devices", "order", "polling", "expect", "points"});
    Assignment a;
    a.title = top.text("title");
    if (top.has("mode")) {
        const std::string key = top.text("mode");
        a.mode = bus::modeFromKey(key);
        if (!a.mode) {
            top.refuse(DescriptionSay::UnknownValue, "mode", key);
        }
    }
    if (top.has("rate")) {
        const Node r = top.child("rate", json::value_t::object);
        r.onlyKeys({"bps", "tolerance"});
        if (!r.has("bps")) {
            r.refuse(DescriptionSay::Missing, r.keyPath("bps"));
        }
        a.rate = RateExpectation{r.number("bps", 1, 1e8, 0), r.number("tolerance", 0, 1, 0.05)};
    }
    for (const Node& d : top.list("devices")) {
        d.onlyKeys({"device", "address"});
        a.devices.push_back({d.text("device"), static_cast<int>(d.integer("address", 0, 0x3FF))});
    }
    a.order = top.choice<Order>("order", {{"strict", Order::Strict}, {"loose", Order::Loose}}, Order::Strict);
    a.polling = top.flag("polling", false);
    for (const Node& s : top.list("expect")) {
        a.expect.push_back(stepOf(s, a.devices));
    }
    if (a.expect.empty()) {
        top.refuse(DescriptionSay::Missing, "expect");
    }
    pointsOf(top, a);
    return a;
}

// Written in the order a teacher reads it.
using ojson = nlohmann::ordered_json;

std::string hexText(int value, int digits) {
    static const char digit[] = "0123456789ABCDEF";
    std::string out = "0x";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += digit[(value >> shift) & 0xF];
    }
    return out;
}

void putBytes(ojson& out, const ByteExpectation& e) {
    if (e.bytes) {
        ojson bytes = ojson::array();
        for (const std::optional<int>& b : *e.bytes) {
            bytes.push_back(b ? ojson(hexText(*b, 2)) : ojson("*"));
        }
        out["bytes"] = std::move(bytes);
    }
    if (e.count) {
        out["count"] = *e.count;
    }
}

ojson stepJson(const Step& s) {
    ojson out;
    if (const auto* t = std::get_if<TransferStep>(&s.what)) {
        ojson transfer{{"address", hexText(t->address, t->address > 0x7F ? 3 : 2)},
                      {"rw", t->rw == Direction::Read ? "R" : "W"}};
        putBytes(transfer, t->data);
        if (!t->acknowledged) {
            transfer["ack"] = false;
        }
        if (t->lastRefused) {
            transfer["nackLast"] = true;
        }
        if (t->then != Ending::Any) {
            transfer["then"] = t->then == Ending::RepeatedStart ? "sr" : "stop";
        }
        out["transfer"] = std::move(transfer);
    } else {
        const auto& o = std::get<OperationStep>(s.what);
        out["operation"] = std::string(devices::operationKey(o.kind));
        out["device"] = o.device;
        if (o.wordAddress) {
            out["wordAddress"] = hexText(*o.wordAddress, *o.wordAddress > 0xFF ? 4 : 2);
        }
        putBytes(out, o.data);
    }
    out["points"] = s.points;
    return out;
}

} // namespace

std::string assignmentText(const Assignment& a) {
    ojson out{{"title", a.title}};
    if (a.mode) {
        out["mode"] = std::string(bus::modeKey(*a.mode));
    }
    if (a.rate) {
        out["rate"] = {{"bps", a.rate->bps}, {"tolerance", a.rate->tolerance}};
    }
    ojson devices = ojson::array();
    for (const AssignedDevice& d : a.devices) {
        devices.push_back({{"device", d.device}, {"address", hexText(d.address, d.address > 0x7F ? 3 : 2)}});
    }
    if (!devices.empty()) {
        out["devices"] = std::move(devices);
    }
    out["order"] = a.order == Order::Loose ? "loose" : "strict";
    if (a.polling) {
        out["polling"] = true;
    }
    ojson expect = ojson::array();
    for (const Step& s : a.expect) {
        expect.push_back(stepJson(s));
    }
    out["expect"] = std::move(expect);
    ojson points{{"sequence", a.sequencePoints}, {"timing", a.timingPoints}, {"rate", a.ratePoints}};
    if (a.passPoints) {
        points["pass"] = *a.passPoints;
    }
    out["points"] = std::move(points);
    return out.dump(2) + "\n";
}

AssignmentRead readAssignment(std::string_view text, const std::string& file) {
    json document;
    try {
        document = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        return DescriptionError{DescriptionSay::NotJson, file, {}, e.what()};
    }
    try {
        return assignmentOf(Node(document, "", file));
    } catch (const Refused& r) {
        return r.error;
    } catch (const json::exception& e) {
        return DescriptionError{DescriptionSay::NotJson, file, {}, e.what()};
    }
}

AssignmentRead readAssignmentFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return DescriptionError{DescriptionSay::CannotOpen, path, {}, std::strerror(errno)};
    }
    std::string text(largestAssignment + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > largestAssignment) {
        return DescriptionError{DescriptionSay::TooLarge, path, {}, std::to_string(largestAssignment)};
    }
    return readAssignment(text, path);
}

AssignedParts assignedParts(const Assignment& a, const std::vector<devices::Part>& catalogue, const std::string& file) {
    std::vector<devices::ChosenPart> out;
    for (std::size_t i = 0; i < a.devices.size(); ++i) {
        const devices::Part* p = devices::findPart(catalogue, a.devices[i].device);
        if (p == nullptr) {
            return DescriptionError{DescriptionSay::UnknownValue, file, "devices[" + std::to_string(i) + "].device",
                                    a.devices[i].device};
        }
        out.push_back({*p, a.devices[i].address});
    }
    return out;
}

} // namespace i2c::gyakorlas
