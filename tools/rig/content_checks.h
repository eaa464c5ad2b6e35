#pragma once

#include <string>
#include <vector>

namespace tarnwick {

class Driver;

/// Looks up, in each language but English, every text that the content gives the player: cards as
/// their faces show them, effects, battles and their cut-scenes, places, shops, classes, the names
/// drawn for enemies, the Gauntlet's events and class decks, the tutorial's prompts, and every
/// label of the screens. Returns the keys that a language lacks, each with the language in front,
/// as "Chinese: Play".
std::vector<std::string> MissingTranslations(Driver& driver);

/// The cards that a player can never own or meet: that no content names, or upgrades of cards that
/// the Gauntlet never has.
std::vector<std::string> UnreachableCards(Driver& driver);

}  // namespace tarnwick
