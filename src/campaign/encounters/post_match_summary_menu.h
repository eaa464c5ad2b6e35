#pragma once

#include "engine/core/forward.h"
#include "meta/hub/menu.h"

namespace tarnwick {

class CardCanvas;
class Label;
class ProgressBar;

/// Counts up what a won encounter or job has earned, and offers its cards one by one. The rewards
/// are the hero's before it opens, so quitting in the middle loses nothing.
class PostMatchSummaryMenu : public Menu {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void ShowMenu(BattleDefinition& battle);

private:
    void ShowExperience();
    void ShowGold();
    void ShowRewardCards();
    void AddToDeck();
    void NextRewardCard();
    void Finish();

    Handle<GameObject> _xpPanel;
    Handle<Label> _heroNameText;
    Handle<Label> _hpText;
    Handle<Label> _currentLevelXPText;
    Handle<Label> _requiredXPText;
    Handle<ProgressBar> _xpProgressBar;
    Handle<GameObject> _levelUpText;
    Handle<GameObject> _goldPanel;
    Handle<Label> _goldText;
    /// Holds the card and its two buttons.
    Handle<GameObject> _rewardPanel;
    /// Its object's animation plays for each card.
    Handle<CardCanvas> _rewardCard;
    Handle<GameObject> _addToDeckButton;

    Handle<BattleDefinition> _battle;
    int _rewardedCardInt = -1;
};

}  // namespace tarnwick
