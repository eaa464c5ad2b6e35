#include "presentation/cards/rules_text.h"

#include "engine/cards/creature.h"
#include "engine/cards/hero.h"
#include "engine/cards/weapon.h"

namespace tarnwick {
namespace {

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// Only Latin letters join into words: Chinese has no spaces to end a keyword.
bool IsLatin(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

/// The length of a number such as "3", "-1", "50%" or "+1/+2" at the front of `text`, or 0.
std::size_t NumberLength(std::string_view text) {
    std::size_t length = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    if (length == text.size() || !IsDigit(text[length])) return 0;
    while (length < text.size() && (IsDigit(text[length]) || text[length] == '%')) ++length;
    if (!text.substr(length).starts_with('/')) return length;
    const std::size_t second = NumberLength(text.substr(length + 1));
    return second > 0 ? length + 1 + second : length;
}

/// The length of the longest keyword at the front of `text`, or 0.
std::size_t KeywordLength(std::string_view text, const std::vector<std::string>& keywords) {
    std::size_t longest = 0;
    for (const std::string& keyword : keywords) {
        const std::size_t end = keyword.size();
        if (end <= longest || !text.starts_with(keyword)) continue;
        if (end == text.size() || !IsLatin(text[end]) || !IsLatin(keyword.back())) longest = end;
    }
    return longest;
}

int TypeLinesOf(const Card& card) {
    if (Is<Hero>(&card)) return 2;
    return Is<Creature>(&card) || Is<Weapon>(&card) ? 1 : 0;
}

}  // namespace

RulesText RulesTextOf(const Card& card) {
    const std::string description = card.GetCardDescription();
    const std::vector<std::string_view> lines = Split(description, "\n");
    std::vector<std::string> types;
    std::vector<std::string> rules;
    for (int i = 0; i < Count(lines); ++i) {
        if (!lines[i].empty()) (i < TypeLinesOf(card) ? types : rules).emplace_back(lines[i]);
    }
    return {Join(types, " - "), Join(rules, "\n")};
}

std::string Emphasised(std::string_view text, const std::vector<std::string>& keywords) {
    std::string marked;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const bool inWord = at > 0 && IsLatin(text[at - 1]);
        const std::size_t length =
            inWord ? 0 : std::max(NumberLength(rest), KeywordLength(rest, keywords));
        if (length == 0) {
            marked += text[at++];
            continue;
        }
        marked.append("<b><color=keyword>").append(rest, 0, length).append("</color></b>");
        at += length;
    }
    return marked;
}

}  // namespace tarnwick
