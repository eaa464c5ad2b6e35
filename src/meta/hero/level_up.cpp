/*
 * Steps through a level-up by a round counter: rounds 0 and 1 are the picks, later ones show the
 * granted cards. The constructor prepares the first step; after that, selecting and confirming
 * alternate until no cards are left to show.
 */
#include "meta/hero/level_up.h"

#include "platform/base/lists.h"

namespace tarnwick {

LevelUp::LevelUp(LevelRewards rewards) : _rewards(std::move(rewards)) {
    BeginStep();
}

std::vector<Card*> LevelUp::CardsOnShow() const {
    if (IsPick()) return _cardChoiceRound == 0 ? _rewards.choiceOfCards1 : _rewards.choiceOfCards2;
    const std::vector<Card*>& granted = _rewards.startingCards;
    // With four granted cards, round 2 shows three, round 3 shows one, and round 4 starts at the
    // end and is empty, which finishes the level-up.
    const int first =
        std::min((_cardChoiceRound - kPicks) * LevelRewards::kCardsPerStep, Count(granted));
    const int end = std::min(first + LevelRewards::kCardsPerStep, Count(granted));
    return {granted.begin() + first, granted.begin() + end};
}

void LevelUp::BeginStep() {
    while (IsPick() && CardsOnShow().empty()) ++_cardChoiceRound;
    _selectedLevelCards = CardsOnShow();
    // A pick with a single card stays selected and needs only confirming.
    if (IsPick() && Count(_selectedLevelCards) > 1) _selectedLevelCards.clear();
}

void LevelUp::MakeCardSelection(Card& card) {
    if (IsPick() && Contains(CardsOnShow(), &card)) _selectedLevelCards = {&card};
}

void LevelUp::ConfirmCardSelection() {
    if (_selectedLevelCards.empty()) return;
    _chosenCards.insert(_chosenCards.end(), _selectedLevelCards.begin(), _selectedLevelCards.end());
    ++_cardChoiceRound;
    BeginStep();
}

}  // namespace tarnwick
