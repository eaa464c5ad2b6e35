/*
 * Runs the screen of the current run: it loads the record, draws the skills, deck and hero, and
 * sends taps and the forward arrow where the current mode wants them. Open sets the common base
 * state, View mode with both side panels hidden, and a special mode is put on top of it
 * afterwards. A tapped card of the run is zoomed, or in Upgrade mode handed to the upgrade panel.
 * Leaving leads to the map, with a question first while a choice is still open.
 */
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "gauntlet/campsite/rogue_like_upgrade_card_menu.h"
#include "gauntlet/rewards/rogue_like_reward_card_menu.h"

#include <fmt/format.h>

#include "engine/cards/hero.h"
#include "engine/core/menu_events.h"
#include "engine/core/view_events.h"
#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/rogue_like_menu.h"
#include "meta/shared/deck_views.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "presentation/cards/expanded_card_canvas.h"

namespace tarnwick {

void RogueLikeDeckMenu::Describe(Fields& fields) {
    DescribeRun(fields);
    fields.Required("deckList", deckList);
    fields.Required("skillRow", skillRow);
    fields.Required("expandedCard", expandedCard);
    fields.Required("heroPanel", heroPanel);
    fields.Required("heroLifeText", _heroLifeText);
    fields.Required("heroNameText", _heroNameText);
    fields.Required("currentGoldText", _currentGoldText);
    fields.Required("seasonsCompletedText", _seasonsCompletedText);
    fields.Required("cardUpgradePanel", cardUpgradePanel);
    fields.Required("cardRewardPanel", cardRewardPanel);
    fields.Required("upgradeMarkPrefab", _upgradeMarkPrefab);
    fields("campSiteHealingAmount", campSiteHealingAmount);
}

void RogueLikeDeckMenu::Offer(Operations& operations) {
    operations("CloseAndShowMap", &RogueLikeDeckMenu::CloseAndShowMap);
    operations("RetirePlayer", &RogueLikeDeckMenu::RetirePlayer);
    operations("HideExpandedCard", &RogueLikeDeckMenu::HideExpandedCard);
}

void RogueLikeDeckMenu::OnStart() {
    Listen<&RogueLikeDeckMenu::OnCardClicked>();
    Listen<&RogueLikeDeckMenu::OnSlotClicked>();
}

void RogueLikeDeckMenu::ShowMenu() {
    // Loading must come first, since the check below reads the status that it brings in. Any
    // status but Living ends in a new character.
    LoadRogueLikeProgress();
    if (IsHeroLiving()) return Open();
    Notify(Translated(
        "Welcome to the Gauntlet! Your progress in this mode is saved seperately from the "
        "campaign. It is roguelike by design, so prepare for a challenge!"));
    StartNewCharacter();
}

void RogueLikeDeckMenu::Open() {
    Object().SetActive(true);
    HideExpandedCard();
    menuMode = DeckMenuMode::View;
    cardUpgradePanel->HideMenu();
    cardRewardPanel->HideMenu();
    DrawScreen();
}

void RogueLikeDeckMenu::ShowRewardChoices(RogueLikeRewardType kind) {
    // Open sets the mode to View and its drawing turns the hero panel on, so both are changed only
    // after it. In the other order the rewards would appear on a screen that behaves as a plain
    // deck view.
    Open();
    menuMode = DeckMenuMode::AddCard;
    heroPanel->SetActive(false);
    cardRewardPanel->ShowRewardChoices(kind);
}

void RogueLikeDeckMenu::HideMenu() {
    HideExpandedCard();
    Menu::HideMenu();
}

void RogueLikeDeckMenu::DrawScreen() {
    skillRow->ShowSkills(skillsEquipped);
    deckList->ShowDeck(cardsInDeck);
    DrawHeroPanel();
}

void RogueLikeDeckMenu::DrawHeroPanel() {
    const Hero& hero = GetHero();
    // ShowRewardChoices turns this panel off, so each drawing has to turn it on again.
    heroPanel->SetActive(true);
    _heroLifeText->SetNumber(hero.GetCurrentLife());
    _heroNameText->SetText(hero.GetCardName());
    _currentGoldText->SetNumber(currentGold);
    // One label carries two lines, the status above and the season count below. The pieces are
    // translated one by one, and the count belongs to the map, not to this menu.
    _seasonsCompletedText->SetText(
        fmt::format("{}{}\n{}{}", Translated("Status: "), Translated(NameOf(rogueLikeHeroStatus)),
                    Translated("Seasons Completed: "), Map().seasonsCompleted));
}

void RogueLikeDeckMenu::ShowExpandedCard(Card& card) {
    expandedCard->RenderMenuCard(card);
    expandedCard->ZoomIn();
}

void RogueLikeDeckMenu::HideExpandedCard() {
    expandedCard->Hide();
}

// A tap on any other card face is on an offer, which its own panel answers.
void RogueLikeDeckMenu::OnCardClicked(const PlayerClickedOnCardEvent& tap) {
    // Listening starts once in OnStart, whether or not the screen is open, so taps made while it
    // is hidden are dropped here.
    if (!Object().IsShown()) return;
    if (!tap.cardCanvas) {
        OnOwnCardTapped(*tap.card);
    } else if (expandedCard == tap.cardCanvas) {
        HideExpandedCard();
    }
}

void RogueLikeDeckMenu::OnSlotClicked(const PlayerClickedCardSlotEvent& tap) {
    if (Object().IsShown()) OnOwnCardTapped(*tap.card);
}

void RogueLikeDeckMenu::OnOwnCardTapped(Card& card) {
    // Only Upgrade mode diverts the tap. In AddCard mode a card of the run is zoomed just as in
    // View mode.
    if (menuMode == DeckMenuMode::Upgrade) return cardUpgradePanel->ShowUpgradeChoicesForCard(card);
    ShowExpandedCard(card);
}

void RogueLikeDeckMenu::CloseAndShowMap() {
    switch (menuMode) {
        case DeckMenuMode::View: return Gauntlet().ShowMap();
        case DeckMenuMode::AddCard:
            return AskToConfirm("You have not yet chosen a card. Do you still wish to exit?",
                                [this] { Gauntlet().ShowMap(); });
        case DeckMenuMode::Upgrade:
            return AskToConfirm("You have not yet improved a card. Do you still wish to exit?",
                                [this] {
                                    // Declining the upgrade still uses up this point. The flag is
                                    // set before the map is shown, so the map finds it in place.
                                    Map().playerCurrentPointCompleted = true;
                                    Gauntlet().ShowMap();
                                });
    }
}

// Expects the question untranslated. Both callers capture this menu in the action, so it must
// still exist when the player answers.
void RogueLikeDeckMenu::AskToConfirm(const std::string& question,
                                     std::function<void()> onConfirm) const {
    Publish(ConfirmationShownEvent{.notificationText = Translated(question),
                                   .onConfirmAction = std::move(onConfirm)});
}

}  // namespace tarnwick
