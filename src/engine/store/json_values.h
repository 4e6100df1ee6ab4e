#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

/// Checked conversions that the store and the records share. Not for games: JSON is a heavy header.
namespace thistlecap::json {

using Json = nlohmann::ordered_json;

/// Reads a whole number that fits an `int`; otherwise returns false and leaves `value` alone.
inline bool read(const Json& json, int& value) {
    using Limits = std::numeric_limits<int>;
    if (!json.is_number_integer())
        return false;
    if (const auto number = json.get<double>(); number < Limits::min() || number > Limits::max())
        return false;
    value = json.get<int>();
    return true;
}

/// Reads a number that fits a `float`.
inline bool read(const Json& json, float& value) {
    if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max())
        return false;
    value = json.get<float>();
    return true;
}

/// Reads true or false.
inline bool read(const Json& json, bool& value) {
    if (json.is_boolean())
        value = json.get<bool>();
    return json.is_boolean();
}

/// Reads a string.
inline bool read(const Json& json, std::string& value) {
    if (json.is_string())
        value = json.get<std::string>();
    return json.is_string();
}

/// Parses text without throwing: what is not JSON gives a discarded value.
inline Json parse(std::string_view text) {
    return Json::parse(text, nullptr, false);
}

/// JSON as text, on one line unless indented. Bytes that are not UTF-8 are replaced.
inline std::string print(const Json& json, int indent = -1) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace thistlecap::json
