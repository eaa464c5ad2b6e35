#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarnwick {

/// A JSON value whose objects keep their members in order. It stands in for the JSON library,
/// which is slow to compile, in every file but one.
struct Json {
    struct Member;
    using List = std::vector<Json>;
    using Object = std::vector<Member>;

    std::variant<std::nullptr_t, bool, int, float, std::string, List, Object> value;

    /// Nothing unless `text` is JSON whose numbers are within the range of a float.
    static std::optional<Json> Parse(std::string_view text);

    struct LooseMember;
    /// The members of an object, each value parsed apart, so that one spoilt value does not cost
    /// the others. Nothing when `text` is not an object at all.
    static std::optional<std::vector<LooseMember>> ParseMembers(std::string_view text);

    /// On one line, or one member to a line with an `indent`. Bytes that are not UTF-8 are written
    /// as replacement characters.
    std::string ToText(std::optional<int> indent = std::nullopt) const;

    /// The value if it is a `T`, or null.
    template <class T>
    const T* As() const;

    /// The value of any number, whole or not.
    std::optional<float> AsFloat() const;

    bool operator==(const Json&) const = default;
};

/// A member of an object. It is not a `std::pair`, whose constructors would ask whether a `Json`
/// can be made before `Json` is complete.
struct Json::Member {
    std::string first;
    Json second;

    bool operator==(const Member&) const = default;
};

/// A member of an object whose value was read on its own.
struct Json::LooseMember {
    std::string name;
    /// The value as it is written.
    std::string text;
    /// Nothing when `text` could not be parsed.
    std::optional<Json> value;
};

template <class T>
const T* Json::As() const {
    return std::get_if<T>(&value);
}

}  // namespace tarnwick
