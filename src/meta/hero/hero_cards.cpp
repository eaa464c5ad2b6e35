/*
 * Manages a hero's cards as lists in which a card owned twice stands twice. The deck and the
 * equipped skills are selections from cardsOwned, and KeepToCopiesOwned cuts them back to it after
 * cards are used up or a saved deck is loaded.
 */
#include "meta/hero/hero_cards.h"

#include <algorithm>
#include <array>

#include "engine/cards/skill.h"

namespace tarnwick {

void HeroCards::Add(const std::vector<Card*>& cards, bool addToDeck) {
    for (Card* card : cards) {
        cardsOwned.push_back(card);
        // Skills ignore addToDeck and are equipped while there is room. Those beyond kMaxSkills
        // are owned but not equipped.
        if (!Is<Skill>(card)) {
            if (addToDeck) cardsInDeck.push_back(card);
        } else if (Count(skillsEquipped) < kMaxSkills) {
            skillsEquipped.push_back(card);
        }
    }
}

std::vector<Card*> HeroCards::FreeCopies() const {
    // Works on a copy, so that the hero's own list stays whole.
    std::vector<Card*> free = cardsOwned;
    for (const Card* card : cardsInDeck) Remove(free, card);
    for (const Card* skill : skillsEquipped) Remove(free, skill);
    return free;
}

std::vector<Card*>& HeroCards::ListFor(const Card& card) {
    return Is<Skill>(&card) ? skillsEquipped : cardsInDeck;
}

void HeroCards::UseUp(const std::vector<Card*>& cards) {
    for (const Card* card : cards) {
        Remove(ListFor(*card), card);
        Remove(cardsOwned, card);
    }
    // Saved decks are not touched here and may still list used cards. LoadDeck makes the same cut
    // when one is loaded.
    KeepToCopiesOwned();
}

void HeroCards::KeepToCopiesOwned() {
    for (std::vector<Card*>* list : {&cardsInDeck, &skillsEquipped}) {
        std::vector<Card*> kept;
        for (Card* card : *list) {
            // With 2 copies owned and 3 in the deck, the first two pass as 0 < 2 and 1 < 2, and
            // the third is dropped as 2 < 2 fails. The order of the rest is kept.
            if (std::ranges::count(kept, card) < std::ranges::count(cardsOwned, card)) {
                kept.push_back(card);
            }
        }
        *list = std::move(kept);
    }
}

std::vector<Card*>& HeroCards::SavedDeck(int slot) {
    // Slots 1 to 3 map to entries 0 to 2, and at() throws for others.
    return *std::array{&deck1, &deck2, &deck3}.at(slot - 1);
}

void HeroCards::SaveDeck(int slot) {
    std::vector<Card*>& saved = SavedDeck(slot);
    saved = cardsInDeck;
    // Cards and skills share one saved list. LoadDeck tells them apart again by type, through
    // ListFor.
    saved.insert(saved.end(), skillsEquipped.begin(), skillsEquipped.end());
}

void HeroCards::LoadDeck(int slot) {
    cardsInDeck.clear();
    skillsEquipped.clear();
    for (Card* card : SavedDeck(slot)) ListFor(*card).push_back(card);
    KeepToCopiesOwned();
}

}  // namespace tarnwick
