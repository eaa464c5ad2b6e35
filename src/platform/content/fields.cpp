#include "platform/content/fields.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace tarnwick {
namespace {

template <class Number>
void ReadNumber(const Node& node, Number& value, std::string_view wanted) {
    const std::string& text = node.Text();
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        node.Fail(fmt::format("must be {}, not \"{}\"", wanted, text));
    }
}

}  // namespace

const Node* Fields::Raw(std::string_view name) {
    _known.push_back(name);
    return _entry.Find(name);
}

void Fields::Expect(std::string_view name, std::function<bool()> holds, std::string problem) {
    const Node* field = _entry.Find(name);
    const std::string place = (field ? *field : _entry).Place();
    _catalog.CheckLater(
        [holds = std::move(holds), message = fmt::format("{}: {}: {}", place, name, problem)] {
            if (!holds()) throw ContentError(message);
        });
}

void Fields::RejectUnknown() const {
    for (const Node& member : _entry.Members()) {
        if (Contains(_known, member.Key())) continue;
        member.Fail(fmt::format("is not a field here; there are: {}", fmt::join(_known, ", ")));
    }
}

void ReadValue(const Node& node, Catalog& /*catalog*/, int& value) {
    ReadNumber(node, value, "a whole number");
}

void ReadValue(const Node& node, Catalog& /*catalog*/, float& value) {
    ReadNumber(node, value, "a number");
}

void ReadValue(const Node& node, Catalog& /*catalog*/, bool& value) {
    value = ReadChoice(node, {"false", "true"}) == 1;
}

void ReadValue(const Node& node, Catalog& /*catalog*/, std::string& value) {
    value = node.Text();
}

int ReadChoice(const Node& node, const std::vector<std::string_view>& names) {
    const int index = IndexOf(names, node.Text());
    if (index >= 0) return index;
    node.Fail(fmt::format("must be one of {}, not \"{}\"", fmt::join(names, ", "), node.Text()));
}

std::optional<FieldValue> Quote(int value) {
    return FieldValue{std::to_string(value)};
}

std::optional<FieldValue> Quote(float value) {
    return FieldValue{fmt::format("{}", value)};
}

}  // namespace tarnwick
