#pragma once

#include "engine/core/forward.h"
#include "rig/driver.h"

// Building a deck, shopping and crafting, by taps and drags alone. Each needs its screen to be
// open, and throws when the card is not to be found there.

namespace tarnwick {

class CraftingRecipe;

void DoubleTap(Driver& driver, const GameObject& target);

/// Turns the deck builder's pages until the card shows, and gives its view.
GameObject& FindInCollection(Driver& driver, const Card& card);
/// The card's row of the deck, or its place among the skills.
GameObject& FindInDeck(Driver& driver, const Card& card);
/// Puts a free copy into the deck, or equips the skill.
void PutIntoDeck(Driver& driver, const Card& card);
void TakeOutOfDeck(Driver& driver, const Card& card);

/// Whether the card is among the six on the shop's shelf.
bool IsOnShelf(Driver& driver, const Card& card);
/// Selects the card, and puts its zoomed view away again.
void SelectOffer(Driver& driver, const Card& card);
void BuyCard(Driver& driver, const Card& card);

/// Scrolls the crafting bench's inventory to the card, and gives its view.
GameObject& FindInInventory(Driver& driver, const Card& card);
/// Needs an empty bench.
void CraftRecipe(Driver& driver, const CraftingRecipe& recipe);

}  // namespace tarnwick
