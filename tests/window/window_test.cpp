// Plays in a real window with real mouse events. It needs a display of 1280x720 to itself.

#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "campaign/tutorial/tutorial_control.h"
#include "engine/battle/player.h"
#include "platform/sdl/window.h"
#include "rig/play/gauntlet.h"
#include "rig/play/hand.h"
#include "rig/play/menus.h"
#include "rig/play/puzzles.h"
#include "rig/play/tutorial.h"
#include "support/played_game.h"
#include "support/shell.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

constexpr int kScreenHeight = 720;

// Asks done again every 10 ms and throws after 120 seconds of real time. The condition runs once
// per round, so callers also let it do work, such as polling the window or clicking.
void Await(const std::string& what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("No " + what);
        std::this_thread::sleep_for(10ms);
    }
}

int Column(Vec2 point) {
    return static_cast<int>(point.x);
}

// The game counts y upwards from the bottom and the display counts rows downwards from the top. A
// point with y = 0 lands on row 719, and one with y = 719.5 on row 0.
int Row(Vec2 point) {
    return kScreenHeight - 1 - static_cast<int>(point.y);
}

void MoveMouse(Vec2 point) {
    OutputOf(fmt::format("xdotool mousemove {} {}", Column(point), Row(point)));
}

/// A small square of the display, as it looked once.
class Patch {
public:
    explicit Patch(Vec2 middle) : _middle(middle), _pixels(Grab()) {}

    // Adds up the differences of all colour bytes and compares their average with the tolerance. A
    // patch has 24 * 24 * 3 = 1728 bytes, so the sum must stay below 12 * 1728 = 20736. Small
    // changes in shade pass, a different picture does not.
    bool IsOnDisplay() const {
        constexpr int kTolerance = 12;
        const std::string now = Grab();
        int difference = 0;
        for (std::size_t i = 0; i < _pixels.size(); ++i) {
            // Without the casts, the neighbouring values 127 and 128 would count as 255 apart
            // wherever char is signed.
            difference += std::abs(static_cast<unsigned char>(now.at(i)) -
                                   static_cast<unsigned char>(_pixels[i]));
        }
        return difference < kTolerance * static_cast<int>(_pixels.size());
    }

    /// Clicks as a player would: again, if the button was still fading in or nothing followed.
    void ClickUntil(const Patch& next, const std::string& nextName) const {
        // The goal is checked before the click, so nothing is clicked once the next patch has
        // appeared. While neither patch is on the display the loop only waits. The pause after a
        // click gives the program time to react before it could be clicked a second time.
        Await(nextName, [&] {
            if (next.IsOnDisplay()) return true;
            if (!IsOnDisplay()) return false;
            MoveMouse(_middle);
            OutputOf("xdotool click 1");
            std::this_thread::sleep_for(2s);
            return false;
        });
    }

private:
    // Returns three raw bytes per pixel, row by row. The crop starts 12 pixels left of and above
    // the middle: for the point (400, 300), which is row 419, it starts at column 388 and row 407.
    std::string Grab() const {
        return OutputOf(fmt::format("import -silent -window root -crop 24x24+{}+{} -depth 8 rgb:-",
                                    Column(_middle) - 12, Row(_middle) - 12));
    }

    // Must stay declared before _pixels, whose initialiser calls Grab, which reads this point.
    Vec2 _middle;
    std::string _pixels;
};

/// Every gesture goes out to the display's mouse and comes back through the window. The clock is
/// still the virtual one, so a slow machine changes nothing.
class MouseDriver : public Driver {
public:
    MouseDriver(Log& log, const GameSettings& settings)
        : Driver(log, settings), _window({.fontFolder = AssetFolder() / "fonts"}, log) {}

    // The patch is grabbed from the display while the result is being built, so the scene has to
    // be drawn before that. The result keeps pixels and not the object, so it can still be
    // compared after this driver is gone. The saved picture itself is thrown away with its folder.
    Patch Look(std::string_view path) {
        Wait(2);
        // Saving waits for the pictures that are still being read.
        _window.SavePicture(GetScene(), TemporaryFolder().Path() / "look.png");
        // Twice, because the display may be a frame behind.
        for (int frame = 0; frame < 2; ++frame) _window.Show(GetScene());
        return Patch(At(path).ScreenPosition());
    }

private:
    void MovePointer(Vec2 point) override {
        MoveMouse(point);
        // The display takes whole pixels, so the position comes back rounded: (100.7, 50.3) is
        // sent as column 100, row 669. Hence a distance below 2 counts as arrived.
        Receive("mouse move", [&] { return Distance(Mouse().Position(), point) < 2; });
    }

    void PressPointer() override {
        _window.Show(GetScene());
        OutputOf("xdotool mousedown 1");
        Receive("press", [&] { return Mouse().IsDown(); });
    }

    void LiftPointer() override {
        OutputOf("xdotool mouseup 1");
        Receive("release", [&] { return !Mouse().IsDown(); });
    }

    // Each round polls the window first and then tests done, since the pointer's state changes
    // only through polled events. If PollInput returns false, done is not asked and the wait goes
    // on until Await gives up.
    void Receive(const std::string& what, const std::function<bool()>& done) {
        Await(what, [&] { return _window.PollInput(Mouse(), Service<Keyboard>()) && done(); });
    }

    Pointer& Mouse() { return Service<Pointer>(); }

    Window _window;
};

/// The program that players get.
class GameProcess {
public:
    // posix_spawn wants pointers to writable characters and a null pointer at the end, so the
    // words are local strings, and dataFolder is taken by value. They need to live only until the
    // call returns, because the child has its own copy.
    explicit GameProcess(std::string dataFolder) {
        std::string program = TARNWICK_PROGRAM;
        std::string option = "--data-dir";
        char* const words[] = {program.data(), option.data(), dataFolder.data(), nullptr};
        if (posix_spawn(&_id, words[0], nullptr, nullptr, words, environ) != 0) {
            throw std::runtime_error("Cannot start " + program);
        }
    }

    ~GameProcess() {
        // A status of 0 means that the program ended by itself with exit code 0; death by the
        // signal would give another value. Starting from -1 makes a failed waitpid fail the
        // expectation too.
        int status = -1;
        kill(_id, SIGTERM);
        waitpid(_id, &status, 0);
        EXPECT_EQ(status, 0);
    }

private:
    pid_t _id = 0;
};

using WindowTest = PlayedGame;

// Two programs share one data folder here. The driver wins the puzzle and collects patches of the
// button, the tile and the mark; the players' program is then steered by those patches alone.
TEST_F(WindowTest, APuzzleIsWonByMouseAndStaysMarkedAfterARestart) {
    std::optional<MouseDriver> mouse(std::in_place, log, settings);
    mouse->StartUp();
    const Patch play = mouse->Look("MainMenu/Play");
    mouse->Tap("MainMenu/Play");
    const Patch tile = mouse->Look("Tiles/Puzzles");
    mouse->Tap("Tiles/Puzzles");

    // Its solution drags cards, aims a spell and two attacks, and ends a turn.
    const Puzzle& puzzle = *mouse->Service<Catalog>().Find<Puzzle>("Puzzle Borrowed Time");
    const std::string markPath = puzzle.battleID + "/Completed";
    mouse->Step();
    StartPuzzle(*mouse, puzzle);
    ASSERT_TRUE(WaitForMove(*mouse));
    mouse->Tap(PointOnCard(*mouse, *mouse->GC().GetPlayer2().cardsInPlay.front()));
    mouse->Wait(1);
    EXPECT_TRUE(mouse->Find("Zoom/ExpandedCard"));
    ASSERT_TRUE(PlayBattle(*mouse, SolutionOf(puzzle)));

    const Patch mark = mouse->Look(markPath);
    // A check of the check: with the mark hidden and the scene drawn again, its patch must no
    // longer match. Otherwise the last ClickUntil could succeed without any mark.
    mouse->At(markPath).opacity = 0;
    mouse->Look(markPath);
    EXPECT_FALSE(mark.IsOnDisplay()) << "the mark cannot be told from its absence";
    // The driver and its window have to go before the program starts, as both use the same display
    // and data folder.
    mouse.reset();

    const GameProcess game(data.Path());
    play.ClickUntil(tile, "tile");
    tile.ClickUntil(mark, "mark");
}

TEST_F(WindowTest, TheTutorialIsFollowedToItsEndByMouse) {
    MouseDriver mouse(log, settings);
    mouse.StartUp();
    FollowTutorial(mouse, HeroClass::Warrior, [](const std::string& /*prompt*/) {});
    EXPECT_TRUE(TutorialOf(mouse).IsTutorialComplete());
}

TEST_F(WindowTest, InTheGauntletACardIsParkedAndPlayedFromTheDelayZoneByMouse) {
    MouseDriver mouse(log, settings);
    mouse.StartUp();
    OpenMode(mouse, "Gauntlet");
    StartRun(mouse);
    // With ten copies of one card in the deck, the test needs no luck in the draw to find the fox
    // in hand.
    RunOf(mouse).cardsInDeck.assign(10, RunOf(mouse).GetCardByID("Hedgerow Fox"));
    GoToMap(mouse);
    EnterPoint(mouse, 0);
    ASSERT_TRUE(WaitForMove(mouse));

    const Player& own = mouse.GC().GetPlayer1();
    Card& fox = *own.cardsInHand.back();
    CarryOut(mouse, Move::Park(fox));
    ASSERT_TRUE(WaitForMove(mouse));
    CarryOut(mouse, Move::Pass());
    ASSERT_TRUE(WaitForMove(mouse));
    // Compares addresses: the parked card must be the very object that was in the hand.
    ASSERT_EQ(own.delayedCard, &fox);

    // Read after the parking and the pass, so the last expectation covers the cast alone: playing
    // from the delay zone must leave the mana as it was.
    const int mana = own.GetResourcesThisTurn();
    CarryOut(mouse, Move::Cast(fox));
    ASSERT_TRUE(WaitForMove(mouse));
    EXPECT_FALSE(own.delayedCard);
    EXPECT_TRUE(Contains(own.cardsInPlay, &fox));
    EXPECT_EQ(own.GetResourcesThisTurn(), mana);
}

TEST(FontsTest, TheFontsKnowWhatTheyCannotDraw) {
    Log log;
    const Window window({.offscreen = true, .fontFolder = AssetFolder() / "fonts"}, log);
    // Latin from the game's own fonts, and both Chinese scripts from the stand-in.
    for (const char32_t drawn : {U'A', U' ', U'é', U'ß', U'勇', U'髮', U'“'}) {
        // The cast makes the message show the code point as a number, since C++20 streams do not
        // accept a char32_t.
        EXPECT_TRUE(window.CanDraw(drawn)) << static_cast<std::uint32_t>(drawn);
    }
    for (const char32_t missing : {U'\U0001F600', U'\U0001F3FD', U'\U00010348'}) {
        EXPECT_FALSE(window.CanDraw(missing)) << static_cast<std::uint32_t>(missing);
    }
}

}  // namespace
}  // namespace tarnwick
