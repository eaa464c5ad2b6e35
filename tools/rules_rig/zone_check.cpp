/*
 * Lists a side's cards by zone and uses that list to find cards standing in more than one place.
 * The lists are copies of the pointers, so they do not follow later changes to the battle.
 */
#include "rules_rig/zone_check.h"

#include <fmt/core.h>

#include <map>

#include "library/vocabulary.h"

namespace tarnwick {

std::vector<Zone> ZonesOf(const Player& side) {
    // An empty slot becomes an empty list, so no null card reaches those who walk the zones.
    const auto slot = [](Card* card) { return card ? Targets{card} : Targets{}; };
    return {{"hero", {&side.GetHero()}},
            {"deck", side.cardsInDeck},
            {"hand", side.cardsInHand},
            {"board", AsTargets(side.cardsInPlay)},
            {"sigils", AsTargets(side.sigilsInPlay)},
            {"skills", AsTargets(side.skills)},
            {"weapon", slot(side.currentWeapon.Get())},
            {"delayed", slot(side.delayedCard.Get())},
            {"discard", side.cardsInDiscardPile},
            {"removed", side.cardsRemovedFromGame}};
}

void CheckZones(GameControl& gc) {
    // Shared by both sides, so a card held by both players is found as well.
    std::map<const Card*, std::string> seenIn;
    for (const Player* side : {&gc.GetPlayer1(), &gc.GetPlayer2()}) {
        for (const auto& [zone, cards] : ZonesOf(*side)) {
            for (const Card* card : cards) {
                // try_emplace keeps the first zone, so a card met in hand, board and discard logs
                // two errors, both naming hand first.
                const auto [first, isNew] = seenIn.try_emplace(card, zone);
                if (isNew) continue;
                gc.GetScene().log.Error(
                    fmt::format("{} stands in {} and in {}", card->uniqueID, first->second, zone));
            }
        }
    }
}

}  // namespace tarnwick
