// A JSON value read knowing where it stands in its file: a key missing, of the wrong type, out of
// range or unknown is refused (thrown as Refused) with its path, as the descriptions of parts and
// the assignments are checked.
#pragma once

#include "i2c/devices/part_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace i2c::devices::json_node {

using nlohmann::json;

struct Refused {
    DescriptionError error;
};

// Reads one object, knowing where it stands in the file, and refuses keys it was not asked for.
class Node {
public:
    Node(const json& value, std::string path, const std::string& file) : v_(value), path_(std::move(path)), file_(file) {}

    [[noreturn]] void refuse(DescriptionSay say, const std::string& key, std::string detail = {}) const {
        throw Refused{{say, file_, key, std::move(detail)}};
    }
    std::string keyPath(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

    bool has(const char* key) const { return v_.contains(key); }
    Node child(const char* key, json::value_t type) const {
        if (!has(key)) {
            refuse(DescriptionSay::Missing, keyPath(key));
        }
        const json& c = v_.at(key);
        expectType(c, keyPath(key), type);
        return {c, keyPath(key), file_};
    }
    std::vector<Node> list(const char* key) const {
        std::vector<Node> out;
        if (!has(key)) {
            return out;
        }
        const json& c = v_.at(key);
        expectType(c, keyPath(key), json::value_t::array);
        for (std::size_t i = 0; i < c.size(); ++i) {
            out.emplace_back(c[i], keyPath(key) + "[" + std::to_string(i) + "]", file_);
        }
        return out;
    }
    std::string text(const char* key, std::optional<std::string> otherwise = std::nullopt) const {
        if (!has(key)) {
            return otherwise ? *otherwise : (refuse(DescriptionSay::Missing, keyPath(key)), std::string());
        }
        const json& c = v_.at(key);
        expectType(c, keyPath(key), json::value_t::string);
        return c.get<std::string>();
    }
    bool flag(const char* key, bool otherwise = false) const {
        if (!has(key)) {
            return otherwise;
        }
        const json& c = v_.at(key);
        expectType(c, keyPath(key), json::value_t::boolean);
        return c.get<bool>();
    }
    // A whole number, written as a JSON number or as text "0x50".
    // With no key: this node's own value.
    long long integer(const char* key, long long minimum, long long maximum, std::optional<long long> otherwise = std::nullopt) const {
        if (key == nullptr) {
            return integerOf(v_, path_, minimum, maximum);
        }
        if (!has(key)) {
            if (!otherwise) {
                refuse(DescriptionSay::Missing, keyPath(key));
            }
            return *otherwise;
        }
        return integerOf(v_.at(key), keyPath(key), minimum, maximum);
    }
    double number(const char* key, double minimum, double maximum, double otherwise) const {
        if (!has(key)) {
            return otherwise;
        }
        const json& c = v_.at(key);
        if (!c.is_number()) {
            refuse(DescriptionSay::WrongType, keyPath(key), "number");
        }
        const double d = c.get<double>();
        if (!(d >= minimum && d <= maximum)) {
            refuse(DescriptionSay::OutOfRange, keyPath(key), c.dump());
        }
        return d;
    }
    std::vector<std::string> texts(const char* key) const {
        std::vector<std::string> out;
        for (const Node& n : list(key)) {
            expectType(n.v_, n.path_, json::value_t::string);
            out.push_back(n.v_.get<std::string>());
        }
        return out;
    }
    // Two whole numbers [a, b].
    std::pair<int, int> pairOf(const char* key, int minimum, int maximum) const {
        const std::vector<Node> items = list(key);
        if (items.size() != 2) {
            refuse(DescriptionSay::WrongType, keyPath(key), "[number, number]");
        }
        return {static_cast<int>(integerOf(items[0].v_, items[0].path_, minimum, maximum)),
                static_cast<int>(integerOf(items[1].v_, items[1].path_, minimum, maximum))};
    }
    template <class T>
    T choice(const char* key, std::initializer_list<std::pair<const char*, T>> choices, std::optional<T> otherwise = std::nullopt) const {
        if (!has(key) && otherwise) {
            return *otherwise;
        }
        const std::string t = text(key);
        for (const auto& [name, value] : choices) {
            if (t == name) {
                return value;
            }
        }
        refuse(DescriptionSay::UnknownValue, keyPath(key), t);
    }
    void onlyKeys(std::initializer_list<const char*> keys) const {
        expectType(v_, path_, json::value_t::object);
        for (const auto& item : v_.items()) {
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return item.key() == k; })) {
                refuse(DescriptionSay::UnknownKey, keyPath(item.key()));
            }
        }
    }
    const json& value() const { return v_; }
    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }

private:
    void expectType(const json& c, const std::string& key, json::value_t type) const {
        const bool fits = type == json::value_t::number_integer ? c.is_number_integer() : c.type() == type;
        if (fits) {
            return;
        }
        const char* what = type == json::value_t::string    ? "text"
                           : type == json::value_t::array   ? "list"
                           : type == json::value_t::object  ? "object"
                           : type == json::value_t::boolean ? "true/false"
                                                            : "number";
        refuse(DescriptionSay::WrongType, key, what);
    }
    long long integerOf(const json& c, const std::string& key, long long minimum, long long maximum) const {
        long long value = 0;
        if (c.is_number_integer()) {
            value = c.get<long long>();
        } else if (c.is_string()) {
            const std::string t = c.get<std::string>();
            const bool hex = t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
            const char* first = t.data() + (hex ? 2 : 0);
            const auto [end, error] = std::from_chars(first, t.data() + t.size(), value, hex ? 16 : 10);
            if (error != std::errc() || end != t.data() + t.size() || first == end) {
                refuse(DescriptionSay::WrongType, key, "number");
            }
        } else {
            refuse(DescriptionSay::WrongType, key, "number");
        }
        if (value < minimum || value > maximum) {
            refuse(DescriptionSay::OutOfRange, key, c.is_string() ? c.get<std::string>() : c.dump());
        }
        return value;
    }

    const json& v_;
    std::string path_;
    const std::string& file_;
};

} // namespace i2c::devices::json_node
