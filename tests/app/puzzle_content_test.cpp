// The game's own puzzles, on the rules alone.

#include <gtest/gtest.h>

#include "campaign/puzzles/puzzle.h"
#include "engine/battle/player.h"
#include "engine/cards/markers.h"
#include "rig/play/puzzles.h"
#include "rules_rig/rules_table.h"

namespace tarnwick {
namespace {

// The lessons are the first puzzles in the catalog's order, so a puzzle added ahead of them shifts
// which ones count.
constexpr int kLessons = 3;
constexpr int kSeeds = 8;
constexpr int kMostMoves = 200;

/// Uses the leftmost card that can be used, and then attacks. Harm goes to the enemy hero, or to
/// its first guard, and help to the player's own side.
Move LeftToRight(const Player& player) {
    const std::vector<Move> moves = LegalMoves(player);
    // The lowest rank wins, and the earlier move wins a tie. No target or a hero gives 0, a guard
    // 1, any other character 2 and the wrong side 3.
    const auto rank = [&](const Move& move) {
        if (!move.target) return 0;
        const bool harms = Is<Character>(move.card) || move.card->MainAbility().aiHintOffensive;
        // Both sides of the comparison are true for harm to one's own side and both false for help
        // to the enemy; either way the move comes last.
        if (harms == (move.target->controllingPlayer == &player)) return 3;
        if (Is<Hero>(move.target)) return 0;
        return move.target->HasEffect<Guard>() ? 1 : 2;
    };
    const auto ofFirstCard = [&](const Move& move) { return move.card == moves.front().card; };
    // The minimum of an empty range is undefined, so there must be at least one legal move.
    return std::ranges::min(Filtered(moves, ofFirstCard), {}, rank);
}

class PuzzleContent : public testing::Test {
protected:
    PuzzleContent() {
        table.loader.AddAll(content);
        AddPuzzles(table.loader, content);
        table.catalog.FinishLoading();
        table.gc.gameMode = GameMode::Puzzle;
        puzzles = table.catalog.All<Puzzle>();
    }

    void TearDown() override { EXPECT_EQ(log.ErrorCount(), 0); }

    bool Wins(Puzzle& puzzle, const Strategy& strategy) {
        table.StartCardGame(puzzle);
        table.Settle();
        Player& player = table.gc.GetPlayer1();
        // The limit ends a battle that a strategy cannot finish; the check for GameOver then
        // reports it.
        for (int moves = 0; moves < kMostMoves && table.gc.AcceptsMoves(); ++moves) {
            strategy(player).Make(player);
            table.Settle();
        }
        EXPECT_EQ(table.gc.GetGameState(), GameState::GameOver) << puzzle.battleID;
        // Read before the battle is left, since the same table serves the next puzzle.
        const bool won = player.GetHero().GetCurrentLife() > 0;
        table.LeaveBattle();
        return won;
    }

    ContentFiles content{"content"};
    // Declared ahead of the table, which takes it when it is built; members are built in the order
    // they are declared.
    Log log;
    RulesTable table{log, 1};
    std::vector<Puzzle*> puzzles;
};

TEST_F(PuzzleContent, EverySolutionWinsWhateverTheDice) {
    ASSERT_GE(Count(puzzles), 20);
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // Seeded once for each round, so the dice run on from one puzzle to the next.
        table.scene.random = Random(seed);
        for (Puzzle* puzzle : puzzles) {
            EXPECT_TRUE(Wins(*puzzle, SolutionOf(*puzzle))) << puzzle->battleID;
        }
    }
}

TEST_F(PuzzleContent, PassingLosesAllAndPlayingLeftToRightWinsOnlyTheLessons) {
    for (Puzzle* puzzle : puzzles) {
        SCOPED_TRACE(puzzle->battleID);
        EXPECT_FALSE(Wins(*puzzle, [](const Player&) { return Move::Pass(); }));
        // Puzzles 0 to 2 must be won this way and those from 3 on must be lost.
        EXPECT_EQ(Wins(*puzzle, LeftToRight), IndexOf(puzzles, puzzle) < kLessons);
    }
}

}  // namespace
}  // namespace tarnwick
