#pragma once

#include <string>
#include <vector>

#include "gauntlet/gauntlet_panel.h"
#include "gauntlet/map/gauntlet_enemies.h"
#include "gauntlet/map/season_map.h"
#include "platform/geometry/vec2.h"

namespace tarnwick {

class Image;
class Label;
class RogueLikePointButton;
class ScrollView;
class Template;
struct GameStartedEvent;
struct Picture;

/// The season's map on the screen: it moves the hero, opens the points and runs their battles.
class RogueLikeMap : public GauntletPanel, public SeasonMap {
public:
    /// Every battle of the Gauntlet is built in this one definition.
    BattleDefinition* battle = nullptr;

    void Describe(Fields& fields) override;

    /// A map and a shop's stock for the current season. It neither saves nor draws.
    void GenerateMap();
    std::string SaveMap() const;
    /// Throws a `DamagedRecord`, with nothing changed, when the text is no sound map.
    void LoadMap(const std::string& text);

    /// A hero who left the game on the way into a battle is taken into it now.
    void ShowMenu();
    void PlayerPressedMapPoint(PointIndex point);
    /// The point must be one of the map as it was last drawn.
    RogueLikePointButton& GetButtonForMapPoint(PointIndex point) const;
    /// Where the point lies among the buttons.
    Vec2 PositionOf(PointIndex point) const;

    // Battles (map_battles.cpp)
    void BattleCompleted(bool p1Win, int newLife);

private:
    void OnCreate() override;
    void RenderMap();
    void RenderHeader();
    void PositionPin(bool instantly);
    void ScrollToHero();
    void OpenPointSoon();
    void OpenPoint();
    RogueLikePointType RollUnknownPoint();

    void BuildAndStartBattle();
    void FillPlayerSide();
    void BattleWon();
    void AdvanceSeason();
    void LogBattle(const std::string& what) const;
    void ExplainDelayZone(const GameStartedEvent& start);

    GauntletEnemies _enemies;

    Handle<ScrollView> _scrollView;
    Handle<GameObject> _mapPointsHolder;
    Handle<GameObject> _pathsHolder;
    const Template* _mapPointPrefab = nullptr;
    Vec2 _cellSize;
    /// How far the boss, who is drawn larger, stands out of the grid.
    Vec2 _bossOffset;
    /// By point.
    std::vector<Handle<RogueLikePointButton>> _allButtons;
    // Both are used in turn, one for each season.
    std::vector<const Picture*> _mapBackgrounds;
    std::vector<std::string> _seasonNames;
    Handle<Image> _mapBackground;
    Handle<GameObject> _mapPin;
    Handle<Label> _seasonText;
    Handle<Label> _lifeText;
    Handle<Label> _goldText;
};

}  // namespace tarnwick
