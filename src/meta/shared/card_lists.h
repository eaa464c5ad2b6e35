#pragma once

#include <vector>

#include "engine/core/forward.h"

// The collection screens' lists hold card templates, one entry for each copy.

namespace tarnwick {

int GetCopiesOfCardInList(const Card& card, const std::vector<Card*>& cards);

/// Each card once, where it first stands.
std::vector<Card*> DistinctCards(const std::vector<Card*>& cards);

// Both go by the name in the player's language, and keep the order of equals.
std::vector<Card*> SortedByName(const std::vector<Card*>& cards);
std::vector<Card*> SortedByCostAndName(const std::vector<Card*>& cards);

}  // namespace tarnwick
