/*
 * Draws the season's map and moves the hero over it. A press on a point is saved at once, the pin
 * slides there, and after a delay the point opens as a battle, campsite, shop or event.
 * `RenderMap` rebuilds the buttons in the order of the points, so one index serves for both. Life
 * and gold are read from the run at each drawing, and the shop's stock is saved along with the
 * map. `OnCreate` must run before a battle is built, as it creates the definition and the enemy's
 * deck.
 */
#include "gauntlet/map/rogue_like_map.h"

#include <fmt/format.h>

#include "engine/battle/battle_definition.h"
#include "engine/battle/game_control.h"
#include "engine/cards/hero.h"
#include "gauntlet/events/rogue_like_event_menu.h"
#include "gauntlet/map/map_data.h"
#include "gauntlet/map/rogue_like_point_button.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "gauntlet/shop/rogue_like_shop_menu.h"
#include "meta/hero/hero_menu.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/time/tweens.h"
#include "platform/widgets/scroll_view.h"

namespace tarnwick {
namespace {

constexpr float kMoveSeconds = 0.7F;
constexpr Vec2 kPinOffTheMap{-1380, 0};
/// The map opens scrolled so that this many columns before the hero are in view.
constexpr int kColumnsInView = 6;

// Starts over at the end of the list: with three entries, turn 3 gives the first again. An empty
// list would divide by zero, which the check on `seasonNames` rules out.
template <class T>
const T& InTurn(const std::vector<T>& list, int turn) {
    return list[turn % Count(list)];
}

}  // namespace

void RogueLikeMap::Describe(Fields& fields) {
    _enemies.Describe(fields);
    fields("maxPointsPerLine", maxPointsPerLine);
    fields.Required("scrollView", _scrollView);
    fields.Required("mapPointsHolder", _mapPointsHolder);
    fields.Required("pathsHolder", _pathsHolder);
    fields.Required("mapPointPrefab", _mapPointPrefab);
    fields("cellSize", _cellSize);
    fields("bossOffset", _bossOffset);
    fields("mapBackgrounds", _mapBackgrounds);
    fields("seasonNames", _seasonNames);
    fields.Required("mapBackground", _mapBackground);
    fields.Required("mapPin", _mapPin);
    fields.Required("seasonText", _seasonText);
    fields.Required("lifeText", _lifeText);
    fields.Required("goldText", _goldText);
    // A column has no room for more points than there are rows. The message spells the limits out,
    // so it must change along with the constants.
    fields.Expect(
        "maxPointsPerLine",
        [this] { return maxPointsPerLine >= kLeastPointsPerLine && maxPointsPerLine <= kRows; },
        "must be from 2 to 6");
    // One turn number picks both the background and the name, so the lists must be equally long to
    // stay in step.
    fields.Expect(
        "seasonNames",
        [this] { return !_seasonNames.empty() && _seasonNames.size() == _mapBackgrounds.size(); },
        "needs a name for each background, and at least one");
}

void RogueLikeMap::OnCreate() {
    battle = &GetScene().Create<BattleDefinition>();
    // Only the enemy's deck is created here; the player's is taken from the run before each
    // battle.
    battle->deck2 = &GetScene().Create<PreconDeck>();
    Listen<&RogueLikeMap::ExplainDelayZone>();
}

void RogueLikeMap::GenerateMap() {
    GeneratePoints(GetScene().random);
    Gauntlet().rogueLikeShopMenu->GenerateShopCards();
}

std::string RogueLikeMap::SaveMap() const {
    MapData record = ToRecord();
    // The stock belongs to the shop's panel, so it is added here by ID, and `LoadMap` hands it
    // back.
    record.cardsNotYetPurchased = IDsOf(Gauntlet().rogueLikeShopMenu->cardsNotYetPurchased);
    return record.SaveToString();
}

void RogueLikeMap::LoadMap(const std::string& text) {
    // The whole text is checked before anything is assigned, which is why a damaged record leaves
    // the present map alone.
    const MapData record = MapData::Read(text);
    Restore(record);
    Gauntlet().rogueLikeShopMenu->cardsNotYetPurchased =
        Run().GetCardsByID(record.cardsNotYetPurchased);
}

void RogueLikeMap::ShowMenu() {
    Object().SetActive(true);
    RenderMap();
    if (IsBattleOwed() && Run().IsHeroLiving()) OpenPointSoon();
}

void RogueLikeMap::RenderMap() {
    _allButtons.clear();
    _mapPointsHolder->DestroyChildren();
    _pathsHolder->DestroyChildren();
    for (PointIndex point = 0; point < Count(allMapPoints); ++point) {
        auto& button = _mapPointPrefab->Clone<RogueLikePointButton>(*_mapPointsHolder);
        button.Render(*this, point, *_pathsHolder);
        _allButtons.emplace_back(&button);
    }
    _mapBackground->picture = InTurn(_mapBackgrounds, seasonsCompleted);
    RenderHeader();
    PositionPin(true);
    // Has to follow the loop, since it looks up one of the new buttons.
    ScrollToHero();
}

void RogueLikeMap::RenderHeader() {
    const Hero& hero = Run().GetHero();
    _seasonText->SetKey(InTurn(_seasonNames, seasonsCompleted));
    _lifeText->SetText(fmt::format("{}/{}", hero.GetCurrentLife(), hero.GetMaxLife()));
    _goldText->SetNumber(Run().currentGold);
}

// Centres the grid on the origin. With six rows, row 0 lies at +2.5 cell heights and row 5 at
// -2.5. The halving is done in floating point, so the half cells are not lost.
Vec2 RogueLikeMap::PositionOf(PointIndex point) const {
    const RogueLikePoint& cell = allMapPoints.at(point);
    const Vec2 position{_cellSize.x * static_cast<float>(2 * cell.col - (kColumns - 1)) / 2,
                        _cellSize.y * static_cast<float>((kRows - 1) - 2 * cell.row) / 2};
    return cell.col == kBossColumn ? position + _bossOffset : position;
}

RogueLikePointButton& RogueLikeMap::GetButtonForMapPoint(PointIndex point) const {
    return *_allButtons.at(point);
}

void RogueLikeMap::PositionPin(bool instantly) {
    const Vec2 target = playerCurrentPoint ? PositionOf(*playerCurrentPoint) : kPinOffTheMap;
    // A slide still under way would keep moving the pin after it has been placed or sent
    // elsewhere.
    CancelTweens(*_mapPin);
    if (instantly) {
        _mapPin->position = target;
    } else {
        TweenMoveLocal(*_mapPin, target, kMoveSeconds);
    }
}

void RogueLikeMap::ScrollToHero() {
    // Going back to the start first makes the result independent of how far the map was scrolled
    // before.
    _scrollView->ScrollToStart();
    if (!playerCurrentPoint) return;
    // A hero in column 2 brings column 8 into view, or the boss column if that comes sooner. The
    // column must hold at least one point, because its first one is used.
    const int farthest = std::min(CurrentPoint().col + kColumnsInView, kBossColumn);
    _scrollView->Reveal(GetButtonForMapPoint(GetPointsInColumn(farthest).front()).Object());
}

void RogueLikeMap::PlayerPressedMapPoint(PointIndex point) {
    if (!Run().IsHeroLiving()) {
        return Notify(Run().GetHero().GetCardName() + Translated(" is ") +
                      Translated(NameOf(Run().rogueLikeHeroStatus)) +
                      Translated(". You cannot continue this quest."));
    }
    // In test mode a point can be entered from anywhere, but the hero still has to be living.
    if (!GC().testMode && !IsReachable(point)) return;
    // Both fields are set before the save, so a game left during the pin's slide comes back with
    // the chosen point still uncompleted.
    playerCurrentPointCompleted = false;
    playerCurrentPoint = point;
    Run().SaveRogueLikeProgress();
    PositionPin(false);
    OpenPointSoon();
}

// Until the point has opened, a tap could carry the hero past it.
void RogueLikeMap::OpenPointSoon() {
    Object().ignoresPointer = true;
    // The delay matches the pin's slide, so the point opens as the pin arrives.
    After(kMoveSeconds, [this] {
        // Restored before the point opens, or the map would still ignore taps when it is next
        // shown.
        Object().ignoresPointer = false;
        OpenPoint();
    });
}

void RogueLikeMap::OpenPoint() {
    RogueLikePointType type = CurrentPoint().pointType;
    if (type == RogueLikePointType::Unknown && !GC().testMode) type = RollUnknownPoint();
    // Asks the point and not `type`, because a roll that ends in a battle has just been written to
    // the point. Battles also leave before `HideMenu`. In test mode an unknown point is not rolled
    // and falls through to a random event.
    if (CurrentPoint().IsBattle()) return BuildAndStartBattle();
    HideMenu();
    if (type == RogueLikePointType::CampSite) return Run().ShowCampsite();
    if (type == RogueLikePointType::Shop) return Gauntlet().rogueLikeShopMenu->ShowMenu();
    Gauntlet().rogueLikeEventMenu->ShowRandomEvent(/*loot=*/type == RogueLikePointType::Loot);
}

// Only a battle changes the point for good.
RogueLikePointType RogueLikeMap::RollUnknownPoint() {
    // The upper end is left out, so the roll is 1 to 100.
    const RogueLikePointType outcome = UnknownPointOutcome(GetScene().random.Range(1, 101));
    if (outcome == RogueLikePointType::Loot) GetScene().log.Debug("Treasure");
    if (outcome == RogueLikePointType::EasyEncounter) {
        // The battle's enemy, reward and log entry are all chosen by the stored type, so it must
        // no longer be unknown. Other outcomes are used once and leave the point as it was.
        allMapPoints[*playerCurrentPoint].pointType = outcome;
    }
    return outcome;
}

}  // namespace tarnwick
