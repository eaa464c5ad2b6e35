#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/named_enum.h"
#include "platform/services/json.h"

namespace tarnwick {

/// Writes a record's members to JSON, or reads them from it. A record names each member once, in
/// the order in which it is stored:
///
///     void Describe(RecordFields& fields) {
///         fields("wins", wins);
///         fields("cardsInDeck", cardsInDeck);
///         fields.Expect(wins >= 0, "wins is negative");
///     }
///
/// A member may be an int, a float, a bool, a string, a named enumeration (stored as its number),
/// a struct with a `Describe` of its own, or a list of these. Records carry no version, so on
/// reading a missing member keeps its default and an unknown one is passed over; a member of the
/// wrong type throws a `DamagedRecord`.
class RecordFields {
public:
    /// For writing.
    RecordFields() = default;
    /// For reading; `name` is what a fault calls the record.
    RecordFields(const Json& stored, std::string_view name);

    template <class T>
    void operator()(std::string_view name, T& value);

    /// On reading, the record counts as damaged unless `holds`. Call it after naming the members.
    void Expect(bool holds, std::string_view problem) const;

    Json TakeWritten() { return {std::move(_written)}; }

private:
    const Json* FindStored(std::string_view name) const;

    const Json::Object* _stored = nullptr;
    Json::Object _written;
};

template <class T>
concept RecordLike = requires(T record, RecordFields fields) {
    record.Describe(fields);
};

Json WriteMember(int value);
/// Throws unless `value` is finite, because it could not be read back.
Json WriteMember(float value);
Json WriteMember(bool value);
Json WriteMember(const std::string& value);

template <NamedEnum Enum>
Json WriteMember(Enum value) {
    return {static_cast<int>(value)};
}

/// By value, because the one `Describe` that also reads cannot be const.
template <RecordLike T>
Json WriteMember(T record) {
    RecordFields fields;
    record.Describe(fields);
    return fields.TakeWritten();
}

template <class T>
Json WriteMember(const std::vector<T>& values) {
    Json::List list;
    for (const T& value : values) list.push_back(WriteMember(value));
    return {std::move(list)};
}

void ReadMember(const Json& json, std::string_view name, int& value);
void ReadMember(const Json& json, std::string_view name, float& value);
void ReadMember(const Json& json, std::string_view name, bool& value);
void ReadMember(const Json& json, std::string_view name, std::string& value);
/// A number from 0 to below `count`.
int ReadIndex(const Json& json, std::string_view name, int count);
const Json::List& ReadList(const Json& json, std::string_view name);

template <NamedEnum Enum>
void ReadMember(const Json& json, std::string_view name, Enum& value) {
    value = static_cast<Enum>(ReadIndex(json, name, Count(EnumNames<Enum>())));
}

template <RecordLike T>
void ReadMember(const Json& json, std::string_view name, T& record) {
    RecordFields fields(json, name);
    record.Describe(fields);
}

template <class T>
void ReadMember(const Json& json, std::string_view name, std::vector<T>& values) {
    values.clear();
    for (const Json& item : ReadList(json, name)) {
        T value{};
        ReadMember(item, name, value);
        values.push_back(std::move(value));
    }
}

template <class T>
void RecordFields::operator()(std::string_view name, T& value) {
    if (!_stored) {
        _written.push_back({std::string(name), WriteMember(value)});
    } else if (const Json* member = FindStored(name)) {
        ReadMember(*member, name, value);
    }
}

}  // namespace tarnwick
