/*
 * Turns the members of a record into JSON values and back, and refuses stored values that a member
 * cannot hold. A `RecordFields` made from JSON points into it, so that JSON must outlive it; one
 * made by default has a null `_stored`, which marks it as writing. On reading, each member is
 * looked up by name and goes to the `ReadMember` overload for its type, where a mismatch ends in a
 * `DamagedRecord`.
 */
#include "meta/saving/record_fields.h"

#include <fmt/core.h>

#include <cmath>

#include "meta/saving/damaged_record.h"

namespace tarnwick {
namespace {

[[noreturn]] void FailType(std::string_view name, std::string_view expected) {
    throw DamagedRecord(fmt::format("{} is not {}", name, expected));
}

// The result refers into `json` and is valid only as long as that is.
template <class T>
const T& Require(const Json& json, std::string_view name, std::string_view expected) {
    const T* value = json.As<T>();
    if (!value) FailType(name, expected);
    return *value;
}

}  // namespace

RecordFields::RecordFields(const Json& stored, std::string_view name)
    : _stored(&Require<Json::Object>(stored, name, "a record")) {}

// While writing, `_stored` is null and the rule is not applied.
void RecordFields::Expect(bool holds, std::string_view problem) const {
    if (_stored && !holds) throw DamagedRecord(std::string(problem));
}

// For reading only, since it follows `_stored` unchecked. Of two members with the same name the
// first counts.
const Json* RecordFields::FindStored(std::string_view name) const {
    for (const auto& [storedName, member] : *_stored) {
        if (storedName == name) return &member;
    }
    return nullptr;
}

Json WriteMember(int value) {
    return {value};
}

Json WriteMember(float value) {
    if (!std::isfinite(value)) throw std::invalid_argument(fmt::format("cannot save {}", value));
    return {value};
}

Json WriteMember(bool value) {
    return {value};
}

Json WriteMember(const std::string& value) {
    return {value};
}

void ReadMember(const Json& json, std::string_view name, int& value) {
    value = Require<int>(json, name, "a whole number");
}

void ReadMember(const Json& json, std::string_view name, float& value) {
    const std::optional<float> number = json.AsFloat();
    if (!number) FailType(name, "a number");
    value = *number;
}

void ReadMember(const Json& json, std::string_view name, bool& value) {
    value = Require<bool>(json, name, "true or false");
}

void ReadMember(const Json& json, std::string_view name, std::string& value) {
    value = Require<std::string>(json, name, "a text");
}

int ReadIndex(const Json& json, std::string_view name, int count) {
    const int index = Require<int>(json, name, "a whole number");
    // With a `count` of 3, the index 2 passes, and 3 fails as "not from 0 to 2".
    if (index < 0 || index >= count) FailType(name, fmt::format("from 0 to {}", count - 1));
    return index;
}

const Json::List& ReadList(const Json& json, std::string_view name) {
    return Require<Json::List>(json, name, "a list");
}

}  // namespace tarnwick
