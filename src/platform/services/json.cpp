/*
 * Converts between text and the game's own `Json` values, with the nlohmann library's tree as the
 * step between. Parsing refuses unsuitable text as a whole and then copies the tree level by
 * level; writing builds such a tree again by visiting each value.
 */
#include "platform/services/json.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace tarnwick {
namespace {

/// With single-precision numbers, so that 0.1f is written as 0.1.
using LibraryJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                         std::int64_t, std::uint64_t, float>;

// `FromLibrary` calls itself for each level, so this bounds the stack that a text can use. The
// outermost value has depth 0; depth 64 still passes and 65 does not.
constexpr int kDeepestNesting = 64;

bool FitsInt(const LibraryJson& json) {
    // Asked first, because the library counts unsigned numbers as integers too.
    if (json.is_number_unsigned()) return std::in_range<int>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
}

Json FromLibrary(const LibraryJson& json) {
    if (json.is_boolean()) return {json.get<bool>()};
    if (FitsInt(json)) return {json.get<int>()};
    // Whole numbers too large for an int also end here: 3000000000 becomes a float.
    if (json.is_number()) return {json.get<float>()};
    if (json.is_string()) return {json.get<std::string>()};
    if (json.is_array()) {
        Json::List list;
        for (const LibraryJson& item : json) list.push_back(FromLibrary(item));
        return {std::move(list)};
    }
    if (json.is_object()) {
        Json::Object object;
        for (const auto& [name, member] : json.items()) {
            object.emplace_back(name, FromLibrary(member));
        }
        return {std::move(object)};
    }
    return {};
}

struct ToLibrary {
    LibraryJson operator()(const auto& scalar) const { return scalar; }

    LibraryJson operator()(const Json::List& list) const {
        LibraryJson json = LibraryJson::array();
        for (const Json& item : list) json.push_back(std::visit(*this, item.value));
        return json;
    }

    LibraryJson operator()(const Json::Object& object) const {
        LibraryJson json = LibraryJson::object();
        // If a name occurs twice, the later value replaces the earlier one in its place: a = 1, b
        // = 2, a = 3 is written as a = 3, b = 2.
        for (const auto& [name, member] : object) json[name] = std::visit(*this, member.value);
        return json;
    }
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    // The library would take a zero byte for the end of the text, and ignore the rest.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    bool tooDeep = false;
    // Returning false only makes the library leave that value out, so the flag is needed to refuse
    // the whole text.
    const auto keepShallow = [&](int depth, LibraryJson::parse_event_t, LibraryJson&) {
        tooDeep = tooDeep || depth > kDeepestNesting;
        return !tooDeep;
    };
    const auto json = LibraryJson::parse(text, keepShallow, /*allow_exceptions=*/false);
    if (tooDeep || json.is_discarded()) return std::nullopt;
    return FromLibrary(json);
}

std::string Json::ToText(std::optional<int> indent) const {
    // An indent of -1 puts everything on one line. Bytes that are not valid UTF-8 are replaced,
    // where the library would otherwise throw.
    return std::visit(ToLibrary{}, value)
        .dump(indent.value_or(-1), ' ', /*ensure_ascii=*/false,
              LibraryJson::error_handler_t::replace);
}

std::optional<float> Json::AsFloat() const {
    // A number written as `2` is parsed to an int, so a caller that accepts any number must look
    // for both kinds.
    if (const int* whole = As<int>()) return static_cast<float>(*whole);
    if (const float* real = As<float>()) return *real;
    return std::nullopt;
}

}  // namespace tarnwick
