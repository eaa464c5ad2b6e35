/*
 * Lays out one place's local map and turns taps on its points into walks that end in an action.
 * RenderLocation has to run first: it stores the place, hands the figure's PathAgent to the click
 * component and creates the battle points, and the walking methods rely on these. They go through
 * WalkTo, which gives LocalMapClick a screen position and what to do on arrival. For battles,
 * shop, crafting and job board that is publishing an event, while TapExit opens the world map
 * directly.
 */
#include "campaign/world/local_map_menu.h"

#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_definition.h"
#include "campaign/world/campaign_menu.h"
#include "campaign/world/local_map_click.h"
#include "campaign/world/place.h"
#include "engine/core/menu_events.h"
#include "meta/hub/menu_system.h"
#include "platform/graphics/image.h"
#include "platform/paths/path_agent.h"
#include "platform/screens/screen_fields.h"
#include "platform/time/tweens.h"
#include "platform/widgets/button.h"

namespace tarnwick {
namespace {

/// The first marker spins after this long, and each further one a second later.
constexpr float kSecondsBeforeFirstSpin = 3;
constexpr float kSpinSeconds = 0.7F;
constexpr float kSecondsBetweenSpins = 8;

/// Spins a marker about its upright axis like a coin, now and again for as long as it exists.
void RotateMarker(GameObject& marker) {
    // The pause counts from the end of a spin, so one round takes about 8.7 seconds: 0.7 of
    // turning and 8 of rest.
    const auto spinAgain = [&marker] {
        marker.After(kSecondsBetweenSpins, [&marker] { RotateMarker(marker); });
    };
    // Only the width changes, following the cosine of the angle: 1 at 0 degrees, 0 at 90 where the
    // coin is edge-on, -1 at 180 where it is mirrored, and 1 again at 360.
    TweenValue(marker, 0, 360, kSpinSeconds,
               [&marker](float degrees) { marker.scale.x = Vec2::FromAngle(degrees).x; },
               {.ease = Ease::InOutSine, .then = spinAgain});
}

// Without a spot the point is hidden and keeps whatever position it had.
void PlacePoint(GameObject& point, std::optional<Vec2> spot) {
    point.SetActive(spot.has_value());
    if (spot) point.position = *spot;
}

}  // namespace

void LocalMapMenu::Describe(Fields& fields) {
    fields.Required("mapImage", _mapImage);
    fields.Required("exitPoint", _exitPoint);
    fields.Required("shopPoint", _shopPoint);
    fields.Required("craftingSpot", _craftingSpot);
    fields.Required("jobBoardPoint", _jobBoardPoint);
    fields.Required("encounterHolder", _encounterHolder);
    fields.Required("mainEncounterPrefab", _mainEncounterPrefab);
    fields.Required("sideEncounterPrefab", _sideEncounterPrefab);
    fields.Required("player", _player);
    // Has to follow the reading of mapImage, because the click component is looked up on that
    // image's object.
    _click = &_mapImage->Object().Get<LocalMapClick>();
}

void LocalMapMenu::Offer(Operations& operations) {
    operations("OpenShop", &LocalMapMenu::OpenShop);
    operations("OpenCraft", &LocalMapMenu::OpenCraft);
    operations("MoveToJobBoard", &LocalMapMenu::MoveToJobBoard);
    operations("TapExit", &LocalMapMenu::TapExit);
}

void LocalMapMenu::RenderLocation(const Place& place) {
    // Holds and AddEncounterPoint read _place, so it is set before the battles are gone through.
    _place = &place;
    const LocalMap& map = place.map;
    _mapImage->picture = map.picture;
    _player->position = map.start;
    _click->mAgent = &_player->Get<PathAgent>();
    _click->mAgent->area = map.walkable;

    PlacePoint(*_exitPoint, map.exit);
    // A spot on the map is not enough: the point stays hidden unless the place also has a shop.
    PlacePoint(*_shopPoint, place.shop ? map.shopSpot : std::nullopt);
    PlacePoint(*_craftingSpot, map.craftingSpot);
    PlacePoint(*_jobBoardPoint, map.jobBoardSpot);
    for (const QuestDefinition* quest : GetScene().Service<Catalog>().All<QuestDefinition>()) {
        for (Encounter* battle : quest->battles) {
            if (Holds(*battle)) AddEncounterPoint(*battle, quest->mainQuestLine);
        }
    }
    RenderEncounterPoints();
}

void LocalMapMenu::AddEncounterPoint(Encounter& battle, bool mainQuestLine) {
    const Template& prefab = *(mainQuestLine ? _mainEncounterPrefab : _sideEncounterPrefab);
    GameObject& point = prefab.Clone(*_encounterHolder);
    point.name = battle.battleID;
    // Spots are numbered from 1, so a battle with spot 2 stands at encounterSpots[1]. A spot of 0,
    // or one past the end of the list, makes at() throw.
    point.position = _place->map.encounterSpots.at(battle.spot - 1);
    point.Get<Image>("Marker/Portrait").SetPicture(battle.EnemyPortrait());
    point.Get<Button>().onClick = [self = Handle(this), battle = Handle(&battle)] {
        self->MoveToBattle(*battle);
    };
    _encounterPoints.push_back({&battle, &point});
}

void LocalMapMenu::RenderEncounterPoints() {
    float delay = kSecondsBeforeFirstSpin;
    for (const EncounterPoint& point : _encounterPoints) {
        point.object->SetActive(point.battle->IsBattleAvailable());
        // The delays run 3, 4, 5 seconds and so on; a hidden point uses up its second too.
        After(delay++, [object = point.object] { RotateMarker(object->At("Marker")); });
    }
}

bool LocalMapMenu::Holds(const Encounter& battle) const {
    return battle.locationID == _place->locationID;
}

bool LocalMapMenu::HasAvailableEncounter() const {
    return std::ranges::any_of(_encounterPoints, [](const EncounterPoint& point) {
        return point.battle->IsBattleAvailable();
    });
}

// The action may capture `this`: the figure hangs below the map, and its walk ends with it.
void LocalMapMenu::WalkTo(Vec2 spot, std::function<void()> action) {
    // Spots are in the map's own coordinates, but MoveTo expects a point of the screen.
    _click->MoveTo(Object().ScreenPlacement().matrix.Point(spot), std::move(action));
}

void LocalMapMenu::StopWalking() {
    _click->mAgent->Stop();
}

void LocalMapMenu::MoveToBattle(Encounter& battle) {
    // The spot number counts within the battle's own place; looked up in another place's list it
    // would lead to an unrelated point.
    if (!Holds(battle)) return;
    WalkTo(_place->map.encounterSpots.at(battle.spot - 1), [this, battle = Handle(&battle)] {
        Publish(PlayerReachedEncounterEvent{.battle = &*battle});
    });
}

void LocalMapMenu::OpenShop() {
    // Relies on the place having a shop with a spot, since only then has RenderLocation positioned
    // this point.
    WalkTo(_shopPoint->position, [this] { Publish(PlayerReachedShopEvent{.shop = _place->shop}); });
}

void LocalMapMenu::OpenCraft() {
    WalkTo(_craftingSpot->position, [this] { Publish(PlayerReachedCraftingSpotEvent{}); });
}

void LocalMapMenu::MoveToJobBoard() {
    WalkTo(_jobBoardPoint->position, [this] { Publish(PlayerReachedJobBoardEvent{}); });
}

void LocalMapMenu::MoveToExit(std::function<void()> action) {
    WalkTo(_exitPoint->position, std::move(action));
}

void LocalMapMenu::TapExit() {
    MoveToExit([this] { MS().campaignMenu->ShowWorldMap(); });
}

}  // namespace tarnwick
