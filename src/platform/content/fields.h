#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/named_enum.h"
#include "platform/content/catalog.h"
#include "platform/content/node.h"

namespace tarnwick {

/// What a field held after loading, for texts that quote it: a printed value or a template.
struct FieldValue {
    std::string text;
    const Entity* reference = nullptr;
};
struct FieldValues : std::map<std::string, FieldValue, std::less<>> {};

/// The whole numbers that a field may hold, both ends included.
struct Range {
    int least;
    int most;
};

/// Where every whole number of the content lies unless its field says otherwise: beyond anything
/// authored, and far enough from overflowing that the rules may add and multiply a few of them.
inline constexpr Range kAnyWholeNumber{-9'999, 9'999};

/// Reads one entry's fields into an object. A class names each field once, in its `Describe`:
///
///     void Describe(Fields& fields) override {
///         fields("damageAmount", damageAmount);    // keeps its default when not authored
///         fields.Required("cardEffect", cardEffect);
///         fields("uses", initialUses, {-1, 99}); // a whole number outside its range fails
///     }
///
/// A field may be a number, a flag, a text, a named enumeration, a pointer to an `Authored`
/// template, a struct with a `Describe` of its own, or a list or an optional of these. Overload
/// `ReadValue` to add a type.
class Fields {
public:
    Fields(const Node& entry, Catalog& catalog) : _entry(entry), _catalog(catalog) {}

    template <class T>
    void operator()(std::string_view name, T& value);

    void operator()(std::string_view name, int& value, Range range);

    template <class T, class... Range>
    void Required(std::string_view name, T& value, Range... range) {
        _entry.At(name);
        (*this)(name, value, range...);
    }

    /// A field as it was written, or null; for what the caller reads in a way of its own.
    const Node* Raw(std::string_view name);

    /// Once all content is read, fails at the field `name` with `problem` unless `holds()`.
    void Expect(std::string_view name, std::function<bool()> holds, std::string problem);

    /// Fails at the first field of the entry that nobody asked for.
    void RejectUnknown() const;

    /// From now on, each field's final value is noted in `values`.
    void NoteValuesIn(FieldValues* values) { _values = values; }

    const Node& Entry() const { return _entry; }
    Catalog& GetCatalog() const { return _catalog; }

private:
    const Node& _entry;
    Catalog& _catalog;
    FieldValues* _values = nullptr;
    std::vector<std::string_view> _known;
};

void ReadValue(const Node& node, Catalog& catalog, int& value);
void ReadValue(const Node& node, Catalog& catalog, float& value);
void ReadValue(const Node& node, Catalog& catalog, bool& value);
void ReadValue(const Node& node, Catalog& catalog, std::string& value);

/// The position of the node's text among `names`; fails with the choices when it is none of them.
int ReadChoice(const Node& node, const std::vector<std::string_view>& names);

template <NamedEnum Enum>
void ReadValue(const Node& node, Catalog& /*catalog*/, Enum& value) {
    value = static_cast<Enum>(ReadChoice(node, EnumNames<Enum>()));
}

template <Authored T>
void ReadValue(const Node& node, Catalog& catalog, T*& value) {
    value = &catalog.Resolve<std::remove_const_t<T>>(node);
}

template <class T>
concept Describable = requires(T value, Fields fields) {
    value.Describe(fields);
};

template <Describable T>
void ReadValue(const Node& node, Catalog& catalog, T& value) {
    Fields fields(node, catalog);
    value.Describe(fields);
    fields.RejectUnknown();
}

template <class T>
void ReadValue(const Node& node, Catalog& catalog, std::optional<T>& value) {
    ReadValue(node, catalog, value.emplace());
}

template <class T>
void ReadValue(const Node& node, Catalog& catalog, std::vector<T>& values) {
    values.clear();
    for (const Node& item : node.Items()) ReadValue(item, catalog, values.emplace_back());
}

/// How a field's value is quoted in a text; nothing for a type that texts cannot quote.
template <class T>
std::optional<FieldValue> Quote(const T& /*value*/) {
    return std::nullopt;
}
std::optional<FieldValue> Quote(int value);
std::optional<FieldValue> Quote(float value);
template <NamedEnum Enum>
std::optional<FieldValue> Quote(const Enum& value) {
    return FieldValue{NameOf(value)};
}
template <Authored T>
std::optional<FieldValue> Quote(T* const& value) {
    return value ? std::optional(FieldValue{"", value}) : std::nullopt;
}

/// Notes a field's value; a list's items are noted as "name.1", "name.2" and so on.
template <class T>
void NoteValue(FieldValues& values, const std::string& name, const T& value) {
    if (auto quoted = Quote(value)) values[name] = std::move(*quoted);
}
template <class T>
void NoteValue(FieldValues& values, const std::string& name, const std::vector<T>& list) {
    for (int i = 0; i < Count(list); ++i) {
        NoteValue(values, name + "." + std::to_string(i + 1), list[i]);
    }
}

template <class T>
void Fields::operator()(std::string_view name, T& value) {
    if (const Node* node = Raw(name)) ReadValue(*node, _catalog, value);
    if (_values) NoteValue(*_values, std::string(name), value);
}

}  // namespace tarnwick
