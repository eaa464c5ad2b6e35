#pragma once

#include <vector>

#include "engine/core/forward.h"

namespace tarnwick {

/// The campaign hero's cards. Each list holds card templates, one entry for each copy. Whoever
/// changes a list saves with `HeroMenu::SaveHeroProgress`.
class HeroCards {
public:
    static constexpr int kMaxSkills = 3;

    /// Every copy, also those in the deck and the equipped skills.
    std::vector<Card*> cardsOwned;
    std::vector<Card*> cardsInDeck;
    std::vector<Card*> skillsEquipped;
    // The saved decks: each holds a deck's cards and then its skills.
    std::vector<Card*> deck1;
    std::vector<Card*> deck2;
    std::vector<Card*> deck3;

    /// Makes the cards owned. Skills take the free skill places, whatever `addToDeck` says.
    void Add(const std::vector<Card*>& cards, bool addToDeck);
    /// The owned copies that are neither in the deck nor equipped.
    std::vector<Card*> FreeCopies() const;
    /// Where the card goes for a battle: among the skills, or into the deck.
    std::vector<Card*>& ListFor(const Card& card);
    /// Gives up one copy for each entry. It leaves the deck even if another copy was outside it.
    void UseUp(const std::vector<Card*>& cards);
    /// Takes out of the deck and the skills the copies that are no longer owned, the last first.
    void KeepToCopiesOwned();

    // The slots are 1 to 3.
    std::vector<Card*>& SavedDeck(int slot);
    void SaveDeck(int slot);
    /// Takes no more copies of a card than are owned.
    void LoadDeck(int slot);
};

}  // namespace tarnwick
