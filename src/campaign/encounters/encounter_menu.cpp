/*
 * Shows an encounter and leads the player through its battle. ShowEncounter sets `battle`, on
 * which the other methods rely, and picks the view by whether the win is recorded. Before the win,
 * ShowCutScene checks cards and level, the opening cut-scene plays, and its end begins the battle.
 * CompleteEncounter records the win, shows the aftermath and grants the rewards. `_afterCutScene`
 * carries the intention from the start of a cut-scene to the event that ends it.
 */
#include "campaign/encounters/encounter_menu.h"

#include <fmt/core.h>

#include <utility>

#include "campaign/cutscenes/cut_scene_control.h"
#include "campaign/encounters/enemy_info_panel.h"
#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_menu.h"
#include "campaign/world/campaign_menu.h"
#include "campaign/world/map_location.h"
#include "campaign/world/place.h"
#include "campaign/world/world_map_control.h"
#include "engine/cards/card.h"
#include "meta/crafting/crafting_recipe.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/time/tweens.h"

namespace tarnwick {
namespace {

constexpr float kFadeSeconds = 0.7F;

// An encounter holds only the ID of its location, so the world map has to find the place itself.
MapLocation& LocationOf(const Encounter& battle, const MenuSystem& hub) {
    return hub.campaignMenu->worldMapControl->GetMapLocationByID(battle.locationID);
}

}  // namespace

void EncounterMenu::Describe(Fields& fields) {
    fields.Required("titleText", _titleText);
    fields.Required("locationText", _locationText);
    fields.Required("battleNameText", _battleNameText);
    fields.Required("summaryText", _summaryText);
    fields.Required("viewImage", _viewImage);
    fields.Required("encounterIcon", _encounterIcon);
    fields.Required("preMatchView", _preMatchView);
    fields.Required("aftermathView", _aftermathView);
    fields.Required("recommendedHeroLevelText", _recommendedHeroLevelText);
    fields.Required("replayButton", _replayButton);
    fields.Required("recipeImage", _recipeImage);
    fields.Required("battleInfoPanel", _battleInfoPanel);
}

void EncounterMenu::Offer(Operations& operations) {
    operations("ShowCutScene", &EncounterMenu::ShowCutScene);
    operations("ReBattlePressed", &EncounterMenu::ReBattlePressed);
    operations("ReceipePressed", &EncounterMenu::ReceipePressed);
    operations("ShowLocationInfo", &EncounterMenu::ShowLocationInfo);
    operations("CloseAndContinueQuesting", &EncounterMenu::HideMenu);
    operations("ShowBattleInfo", [this] { _battleInfoPanel->Show(*battle); });
}

void EncounterMenu::OnStart() {
    Listen<&EncounterMenu::OnEncounterReached>();
    Listen<&EncounterMenu::OnCutSceneEnded>();
}

std::string EncounterMenu::Translated(const std::string& english) const {
    return MS().GetLocalizedString(english);
}

void EncounterMenu::OnEncounterReached(const PlayerReachedEncounterEvent& arrival) {
    ShowEncounter(*arrival.battle);
}

void EncounterMenu::ShowEncounter(Encounter& encounter) {
    // Otherwise an arrival could change `battle` behind a cut-scene or a question about this one.
    MS().campaignMenu->CancelJourney();
    // Set before the views are drawn, as ShowPreMatch and ShowAftermath read it.
    battle = &encounter;
    TweenAppear(Object(), kFadeSeconds);

    const MapLocation& location = LocationOf(encounter, MS());
    _locationText->SetText(location.GetName());
    _battleNameText->SetText(encounter.GetBattleName());
    _viewImage->picture = location.GetPlace().view;
    _encounterIcon->SetPicture(encounter.EnemyPortrait());
    // The panel may still be open on the enemy of the encounter shown before.
    _battleInfoPanel->CloseBattleInfo();

    // The win is asked of the quest progress at each call and not kept here, so showing the same
    // encounter again after a win switches the view.
    const bool won = MS().campaignMenu->questMenu->progress.HasCompletedBattle(encounter);
    _preMatchView->SetActive(!won);
    _aftermathView->SetActive(won);
    if (won) return ShowAftermath();
    ShowPreMatch();
}

// The texts that are put together look up their marks too, as Chinese writes its own.
void EncounterMenu::ShowPreMatch() {
    _titleText->SetKey("Encounter");
    _summaryText->SetText(battle->GetPreMatchSummary());
    _recommendedHeroLevelText->SetText(fmt::format("{}{}{}", Translated("Recommended Hero Level"),
                                                   Translated(": "), battle->recommendedHeroLevel));
}

void EncounterMenu::ShowAftermath() {
    _titleText->SetKey("Aftermath");
    _summaryText->SetText(battle->GetPostMatchSummary());
    // Without a closing cut-scene, ShowPostMatchCutScene would have nothing to play.
    _replayButton->SetActive(battle->postMatchCutScenePrefab != nullptr);
    _recipeImage->SetActive(!battle->craftingRecipes.empty());
}

void EncounterMenu::HideMenu() {
    // Closes the panel along with its zoomed card, so neither is still open when the menu comes
    // back.
    _battleInfoPanel->CloseBattleInfo();
    Menu::HideMenu();
}

void EncounterMenu::ShowCutScene() {
    // One operation serves both views, and the view being shown decides which cut-scene is meant.
    if (_aftermathView->IsActive()) return ShowPostMatchCutScene();

    const HeroMenu& hero = *MS().heroMenu;
    // Stops at the first card the hero doesn't own, so a player who lacks two is told of one at a
    // time. Owning the card is enough; it need not be in the deck.
    for (const Card* needed : battle->prerequisiteCards) {
        if (Contains(hero.cards.cardsOwned, needed)) continue;
        return Publish(NotificationShownEvent{
            .notificationText =
                Translated("You will require this card to proceed with this battle") +
                Translated(": ") + needed->GetCardName()});
    }

    const int level = hero.GetRecordedHeroTotalLevel();
    // The level is advice and not a bar: for a battle recommended at 5, a hero of level 5 goes
    // straight on, and one of level 4 is asked first.
    if (level >= battle->recommendedHeroLevel) return ShowPreMatchCutScene();
    Publish(ConfirmationShownEvent{
        .notificationText = fmt::format(
            "{} {}{}{} {}{}{}", Translated("This battle is recommended for hero level"),
            battle->recommendedHeroLevel, Translated(". "), Translated("You are currently level"),
            level, Translated(". "), Translated("Do you wish to continue?")),
        .onConfirmAction = [self = Handle(this)] { self->ShowPreMatchCutScene(); }});
}

void EncounterMenu::ShowPreMatchCutScene() {
    MS().csc->ShowCutScene(*battle->preMatchCutScenePrefab, battle->OpeningCutSceneID());
    // Setting this after the start is early enough: a cut-scene has at least one step, so it can't
    // end inside ShowCutScene.
    _afterCutScene = AfterCutScene::Battle;
}

void EncounterMenu::ShowPostMatchCutScene() {
    if (!battle->postMatchCutScenePrefab) return;
    MS().csc->ShowCutScene(*battle->postMatchCutScenePrefab, battle->ClosingCutSceneID());
    _afterCutScene = AfterCutScene::Aftermath;
}

void EncounterMenu::OnCutSceneEnded(const CutSceneEndedEvent& /*ended*/) {
    // The intention is used up as it is read. The end of a cut-scene that this menu didn't start
    // then finds Nothing and has no effect.
    const AfterCutScene next = std::exchange(_afterCutScene, AfterCutScene::Nothing);
    if (next == AfterCutScene::Battle) BeginBattle();
    // Only the aftermath goes on from here; the notice below is for the last battle of a chapter.
    if (next != AfterCutScene::Aftermath) return;

    GetScene().log.Debug("post match cutscene ended");
    if (!battle->lastBattleOfChapter) return;
    Publish(NotificationShownEvent{
        .notificationText =
            Translated("This marks the end of the first chapter of Vaskerron. Be sure to join the "
                       "discord chat to keep up to date on future chapters!")});
}

// The first fight and a replay both begin here, with the same battle type.
void EncounterMenu::BeginBattle() {
    MS().campaignMenu->StartBattle(*battle, BattleType::Normal);
}

void EncounterMenu::ReBattlePressed() {
    // A replay goes straight to the battle once confirmed, without the opening cut-scene or the
    // checks of cards and level.
    Publish(ConfirmationShownEvent{
        .notificationText = Translated("The battle can be replayed without earning rewards. Do "
                                       "you wish to replay this battle?"),
        .onConfirmAction = [self = Handle(this)] { self->BeginBattle(); }});
}

void EncounterMenu::CompleteEncounter() {
    CampaignMenu& campaign = *MS().campaignMenu;
    // Must come before ShowEncounter, which reads the recorded progress and would otherwise show
    // the way into the battle again.
    campaign.questMenu->CompleteBattle(*battle);
    ShowEncounter(*battle);
    campaign.GrantRewards(*battle);
    Publish(EncounterCompletedEvent{.battle = &*battle});
    // Spaces in the ID become underscores, so "Old Mill" is logged as "completed_battle_Old_Mill".
    MS().LogEvent("completed_battle_" + ReplaceAll(battle->battleID, " ", "_"));
}

// Needs at least one recipe, which is also the condition on which ShowAftermath shows the recipe's
// image. Only the first recipe is named.
void EncounterMenu::ReceipePressed() {
    Publish(NotificationShownEvent{
        .notificationText = fmt::format(
            "{} {}{}{}", Translated("You have found a secret recipe for"),
            battle->craftingRecipes.at(0)->cardOut->GetCardName(), Translated("! "),
            Translated("It has been placed in your recipe book and can crafted at a crafting "
                       "location."))});
}

void EncounterMenu::ShowLocationInfo() {
    Publish(MapLocationExpandedEvent{.maploc = &LocationOf(*battle, MS())});
}

}  // namespace tarnwick
