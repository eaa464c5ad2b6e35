/*
 * Plays one event from its introduction to the return to the map. ShowRandomEvent sets the event,
 * and NextStep shows the options of one step after another. SelectOption applies the chosen option
 * to the run and saves it, and ShowOutcome then either goes straight on or stays on the reward
 * panel until NextStep is called again. `currentEvent` and `currentStep` hold the position between
 * these calls, so an event must be set before NextStep runs.
 */
#include "gauntlet/events/rogue_like_event_menu.h"

#include <fmt/core.h>

#include "engine/cards/hero.h"
#include "gauntlet/events/rogue_like_event.h"
#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/rewards/rogue_like_gold_reward_menu.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "presentation/cards/card_canvas.h"

namespace tarnwick {
namespace {

/// The way back to the map hides every panel, so the popup comes after it.
constexpr float kGoldPopupDelay = 0.1F;

}  // namespace

void RogueLikeEventMenu::Describe(Fields& fields) {
    ZoomingPanel::Describe(fields);
    fields.Required("allRandomEvents", allRandomEvents);
    fields.Required("lootEvent", lootEvent);
    fields("currentEvent", currentEvent);
    fields("testingCurrentEventOnly", testingCurrentEventOnly);
    fields.Required("backdrop", _backdrop);
    fields.Required("introPanel", _introPanel);
    fields.Required("introImage", _introImage);
    fields.Required("introTitleText", _introTitleText);
    fields.Required("introOptionText", _introOptionText);
    fields.Required("lifeText", _lifeText);
    fields.Required("choicePanel", choicePanel);
    fields.Required("choiceOptionPrefab", _choiceOptionPrefab);
    fields.Required("rewardPanel", rewardPanel);
    fields.Required("rewardTitleText", _rewardTitleText);
    fields.Required("rewardCards", _rewardCards);
    fields.Expect(
        "allRandomEvents", [this] { return !allRandomEvents.empty(); }, "needs at least one event");
    // A `currentEvent` is needed only in this mode, where ShowRandomEvent draws none and shows the
    // one that is already set.
    fields.Expect(
        "testingCurrentEventOnly", [this] { return currentEvent || !testingCurrentEventOnly; },
        "needs a currentEvent");
}

void RogueLikeEventMenu::Offer(Operations& operations) {
    ZoomingPanel::Offer(operations);
    // Makes NextStep callable by name, for the way on from the reward panel, where ShowOutcome
    // does not call it.
    operations("NextStep", &RogueLikeEventMenu::NextStep);
}

void RogueLikeEventMenu::ShowRandomEvent(bool loot) {
    Open();
    if (!testingCurrentEventOnly) currentEvent = GetScene().random.Pick(allRandomEvents);
    // Comes after the draw so that it wins: a loot point gets the loot event even when only
    // `currentEvent` is to be tested.
    if (loot) currentEvent = lootEvent;
    ShowIntro();
    // NextStep counts up before it reads, so starting at -1 makes step 0 the first one shown.
    currentStep = -1;
    NextStep();
}

void RogueLikeEventMenu::ShowIntro() {
    _backdrop->picture = currentEvent->backdrop;
    _introImage->picture = currentEvent->introSprite;
    _introTitleText->SetKey(currentEvent->eventName);
    _introOptionText->SetKey(currentEvent->introString);
}

void RogueLikeEventMenu::NextStep() {
    // The reward panel of the step before may still be open with one of its cards zoomed, so both
    // are put away first.
    HideExpandedCard();
    rewardPanel->SetActive(false);
    _introPanel->SetActive(true);
    // With two steps `currentStep` becomes 0, then 1, and then 2, which ends the event.
    if (++currentStep < Count(currentEvent->steps)) {
        return ShowOptions(currentEvent->steps[currentStep]->choiceStrings);
    }
    SaveProgress();
    HideMenu();
    Gauntlet().ShowMap();
}

void RogueLikeEventMenu::ShowOptions(const std::vector<std::string>& choiceStrings) {
    const Hero& hero = Run().GetHero();
    _lifeText->SetText(fmt::format("{}/{}", hero.GetCurrentLife(), hero.GetMaxLife()));
    choicePanel->SetActive(true);
    // Removes the buttons of the step before, which would otherwise stay beside the new ones.
    choicePanel->DestroyChildren();
    for (const std::string& text : choiceStrings) {
        auto& button = _choiceOptionPrefab->Clone<Button>(*choicePanel);
        button.Object().Get<Label>("Text").SetKey(text);
        // The option's number is worked out now and copied into the handler, which therefore keeps
        // no reference to the loop's `text`.
        button.onClick = [this, option = IndexOf(choiceStrings, text)] { SelectOption(option); };
    }
}

// The run is saved once, after all that the option does, so that its gain and its price stay
// together.
void RogueLikeEventMenu::SelectOption(int optionInt) {
    MS().LogEvent(fmt::format("gauntlet_event_{}_choice_{}", currentEvent->uniqueID, optionInt));
    // Hidden before the option takes effect, so that the player cannot choose a second one from
    // the same step.
    choicePanel->SetActive(false);
    // The deck, the gold and the hero are passed by reference, so the step changes the run itself
    // and nothing has to be copied back.
    EventStakes stakes{.cardsInDeck = Run().cardsInDeck,
                       .currentGold = Run().currentGold,
                       .hero = Run().GetHero(),
                       .tiers = Run().GetCardTiers(),
                       .chance = GetScene().random,
                       .texts = MS()};
    const EventOutcome outcome =
        currentEvent->steps.at(currentStep)->ExecuteOptionCode(optionInt, stakes);
    SaveProgress();
    ShowOutcome(outcome);
}

void RogueLikeEventMenu::ShowOutcome(const EventOutcome& outcome) {
    if (!outcome.notice.empty()) Notify(outcome.notice);
    if (outcome.goldRewarded > 0) {
        // The amount is copied because `outcome` belongs to SelectOption and is gone by the time
        // the delayed call runs.
        After(kGoldPopupDelay, [this, gold = outcome.goldRewarded] {
            Gauntlet().rogueLikeGoldRewardMenu->ShowMenu(gold);
        });
    }
    // Without cards there is nothing to wait for, so the next step or the map follows at once.
    if (outcome.cardsToShow.empty()) return NextStep();
    ShowRewardCards(outcome.cardsToShow, outcome.titlePrompt);
}

void RogueLikeEventMenu::ShowRewardCards(const std::vector<Card*>& cardsToShow,
                                         const std::string& titlePrompt) {
    _introPanel->SetActive(false);
    rewardPanel->SetActive(true);
    _rewardTitleText->SetKey(titlePrompt);
    for (int i = 0; i < Count(_rewardCards); ++i) {
        // Each place is hidden first, so that none keeps a card from an earlier reward. Cards
        // beyond the number of places are not shown.
        _rewardCards[i]->Object().SetActive(false);
        if (i < Count(cardsToShow)) _rewardCards[i]->RenderMenuCard(*cardsToShow[i]);
    }
}

// Runs after each option, so the point counts as completed even while further steps remain. It is
// marked before the save so that both reach the saved run together.
void RogueLikeEventMenu::SaveProgress() {
    Map().playerCurrentPointCompleted = true;
    Run().SaveRogueLikeProgress();
}

}  // namespace tarnwick
