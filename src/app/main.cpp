/*
 * Turns the command line into settings, runs the game in a window and turns faults into exit
 * codes. Run catches what ReadSettings and Play throw. Play owns the log, browser, audio, game and
 * window, and repeats one loop: take input, run a frame of game time, show the scene, and sleep
 * for what is left of the frame.
 */
#include <fmt/core.h>

#include <chrono>
#include <random>
#include <thread>

#include "app/game.h"
#include "platform/base/arguments.h"
#include "platform/input/keyboard.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window.h"
#include "platform/services/data_folder.h"

namespace tarnwick {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr const char* kTitle = "Tarnwick Cards";

constexpr const char* kUsage = R"(Usage: tarnwick [option...]

  --data-dir DIR  keep settings and saved games in DIR
  --test-mode     for developers: the testing aids, and A, S and D to change the speed
  --ai-only       for developers: the player's turns pass by themselves
  --help          show this text
)";

/// Just under a sixtieth of a second, so that a display's own rhythm sets the pace if it has one.
constexpr Seconds kShortestFrame{0.0164F};
/// After a stall the game goes on from where it was, and does not rush to catch up.
constexpr Seconds kLongestFrame{0.33F};

// Each known option is taken out of the arguments first, so that RejectRest meets only what
// nothing here understands. A new option must be taken before that call.
GameSettings ReadSettings(Arguments& arguments) {
    GameSettings settings;
    const std::optional<std::string> folder = arguments.TakeOption("--data-dir");
    settings.switches.testMode = arguments.TakeFlag("--test-mode");
    settings.switches.aiOnly = arguments.TakeFlag("--ai-only");
    arguments.RejectRest();
    settings.dataFolder = folder ? std::filesystem::path(*folder) : DefaultDataFolder();
    settings.seed = std::random_device{}();
    return settings;
}

// The order of these locals matters: the game keeps using the log, browser and audio, so they are
// made before it and destroyed after it. The game also comes before the window, so a data folder
// that is in use is found before a window opens.
void Play(const GameSettings& settings) {
    WallClock::time_point lastFrame = WallClock::now();
    Log log;
    DesktopBrowser browser;
    SdlAudio audio(log);
    Game game(settings, browser, audio, log);
    Window window({.title = kTitle, .fontFolder = AssetFolder() / "fonts"}, log);

    Scene& scene = game.GetScene();
    scene.Service<Keyboard>().canDraw = [&window](char32_t character) {
        return window.CanDraw(character);
    };
    while (!game.HasQuit() &&
           window.PollInput(scene.Service<Pointer>(), scene.Service<Keyboard>())) {
        const WallClock::time_point now = WallClock::now();
        // A stall of 2 seconds counts as 0.33. As lastFrame still moves to now, the rest is
        // dropped and not made up later.
        const Seconds elapsed = std::min<Seconds>(now - lastFrame, kLongestFrame);
        lastFrame = now;
        scene.SetScreenSize(window.Size());
        // The time scale is applied after the limit, so at double speed a frame can carry up to
        // 0.66 seconds of game time.
        game.RunFrame(ToTicks(elapsed.count() * scene.clock.timeScale));
        window.Show(scene);
        // A frame that took 10 ms sleeps for another 6.4. One that took longer gives a negative
        // time, for which sleep_for does not wait.
        std::this_thread::sleep_for(kShortestFrame - (WallClock::now() - now));
    }
}

// Gives 0 for a normal end, 2 for a wrong command line and 1 for other faults. The first catch
// that matches wins, so std::exception has to stay last.
int Run(Arguments arguments) {
    try {
        if (arguments.TakeFlag("--help")) {
            fmt::print("{}", kUsage);
        } else {
            Play(ReadSettings(arguments));
        }
        return 0;
    } catch (const UsageError& fault) {
        fmt::print(stderr, "tarnwick: {}\n\n{}", fault.what(), kUsage);
        return 2;
    } catch (const DataFolderError& fault) {
        fmt::print(stderr, "tarnwick: {}\n", fault.what());
        ShowFaultBox(kTitle, fault.what());
        return 1;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "tarnwick: {}\n", fault.what());
        return 1;
    }
}

}  // namespace
}  // namespace tarnwick

int main(int count, char** words) {
    // The first word is the program's own name and is skipped.
    return tarnwick::Run(tarnwick::Arguments({words + 1, words + count}));
}
