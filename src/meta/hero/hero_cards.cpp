#include "meta/hero/hero_cards.h"

#include "engine/cards/skill.h"

namespace tarnwick {

void HeroCards::Add(const std::vector<Card*>& cards, bool addToDeck) {
    for (Card* card : cards) {
        cardsOwned.push_back(card);
        if (!Is<Skill>(card)) {
            if (addToDeck) cardsInDeck.push_back(card);
        } else if (Count(skillsEquipped) < kMaxSkills) {
            skillsEquipped.push_back(card);
        }
    }
}

std::vector<Card*> HeroCards::FreeCopies() const {
    std::vector<Card*> free = cardsOwned;
    for (const Card* card : cardsInDeck) Remove(free, card);
    for (const Card* skill : skillsEquipped) Remove(free, skill);
    return free;
}

}  // namespace tarnwick
