/*
 * Turns the text of nodes into typed values and fails at the node's place when the text does not
 * fit. Fields notes the names it is asked for, and RejectUnknown compares the entry with them, so
 * it has to run after the last field was read. Expect only queues its test for the catalog's
 * checks.
 */
#include "platform/content/fields.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace tarnwick {
namespace {

template <class Number>
bool TryReadNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character it cannot use, so without the test of `stop` "12px"
    // would pass as 12. For a float, "inf" and "nan" parse too and are refused here.
    return error == std::errc{} && stop == end && std::isfinite(value);
}

/// Fails with the range when the number lies outside it.
void ReadWholeNumber(const Node& node, int& value, Range range) {
    const std::string& text = node.Text();
    int number = 0;
    if (!TryReadNumber(text, number) || number < range.least || number > range.most) {
        node.Fail(fmt::format("must be a whole number from {} to {}, not \"{}\"", range.least,
                              range.most, text));
    }
    value = number;
}

}  // namespace

const Node* Fields::Raw(std::string_view name) {
    // Noted even when the entry lacks it, so that RejectUnknown can list it as a choice. Only a
    // view is kept: the name must outlive this object, as a literal does.
    _known.push_back(name);
    return _entry.Find(name);
}

void Fields::operator()(std::string_view name, int& value, Range range) {
    if (const Node* node = Raw(name)) ReadWholeNumber(*node, value, range);
    // A field that was not authored is noted with its default.
    if (_values) NoteValue(*_values, std::string(name), value);
}

void Fields::Expect(std::string_view name, std::function<bool()> holds, std::string problem) {
    const Node* field = _entry.Find(name);
    // Worked out now, so that the check does not need the node when it runs later. A missing field
    // is reported at the entry's line.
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
    ReadWholeNumber(node, value, kAnyWholeNumber);
}

void ReadValue(const Node& node, Catalog& /*catalog*/, float& value) {
    if (!TryReadNumber(node.Text(), value)) {
        node.Fail(fmt::format("must be a number, not \"{}\"", node.Text()));
    }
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
