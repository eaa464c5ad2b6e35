#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class Card;

/// A card's description, taken apart for its face.
struct RulesText {
    /// The race, the classes or the damage type; empty for the kinds that have none.
    std::string typeLine;
    std::string rules;
};

RulesText RulesTextOf(const Card& card);

/// `text` with markup that sets off its numbers, and each of `keywords` that stands as a word.
std::string Emphasised(std::string_view text, const std::vector<std::string>& keywords);

}  // namespace tarnwick
