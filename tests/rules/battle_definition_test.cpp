/*
 * Checks what starting a BattleDefinition does to its set-up action, what it logs, and how its
 * name is looked up. Menus takes the place of the real menus and records each start and log entry,
 * so no battle is played.
 */
#include <gmock/gmock.h>

#include "engine/battle/battle_definition.h"
#include "engine/battle/player.h"
#include "rules_rig/rules_table.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

struct Adjustment : BattleAdjustment {
    std::vector<Player*> adjusted;
    void InBattleAdjustment(Player& player) override { adjusted.push_back(&player); }
};

/// Remembers what a battle asks of the menus instead of starting it.
class Menus : public RulesTable {
public:
    using RulesTable::RulesTable;

    std::vector<std::string> logged;
    std::vector<BattleDefinition*> started;

private:
    void LogEvent(const std::string& analyticsEvent) override { logged.push_back(analyticsEvent); }
    void StartCardGame(BattleDefinition& battle) override { started.push_back(&battle); }
};

// The order of the members matters: menus takes the log, and its scene creates the battle and the
// adjustment.
class BattleDefinitionTest : public testing::Test {
protected:
    Log log;
    Menus menus{log, 1};
    BattleDefinition& battle = menus.scene.Create<BattleDefinition>();
    Adjustment& adjustment = menus.scene.Create<Adjustment>();
};

TEST_F(BattleDefinitionTest, OnlyACampaignBattleTakesItsAdjustmentAndEveryStartIsLogged) {
    battle.battleID = "Ambush at Dawn";
    battle.adjustments = {&adjustment};
    for (const GameMode mode : {GameMode::Arena, GameMode::Puzzle, GameMode::Roguelike}) {
        menus.gc.gameMode = mode;
        battle.StartBattle();
        EXPECT_FALSE(battle.gameSetupAction) << NameOf(mode);
    }
    menus.gc.gameMode = GameMode::Campaign;
    battle.StartBattle();
    // StartBattle only stores the action. The adjustment is reached when the action is called with
    // a player, as on the next line.
    ASSERT_TRUE(battle.gameSetupAction);
    battle.gameSetupAction(menus.gc.GetPlayer2());

    EXPECT_THAT(adjustment.adjusted, ElementsAre(&menus.gc.GetPlayer2()));
    EXPECT_EQ(menus.started.size(), 4U);
    // Spaces in the battleID become underscores in the logged event.
    EXPECT_EQ(menus.logged.back(), "start_battle_Ambush_at_Dawn");
}

// With no adjustments, a start must not overwrite an action that was set beforehand.
TEST_F(BattleDefinitionTest, AStartWithoutAnAdjustmentKeepsTheSetUpAction) {
    int runs = 0;
    battle.gameSetupAction = [&](Player&) { ++runs; };
    battle.StartBattle();
    battle.gameSetupAction(menus.gc.GetPlayer2());
    EXPECT_EQ(runs, 1);
}

// The key is the battleID followed by BattleName. A translation under that key wins over
// battleName, and the bare key appears only when both are absent.
TEST_F(BattleDefinitionTest, ANameFallsBackOnItsEnglishAndThenOnItsKey) {
    battle.battleID = "mill";
    EXPECT_EQ(battle.GetBattleName(), "millBattleName");
    battle.battleName = "The Mill";
    EXPECT_EQ(battle.GetBattleName(), "The Mill");
    menus.translations["millBattleName"] = "Le Moulin";
    EXPECT_EQ(battle.GetBattleName(), "Le Moulin");
}

}  // namespace
}  // namespace tarnwick
