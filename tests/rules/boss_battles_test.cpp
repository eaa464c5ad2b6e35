/*
 * Plays whole battles with the decks from the content folder, to show that bosses win without
 * logging an error and that taunts stop with their battle. Fight builds a BattleDefinition from
 * two decks, starts it on the rules table, and passes player 1's turns until the game is over.
 */
#include <gtest/gtest.h>

#include "engine/battle/battle_definition.h"
#include "library/vocabulary.h"
#include "rules_rig/rules_table.h"

namespace tarnwick {
namespace {

// Bounds the loop in Fight, so that a battle that never ends fails its check instead of hanging.
constexpr int kRoundLimit = 60;

struct Audience : RulesEntity {
    int linesHeard = 0;

    void Start() { Listen<&Audience::OnSpeech>(); }
    void OnSpeech(const CharacterSpeaksEvent& /*speech*/) { ++linesHeard; }
};

/// The game's own boss decks, against a player who only passes.
class BossBattles : public testing::Test {
protected:
    // The card pool is taken from the catalog, so it must come after loading has finished.
    BossBattles() {
        table.loader.AddAll(content);
        table.catalog.FinishLoading();
        table.gauntletCardPool = table.catalog.All<Card>();
        audience.Start();
    }

    PreconDeck& Deck(std::string_view name) {
        return *FirstWhere(table.catalog.All<PreconDeck>(),
                           [&](const PreconDeck* deck) { return deck->deckName == name; });
    }

    void Fight(std::string_view bossName) {
        PreconDeck& boss = Deck(bossName);
        auto& battle = table.scene.Create<BattleDefinition>();
        battle.deck1 = &Deck("Lamplighter");
        battle.deck2 = &boss;
        battle.cardsInPlay2 = boss.choiceOfCards1;
        battle.sigilsInPlay2 = boss.choiceOfCards2;
        // Skills have no list of their own in the deck; they are picked out of its starting cards.
        battle.skillsInPlay2 = Filtered(boss.startingCards, Is<Skill, Card>);
        for (BattleAdjustment* adjustment : boss.adjustments) {
            adjustment->AdjustBattle(battle);
            battle.SetUpWith(*adjustment);
        }
        table.StartCardGame(battle);
        table.Settle();
        GameControl& gc = table.gc;
        for (int round = 0; round < kRoundLimit && gc.AcceptsMoves(); ++round) {
            // Settling after each pass lets everything that follows from it finish before the loop
            // asks again whether moves are accepted.
            gc.Bus.Publish(PlayerPassTurnEvent{.player = &gc.GetPlayer1()});
            table.Settle();
        }
        ASSERT_EQ(gc.GetGameState(), GameState::GameOver) << bossName;
        EXPECT_LE(gc.GetPlayer1().GetHero().GetCurrentLife(), 0) << bossName;
        table.LeaveBattle();
    }

    ContentFiles content{"content"};
    Log log;
    RulesTable table{log, 1};
    Audience& audience = table.scene.Create<Audience>();
};

TEST_F(BossBattles, EachBossWinsWithoutAnError) {
    for (const char* boss : {"Hydra", "Earth Lord", "Fire Lord"}) Fight(boss);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(BossBattles, TauntsEndWithTheirBattle) {
    const Node taunts = Node::Parse("EnemyTauntsBattleAdjustment: {enemyTaunts: [Ha, Hm, Ow]}", "");
    Deck("Toll Road").adjustments = {&table.loader.ReadAdjustment(taunts)};
    Fight("Toll Road");
    // Proves that the voice did speak in its battle. Without this, the last check would also pass
    // for taunts that never work at all.
    ASSERT_EQ(audience.linesHeard, 1);

    // A voice left over from that battle would have a line for an enemy that is this badly hurt.
    table.gc.Bus.Publish(SetupGameEvent{{}, {}, &Deck("Lamplighter"), &Deck("Toll Road")});
    Player& enemy = table.gc.GetPlayer2();
    enemy.GetHero().SetCurrentLife(1);
    table.gc.Bus.Publish(TurnStartedEvent{.currentPlayer = &enemy});
    EXPECT_EQ(audience.linesHeard, 1);
}

}  // namespace
}  // namespace tarnwick
