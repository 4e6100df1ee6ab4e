#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace thistlecap {

/// One member of a record and its name in JSON. A record is a plain struct that lists its own:
///
///     struct Options {
///         int level = 0;
///         bool hints = true;
///         Fields fields() { return {{"level", &level}, {"hints", &hints}}; }
///     };
struct Field {
    std::string_view name;
    std::variant<int*, float*, bool*, std::string*> member;
};
using Fields = std::vector<Field>;

/// A compact JSON object of the fields, in their order.
std::string writeFields(const Fields& fields);
/// Fills the fields that `json` holds with the right type. False if it is not a JSON object.
bool readFields(std::string_view json, const Fields& fields);

/// A record as compact JSON text.
template <class Record>
std::string toJson(Record record) {
    return writeFields(record.fields());
}

/// The record in `json`, with defaults for what it lacks; empty if it is not a JSON object.
template <class Record>
std::optional<Record> fromJson(std::string_view json) {
    Record record;
    if (!readFields(json, record.fields()))
        return std::nullopt;
    return record;
}

} // namespace thistlecap
