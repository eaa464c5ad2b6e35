#pragma once

#include "engine/core/forward.h"
#include "rig/driver.h"

// What a sensible campaign player does between battles, by taps and drags alone. Each of these
// starts and ends on a map.

namespace tarnwick {

/// Puts the best of the hero's cards into the deck, and takes out what they replace.
void ImproveDeck(Driver& driver);
/// On a local map: buys what would improve the deck, if there is a shop, but keeps `savings`.
void BuyImprovements(Driver& driver, int savings);
/// On a local map: crafts what the recipe book offers and the deck would gain by.
void CraftImprovements(Driver& driver);
/// Buys the card's ingredients wherever they are sold, and crafts it. Throws when it cannot.
void Procure(Driver& driver, const Card& card);

}  // namespace tarnwick
