#include "engine/content/text_checks.h"

#include <set>

namespace tarnwick {
namespace {

bool IsLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

/// Each damage type that stands in `text` as "<Type> damage". A type named otherwise, as a tag in
/// "Fire spells" or a weapon's in "if it is Piercing", is no claim of what the card deals.
std::set<std::string> DamageTypesNamedIn(std::string_view text) {
    std::set<std::string> named;
    for (const DamageType type : EnumValues<DamageType>()) {
        if (type == DamageType::Any) continue;
        const std::string phrase = NameOf(type) + " damage";
        for (auto at = text.find(phrase); at != text.npos; at = text.find(phrase, at + 1)) {
            if (at == 0 || !IsLetter(text[at - 1])) named.insert(NameOf(type));
        }
    }
    return named;
}

/// An ability's field of a card is noted with the ability's place in front, as "2.damageType".
bool IsAbilityField(std::string_view name) {
    const auto dot = name.find('.');
    return dot != name.npos && dot > 0 &&
           std::ranges::all_of(name.substr(0, dot), [](char c) { return c >= '0' && c <= '9'; });
}

/// The damage types in `values`, and in those of the abilities and effects that they name.
void CollectDamageTypes(const FieldValues& values, bool abilitiesOnly, std::set<std::string>& types,
                        std::set<const Quotable*>& seen) {
    for (const auto& [name, value] : values) {
        if (abilitiesOnly && !IsAbilityField(name)) continue;
        if (name.find("amageType") != std::string::npos) types.insert(value.text);
        const auto* other = dynamic_cast<const Quotable*>(value.reference);
        if (other && !dynamic_cast<const Card*>(other) && seen.insert(other).second) {
            CollectDamageTypes(other->AuthoredValues(), false, types, seen);
        }
    }
}

}  // namespace

void ExpectDamageTypesDealt(Fields& fields, const Card& card) {
    fields.Expect(
        "text",
        [&card] {
            std::set<std::string> dealt;
            std::set<const Quotable*> seen;
            CollectDamageTypes(card.AuthoredValues(), true, dealt, seen);
            if (dealt.empty()) return true;
            return std::ranges::includes(dealt, DamageTypesNamedIn(card.cardDescription));
        },
        "names a damage type that none of its abilities deals");
}

}  // namespace tarnwick
