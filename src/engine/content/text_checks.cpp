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

/// The damage types that a card's abilities deal or answer to, and those of the effects that they
/// put on and of the cards that they make, through their fields or by their rules. The card's own
/// attacks do not count: "On arrival, deal 1 Fire damage" is no claim about them.
class DamageTypesDealt {
public:
    DamageTypesDealt(const Card& card, FixedDamageTypes fixedTypesOf)
        : _fixedTypesOf(std::move(fixedTypesOf)) {
        AddCard(card);
    }

    const std::set<std::string>& Types() const { return _types; }

private:
    void AddCard(const Card& card) {
        for (const Ability* ability : card.abilities) AddFixed(*ability);
        Collect(card.AuthoredValues(), /*abilitiesOnly=*/true);
    }

    void AddFixed(const Quotable& entity) {
        for (const DamageType type : _fixedTypesOf(entity)) _types.insert(NameOf(type));
    }

    void Collect(const FieldValues& values, bool abilitiesOnly) {
        for (const auto& [name, value] : values) {
            if (abilitiesOnly && !IsAbilityField(name)) continue;
            if (name.find("amageType") != std::string::npos) _types.insert(value.text);
            const auto* other = dynamic_cast<const Quotable*>(value.reference);
            if (!other || !_seen.insert(other).second) continue;
            if (const auto* card = dynamic_cast<const Card*>(other)) {
                AddCard(*card);
            } else {
                AddFixed(*other);
                Collect(other->AuthoredValues(), /*abilitiesOnly=*/false);
            }
        }
    }

    FixedDamageTypes _fixedTypesOf;
    std::set<std::string> _types;
    std::set<const Quotable*> _seen;
};

}  // namespace

void ExpectDamageTypesDealt(Fields& fields, const Card& card, FixedDamageTypes fixedTypesOf) {
    fields.Expect(
        "text",
        [&card, fixedTypesOf = std::move(fixedTypesOf)] {
            const DamageTypesDealt dealt(card, fixedTypesOf);
            return std::ranges::includes(dealt.Types(), DamageTypesNamedIn(card.cardDescription));
        },
        "names a damage type that none of its abilities deals");
}

}  // namespace tarnwick
