/*
 * Switches the campaign between the world map and one local map, and brings the hero to battles. A
 * journey is a chain of delayed steps: the world map moves, the local map opens, and the hero
 * walks up to the battle. CancelJourney breaks that chain, and methods that change the map or
 * start a battle call it first, so that no old step acts on the new state. An empty localMapMenu
 * is the shared sign that the world map is shown.
 */
#include "campaign/world/campaign_menu.h"

#include "campaign/jobs/job_board_menu.h"
#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_menu.h"
#include "campaign/world/local_map_menu.h"
#include "campaign/world/map_location.h"
#include "campaign/world/place.h"
#include "campaign/world/world_map_control.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/input/pointer.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/time/tweens.h"

namespace tarnwick {
namespace {

/// From setting out for a battle until the hero walks up to it on its local map.
constexpr float kSecondsBeforeWalk = 1.2F;
constexpr float kIdleSeconds = 2;

}  // namespace

void CampaignMenu::Describe(Fields& fields) {
    fields.Required("questMenu", questMenu);
    fields.Required("worldMapControl", worldMapControl);
    fields.Required("jobBoardMenu", jobBoardMenu);
    fields.Required("localMapContainer", _localMapContainer);
    fields.Required("localMapPrefab", _localMapPrefab);
    fields.Required("panels", _panels);
    fields.Required("locationLabelImage", _locationLabelImage);
    fields.Required("questHighlightImage", _questHighlightImage);
    fields.Required("navPanel", _navPanel);
}

void CampaignMenu::OnStart() {
    Listen<&CampaignMenu::OnEncounterTapped>();
}

void CampaignMenu::ShowMenu() {
    Object().SetActive(true);
    for (const Handle<Menu>& panel : _panels) {
        if (panel->Object().IsActive()) panel->HideMenu();
    }
    // A local map that is still open is kept, so the player comes back to the same place.
    if (!localMapMenu) ShowWorldMap();
    Publish(CampaignMenuOpenedEvent{});
    _questHighlightImage->SetActive(false);
    // At zero the countdown is off, so no hint comes until the pointer has been pressed once.
    _lastTapTimer = 0;
}

void CampaignMenu::HideMenu() {
    CancelJourney();
    Menu::HideMenu();
}

void CampaignMenu::ShowWorldMap() {
    CancelJourney();
    RemoveLocalMap();
    worldMapControl->ShowMenu();
    _locationLabelImage->SetActive(false);
    questMenu->shopButton->SetActive(false);
    questMenu->craftButton->SetActive(false);
}

void CampaignMenu::RemoveLocalMap() {
    _localMapContainer->DestroyChildren();
    // Other methods read the empty handle as being on the world map, so it has to be cleared
    // together with the children.
    localMapMenu = nullptr;
}

void CampaignMenu::ShowLocalAreaMap(const MapLocation& location) {
    const Place& place = location.GetPlace();
    worldMapControl->HideMenu();
    RemoveLocalMap();
    localMapMenu = &_localMapPrefab->Clone<LocalMapMenu>(*_localMapContainer);
    localMapMenu->RenderLocation(place);

    _locationLabelImage->SetActive(true);
    _locationLabelImage->GetComponentInChildren<Label>()->SetText(location.GetName());
    questMenu->shopButton->SetActive(place.shop != nullptr);
    questMenu->craftButton->SetActive(place.map.craftingSpot.has_value());
}

void CampaignMenu::WalkAcrossWorldMapToLoc(MapLocation& location) {
    CancelJourney();
    worldMapControl->PositionMapAtLocation(location);
    After(WorldMapControl::kTravelSeconds,
          [this, location = Handle(&location)] { ShowLocalAreaMap(*location); });
}

void CampaignMenu::MoveToBattle(Encounter& battle) {
    // This call cancels earlier delays, so the walk must be scheduled after it. Both delays then
    // run from the same moment, which means kSecondsBeforeWalk has to be longer than
    // kTravelSeconds, or there would be no new local map to walk on.
    WalkAcrossWorldMapToLoc(worldMapControl->GetMapLocationByID(battle.locationID));
    // Leaving the local map cancels the journey, so the map is still there.
    After(kSecondsBeforeWalk,
          [this, battle = Handle(&battle)] { localMapMenu->MoveToBattle(*battle); });
}

void CampaignMenu::CancelJourney() {
    // Drops the delayed steps of this menu; a hero already walking is stopped separately by the
    // local map.
    CancelTweens(*this);
    if (localMapMenu) localMapMenu->StopWalking();
}

void CampaignMenu::OnEncounterTapped(const EncounterEntryTappedEvent& tapped) {
    Encounter& battle = *tapped.battle;
    // A battle that is not available needs no walk and is reported as reached at once.
    if (!battle.IsBattleAvailable()) return Publish(PlayerReachedEncounterEvent{.battle = &battle});
    CancelJourney();
    if (!localMapMenu) return MoveToBattle(battle);
    if (localMapMenu->Holds(battle)) return localMapMenu->MoveToBattle(battle);
    // From another place the hero first walks to the exit, and only on arrival does the world map
    // open and the journey start. Handles are captured because this runs later.
    localMapMenu->MoveToExit([self = Handle(this), battle = Handle(&battle)] {
        self->ShowWorldMap();
        self->MoveToBattle(*battle);
    });
}

// An arrival during the battle would open another encounter, which would then get the result.
void CampaignMenu::StartBattle(BattleDefinition& battle, BattleType type) {
    PrepareBattle(battle, type);
    battle.StartBattle();
}

void CampaignMenu::PrepareBattle(BattleDefinition& battle, BattleType type) {
    CancelJourney();
    HeroMenu& hero = *MS().heroMenu;
    // The battle gets the address of the hero's deck, so that deck has to outlive it.
    battle.deck1 = &hero.GetHeroDeck();
    battle.skillsInPlay1 = hero.cards.skillsEquipped;
    battleType = type;
}

// All of these saves fall in one frame, so they reach the disk together or not at all.
void CampaignMenu::GrantRewards(const BattleDefinition& battle) {
    HeroMenu& hero = *MS().heroMenu;
    hero.AddCards(battle.cardsRewarded, /*addToDeck=*/false);
    hero.AddGold(battle.goldRewarded);
    hero.AddXP(battle.xpRewarded);
}

void CampaignMenu::OnUpdate(float seconds) {
    if (GetScene().Service<Pointer>().IsDown()) {
        // Refilled for as long as the pointer is down, so the two seconds count from its release.
        _lastTapTimer = kIdleSeconds;
        _questHighlightImage->SetActive(false);
        return;
    }
    // A hint lit on the way stays no longer once the walk reaches a battle.
    if (localMapMenu && localMapMenu->HasAvailableEncounter()) {
        _questHighlightImage->SetActive(false);
        return;
    }
    // Also keeps the hint from being lit again on later updates: with 0.01 seconds left, a step of
    // 0.016 gives -0.006, lights it once, and then stops here.
    if (_lastTapTimer <= 0) return;
    _lastTapTimer -= seconds;
    if (_lastTapTimer <= 0) ShowIdleHint();
}

void CampaignMenu::ShowIdleHint() {
    _questHighlightImage->SetActive(true);
    _questHighlightImage->SetWorldPosition(_navPanel->Children().at(0)->WorldPosition());
}

}  // namespace tarnwick
