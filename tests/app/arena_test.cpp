/*
 * Plays the arena through its menus and compares the live run with the record stored under
 * "arenaSave". Some tests draft by tapping; others store a prepared record first and open the
 * arena on it. Starting the game again in mid-test stands for quitting, so what the run shows
 * afterwards has come from the store. The limits of the win bonus are checked on a bare ArenaRun,
 * without a game.
 */
#include "rig/play/arena.h"

#include <set>

#include "campaign/arena/arena_saved_progress.h"
#include "engine/battle/battle_definition.h"
#include "engine/battle/player.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/text/label.h"
#include "rig/play/battle.h"
#include "rig/play/menus.h"
#include "support/played_game.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ArenaTest : public PlayedGame {
protected:
    /// Starts the game afresh, so whatever was not saved is gone.
    void Open() {
        Start();
        OpenArena(*player);
    }

    void OpenWith(const ArenaSavedProgress& record) {
        // The record goes in after the start and before the arena opens, since opening it is what
        // loads the run.
        Start();
        Stored().SetString("arenaSave", record.SaveToString());
        OpenArena(*player);
    }

    // A finished draft is 30 picks: 27 cards and 3 skills. A test that wants an unfinished one
    // cuts the deck down.
    static ArenaSavedProgress Drafted() {
        return {.cardsInDeck = std::vector<std::string>(27, "Hedgerow Fox"),
                .skillsEquipped = {"Skill Door Tax", "Skill Candle Snap", "Skill Buckle Down"}};
    }

    ArenaRun& Run() { return ArenaOf(*player).run; }
    ArenaSavedProgress Saved() {
        return ArenaSavedProgress::CreateFromJSONString(Stored().GetString("arenaSave")).value();
    }
    std::string TextAt(std::string_view path) { return player->At(path).Get<Label>().Text(); }
};

TEST_F(ArenaTest, ADraftOffersASkillAtEveryTenthPickAndNoneTwice) {
    Open();
    // Picks 0, 10 and 20 are the skills, which leaves 27 of the 30 for the deck.
    for (int pick = 0; pick < 30; ++pick) {
        const std::vector<Card*> offers = Run().cardChoices;
        ASSERT_EQ(std::set(offers.begin(), offers.end()).size(), 3U);
        for (const Card* offer : offers) {
            EXPECT_EQ(Is<Skill>(offer), pick % 10 == 0) << pick;
            EXPECT_FALSE(Contains(Run().skillsEquipped, offer));
        }
        DraftOne(*player);
    }
    EXPECT_FALSE(player->Find("Ring/Offers"));
    EXPECT_EQ(TextAt("Deck/Total/Text"), "27 / 27");
    EXPECT_EQ(TextAt("Progress/Text"), "Battle Progress\n\nWins: 0\n\nLosses: 0");
    OpenOptions(*player);
    // The language changes while the arena is open, so its text has to be redrawn in place.
    player->Tap("Language/Dropdown");
    player->Tap("Option 1");
    player->Tap("OptionsMenu/Panel/Close");
    EXPECT_EQ(TextAt("Progress/Text"), "战斗进度\n\n胜场：0\n\n败场：0");
    EXPECT_THAT(Saved().cardChoices, testing::IsEmpty());
    EXPECT_EQ(Count(Saved().skillsEquipped), 3);
}

TEST_F(ArenaTest, ATappedOfferIsTakenAndADraftResumesWithTheSameOffers) {
    Open();
    const std::string third = Run().cardChoices[2]->uniqueID;
    SelectOffer(*player, 2);
    EXPECT_TRUE(player->Find("Offers/Third/SourceGlow"));
    EXPECT_FALSE(player->Find("Offers/First/SourceGlow"));
    player->Tap("ArenaMenu/Zoom");
    EXPECT_FALSE(player->Find("ArenaMenu/Zoom"));
    player->Tap("Ring/Confirm");
    EXPECT_THAT(Saved().skillsEquipped, ElementsAre(third));

    const std::string record = Stored().GetString("arenaSave");
    const std::vector<std::string> offers = IDsOf(Run().cardChoices);
    // With another seed a fresh draw would differ, so equal offers must come from the record.
    settings.seed += 1;
    Open();
    EXPECT_EQ(IDsOf(Run().cardChoices), offers);
    EXPECT_EQ(Stored().GetString("arenaSave"), record);
}

TEST_F(ArenaTest, QuittingAFightIsALossAndOnlyARestartFollowsTheThird) {
    ArenaSavedProgress record = Drafted();
    record.losses = 2;
    OpenWith(record);
    // The loss is already saved once the fight starts: the restart below never finishes the fight,
    // yet 2 losses become 3.
    StartArenaFight(*player);
    Open();
    EXPECT_EQ(Run().losses, 3);
    EXPECT_FALSE(player->Find("Progress/Fight"));

    player->Tap("Ring/Restart");
    Confirm(*player);
    EXPECT_EQ(Saved().losses, 0);
    EXPECT_THAT(Saved().cardsInDeck, testing::IsEmpty());
    EXPECT_EQ(Count(Saved().cardChoices), 3);
}

TEST_F(ArenaTest, AWinTakesTheLossBackAndToughensTheNextEnemy) {
    ArenaSavedProgress record = Drafted();
    record.wins = record.losses = 1;
    record.balancer = 3.5F;
    OpenWith(record);
    StartArenaFight(*player);
    ASSERT_TRUE(WaitForMove(*player));
    const Player& me = player->GC().GetPlayer1();
    const Player& enemy = me.GetOpponent();
    EXPECT_EQ(me.GetHero().initialLife, 40);
    // The balancer of 3.5 goes on top of 40 and comes out as 44 in whole life points.
    EXPECT_EQ(enemy.GetHero().initialLife, 44);
    EXPECT_NE(enemy.GetHero().GetSprite(), me.GetHero().GetSprite());
    EXPECT_EQ(Count(me.skills), 3);
    EXPECT_EQ(Count(enemy.skills), 3);

    player->GC().EndGame(/*p1win=*/true, /*surrendered=*/false);
    player->Wait(6);
    EXPECT_THAT(TextAt("NotificationMenu/Panel/Text"), HasSubstr("Congratulations"));
    EXPECT_EQ(Saved().wins, 2);
    // Starting the fight raised the losses from 1 to 2, and the win takes that one back.
    EXPECT_EQ(Saved().losses, 1);
    // The win adds the smallest bonus, 3.0, to the 3.5 of the record.
    EXPECT_EQ(Saved().balancer, 6.5F);
    EXPECT_EQ(player->GC().gameMode, GameMode::Campaign);
    EXPECT_THAT(data.Read("analytics-engine.log"),
                testing::EndsWith("Open_Arena\nstart_battle_arena2\ncompleted_battle_arena2\n"));

    // The congratulation is cleared first, so a notice found after the lost fight could only be a
    // new one.
    ReadNotices(*player);
    StartArenaFight(*player);
    ASSERT_TRUE(WaitForMove(*player));
    player->GC().EndGame(/*p1win=*/false, /*surrendered=*/false);
    player->Wait(6);
    EXPECT_FALSE(player->Find("NotificationMenu")) << "the campaign's advice has no place here";
}

TEST(ArenaRunTest, AWinAddsHalfTheLifeDifferenceWithinLimits) {
    // Half of 4 is 2, which is raised to the minimum of 3. Half of 7 is 3.5 and stays. Half of 30
    // is 15, which is cut to 12.
    for (const auto& [difference, added] : {std::pair{4, 3.0F}, {7, 3.5F}, {30, 12.0F}}) {
        ArenaRun run;
        run.CountWin(difference);
        EXPECT_EQ(run.balancer, added);
    }
}

TEST_F(ArenaTest, ARecordFromOtherContentKeepsAllThatStillExists) {
    ArenaSavedProgress record = Drafted();
    record.heroSpriteInt = 999;
    // Caleb is in the catalogue alone. Without the lost card this is the twenty-first pick again.
    record.cardsInDeck.resize(16);
    record.cardsInDeck.insert(record.cardsInDeck.end(), {"Caleb", "Gone"});
    OpenWith(record);
    // ElementsAre allows no further error, so neither Caleb nor the unknown sprite is reported.
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Cant find Card with ID: Gone"));
    EXPECT_EQ(Saved().cardsInDeck.back(), "Caleb");
    EXPECT_EQ(Saved().heroSpriteInt, 0);
    // Three skills and 17 cards make 20 picks, so by the count a skill would be due. The record
    // already holds all three, so a card is offered.
    EXPECT_FALSE(Is<Skill>(Run().cardChoices.at(0)));
}

TEST_F(ArenaTest, AnImpossibleRecordIsKeptAsideAndANewRunBegins) {
    ArenaSavedProgress record = Drafted();
    // A known card in a skill's place spoils the whole record, whereas an ID that no longer exists
    // only costs that card.
    record.skillsEquipped[0] = "Hedgerow Fox";
    OpenWith(record);
    EXPECT_EQ(Stored().GetString("damaged.arenaSave.1"), record.SaveToString());
    EXPECT_FALSE(Run().HasProgress());
}

TEST_F(ArenaTest, TheReportOfADamagedRecordIsSeenBeforeTheInstructions) {
    Start();
    Stored().SetString("arenaSave", "QUJDREVGR0g=");
    OpenMode(*player, "Arena");
    std::vector<std::string> notices;
    // The comma operator waits before each look, which gives the next notice time to appear after
    // the last was dismissed.
    while (player->Wait(1), player->Find("NotificationMenu")) {
        notices.push_back(TextAt("NotificationMenu/Panel/Text"));
        DismissNotice(*player);
    }
    ASSERT_EQ(notices.size(), 2U);
    EXPECT_THAT(notices[0], HasSubstr("kept aside"));
    EXPECT_THAT(notices[1], HasSubstr("Welcome to the Champion's Arena!"));
    EXPECT_EQ(Stored().GetString("damaged.arenaSave.1"), "QUJDREVGR0g=");
}

TEST_F(ArenaTest, ThePoolIsLargeAndNeedsNoClassLevelOrDelayZone) {
    Start();
    const std::vector<Card*>& cards = ArenaOf(*player).allArenaCardsDeck->startingCards;
    const ArenaPool pool = ArenaPool::Split(cards);
    EXPECT_GE(Count(pool.allNonSkillCards), 150);
    EXPECT_GE(Count(pool.allSkillCards), 25);
    for (const Card* card : cards) {
        EXPECT_FALSE(card->GetDelayedAbility()) << card->uniqueID;
        EXPECT_THAT(card->cardDescription, testing::Not(HasSubstr(" level"))) << card->uniqueID;
    }
}

}  // namespace
}  // namespace tarnwick
