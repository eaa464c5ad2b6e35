/*
 * Defines the stored form of a run: plain numbers, a name, lists of strings for the cards, and the
 * map as one nested string. Describe ties each member to its stored name and states what a sound
 * record must satisfy.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gauntlet/run/hero_status.h"
#include "meta/saving/saved_record.h"

namespace tarnwick {

/// The whole run, as it is stored.
struct RogueLikeSavedProgress : EncipheredRecord<RogueLikeSavedProgress> {
    static constexpr std::string_view kKey = "rogueLikeSave";

    int heroSpriteInt = 0;
    std::string heroName;
    int heroCurrentLife = 0;
    int heroMaxLife = 0;
    int bossesDefeated = 0;
    /// Always 0: a class only chooses the starting deck.
    int heroClass = 0;
    int currentGold = 0;
    RogueLikeHeroStatus rogueLikeHeroStatus = RogueLikeHeroStatus::Retired;
    std::vector<std::string> cardsInDeck;
    std::vector<std::string> skillsEquipped;
    std::vector<std::string> cardChoices;
    /// A `MapData`, enciphered on its own.
    std::string mapData;

    // A new member needs a line here as well, or it has no stored name. Changing a name here cuts
    // the tie to records written under the old one.
    void Describe(RecordFields& fields) {
        fields("heroSpriteInt", heroSpriteInt);
        fields("heroName", heroName);
        fields("heroCurrentLife", heroCurrentLife);
        fields("heroMaxLife", heroMaxLife);
        fields("bossesDefeated", bossesDefeated);
        fields("heroClass", heroClass);
        fields("currentGold", currentGold);
        fields("rogueLikeHeroStatus", rogueLikeHeroStatus);
        fields("cardsInDeck", cardsInDeck);
        fields("skillsEquipped", skillsEquipped);
        fields("cardChoices", cardChoices);
        fields("mapData", mapData);
        // The member's default of 0 does not meet this, so the value has to be filled in first; 1
        // is the lowest that passes.
        fields.Expect(heroMaxLife > 0, "heroMaxLife is not positive");
        fields.Expect(currentGold >= 0, "currentGold is negative");
    }
};

}  // namespace tarnwick
