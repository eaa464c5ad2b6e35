// Reading an object member by member. Only the bounds of each member are found here; the values
// themselves go to the one parser of json.cpp.

#include <cctype>

#include "platform/services/json.h"

namespace tarnwick {
namespace {

class MemberScanner {
public:
    explicit MemberScanner(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _at == _text.size(); }

    void SkipSpace() {
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(_text[_at]))) ++_at;
    }

    bool Take(char wanted) {
        SkipSpace();
        if (AtEnd() || _text[_at] != wanted) return false;
        ++_at;
        return true;
    }

    /// A string with its quotes, or nothing when it does not end.
    std::optional<std::string_view> String() {
        SkipSpace();
        const size_t start = _at;
        if (AtEnd() || _text[_at] != '"') return std::nullopt;
        if (!SkipString()) return std::nullopt;
        return _text.substr(start, _at - start);
    }

    /// All up to the comma or brace that ends the member, without the space around it; nothing
    /// when the object never ends.
    std::optional<std::string_view> Value() {
        SkipSpace();
        const size_t start = _at;
        int depth = 0;
        while (!AtEnd()) {
            const char next = _text[_at];
            if (depth == 0 && (next == ',' || next == '}')) return Trimmed(start, _at);
            if (next == '"') {
                if (!SkipString()) return std::nullopt;
                continue;
            }
            if (next == '{' || next == '[') ++depth;
            if (next == '}' || next == ']') --depth;
            ++_at;
        }
        return std::nullopt;
    }

private:
    /// From an opening quote to just past the closing one.
    bool SkipString() {
        for (++_at; !AtEnd(); ++_at) {
            if (_text[_at] == '\\') {
                ++_at;
            } else if (_text[_at] == '"') {
                ++_at;
                return true;
            }
        }
        return false;
    }

    std::string_view Trimmed(size_t start, size_t end) const {
        while (end > start && std::isspace(static_cast<unsigned char>(_text[end - 1]))) --end;
        return _text.substr(start, end - start);
    }

    std::string_view _text;
    size_t _at = 0;
};

}  // namespace

std::optional<std::vector<Json::LooseMember>> Json::ParseMembers(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    MemberScanner scanner(text);
    if (!scanner.Take('{')) return std::nullopt;
    std::vector<LooseMember> members;
    if (!scanner.Take('}')) {
        do {
            const std::optional<std::string_view> quotedName = scanner.String();
            const std::optional<Json> name = quotedName ? Parse(*quotedName) : std::nullopt;
            if (!name || !name->As<std::string>() || !scanner.Take(':')) return std::nullopt;
            const std::optional<std::string_view> value = scanner.Value();
            if (!value || value->empty()) return std::nullopt;
            members.push_back({*name->As<std::string>(), std::string(*value), Parse(*value)});
        } while (scanner.Take(','));
        if (!scanner.Take('}')) return std::nullopt;
    }
    scanner.SkipSpace();
    if (!scanner.AtEnd()) return std::nullopt;
    return members;
}

}  // namespace tarnwick
