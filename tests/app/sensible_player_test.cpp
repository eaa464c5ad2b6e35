/*
 * Plays whole battles through the game's own screen with moves picked by program. One test counts
 * how often the default choice of moves wins with equal decks, the other tries random and sensible
 * moves with random cards on a small screen. Both set up a battle with Mirror, change it, and only
 * then start and play it.
 */
#include "engine/battle/battle_definition.h"
#include "engine/battle/player.h"
#include "rig/play/battle.h"
#include "support/played_game.h"

namespace tarnwick {
namespace {

class SensiblePlayerLongTest : public PlayedGame {
protected:
    /// A battle in which both sides play the same deck.
    BattleDefinition& Mirror(const char* deck) {
        auto& battle = player->GetScene().Create<BattleDefinition>();
        // Both sides share the catalogue's own deck object, so a test that changes the cards of
        // one side must first give it a copy.
        battle.deck1 = battle.deck2 = player->Service<Catalog>().Find<PreconDeck>(deck);
        return battle;
    }
};

TEST_F(SensiblePlayerLongTest, BeatsTheOpponentMoreOftenThanNotWithEqualDecks) {
    constexpr int kBattles = 200;
    Start();
    int wins = 0;
    for (int i = 0; i < kBattles; ++i) {
        // Rounds 0 and 1 of each four use the first deck, 2 and 3 the second, while the first turn
        // alternates. Each of the four pairings is thus played 50 times in 200.
        BattleDefinition& battle = Mirror(i % 4 < 2 ? "Lamplighter" : "Toll Road");
        battle.player1GoesFirst = i % 2 == 0;
        battle.StartBattle();
        wins += PlayBattle(*player) ? 1 : 0;
    }
    RecordProperty("wins", wins);
    // An even score of 100 is not enough; 101 wins are needed.
    EXPECT_GT(wins, kBattles / 2);
}

// Full hands and boards hide cards, and each kind of card has its own gesture.
TEST_F(SensiblePlayerLongTest, TheHandMakesEveryLegalMoveWithAnyCardsOnANarrowScreen) {
    Start();
    Scene& scene = player->GetScene();
    scene.SetScreenSize({800, 600});
    const auto& catalog = player->Service<Catalog>();
    const std::vector<Card*> cards = Filtered(
        catalog.All<Card>(), [](const Card* card) { return !Is<Hero>(card) && !Is<Skill>(card); });
    // A fixed seed, so that a run draws the same cards again.
    Random chance(1);
    for (int i = 0; i < 40; ++i) {
        BattleDefinition& battle = Mirror("Lamplighter");
        // The copy keeps the random cards out of the opponent's deck and out of later rounds.
        battle.deck1 = &scene.Create<PreconDeck>(*battle.deck1);
        for (Card*& card : battle.deck1->startingCards) card = chance.Pick(cards);
        for (int n = 0; n < 3; ++n)
            battle.skillsInPlay1.push_back(chance.Pick(catalog.All<Skill>()));
        battle.deck1->hero->InitialiseStats();
        player->GC().gameMode = i % 2 == 0 ? GameMode::Roguelike : GameMode::Campaign;
        battle.StartBattle();
        PlayBattle(*player, [&](const Player& own) {
            const std::vector<Move> moves = LegalMoves(own);
            // Two rounds in four are random and two sensible; as the mode alternates, both modes
            // meet both ways of playing.
            return i % 4 < 2 ? chance.Pick(moves) : ChooseSensibleMove(own);
        });
    }
}

}  // namespace
}  // namespace tarnwick
