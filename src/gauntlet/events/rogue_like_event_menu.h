#pragma once

#include <string>
#include <vector>

#include "gauntlet/zooming_panel.h"

namespace tarnwick {

class CardCanvas;
class Image;
class Label;
class RogueLikeEvent;
class Template;
struct EventOutcome;

/// Plays an event step by step, and then goes back to the map.
class RogueLikeEventMenu : public ZoomingPanel {
public:
    /// What an unknown point can turn out to be.
    std::vector<RogueLikeEvent*> allRandomEvents;
    RogueLikeEvent* lootEvent = nullptr;
    RogueLikeEvent* currentEvent = nullptr;
    /// For developers: every random event is `currentEvent`.
    bool testingCurrentEventOnly = false;
    int currentStep = 0;
    /// Its children are the buttons of the step's options.
    Handle<GameObject> choicePanel;
    Handle<GameObject> rewardPanel;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void ShowRandomEvent(bool loot);

private:
    void ShowIntro();
    void NextStep();
    void ShowOptions(const std::vector<std::string>& choiceStrings);
    void SelectOption(int optionInt);
    void ShowOutcome(const EventOutcome& outcome);
    void ShowRewardCards(const std::vector<Card*>& cardsToShow, const std::string& titlePrompt);
    void SaveProgress();

    Handle<Image> _backdrop;
    Handle<GameObject> _introPanel;
    Handle<Image> _introImage;
    Handle<Label> _introTitleText;
    Handle<Label> _introOptionText;
    Handle<Label> _lifeText;
    const Template* _choiceOptionPrefab = nullptr;
    Handle<Label> _rewardTitleText;
    std::vector<Handle<CardCanvas>> _rewardCards;
};

}  // namespace tarnwick
