#pragma once

#include <vector>

#include "meta/hero/class_definition.h"

namespace tarnwick {

/// A level-up under way: the two picks, and then the granted cards three at a time. Steps without
/// cards are passed over. It grants nothing by itself.
class LevelUp {
public:
    explicit LevelUp(LevelRewards rewards);

    /// The cards of this step; none once the level-up is finished.
    std::vector<Card*> CardsOnShow() const;
    bool IsPick() const { return _cardChoiceRound < kPicks; }
    bool IsFinished() const { return CardsOnShow().empty(); }
    /// The picked card, or all the granted cards on show.
    const std::vector<Card*>& SelectedLevelCards() const { return _selectedLevelCards; }
    /// What has been confirmed so far.
    const std::vector<Card*>& ChosenCards() const { return _chosenCards; }

    /// Does nothing unless the card is on offer.
    void MakeCardSelection(Card& card);
    /// Takes the selection and goes on. Does nothing while nothing is selected.
    void ConfirmCardSelection();

private:
    static constexpr int kPicks = 2;

    void BeginStep();

    LevelRewards _rewards;
    int _cardChoiceRound = 0;
    std::vector<Card*> _chosenCards;
    std::vector<Card*> _selectedLevelCards;
};

}  // namespace tarnwick
