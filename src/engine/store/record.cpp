/*
 * Turns a list of named member pointers into JSON and back; the pointer type in each field picks
 * the conversion.
 */
#include "engine/store/record.h"

#include "engine/store/json_values.h"

namespace thistlecap {

std::string writeFields(const Fields& fields) {
    json::Json object = json::Json::object();
    for (const Field& field : fields)
        std::visit([&](auto* member) { object[std::string(field.name)] = *member; }, field.member);
    return json::print(object);
}

bool readFields(std::string_view text, const Fields& fields) {
    const json::Json object = json::parse(text);
    if (!object.is_object())
        return false;
    for (const Field& field : fields) {
        // A missing key or a wrong type leaves the member as it was: {"level": "3"} does not
        // change an `int`.
        if (const auto value = object.find(std::string(field.name)); value != object.end())
            std::visit([&](auto* member) { json::read(*value, *member); }, field.member);
    }
    return true;
}

} // namespace thistlecap
