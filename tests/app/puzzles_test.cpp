/*
 * Plays the puzzles mode from the menus into a battle and back, and checks what is marked, stored
 * and logged afterwards. The helpers build on each other: the menu is opened first, then a puzzle
 * is started, and then it is either played to its end or stopped at the first move. Calling the
 * opening helper again starts the game anew, so whatever is still marked after that came from
 * storage.
 */
#include "rig/play/puzzles.h"

#include "engine/battle/player.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/string_util.h"
#include "presentation/audio/audio_control.h"
#include "presentation/audio/music_bundle.h"
#include "rig/play/menus.h"
#include "support/deciphered.h"
#include "support/played_game.h"

namespace tarnwick {
namespace {

/// The hub's way into a battle and out of it, tried on the first mode.
class PuzzlesTest : public PlayedGame {
protected:
    void OpenPuzzles() {
        Start();
        OpenMode(*player, "Puzzles");
    }

    // The first puzzle in the catalog's order. The object is shared, so a change made to it lasts
    // until the test undoes it.
    Puzzle& First() { return *player->Service<Catalog>().All<Puzzle>().front(); }
    GameState State() { return player->GC().GetGameState(); }

    bool Solve() {
        StartPuzzle(*player, First());
        return PlayBattle(*player, SolutionOf(First()));
    }

    // Stops as soon as the player may move, for tests that leave the battle by way of the options.
    void BeginFirst() {
        StartPuzzle(*player, First());
        ASSERT_TRUE(WaitForMove(*player));
    }

    // Reads the record with OpenSSL and not with the game's own StringUtil, so an error made alike
    // in writing and reading cannot hide.
    std::string Deciphered() { return DecipheredByOpenSsl(Stored().GetString("puzzlesSave")); }
};

TEST_F(PuzzlesTest, AWinIsMarkedAndStoredAndALossIsNot) {
    OpenPuzzles();
    StartPuzzle(*player, First());
    EXPECT_FALSE(PlayBattle(*player, [](const Player&) { return Move::Pass(); }));
    EXPECT_FALSE(IsMarkedSolved(*player, First()));
    // A loss must not even write an empty record.
    EXPECT_FALSE(Stored().HasKey("puzzlesSave"));

    EXPECT_TRUE(Solve());
    EXPECT_EQ(Deciphered(), R"({"puzzlesCompleted":["Puzzle Market Day"]})");
    // Spaces in the puzzle's ID become underscores in the log. Only the end is compared, because
    // the lost battle came before.
    EXPECT_THAT(data.Read("analytics-engine.log"),
                testing::EndsWith("start_battle_Puzzle_Market_Day\n"
                                  "completed_battle_Puzzle_Market_Day\n"));
    OpenPuzzles();
    EXPECT_TRUE(IsMarkedSolved(*player, First()));

    player->Tap("PuzzlesMenu/Panel/Close");
    EXPECT_TRUE(player->Find("MainMenu/Play"));
    EXPECT_FALSE(player->Find("MainMenu/Modes"));
}

TEST_F(PuzzlesTest, ASaveDropsUnknownPuzzlesAndListsARepeatedWinAgain) {
    Start();
    // The unknown name goes, and after one more win the known puzzle is listed twice, neither once
    // nor three times.
    Stored().SetString("puzzlesSave", StringUtil::Crypt(R"({"puzzlesCompleted":
                           ["Gone", "Puzzle Market Day", "Puzzle Market Day"]})"));
    OpenPuzzles();
    Solve();
    EXPECT_EQ(StringUtil::Decrypt(Stored().GetString("puzzlesSave")),
              R"({"puzzlesCompleted":["Puzzle Market Day","Puzzle Market Day"]})");
}

TEST_F(PuzzlesTest, ADamagedRecordIsKeptAsideWithANotice) {
    // Written before the game starts, so that the start finds the damaged text in place.
    data.Write("preferences.json", R"({"puzzlesSave": "scribble"})");
    OpenPuzzles();
    player->Wait(1);
    EXPECT_TRUE(DismissNotice(*player));
    EXPECT_TRUE(Solve());
    // The text is kept unchanged under its old key, with a prefix and a number, while the new win
    // is stored as usual.
    EXPECT_EQ(Stored().GetString("damaged.puzzlesSave.1"), "scribble");
}

TEST_F(PuzzlesTest, DuringTheIntroductionNothingCanBeTappedOrStarted) {
    OpenPuzzles();
    StartPuzzle(*player, First());
    EXPECT_THAT(player->LiveTargets(), testing::IsEmpty());
    player->Wait(1);
    // A second battle asked for during the introduction must be ignored. The check of the enemy
    // hero at the end shows that the first puzzle is the one that was set up.
    player->Service<Catalog>().All<Puzzle>().back()->StartBattle();
    // With the second before, 3.4 seconds have passed and the battle has still not begun.
    player->Wait(2.4F);
    EXPECT_EQ(State(), GameState::Menu);
    player->Wait(5);
    EXPECT_EQ(player->GC().GetPlayer2().GetHero().uniqueID, First().deck2->hero->uniqueID);
}

TEST_F(PuzzlesTest, AFailedSetUpLeadsBackToTheMenusWithoutAResult) {
    OpenPuzzles();
    First().gameSetupAction = [](Player&) { throw std::runtime_error("broken"); };
    StartPuzzle(*player, First());
    player->Wait(10);
    // The exchange empties the list as it reads it, so the expected error is not left behind.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::Contains("broken"));
    EXPECT_FALSE(IsMarkedSolved(*player, First()));
    const MusicBundle* music = player->Central().audioCon->currentMusicBundle.Get();
    EXPECT_TRUE(music && !music->playForBattle) << "the menus' music comes back";
    // The puzzle has to work again once its set-up no longer throws, which shows that the failure
    // left nothing stuck.
    First().gameSetupAction = nullptr;
    EXPECT_TRUE(Solve());
}

TEST_F(PuzzlesTest, SurrenderLosesAndTheMainMenuButtonDropsTheBattle) {
    OpenPuzzles();
    BeginFirst();
    OpenOptions(*player);
    // The button that wins outright appears only in test mode, which the last test turns on.
    EXPECT_FALSE(player->Find("Buttons/Win"));
    player->Tap("Buttons/Surrender");
    player->Wait(5);
    EXPECT_TRUE(player->Find("PuzzlesMenu"));
    EXPECT_FALSE(IsMarkedSolved(*player, First()));

    BeginFirst();
    OpenOptions(*player);
    player->Tap("Buttons/Home");
    player->Wait(10);
    EXPECT_TRUE(player->Find("MainMenu/Play"));
    EXPECT_EQ(State(), GameState::Menu);
}

TEST_F(PuzzlesTest, OnceTheBattleIsOverTheOptionsCannotDropItsResult) {
    // Set before the game starts, like the other settings a test needs.
    settings.switches.testMode = true;
    OpenPuzzles();
    BeginFirst();
    OpenOptions(*player);
    player->Tap("Buttons/Win");
    OpenOptions(*player);
    EXPECT_FALSE(player->Find("Buttons/Win"));
    // The battle is already won, so neither giving up nor going home may turn it into a loss or
    // drop the mark.
    player->Tap("Buttons/Surrender");
    player->Tap("Buttons/Home");
    player->Wait(5);
    EXPECT_TRUE(IsMarkedSolved(*player, First()));
    EXPECT_FALSE(player->Find("OptionsMenu"));
}

}  // namespace
}  // namespace tarnwick
