#pragma once

#include <vector>

#include "engine/core/forward.h"
#include "meta/hub/menu.h"

namespace tarnwick {

class Encounter;
class JobBoardMenu;
class LocalMapMenu;
class MapLocation;
class QuestMenu;
class Template;
class WorldMapControl;
struct EncounterEntryTappedEvent;

/// An encounter of the story, or a job from the board.
enum class BattleType { Normal, Job };

/// The campaign outside its battles: the world map or one local map, and the ways between them.
class CampaignMenu : public Menu {
public:
    Handle<QuestMenu> questMenu;
    Handle<WorldMapControl> worldMapControl;
    Handle<JobBoardMenu> jobBoardMenu;
    /// Empty while the world map is shown.
    Handle<LocalMapMenu> localMapMenu;
    /// Of the battle last started.
    BattleType battleType = BattleType::Normal;

    void Describe(Fields& fields) override;

    void ShowMenu();
    void HideMenu() override;
    void ShowWorldMap();
    /// Moves across the world map to the place, and then opens its local map.
    void WalkAcrossWorldMapToLoc(MapLocation& location);
    /// The same for the battle's place, where the hero then walks up to it.
    void MoveToBattle(Encounter& battle);
    /// Stops the hero, so that no arrival is still to come.
    void CancelJourney();
    /// Starts a battle with the hero's deck and skills.
    void StartBattle(BattleDefinition& battle, BattleType type);
    /// Gives the battle the hero's deck and skills, and notes its type, without starting it.
    void PrepareBattle(BattleDefinition& battle, BattleType type);
    /// Gives the hero the cards, the gold and the experience of a won battle.
    void GrantRewards(const BattleDefinition& battle);

private:
    void OnStart() override;
    void OnUpdate(float seconds) override;
    void OnEncounterTapped(const EncounterEntryTappedEvent& tapped);
    void ShowLocalAreaMap(const MapLocation& location);
    void RemoveLocalMap();
    void ShowIdleHint();

    Handle<GameObject> _localMapContainer;
    const Template* _localMapPrefab = nullptr;
    /// The shop, the crafting bench and the job board, which lie over the maps.
    std::vector<Handle<Menu>> _panels;
    Handle<GameObject> _locationLabelImage;
    Handle<GameObject> _questHighlightImage;
    /// Its first child is the quest button.
    Handle<GameObject> _navPanel;
    /// The seconds left before the idle hint.
    float _lastTapTimer = 0;
};

}  // namespace tarnwick
