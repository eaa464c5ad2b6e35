/*
 * Each Take call removes the words that it recognises, so the order of the calls decides what
 * later ones see. RejectRest belongs at the end, where a leftover word becomes a UsageError.
 */
#include "platform/base/arguments.h"

#include <charconv>

#include "platform/base/lists.h"

namespace tarnwick {

bool Arguments::TakeFlag(std::string_view name) {
    // Only the first copy goes; a repeated flag stays behind for RejectRest.
    return Remove(_words, name);
}

std::optional<std::string> Arguments::TakeOption(std::string_view name) {
    const int index = IndexOf(_words, name);
    if (index < 0) return std::nullopt;
    if (index + 1 == Count(_words)) throw UsageError(std::string(name) + " needs a value");
    std::string value = std::move(_words[index + 1]);
    _words.erase(_words.begin() + index, _words.begin() + index + 2);
    return value;
}

int Arguments::TakeNumber(std::string_view name, int fallback) {
    const std::optional<std::string> text = TakeOption(name);
    if (!text) return fallback;
    int number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // from_chars stops at the first character that does not fit, so "12x" yields 12 but leaves
    // stop short of end and is refused.
    if (error == std::errc{} && stop == end) return number;
    throw UsageError(std::string(name) + " needs a whole number, not \"" + *text + "\"");
}

std::optional<std::string> Arguments::TakeWord() {
    // Only the front word is looked at, so an option still standing there hides the words behind
    // it.
    if (_words.empty() || _words.front().starts_with("--")) return std::nullopt;
    std::string word = std::move(_words.front());
    _words.erase(_words.begin());
    return word;
}

void Arguments::RejectRest() const {
    if (!_words.empty()) throw UsageError("unknown argument \"" + _words.front() + "\"");
}

}  // namespace tarnwick
