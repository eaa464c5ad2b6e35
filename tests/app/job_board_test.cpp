/*
 * Checks the jobs on the notice board: what each tier may roll, when the jobs are replaced, what
 * they pay and how they are shown. The rolling test calls the generator directly many times, while
 * the others walk the hero to the board and read its rows as text. Those texts are compared with
 * the battle definitions behind them.
 */
#include "campaign/jobs/job_board.h"

#include <fmt/core.h>

#include <set>

#include "campaign/jobs/job_board_menu.h"
#include "engine/cards/hero.h"
#include "engine/cards/skill.h"
#include "support/small_campaign.h"

namespace tarnwick {
namespace {

using Span = std::pair<int, int>;

// A set is sorted, so its first and last elements are the extremes. It must not be empty.
Span Ends(const std::set<int>& values) {
    return {*values.begin(), *values.rbegin()};
}

class JobBoardTest : public SmallCampaign {
protected:
    JobBoard& Board() { return *Campaign().jobBoardMenu->board; }

    /// Walks up to the board, and reads its rows.
    std::string ReadJobs() {
        // Only the first call has to travel. Later ones find the local map already open and just
        // walk to the board.
        if (!Campaign().localMapMenu) {
            player->Tap("Locations/PortHaven");
            player->Tap("LocationMenu/Panel/Enter");
            player->Wait(1);
        }
        WalkTo(*player, "JobBoard");
        std::string rows;
        for (int tier = 0; tier < JobBoard::kTiers; ++tier) {
            rows += TextAt(fmt::format("Job{}/Text", tier));
        }
        return rows;
    }
};

TEST_F(JobBoardTest, EachTierRollsItsOwnEnemyAndStakes) {
    const struct {
        int cards, skills, dearest;
        Span life, gold, xp;
    } tiers[] = {
        {18, 0, 2, {19, 24}, {5, 10}, {10, 20}},       {22, 1, 3, {34, 49}, {10, 20}, {20, 40}},
        {25, 2, 7, {53, 68}, {20, 40}, {50, 70}},      {25, 3, 7, {72, 92}, {40, 60}, {80, 90}},
        {25, 3, 7, {132, 172}, {81, 108}, {130, 130}},
    };
    constexpr int kRolls = 500;
    for (int tier = 0; tier < JobBoard::kTiers; ++tier) {
        SCOPED_TRACE(tier);
        // The reference is taken once because the generator refills the same definitions on each
        // roll.
        const BattleDefinition& job = *Board().battles[tier];
        std::set<int> life, gold, xp, boards, costs;
        int loot = 0;
        for (int roll = 0; roll < kRolls; ++roll) {
            Board().GenerateNewJobs(
                {.heroLevel = 4, .balancingPercentage = 25, .boardPictures = 3});
            ASSERT_EQ(Count(job.deck2->startingCards), tiers[tier].cards);
            // Counting through a set makes a skill that was drawn twice show up as a missing one.
            ASSERT_EQ(std::set(job.skillsInPlay2.begin(), job.skillsInPlay2.end()).size(),
                      tiers[tier].skills);
            for (const Card* card : job.deck2->startingCards) {
                ASSERT_FALSE(Is<Skill>(card));
                costs.insert(card->manaCost);
            }
            life.insert(job.deck2->hero->initialLife);
            gold.insert(job.goldRewarded);
            xp.insert(job.xpRewarded);
            boards.insert(job.boardInt);
            loot += Count(job.cardsRewarded);
        }
        // The extremes must match exactly, so the rolls have to reach both ends of the range and
        // never pass them.
        EXPECT_EQ(Ends(life), tiers[tier].life);
        EXPECT_EQ(Ends(gold), tiers[tier].gold);
        EXPECT_EQ(Ends(xp), tiers[tier].xp);
        // With three board pictures only 1 and 2 turn up, so picture 0 is not used for jobs.
        EXPECT_EQ(Ends(boards), Span(1, 2));
        EXPECT_EQ(Ends(costs).second, tiers[tier].dearest);
        // At 25 balancing the lowest tier has a 4 percent chance, about 20 in 500 rolls. The
        // tolerance accepts 1 to 39 there, so no loot at all would fail.
        EXPECT_NEAR(100.0 * loot / kRolls, 4 + tier, 3.9);
    }
}

TEST(LootChanceTest, RisesWithTheBalancingPercentage) {
    for (const auto& [balancing, chance] : {Span{-25, 2}, {5, 2}, {15, 4}, {25, 4}, {35, 6}}) {
        EXPECT_EQ(JobBoard::LootChance(0, balancing), chance) << balancing;
    }
}

TEST_F(JobBoardTest, TheJobsStayUntilOneIsFoughtAndOnlyAWinPays) {
    const std::string first = ReadJobs();
    const BattleDefinition& job = *Board().battles[1];
    EXPECT_EQ(TextAt("Job1/Text"), fmt::format("{} (Mean)\nGold: {} XP: {} Loot: 3%",
                                               job.playerName2, job.goldRewarded, job.xpRewarded));
    player->Tap("JobBoardMenu/Panel/Close");
    // Closing the board and coming back must not roll new jobs.
    EXPECT_EQ(ReadJobs(), first);

    player->Tap("Job1/Accept");
    EndBattle(false);
    // The lost battle pays nothing, yet it still replaces the jobs, as the changed rows show.
    EXPECT_EQ(Own().GetCurrentGold(), 0);
    const std::string second = ReadJobs();
    EXPECT_NE(second, first);

    // The pay is copied before the fight, because the definition behind the reference is rolled
    // anew afterwards.
    const Span pay{job.goldRewarded, job.xpRewarded};
    player->Tap("Job1/Accept");
    EndBattle(true);
    CollectRewards(*player, /*addToDeck=*/false);
    EXPECT_EQ(Span(Own().GetCurrentGold(), Own().heroSavedProgress->xp), pay);
    // The loss took 10 and the win gave back 5, hence -5.
    EXPECT_EQ(Own().balancingPercentage, -5);
    EXPECT_NE(ReadJobs(), second);
    // A job won on the board is not recorded among the completed battles of the quests.
    EXPECT_TRUE(Quests().completedBattles.empty());
}

TEST_F(JobBoardTest, TheRowsNameTheEnemiesInTheLanguageOfTheGame) {
    Hub().SetLanguage(1);
    ReadJobs();
    for (int tier = 0; tier < JobBoard::kTiers; ++tier) {
        const std::string& drawn = Board().battles[tier]->playerName2;
        const std::string name = Hub().GetLocalizedString(drawn);
        // A name without a translation of its own would make the next check pass for the wrong
        // reason.
        EXPECT_NE(name, drawn);
        EXPECT_TRUE(TextAt(fmt::format("Job{}/Text", tier)).starts_with(name + " (")) << drawn;
    }
}

}  // namespace
}  // namespace tarnwick
