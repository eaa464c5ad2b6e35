/*
 * Plays through the campaign's maps as a player would: taps, drags and waits go in through the
 * player object, and the tests then look up which menus and objects stand on the screen. A journey
 * begins with a battle's event, shows the world map first, then walks a figure over the local map
 * until the encounter menu opens. Elapsed time matters throughout, because the tests tell the
 * stages of a journey apart by how long they have waited. The last test does without the campaign
 * and builds two small maps on a bare stage.
 */
#include "campaign/components.h"
#include "campaign/world/local_map_menu.h"
#include "campaign/world/map_location.h"
#include "campaign/world/place.h"
#include "campaign/world/world_map_control.h"
#include "platform/paths/path_agent.h"
#include "platform/widgets/button.h"
#include "support/small_campaign.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

class MapsTest : public SmallCampaign {
protected:
    // The tap on the place opens the menu that holds Enter, so the order is fixed. The wait lets
    // the local map take over before a test looks for anything on it.
    void EnterPortHaven() {
        player->Tap("Locations/PortHaven");
        player->Tap("LocationMenu/Panel/Enter");
        player->Wait(1);
    }

    // Looks the figure up anew on each call, so no reference is held across a change of map. The
    // local map must be showing.
    bool IsWalking() { return player->At("LocalMap/Figure").Get<PathAgent>().IsWalking(); }
    // Publishes the event instead of tapping a row, so a test can set off a journey without
    // opening the quest log first.
    void TapBattleRow(std::string_view id) {
        Publish(EncounterEntryTappedEvent{.battle = &Battle(id)});
    }
};

TEST_F(MapsTest, EverySpotOfEveryMapCanBeWalkedTo) {
    for (const Place* place : player->Service<Catalog>().All<Place>()) {
        const LocalMap& map = place->map;
        std::vector<Vec2> spots = map.encounterSpots;
        // A place may lack a shop, a bench or a job board. The exit then stands in, which only
        // checks the exit twice and needs no special case.
        for (const auto& spot : {map.shopSpot, map.craftingSpot, map.jobBoardSpot}) {
            spots.push_back(spot.value_or(map.exit));
        }
        spots.push_back(map.exit);
        for (const Vec2 spot : spots) {
            // An empty path counts as unreachable, so each spot has to be joined to the start over
            // walkable ground.
            EXPECT_FALSE(map.walkable.FindPath(map.start, spot).empty()) << place->name;
        }
    }
}

TEST_F(MapsTest, AJourneyCrossesTheWorldMapAndThenWalksUpToTheBattle) {
    TapBattleRow("first");
    // The waits add up to 0.69, 1.19 and 1.21 seconds after the tap. The world map must still be
    // there at the first, the figure must stand still at the second and walk at the third, so a
    // change to either delay shows up here.
    player->Wait(0.69F);
    EXPECT_TRUE(player->Find("WorldMap"));
    player->Wait(0.5F);
    EXPECT_FALSE(IsWalking());
    player->Wait(0.02F);
    EXPECT_TRUE(IsWalking());
    EXPECT_TRUE(player->WaitUntil([this] { return player->Find("EncounterMenu"); }, 10));

    MarkWon({"first"});
    TravelTo(*player, Battle("second"));
    EXPECT_EQ(TextAt("LocationLabel/Text"), "Forest Crossroads");
    // This place has no shop, and both ways to one must be gone: the spot on the map and the
    // button in the log.
    EXPECT_FALSE(player->Find("LocalMap/Shop"));
    EXPECT_FALSE(Campaign().questMenu->shopButton->IsActive());
    Resume();
    EXPECT_TRUE(player->Find("Locations/ForestCrossRoad/MapLocationLabel"));
}

TEST_F(MapsTest, AJourneyIsDroppedWhenItsMapIsLeftOrHidden) {
    TapBattleRow("first");
    // At 0.8 seconds the local map can already be tapped, but the figure sets off only after about
    // 1.2, so the exit is taken before the walk begins.
    player->Wait(0.8F);
    player->Tap("LocalMap/Exit");
    // Ten seconds is as long as the journey test above allows for a whole walk, so a menu that is
    // missing now was dropped and is not merely late.
    player->Wait(10);
    EXPECT_FALSE(player->Find("EncounterMenu"));

    TapBattleRow("first");
    // This time the journey is cut short at once, by a menu that hides the map. Closing that menu
    // must not take it up again.
    player->Tap("HeroMenuButton");
    player->Wait(10);
    player->Tap("HeroMenu/Close");
    EXPECT_TRUE(player->Find("WorldMap"));
    EXPECT_FALSE(player->Find("EncounterMenu"));
}

TEST_F(MapsTest, ATapOnTheGroundReplacesTheWalkAndItsAction) {
    EnterPortHaven();
    const LocalMap& map = player->Service<Catalog>().Find<Place>("PortHaven")->map;
    const Vec2 beyondTheGround{0, 220};
    player->Tap("LocalMap/JobBoard");
    // The point is given in the local map's own coordinates and the tap needs screen coordinates,
    // hence the matrix. No time passes after the tap on the job board, so its walk is still
    // pending when this one replaces it.
    player->Tap(player->At("LocalMap").ScreenPlacement().matrix.Point(beyondTheGround));
    player->Wait(10);
    EXPECT_FALSE(player->Find("JobBoardMenu"));
    // A tap off the walkable ground still moves the figure, to the nearest point it can stand on.
    EXPECT_LT(
        Distance(player->At("LocalMap/Figure").position, map.walkable.NearestTo(beyondTheGround)),
        0.1F);
}

TEST_F(MapsTest, TheLogsButtonsWalkToTheShopAndTheBench) {
    EnterPortHaven();
    for (const auto& [button, menu] :
         {std::pair{"Buttons/Shop", "ShopMenu"}, {"Buttons/Craft", "CraftingMenu"}}) {
        player->Tap("NavPanel/Quests");
        player->Tap(button);
        // The menu must not open with the tap itself; the figure has to walk there first.
        EXPECT_FALSE(player->Find(menu));
        player->Wait(5);
        EXPECT_TRUE(player->Find(menu));
        // Closes the menu just opened, so that the second round starts from the map again.
        Hub().ShowCampaignMenu();
        EXPECT_FALSE(player->Find(menu));
    }
}

TEST_F(MapsTest, TheWorldMapCanBeDraggedNoFurtherThanItsEdges) {
    // Narrow, so that the map is wider than the screen.
    player->GetScene().SetScreenSize({960, 720});
    const Vec2 screen = player->GetScene().ScreenSize();
    // Each drag covers 0.4 of the screen, so four ask for 1.6 screens, which is meant to be more
    // than the map has to give.
    for (int drag = 0; drag < 4; ++drag) player->Drag(screen * 0.7F, screen * 0.3F);
    const Rect map = player->At("WorldMap/Content").ScreenPlacement().Bounds();
    EXPECT_LT(Distance(map.max, screen), 0.1F);
    // A drag that starts or ends over a place must not count as a tap on it.
    EXPECT_FALSE(player->Find("LocationMenu"));
}

TEST_F(MapsTest, NoPlaceOfTheWorldMapLiesUnderTheButtonsOverIt) {
    const auto& places = player->At("WorldMap/Content/Locations").Children();
    // The shapes are 4:3, 16:9 and 21:9, since the buttons and the map move against each other as
    // the screen widens.
    for (const Vec2 screen : {Vec2{960, 720}, Vec2{1280, 720}, Vec2{2520, 1080}}) {
        player->GetScene().SetScreenSize(screen);
        for (GameObject* destination : places) {
            // Moving the map to one place shifts the others too, so every place is checked from
            // each position and not only the one in the middle.
            Campaign().worldMapControl->PositionMapAtLocation(destination->Get<MapLocation>());
            player->Wait(1);
            for (const GameObject* place : places) {
                const Rect icon = place->ScreenPlacement().Bounds();
                for (const char* button :
                     {"OptionsButton", "HeroMenuButton", "NavPanel/Quests", "NavPanel/Deck"}) {
                    const Rect covered = player->At(button).ScreenPlacement().Bounds();
                    EXPECT_TRUE(icon.Intersection(covered).IsEmpty())
                        << place->name << " under " << button << " at " << screen.x << "x"
                        << screen.y << ", seen from " << destination->name;
                }
            }
        }
    }
}

TEST_F(MapsTest, AClosedPlaceTellsOfItselfButCannotBeEntered) {
    player->Tap("Locations/Neem");
    EXPECT_EQ(TextAt("LocationMenu/Panel/Title/Text"), "Neem");
    EXPECT_FALSE(player->At("LocationMenu/Panel/Enter").Get<Button>().IsInteractable());
}

TEST_F(MapsTest, TheIdleHintComesOnlyWhereNothingIsLeftToFight) {
    EnterPortHaven();
    // Battles are still open here, so even a long wait brings no hint.
    player->Wait(5);
    EXPECT_FALSE(player->Find("QuestHighlight"));

    MarkWon({"first", "errand"});
    player->Tap("LocalMap/Ground");
    // The hint is due two seconds after the tap: not yet at 1.9, but there at 2.1. The next tap
    // removes it at once, without a wait.
    player->Wait(1.9F);
    EXPECT_FALSE(player->Find("QuestHighlight"));
    player->Wait(0.2F);
    EXPECT_TRUE(player->Find("QuestHighlight"));
    player->Tap("LocalMap/Ground");
    EXPECT_FALSE(player->Find("QuestHighlight"));
}

TEST_F(MapsTest, TheIdleHintGoesOutWhenTheWalkReachesABattle) {
    EnterPortHaven();
    MarkWon({"first", "errand"});
    player->Tap("LocalMap/Ground");
    player->Wait(2.1F);
    // Without a hint on the screen the last check would pass for nothing, so the test stops here
    // if there is none.
    ASSERT_TRUE(player->Find("QuestHighlight"));

    TapBattleRow("second");
    // The second battle lies in another place, so the journey crosses the world map again and is
    // given 20 seconds instead of 10.
    ASSERT_TRUE(player->WaitUntil([this] { return player->Find("EncounterMenu"); }, 20));
    EXPECT_FALSE(player->Find("QuestHighlight"));
}

TEST(MapPrototypeTest, ADoorLeadsOnOnlyIfTheFigureReachesIt) {
    Stage stage;
    AddCampaignComponents(stage.types);
    const GameObject& main = stage.Load(R"(
Walker: {PathAgent: {speed: 1000, body: Body}, /Body: {}}
Main:
  fill: 0
  Camera: 600
  TempMapDatabase:
    mapDatabase:
      - {areaId: yard, fullBg: yard, pathImage: path, pathOutline: [[-200, -50], [200, -50], [0, 90]],
         mapEntry: {localPost: [-100, 0]}, mapExit: {localPost: [100, 0], targetAreaId: cave}}
      - {areaId: cave, fullBg: cave, pathImage: path, pathOutline: [[-200, -50], [200, -50], [0, 90]],
         mapEntry: {localPost: [0, 0]}, mapExit: {localPost: [300, 200], targetAreaId: yard},
         mapObstacles: [{pointSprite: rock, localPost: [20, 20]}]}
  /Ground: {fill: 0, CanvasClick: {}}
  /Map:
    LocalMapGenerator: {database: Main, playerPrefab: Walker, clickListener: Ground,
                        entryBtn: Entry, exitBtn: Exit, debugConfigId: yard}
  /Entry: {size: 40, Button: {}}
  /Exit: {size: 40, Button: {}}
)");
    EXPECT_TRUE(main.Find("Map/yard"));
    // The yard's exit at (100, 0) lies inside its outline, so the first tap leads to the cave. The
    // cave's exit at (300, 200) lies far outside, where the figure cannot get to, so the second
    // tap must leave the cave standing. The rock belongs to the cave alone and shows that its
    // obstacles were built.
    for (int door = 0; door < 2; ++door) {
        stage.Stroke({main.At("Exit").ScreenPosition()});
        stage.Frame(1);
        EXPECT_TRUE(main.Find("Map/cave") && main.Find("Map/rock"));
    }
}

}  // namespace
}  // namespace tarnwick
