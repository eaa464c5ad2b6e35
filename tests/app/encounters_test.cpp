/*
 * Fights the battles of a campaign through its maps and menus, and checks rewards, saved progress,
 * texts and the way back. Fight travels to a battle, begins it and ends it with the given result;
 * MarkWon is the short way to a later point of the story. Resume is used to come back from the
 * save, so the checks after it see what was stored and not what was in memory. The first fixture
 * uses a small campaign, the second the game's own story from start to end.
 */
#include "campaign/encounters/encounter_menu.h"
#include "campaign/world/local_map_menu.h"
#include "campaign/world/world_map_control.h"
#include "presentation/cards/expanded_card_canvas.h"
#include "support/small_campaign.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class EncountersTest : public SmallCampaign {
protected:
    void Fight(std::string_view id, bool win) {
        TravelTo(*player, Battle(id));
        BeginEncounter(*player);
        EndBattle(win);
    }

    // Leaves the notice open, so a caller that goes on tapping has to dismiss it first.
    std::string Notice() {
        player->Wait(1);
        return TextAt("NotificationMenu/Panel/Text");
    }
};

TEST_F(EncountersTest, AWinIsCountedUpAndItsCardsAreOfferedButASkillNeverForTheDeck) {
    // Copied before the fight, so that the one card added later can be appended and the lists
    // compared in order.
    std::vector<std::string> deck = IDsOf(Own().cards.cardsInDeck);
    Fight("first", true);
    // The experience is counted up over time: after 2 seconds the 300 needed are not reached,
    // after 3.1 the full 320 are there and the level-up shows. The gold follows later.
    player->Wait(2);
    EXPECT_EQ(TextAt("Experience/Required"), "300");
    EXPECT_FALSE(player->Find("Experience/LevelUp"));
    player->Wait(1.1F);
    EXPECT_EQ(TextAt("Experience/Earned"), "320");
    EXPECT_TRUE(player->Find("Experience/LevelUp"));
    player->Wait(3);
    EXPECT_EQ(TextAt("PostMatchSummaryMenu/Gold/Amount"), "20");
    player->Wait(1);

    // Three cards are offered in turn. The first goes into the deck; the next one lacks that
    // button, and the last two go to the inventory. Yew Bow is thus the only change to the saved
    // deck.
    player->Tap("Buttons/AddToDeck");
    EXPECT_FALSE(player->Find("Buttons/AddToDeck"));
    player->Tap("Buttons/PutInInventory");
    player->Tap("Buttons/PutInInventory");
    deck.emplace_back("Yew Bow");
    EXPECT_EQ(Own().heroSavedProgress->cardIDsInDeck, deck);

    EXPECT_TRUE(player->Find("CutSceneControl"));
    WatchCutScene(*player);
    EXPECT_FALSE(Hub().IsBattleUnderWay());
    player->Tap("Buttons/Continue");
    EXPECT_FALSE(player->Find("Encounters/first"));
    EXPECT_TRUE(player->Find("Encounters/errand"));
}

TEST_F(EncountersTest, QuittingDuringTheSummaryKeepsTheWholeReward) {
    const int owned = Count(Own().cards.cardsOwned);
    Fight("first", true);
    // No reward has been collected yet, so the three cards, the gold and the experience must have
    // been stored when the battle ended.
    Resume();
    EXPECT_TRUE(Quests().HasCompletedBattle(Battle("first")));
    EXPECT_EQ(Count(Own().cards.cardsOwned), owned + 3);
    EXPECT_EQ(Own().GetCurrentGold(), 20);
    EXPECT_EQ(Own().heroSavedProgress->xp, 320);
    EXPECT_EQ(Own().balancingPercentage, 5);
}

TEST_F(EncountersTest, ALossEasesTheEnemiesAndLeadsBackToTheLog) {
    Fight("first", false);
    EXPECT_TRUE(player->Find("QuestMenu"));
    EXPECT_FALSE(player->Find("EncounterMenu"));
    Resume();
    // A loss lowers the percentage by 10, where a win raises it by 5. The battle stays open for
    // another try.
    EXPECT_EQ(Own().balancingPercentage, -10);
    EXPECT_TRUE(Battle("first").IsBattleAvailable());
}

TEST_F(EncountersTest, AReplayChangesNothingWhetherWonOrLost) {
    MarkWon({"first"});
    // The whole text of the save is compared, so a replay may not change a single stored value.
    const std::string saved = Stored().GetString("save0");
    Hub().encounterMenu->ShowEncounter(Battle("first"));
    for (const bool won : {true, false}) {
        // Waiting notices are closed first, so that the tap reaches the replay button.
        ReadNotices(*player);
        player->Tap("Buttons/Replay");
        Confirm(*player);
        EndBattle(won);
        EXPECT_EQ(TextAt("EncounterMenu/Panel/Title/Text"), "Aftermath");
        EXPECT_EQ(Own().balancingPercentage, 0);
        EXPECT_EQ(Stored().GetString("save0"), saved);
    }
}

TEST_F(EncountersTest, MissingCardsBarTheWayAndALowLevelOnlyWarns) {
    MarkWon({"first"});
    TravelTo(*player, Battle("second"));
    player->Tap("PreMatch/Battle");
    EXPECT_EQ(Notice(), "You will require this card to proceed with this battle: Yew Bow");
    DismissNotice(*player);

    // Owning the cards is enough; they are not put into the deck. With them the first barrier is
    // gone and the question about the level comes up.
    Own().AddCards(Own().GetCardsByID({"Yew Bow", "Dusk Owl"}), /*addToDeck=*/false);
    player->Tap("PreMatch/Battle");
    EXPECT_EQ(TextAt("ConfirmDialogueMenu/Panel/Text"),
              "This battle is recommended for hero level 5. You are currently level 1. Do you "
              "wish to continue?");
    Confirm(*player);
    WatchCutScene(*player);
    EXPECT_TRUE(Hub().IsBattleUnderWay());
}

// The pieces of the texts are joined with the marks of the language.
TEST_F(EncountersTest, TheTextsThatArePutTogetherReadAsChineseSentences) {
    MarkWon({"first"});
    // Set before travelling, so that the panel for the battle is filled in Chinese.
    Hub().SetLanguage(1);
    TravelTo(*player, Battle("second"));
    EXPECT_EQ(TextAt("PreMatch/Level"), "推荐英雄等级：5");
    player->Tap("PreMatch/Battle");
    EXPECT_EQ(Notice(), "进行这场战斗需要这张卡牌：紫杉弓");
    DismissNotice(*player);

    Own().AddCards(Own().GetCardsByID({"Yew Bow", "Dusk Owl"}), /*addToDeck=*/false);
    player->Tap("PreMatch/Battle");
    EXPECT_EQ(TextAt("ConfirmDialogueMenu/Panel/Text"),
              "这场战斗的推荐英雄等级为 5。你目前的等级为 1。要继续吗？");
    // Turned down, so no battle is under way when the same one is marked as won.
    player->Tap("Panel/Cancel");

    MarkWon({"second"});
    Hub().encounterMenu->ShowEncounter(Battle("second"));
    player->Tap("Aftermath/Recipe");
    EXPECT_EQ(Notice(),
              "你找到了一份秘密配方，可以制作 雷鸮！它已收进你的配方书，可在制作地点制作。");
}

TEST_F(EncountersTest, TheAftermathNamesItsRecipeAndTheLastOneEndsTheChapter) {
    MarkWon({"first", "second", "third"});
    Hub().encounterMenu->ShowEncounter(Battle("third"));
    EXPECT_FALSE(player->Find("Buttons/WatchAgain"));
    EXPECT_FALSE(player->Find("Aftermath/Recipe"));

    Hub().encounterMenu->ShowEncounter(Battle("second"));
    player->Tap("Aftermath/Recipe");
    EXPECT_THAT(Notice(), StartsWith("You have found a secret recipe for Thunder Owl! "));
    DismissNotice(*player);
    player->Tap("Buttons/WatchAgain");
    // One tap ends this scene, and the notice about the chapter follows although the scene was
    // only watched again.
    player->Tap("CutSceneControl");
    EXPECT_THAT(Notice(), StartsWith("This marks the end of the first chapter"));
}

TEST_F(EncountersTest, TheEnemysCardsCanBeZoomed) {
    TravelTo(*player, Battle("first"));
    player->Tap("Panel/Scout");
    EXPECT_FALSE(player->Find("Skill1/Empty"));
    EXPECT_TRUE(player->Find("Skill2/Empty"));
    player->Tap("Skill1/Skill");
    player->Wait(0.2F);
    // The view is hidden by the tap and not destroyed, so the reference can still be asked
    // afterwards.
    GameObject& zoomed = player->At("EnemyInfo/ZoomedCard");
    EXPECT_EQ(zoomed.Get<ExpandedCardCanvas>().cardRepresented->uniqueID, "Skill Recuperate");
    player->Tap(zoomed);
    EXPECT_FALSE(zoomed.IsShown());
}

TEST_F(EncountersTest, TheResultGoesToTheBattleFoughtThoughAnotherWalkWasUnderWay) {
    Hub().OpenAllQuests();
    TravelTo(*player, Battle("first"));
    // Starts a walk to another battle and fights the first one before it is over. The result must
    // go to the battle that was started, not to the goal of the walk.
    Campaign().localMapMenu->MoveToBattle(Battle("errand"));
    Campaign().StartBattle(Battle("first"), BattleType::Normal);
    EndBattle(true);
    EXPECT_THAT(Quests().ToRecord().battleStringsCompleted, ElementsAre("first"));
}

class StoryLongTest : public SmallCampaign {
protected:
    /// With the game's own story, in the narrowest window.
    void SetUp() override {
        Resume();
        player->GetScene().SetScreenSize({800, 600});
    }

    // Gives null when no open battle lies at a place that can be entered, which ends the loop of
    // the test.
    Encounter* NextBattle() {
        return FirstWhere(player->Service<Catalog>().All<Encounter>(), [this](const auto* battle) {
            return battle->IsBattleAvailable() && Quests().CanEnterLocation(battle->locationID);
        });
    }
};

TEST_F(StoryLongTest, EveryEncounterComesUpAndCanBeTappedOnItsMap) {
    while (Encounter* battle = NextBattle()) {
        SCOPED_TRACE(battle->battleID);
        Campaign().WalkAcrossWorldMapToLoc(
            Campaign().worldMapControl->GetMapLocationByID(battle->locationID));
        // The button is tapped on the map and not called directly, so one that cannot be reached
        // in the narrow window fails here.
        WalkTo(*player, "Encounters/" + battle->battleID);
        ASSERT_EQ(Hub().encounterMenu->battle, battle);
        // Hands over the required cards, which would otherwise bar the battle. They stay out of
        // the deck.
        Own().AddCards(battle->prerequisiteCards, /*addToDeck=*/false);
        BeginEncounter(*player);
        EndBattle(true);
        CollectRewards(*player, /*addToDeck=*/false);
        player->Tap("Buttons/Continue");
    }
    // A battle that never opened would end the loop early and leave this count too low.
    EXPECT_EQ(Quests().completedBattles.size(), player->Service<Catalog>().All<Encounter>().size());
}

}  // namespace
}  // namespace tarnwick
