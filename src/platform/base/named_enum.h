#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/lists.h"
#include "platform/base/text.h"

/// Declares an enumeration, counted from 0, whose values know their names: content, saved records
/// and translations all refer to them by name. Use it at namespace scope.
#define TARNWICK_ENUM(Name, ...)                      \
    enum class Name { __VA_ARGS__ };                  \
    constexpr std::string_view EnumeratorList(Name) { \
        return #__VA_ARGS__;                          \
    }

namespace tarnwick {

template <class Enum>
concept NamedEnum = requires(Enum value) {
    EnumeratorList(value);
};

template <NamedEnum Enum>
const std::vector<std::string_view>& EnumNames() {
    static const std::vector<std::string_view> names = Split(EnumeratorList(Enum{}), ", ");
    return names;
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (int i = 0; i < Count(EnumNames<Enum>()); ++i) values.push_back(static_cast<Enum>(i));
    return values;
}

template <NamedEnum Enum>
std::string NameOf(Enum value) {
    return std::string(EnumNames<Enum>().at(static_cast<std::size_t>(value)));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const int index = IndexOf(EnumNames<Enum>(), name);
    return index < 0 ? std::nullopt : std::optional(static_cast<Enum>(index));
}

}  // namespace tarnwick
