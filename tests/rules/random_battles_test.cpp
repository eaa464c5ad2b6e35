#include "rules_rig/random_battles.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

BattleTally FightWithoutErrors(int count, int seed) {
    ContentFiles content("content");
    Log log;
    const BattleTally tally = FightRandomBattles(content, log, count, seed);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(tally.battles, count);
    return tally;
}

TEST(RandomBattles, KeepEveryCardInOneZoneAndLogNoError) {
    FightWithoutErrors(300, 1);
}

TEST(RandomBattlesLongTest, LogNoErrorAndMostlyFinish) {
    const BattleTally tally = FightWithoutErrors(20'000, 1'000);
    EXPECT_LT(tally.unfinished, tally.battles / 4);
}

TEST(RandomBattlesLongTest, ReplayFromTheirSeed) {
    EXPECT_EQ(FightWithoutErrors(500, 7).digest, FightWithoutErrors(500, 7).digest);
    EXPECT_NE(FightWithoutErrors(500, 7).digest, FightWithoutErrors(500, 8).digest);
}

}  // namespace
}  // namespace tarnwick
