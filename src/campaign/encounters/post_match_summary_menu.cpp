/*
 * Presents the gains of a battle in turn: experience, gold, then the reward cards. ShowMenu sets
 * three timers for the panels, but from the first card on the player sets the pace, as each choice
 * leads to NextRewardCard until it calls Finish. The hero's totals are taken as already holding
 * the gains, so these must be added before the panels open. `_battle` and `_rewardedCardInt` tell
 * the later steps which battle and card they are at.
 */
#include "campaign/encounters/post_match_summary_menu.h"

#include "campaign/jobs/job_board_menu.h"
#include "campaign/world/campaign_menu.h"
#include "engine/battle/battle_definition.h"
#include "engine/cards/skill.h"
#include "engine/core/menu_events.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/base/memory.h"
#include "platform/base/rounding.h"
#include "platform/graphics/animation.h"
#include "platform/screens/screen_fields.h"
#include "platform/services/preferences.h"
#include "platform/text/label.h"
#include "platform/time/tweens.h"
#include "platform/widgets/progress_bar.h"
#include "presentation/cards/card_canvas.h"

namespace tarnwick {
namespace {

// When each step begins, from the opening of the summary.
constexpr float kExperienceStep = 1;
// Each of the first two steps has 3 seconds: 2 for the counting and 1 to read the result.
constexpr float kGoldStep = 4;
constexpr float kRewardStep = 7;

constexpr float kCountingSeconds = 2;

/// Counts through the last `gain` points up to `total`. `show` may capture `owner`.
void CountUp(Entity& owner, int total, int gain, const std::function<void(float)>& show) {
    // The start is worked back from the total: a total of 120 with a gain of 50 counts from 70 to
    // 120.
    const auto from = static_cast<float>(total - gain);
    // Shows the starting value at once, without waiting for the first step of the tween.
    show(from);
    TweenValue(owner, from, static_cast<float>(total), kCountingSeconds, show,
               {.ease = Ease::OutSine});
}

}  // namespace

void PostMatchSummaryMenu::Describe(Fields& fields) {
    fields.Required("xpPanel", _xpPanel);
    fields.Required("heroNameText", _heroNameText);
    fields.Required("hpText", _hpText);
    fields.Required("currentLevelXPText", _currentLevelXPText);
    fields.Required("requiredXPText", _requiredXPText);
    fields.Required("xpProgressBar", _xpProgressBar);
    fields.Required("levelUpText", _levelUpText);
    fields.Required("goldPanel", _goldPanel);
    fields.Required("goldText", _goldText);
    fields.Required("rewardPanel", _rewardPanel);
    fields.Required("rewardCard", _rewardCard);
    fields.Required("addToDeckButton", _addToDeckButton);
}

void PostMatchSummaryMenu::Offer(Operations& operations) {
    operations("AddToDeck", &PostMatchSummaryMenu::AddToDeck);
    // Declining the deck only moves on to the next card; nothing is stored here.
    operations("PutInInventory", &PostMatchSummaryMenu::NextRewardCard);
}

void PostMatchSummaryMenu::ShowMenu(BattleDefinition& battle) {
    _battle = &battle;
    // The panels may still be showing from the summary before.
    for (const auto& panel : {_xpPanel, _goldPanel, _rewardPanel}) panel->SetActive(false);
    Object().SetActive(true);
    After(kExperienceStep, [this] { ShowExperience(); });
    After(kGoldStep, [this] { ShowGold(); });
    After(kRewardStep, [this] { ShowRewardCards(); });
}

void PostMatchSummaryMenu::ShowExperience() {
    const HeroMenu& hero = *MS().heroMenu;
    const int earned = hero.XPPastCurrentLevel();
    const int required = hero.XPForNextLevel();
    _xpPanel->SetActive(true);
    _heroNameText->SetText(hero.GetHeroName());
    _hpText->SetNumber(hero.GetHeroHP());
    _requiredXPText->SetNumber(required);
    CountUp(*this, earned, _battle->xpRewarded, [this, required](float xp) {
        // The bar fills by the share of the level reached, so 30 points of 120 give 0.25.
        _xpProgressBar->SetFill(xp / static_cast<float>(required));
        _currentLevelXPText->SetNumber(RoundToInt(xp));
    });

    _levelUpText->SetActive(false);
    // Waits for the counting to end, 3 seconds after the opening, which leaves a second before the
    // gold takes over.
    if (hero.IsLevelWaiting()) After(kCountingSeconds, [this] { _levelUpText->SetActive(true); });
}

void PostMatchSummaryMenu::ShowGold() {
    _xpPanel->SetActive(false);
    _goldPanel->SetActive(true);
    CountUp(*this, MS().heroMenu->GetCurrentGold(), _battle->goldRewarded,
            [this](float gold) { _goldText->SetNumber(RoundToInt(gold)); });
}

void PostMatchSummaryMenu::ShowRewardCards() {
    _goldPanel->SetActive(false);
    // NextRewardCard counts up first, so this leads to card 0. Without any reward cards, that
    // first call goes straight to Finish.
    _rewardedCardInt = -1;
    NextRewardCard();
    Publish(PostMatchSummaryMenuOpenedEvent{});
}

void PostMatchSummaryMenu::AddToDeck() {
    HeroMenu& hero = *MS().heroMenu;
    // Relies on the index of the card on show, so it must run before NextRewardCard moves that on.
    hero.cards.cardsInDeck.push_back(_battle->cardsRewarded.at(_rewardedCardInt));
    hero.SaveHeroProgress();
    NextRewardCard();
}

void PostMatchSummaryMenu::NextRewardCard() {
    // With two cards the index goes 0, 1, and then 2, which finishes the summary.
    if (++_rewardedCardInt >= Count(_battle->cardsRewarded)) return Finish();

    Card& reward = *_battle->cardsRewarded[_rewardedCardInt];
    _rewardPanel->SetActive(true);
    _rewardCard->RenderMenuCard(reward);
    _rewardCard->Object().Get<Animation>().Play();
    // A skill stands beside its hero, and has no place among the deck's cards.
    _addToDeckButton->SetActive(!Is<Skill>(&reward));
}

void PostMatchSummaryMenu::Finish() {
    GetScene().Service<Preferences>().Commit();
    ReclaimMemory();
    // A normal battle goes on to its closing cut-scene. Any other type returns to the campaign
    // menu, where the job board gets new jobs.
    if (MS().campaignMenu->battleType == BattleType::Normal) return MS().ShowPostMatchCutscene();
    HideMenu();
    MS().ShowCampaignMenu();
    MS().campaignMenu->jobBoardMenu->GenerateNewJobs();
}

}  // namespace tarnwick
