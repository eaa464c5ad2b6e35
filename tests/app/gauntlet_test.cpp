/*
 * Plays the rogue-like mode through its own screens and checks the outcome mostly against the
 * stored save rather than the objects in memory. A test opens the mode, starts a run, moves to a
 * point and ends or plays the battle there, then reads the record back. A second Open in the same
 * test restarts the game, so what is seen afterwards must have come from the store. Tests that
 * need a certain column or kind of point set up the map by hand, while the others tap their way as
 * a player would.
 */
#include "rig/play/gauntlet.h"

#include "engine/battle/battle_definition.h"
#include "engine/battle/player.h"
#include "gauntlet/map/map_data.h"
#include "gauntlet/run/rogue_like_saved_progress.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/text/label.h"
#include "rig/play/battle.h"
#include "rig/play/menus.h"
#include "support/deciphered.h"
#include "support/played_game.h"

namespace tarnwick {
namespace {

using enum RogueLikePointType;
using testing::HasSubstr;

// The accessors look everything up from the current player on each call, because a restart makes
// references taken before it worthless. Map and Battle need a run that has begun.
class GauntletTest : public PlayedGame {
protected:
    /// Starts the game afresh, so whatever was not saved is gone.
    void Open() {
        Start();
        OpenMode(*player, "Gauntlet");
    }
    void BeginRun() {
        Open();
        StartRun(*player);
    }

    RogueLikeDeckMenu& Run() { return RunOf(*player); }
    RogueLikeMap& Map() { return MapOf(*player); }
    BattleDefinition& Battle() { return *Map().battle; }
    bool InBattle() { return player->Central().ms->IsBattleUnderWay(); }
    // Parses the store anew on each call, so two calls around a battle show the record before and
    // after it. There must be a readable save, since value() has nothing to return otherwise.
    RogueLikeSavedProgress Saved() {
        return RogueLikeSavedProgress::CreateFromJSONString(Stored().GetString("rogueLikeSave"))
            .value();
    }
    std::string TextAt(std::string_view path) { return player->At(path).Get<Label>().Text(); }
    /// Reads the notice and closes it.
    std::string Notice() {
        player->Wait(1);
        // The text is copied before the notice is dismissed, so it does not depend on the label
        // still being there.
        std::string text = player->At("NotificationMenu/Panel/Text").Get<Label>().Text();
        DismissNotice(*player);
        return text;
    }

    /// Puts the hero before a point of that column and type, and enters it.
    void Enter(int column, RogueLikePointType type) {
        // The column must lie beyond the first, because the hero is put on a point that leads here
        // and front() needs at least one such link.
        const PointIndex point = Map().GetPointsInColumn(column).front();
        // Overwriting the type makes the test independent of what the map generator drew for this
        // point.
        Map().allMapPoints[point].pointType = type;
        Map().playerCurrentPoint = Map().allMapPoints[point].linkedBackPoints.front();
        // The point behind counts as done, otherwise the hero would still have business there and
        // could not move on.
        Map().playerCurrentPointCompleted = true;
        // The fields were changed behind the screen's back, so the map is hidden and shown again
        // before the point is entered.
        GauntletOf(*player).HideAll();
        GauntletOf(*player).ShowMap();
        EnterPoint(*player, point);
    }

    // Ends the battle at once with the hero at the given life and the enemy at 0. It waits for the
    // hero's move first, so that the battle is fully set up, and returns once the hub no longer
    // reports one. A failed ASSERT leaves only this helper, not the calling test.
    void WinWith(int life) {
        ASSERT_TRUE(WaitForMove(*player));
        player->GC().GetPlayer1().GetHero().SetCurrentLife(life);
        player->GC().GetPlayer2().GetHero().SetCurrentLife(0);
        player->GC().EndGame(true, false);
        ASSERT_TRUE(player->WaitUntil([&] { return !InBattle(); }, 10));
    }

    std::string Analytics() {
        return OutputOf("cat " + (data.Path() / "analytics-engine.log").string());
    }
};

TEST_F(GauntletTest, ANewRunIsStoredWholeAndComesBackWithCardsFromOutsideThePool) {
    Open();
    EXPECT_THAT(Notice(), HasSubstr("Welcome to the Gauntlet!"));
    StartRun(*player, HeroClass::Mage);
    // Deciphering with OpenSSL checks the stored form independently of the game's own reader.
    const std::string stored = DecipheredByOpenSsl(Stored().GetString("rogueLikeSave"));
    // Matching the start of the text pins the order of the fields as well as their values.
    EXPECT_THAT(stored, testing::StartsWith(
                            R"({"heroSpriteInt":0,"heroName":"Maren Ashdown","heroCurrentLife":60,)"
                            R"("heroMaxLife":60,"bossesDefeated":0,"heroClass":0,"currentGold":0,)"
                            R"("rogueLikeHeroStatus":1,"cardsInDeck":["Ember Lance",)"));
    EXPECT_THAT(stored, HasSubstr(R"("skillsEquipped":["Skill Candle Snap"],"cardChoices":[],)"));
    // The map is a ciphered text of its own inside the record, so it is deciphered separately. A
    // currentMapPoint of -1 means that no point has been chosen yet.
    EXPECT_THAT(DecipheredByOpenSsl(Saved().mapData),
                testing::ContainsRegex(
                    R"(^\{"pointTypes":.*"rows":.*"cols":.*"linkedBackPointsInts":.*)"
                    R"("linkedBackPointsLinks":.*"currentMapPoint":-1,"currentPointCompleted":)"
                    R"(false,"seasonsCompleted":0,"cardsNotYetPurchased":\[")"));

    Run().AddCard(*Run().GetCardByID("Hagstone"));
    Run().AddCard(*Run().cardsInDeck.front()->upgradeCards.at(0));
    Run().GetHero().SetCurrentLife(41);
    Run().AddGold(35);
    // Nothing was saved explicitly up to here, so the changes above must have stored themselves.
    // After the restart the run is saved again, and an equal text shows that loading lost or
    // reordered nothing.
    const std::string before = Stored().GetString("rogueLikeSave");
    Open();
    Run().SaveRogueLikeProgress();
    EXPECT_EQ(Stored().GetString("rogueLikeSave"), before);
    EXPECT_EQ(player->At("Portrait/Life/Text").Get<Label>().Text(), "41");
}

TEST_F(GauntletTest, ADamagedRunOrMapIsKeptAsideAndLeadsToANewHero) {
    BeginRun();
    // Four copies of a sound record, each spoiled in one field below. With the text that is no
    // record at all, that makes five cases.
    std::vector<RogueLikeSavedProgress> records(4, Saved());
    records[0].mapData = "";
    records[1].mapData = "not a map";
    records[2].heroSpriteInt = 999;
    records[3].skillsEquipped = {"Hedgerow Fox"};
    std::vector<std::string> texts = {"not a run"};
    for (const RogueLikeSavedProgress& record : records) texts.push_back(record.SaveToString());

    for (int i = 0; i < Count(texts); ++i) {
        Start();
        // The damaged text has to go in after the start and before the mode opens, which is why
        // Open() is not used here.
        Stored().SetString("rogueLikeSave", texts[i]);
        OpenMode(*player, "Gauntlet");
        EXPECT_THAT(Notice(), HasSubstr("kept aside"));
        EXPECT_THAT(Notice(), HasSubstr("Welcome to the Gauntlet!"));
        EXPECT_TRUE(player->Find("CharacterCreationMenu"));
        // The number rises with each damaged save: the first text is found under 1, the fifth
        // under 5, so a later one does not take the place of an earlier one.
        EXPECT_EQ(Stored().GetString("damaged.rogueLikeSave." + std::to_string(i + 1)), texts[i]);
    }
    // The damaged texts were meant to cause errors, so the list is emptied before the new run
    // starts.
    log.errors.clear();
    StartRun(*player);
    EXPECT_TRUE(Run().IsHeroLiving());
}

TEST_F(GauntletTest, TheHeroFollowsThePathsAndNoTapOutrunsASlideOrAnOpeningPoint) {
    BeginRun();
    player->Tap("Run/Forward");
    // Called while the slide to the map is still under way. A second later the run panel is gone,
    // so the call did not turn the slide back.
    GauntletOf(*player).ShowDeckMenu();
    EXPECT_THROW(TapPoint(*player, 0), std::runtime_error);
    player->Wait(1);
    EXPECT_FALSE(player->Find("RogueLikeMenu/Run"));

    const PointIndex first = Map().GetPointsInColumn(0).front();
    const PointIndex next = Map().GetPointsInColumn(1).front();
    // A point of the second column cannot be the first step, so this tap must leave the hero
    // without a current point.
    TapPoint(*player, next);
    EXPECT_FALSE(Map().playerCurrentPoint);
    TapPoint(*player, first);
    // The first point is opening now, and until that is over neither another point nor the way
    // back takes a tap.
    EXPECT_THROW(TapPoint(*player, next), std::runtime_error);
    EXPECT_THROW(player->Tap("Map/Back"), std::runtime_error);
    // The choice is stored as soon as it is made, before the point has opened.
    EXPECT_EQ(MapData::Read(Saved().mapData).currentMapPoint, first);
    player->Wait(5);
    EXPECT_THAT(Notice(), HasSubstr("delayed zone"));
}

TEST_F(GauntletTest, LeavingBeforeABattlePostponesItAndLeavingDuringItCostsTheRun) {
    BeginRun();
    GoToMap(*player);
    TapPoint(*player, 0);

    // The game restarts right after the tap, before the battle has begun. The chosen point was
    // saved as not completed, so going to the map leads straight into its battle.
    Open();
    GoToMap(*player);
    EXPECT_TRUE(InBattle());

    // This time the restart falls into a running battle, which counts as a loss.
    Open();
    EXPECT_EQ(Saved().rogueLikeHeroStatus, RogueLikeHeroStatus::Deceased);
    EXPECT_TRUE(player->Find("CharacterCreationMenu"));
}

TEST_F(GauntletTest, EnemiesGrowWithColumnAndSeasonAndWoundsAndGoldCarryOn) {
    struct Case {
        RogueLikePointType type;
        int column, seasons, leastLife, mostLife, leastGold, mostGold;
    };
    BeginRun();
    // The life expected at the start of each battle: 60 in the first, 43 in the second, and 26
    // left at the end.
    int life = 60;
    for (const Case& c :
         {Case{EasyEncounter, 5, 2, 30, 33, 10, 20}, Case{MediumEncounter, 9, 1, 56, 63, 20, 40}}) {
        // Gold is compared as a gain, because the second battle starts with what the first one
        // paid.
        const int gold = Run().currentGold;
        Map().seasonsCompleted = c.seasons;
        Enter(c.column, c.type);
        ASSERT_TRUE(WaitForMove(*player));
        EXPECT_EQ(player->GC().GetPlayer1().GetHero().GetCurrentLife(), life);
        EXPECT_THAT(player->GC().GetPlayer2().GetHero().GetCurrentLife(),
                    testing::AllOf(testing::Ge(c.leastLife), testing::Le(c.mostLife)));
        // The enemy's skills take up places in the deck, so cards and skills together come to 20.
        EXPECT_EQ(Count(Battle().deck2->startingCards) + Count(Battle().skillsInPlay2), 20);

        // The assignment yields the lowered life, so the hero wins with exactly the value that the
        // next round and the save are checked against.
        WinWith(life -= 17);
        EXPECT_EQ(Run().menuMode, DeckMenuMode::AddCard);
        EXPECT_EQ(Saved().heroCurrentLife, life);
        EXPECT_THAT(Saved().currentGold - gold,
                    testing::AllOf(testing::Ge(c.leastGold), testing::Le(c.mostGold)));
    }
    // The last point was completed, so reopening the map must not bring its battle back.
    Open();
    GoToMap(*player);
    EXPECT_FALSE(InBattle());
}

TEST_F(GauntletTest, LifeGainedBeyondTheMaximumEndsWithItsBattle) {
    BeginRun();
    Enter(2, EasyEncounter);
    // 63 is three more than the maximum of 60, and the surplus must not reach the save.
    WinWith(63);
    EXPECT_EQ(Saved().heroCurrentLife, 60);
}

TEST_F(GauntletTest, ABeatenBossOpensTheNextSeasonAtFullLifeAndLeavesNothingBehind) {
    BeginRun();
    Enter(15, BossEncounter);
    // Winning with only 3 life shows that the 60 found below was restored and not carried over.
    WinWith(3);
    const MapData map = MapData::Read(Saved().mapData);
    EXPECT_EQ(map.seasonsCompleted, 1);
    EXPECT_EQ(map.currentMapPoint, -1);
    EXPECT_EQ(Saved().heroCurrentLife, 60);
    EXPECT_THAT(Analytics(), HasSubstr("gauntlet_win_s_0_BossEncounter"));

    // An ordinary battle after the boss must not inherit a setup action or cards and sigils placed
    // beforehand.
    Enter(2, EasyEncounter);
    EXPECT_FALSE(Battle().gameSetupAction);
    for (const auto& placed :
         {Battle().cardsInPlay1, Battle().cardsInPlay2, Battle().sigilsInPlay2}) {
        EXPECT_THAT(placed, testing::IsEmpty());
    }
}

TEST_F(GauntletTest, ALostBattleEndsTheRunButARetiredHeroLastsUntilTheNextBegins) {
    BeginRun();
    player->Tap("Panel/Retire");
    Confirm(*player);
    EXPECT_TRUE(player->Find("CharacterCreationMenu"));

    // Retiring leads to the creation screen but does not end the stored run, so after a restart
    // the same hero can still go to the map and fight.
    Open();
    GoToMap(*player);
    EnterPoint(*player, 0);
    // Passing every turn loses the battle, which PlayBattle reports as false.
    EXPECT_FALSE(PlayBattle(*player, [](const Player&) { return Move::Pass(); }));
    player->Tap("ChoiceDialogueMenu/Panel/Second");
    EXPECT_EQ(Saved().rogueLikeHeroStatus, RogueLikeHeroStatus::Deceased);
    StartRun(*player, HeroClass::Ninja);
    EXPECT_EQ(Saved().heroCurrentLife, 60);
    EXPECT_THAT(Saved().skillsEquipped, testing::ElementsAre("Skill Paper Doubles"));
}

// The drawn name is English with a translation of its own; the name that the player typed is never
// looked up, even when it is one of those.
TEST_F(GauntletTest, TheEnemyIsNamedInTheLanguageOfTheGameAndTheHeroAsTyped) {
    BeginRun();
    Run().GetHero().cardName = "Quill";
    MenuSystem& hub = *player->Central().ms;
    hub.SetLanguage(1);
    Enter(2, EasyEncounter);
    // The definition keeps the English name, and translation happens only when a label is filled.
    const std::string drawn = Battle().deck2->hero->cardName;
    const std::string simplified = hub.GetLocalizedString(drawn);
    // Without a translation that differs, the checks below would pass even if nothing were
    // translated.
    EXPECT_NE(simplified, drawn);
    EXPECT_EQ(TextAt("BattleVersusIntro/Enemy/Name/Text"), simplified);
    ASSERT_TRUE(WaitForMove(*player));
    EXPECT_EQ(TextAt("Hud/Name2/Text"), simplified);
    EXPECT_EQ(TextAt("Hud/Name1/Text"), "Quill");

    // Switching back in mid-battle shows that the labels already on screen follow the language,
    // given a moment to refresh.
    hub.SetLanguage(0);
    player->Wait(0.1F);
    EXPECT_EQ(TextAt("Hud/Name2/Text"), drawn);
    EXPECT_EQ(TextAt("Hud/Name1/Text"), "Quill");
}

TEST_F(GauntletTest, InTestModeEveryPointIsOpenAndALossIsForgiven) {
    // The switch is set before the game starts, so the run is begun with it on.
    settings.switches.testMode = true;
    BeginRun();
    GoToMap(*player);
    // The last point of the map is entered directly, with none of the points before it visited.
    EnterPoint(*player, Count(Map().allMapPoints) - 1);
    EXPECT_FALSE(PlayBattle(*player, [](const Player&) { return Move::Pass(); }));
    EXPECT_TRUE(player->Find("RogueLikeMenu/Map"));
    EXPECT_EQ(Saved().rogueLikeHeroStatus, RogueLikeHeroStatus::Living);
}

}  // namespace
}  // namespace tarnwick
