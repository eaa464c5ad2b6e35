/*
 * Prepares a card's words for display. RulesTextOf splits the description into a type line and the
 * rules, TaggedKind builds a heading from the card's tags, and Emphasised wraps numbers and
 * keywords in colour markup. The functions share no state; the caller passes in the localisation
 * or the keywords.
 */
#include "presentation/cards/rules_text.h"

#include "engine/cards/creature.h"
#include "engine/cards/hero.h"
#include "engine/cards/weapon.h"
#include "platform/services/localisation.h"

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
    // A sign without a digit after it is no number, so a lone dash stays plain.
    if (length == text.size() || !IsDigit(text[length])) return 0;
    while (length < text.size() && (IsDigit(text[length]) || text[length] == '%')) ++length;
    if (!text.substr(length).starts_with('/')) return length;
    // For "+1/+2" the first part has length 2 and the second 2, which gives 2 + 1 + 2 = 5. In
    // "3/x" nothing valid follows the slash, so only the "3" counts.
    const std::size_t second = NumberLength(text.substr(length + 1));
    return second > 0 ? length + 1 + second : length;
}

/// The length of the longest keyword at the front of `text`, or 0.
std::size_t KeywordLength(std::string_view text, const std::vector<std::string>& keywords) {
    std::size_t longest = 0;
    for (const std::string& keyword : keywords) {
        const std::size_t end = keyword.size();
        if (end <= longest || !text.starts_with(keyword)) continue;
        // "Shield" is not found in "Shields", because a Latin letter follows. Taking only longer
        // matches makes the order of the keywords irrelevant.
        if (end == text.size() || !IsLatin(text[end]) || !IsLatin(keyword.back())) longest = end;
    }
    return longest;
}

/// The family that cards speak of, such as "club attack"; empty for a weapon of none.
std::string FamilyOf(const Weapon& weapon, const Localisation& localisation) {
    switch (weapon.weaponType) {
        case WeaponType::General: return "";
        // Alone, the word is the keyword Shield, a ward and no weapon.
        case WeaponType::Shield: return localisation.Lookup("Shield (weapon)", "Shield");
        case WeaponType::ThrowingKnives:
            return localisation.Lookup("ThrowingKnives", "Throwing Knives");
        default: return localisation.Lookup(NameOf(weapon.weaponType));
    }
}

// Changes only the letters a to z; bytes of other scripts pass through untouched.
std::string InCapitals(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return text;
}

// How many lines at the front of a description tell the card's type instead of its rules.
int TypeLinesOf(const Card& card) {
    if (Is<Hero>(&card)) return 2;
    return Is<Creature>(&card) || Is<Weapon>(&card) ? 1 : 0;
}

}  // namespace

RulesText RulesTextOf(const Card& card, const Localisation& localisation) {
    const std::string description = card.GetCardDescription();
    const std::vector<std::string_view> lines = Split(description, "\n");
    std::vector<std::string> types;
    if (const auto* weapon = As<Weapon>(&card)) {
        if (std::string family = FamilyOf(*weapon, localisation); !family.empty())
            types.push_back(std::move(family));
    }
    std::vector<std::string> rules;
    for (int i = 0; i < Count(lines); ++i) {
        // The index counts empty lines too, so an empty first line uses up a type line. A hero's
        // "A", "B", "C" become the types "A - B" and the rules "C".
        if (!lines[i].empty()) (i < TypeLinesOf(card) ? types : rules).emplace_back(lines[i]);
    }
    return {Join(types, " - "), Join(rules, "\n")};
}

std::string TaggedKind(const Card& card, std::string_view kind, const Localisation& localisation) {
    if (card.tags.empty()) return "";
    std::vector<std::string> names;
    for (const CardTag tag : card.tags) names.push_back(localisation.Lookup(NameOf(tag)));
    const std::string pattern = localisation.Lookup("{tags} {kind}");
    return InCapitals(ReplaceAll(ReplaceAll(pattern, "{tags}", Join(names, " ")), "{kind}", kind));
}

std::string Emphasised(std::string_view text, const std::vector<std::string>& keywords) {
    std::string marked;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        // Nothing is marked in the middle of a Latin word, so the 2 in "x2" stays plain.
        const bool inWord = at > 0 && IsLatin(text[at - 1]);
        const std::size_t length =
            inWord ? 0 : std::max(NumberLength(rest), KeywordLength(rest, keywords));
        if (length == 0) {
            // Text is copied byte by byte, which keeps characters of several bytes whole.
            marked += text[at++];
            continue;
        }
        marked.append("<b><color=keyword>").append(rest, 0, length).append("</color></b>");
        at += length;
    }
    return marked;
}

}  // namespace tarnwick
