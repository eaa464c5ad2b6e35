/*
 * Counts, thins out and sorts card lists without changing the list passed in. Cards are told apart
 * by address, so two entries are copies only if they point to the same object.
 */
#include "meta/shared/card_lists.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/cards/card.h"

namespace tarnwick {

int GetCopiesOfCardInList(const Card& card, const std::vector<Card*>& cards) {
    return static_cast<int>(std::ranges::count(cards, &card));
}

std::vector<Card*> DistinctCards(const std::vector<Card*>& cards) {
    std::vector<Card*> distinct;
    for (Card* card : cards) {
        // This searches the result so far, so the first of several copies sets the place.
        if (!Contains(distinct, card)) distinct.push_back(card);
    }
    return distinct;
}

// Each name is looked up once, and not in every comparison.
std::vector<Card*> SortedByName(const std::vector<Card*>& cards) {
    using Named = std::pair<std::string, Card*>;
    std::vector<Named> named;
    for (Card* card : cards) named.emplace_back(card->GetCardName(), card);
    std::ranges::stable_sort(named, {}, &Named::first);

    std::vector<Card*> sorted;
    for (const Named& entry : named) sorted.push_back(entry.second);
    return sorted;
}

std::vector<Card*> SortedByCostAndName(const std::vector<Card*>& cards) {
    std::vector<Card*> sorted = SortedByName(cards);
    // The stable sort keeps the name order within a cost: Axe 2, Bolt 2, Club 1 becomes Club, Axe,
    // Bolt.
    std::ranges::stable_sort(sorted, {}, &Card::manaCost);
    return sorted;
}

}  // namespace tarnwick
