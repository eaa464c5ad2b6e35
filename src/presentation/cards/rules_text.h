#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class Card;
class Localisation;

/// A card's description, taken apart for its face.
struct RulesText {
    /// The race, the classes or the damage type, and a weapon's family; empty for the kinds that
    /// have none.
    std::string typeLine;
    std::string rules;
};

RulesText RulesTextOf(const Card& card, const Localisation& localisation);

/// The kind's ribbon of a card with tags, which names them as the cards' texts do: "NINJA
/// CREATURE", "FIRE SPELL". `kind` is the ribbon's word in the player's language. Empty for a card
/// without tags.
std::string TaggedKind(const Card& card, std::string_view kind, const Localisation& localisation);

/// `text` with markup that sets off its numbers, and each of `keywords` that stands as a word.
std::string Emphasised(std::string_view text, const std::vector<std::string>& keywords);

}  // namespace tarnwick
