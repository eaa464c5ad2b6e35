/*
 * Fights many random battles from a seed and checks the tally and the error log. The same count
 * and seed must give the same digest, which makes a failing run repeatable.
 */
#include "rules_rig/random_battles.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace tarnwick {
namespace {

// Loads the content and opens a log anew on each call, so no run can affect the next. The checks
// do not stop the function, and the tally is returned even when one fails.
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

// Cards at the ends of their ranges, which grow further in play, fight without an error, and under
// the sanitizers without overflowing.
TEST(RandomBattles, HoldAtTheLargestNumbersThatCardsMayHave) {
    const TemporaryFolder folder;
    folder.Write("cards/giants.yaml", R"(
- {uniqueID: Titan, kind: Hero, attack: 99, life: 999, armour: 999}
- {uniqueID: Colossus, kind: Creature, manaCost: 20, attack: 99, life: 999}
- {uniqueID: Pebble, kind: Creature, attack: 0, life: 1}
- uniqueID: Swelling Toad
  kind: Creature
  attack: 99
  life: 999
  abilities:
    - CreatureGainsAttackDamageAndLifeAtEndTurn:
        {triggerType: TurnEndedEvent, attackToAdd: 99, lifeToAdd: 99}
- {uniqueID: Maul, kind: Weapon, attack: 99, durability: 99}
- {uniqueID: Meteor, kind: Spell, abilities: [Damage: {damageAmount: 99, requiresTarget: true}]}
- {uniqueID: Balm, kind: Spell, abilities: [Heal: {healAmount: 99, requiresTarget: true}]}
)");
    // Reads only the temporary folder, so the cards written above are the whole content; they must
    // be written first.
    ContentFiles content(folder.Path());
    Log log;
    EXPECT_EQ(FightRandomBattles(content, log, 40, 1).battles, 40);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(RandomBattlesLongTest, LogNoErrorAndMostlyFinish) {
    const BattleTally tally = FightWithoutErrors(20'000, 1'000);
    // Of 20,000 battles, at most 4,999 may stay unfinished.
    EXPECT_LT(tally.unfinished, tally.battles / 4);
}

TEST(RandomBattlesLongTest, ReplayFromTheirSeed) {
    EXPECT_EQ(FightWithoutErrors(500, 7).digest, FightWithoutErrors(500, 7).digest);
    EXPECT_NE(FightWithoutErrors(500, 7).digest, FightWithoutErrors(500, 8).digest);
}

}  // namespace
}  // namespace tarnwick
