#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/battle/battle_definition.h"
#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "platform/sdl/window.h"
#include "rig/commands.h"
#include "rig/play/battle.h"
#include "rig/play/hand.h"
#include "rig/play/menus.h"

namespace tarnwick {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr Vec2 kSize{1280, 720};
constexpr Ticks kFrame = 16'667;
constexpr float kSecondsPerMenu = 3;
/// The rest of a longer load is played without being drawn.
constexpr int kFramesPerLoad = 900;

double MillisecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

/// Time on the processor, which other programs on the machine do not add to.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// In milliseconds. `logic` is the game's own work: the update, and building the frame's drawing.
struct FrameTimes {
    std::vector<double> logic;
    std::vector<double> whole;
};

/// A driver that draws every sixtieth of a second of game time, and times it.
class Bench : public Driver {
public:
    explicit Bench(Log& log)
        : Driver(log),
          _window({.size = kSize, .offscreen = true, .fontFolder = AssetFolder() / "fonts"}, log) {
        GetScene().SetScreenSize(kSize);
    }

    FrameTimes times;

    /// Runs on the wall clock from `start`, as the game does, until the title has been drawn.
    void StartUpInRealTime(WallClock::time_point start) {
        for (double shown = 0; !Find("MainMenu/Title");) {
            const double now = MillisecondsSince(start);
            DrawFrame(ToTicks(static_cast<float>(now - shown) / 1000));
            shown = now;
            std::this_thread::sleep_until(start + std::chrono::microseconds(kFrame) +
                                          std::chrono::duration<double, std::milli>(now));
        }
    }

private:
    void RunFrame(Ticks elapsed) override {
        if (elapsed == 0 || Count(times.whole) >= kFramesPerLoad) return game.RunFrame(elapsed);
        for (Ticks left = elapsed; left > 0; left -= kFrame) DrawFrame(std::min(left, kFrame));
    }

    void DrawFrame(Ticks elapsed) {
        const WallClock::time_point start = WallClock::now();
        const double workBefore = ThreadMilliseconds();
        game.RunFrame(elapsed);
        _window.Draw(GetScene());
        times.logic.push_back(ThreadMilliseconds() - workBefore);
        _window.Present();
        times.whole.push_back(MillisecondsSince(start));
    }

    Window _window;
};

void ShowMenus(Bench& bench) {
    bench.Wait(kSecondsPerMenu);
    OpenMode(bench, "Puzzles");
    bench.Wait(kSecondsPerMenu);
    OpenOptions(bench);
    bench.Wait(kSecondsPerMenu);
    bench.Tap("OptionsMenu/Panel/Close");
}

template <class Kind>
std::vector<Card*> FirstCards(const Catalog& catalog, int count) {
    const std::vector<Kind*> all = catalog.All<Kind>();
    return {all.begin(), all.begin() + std::min(count, Count(all))};
}

/// Full rows on both sides, and a few moves among them.
void FightCrowdedBattle(Bench& bench) {
    constexpr int kMoves = 5;
    constexpr float kSecondsOfOpening = 60;
    const auto& catalog = bench.Service<Catalog>();
    auto& battle = bench.GetScene().Create<BattleDefinition>();
    battle.deck1 = catalog.Find<PreconDeck>("Lamplighter");
    battle.deck2 = catalog.Find<PreconDeck>("Toll Road");
    battle.cardsInPlay1 = battle.cardsInPlay2 = FirstCards<Creature>(catalog, 7);
    battle.skillsInPlay1 = battle.skillsInPlay2 = FirstCards<Skill>(catalog, 3);
    battle.sigilsInPlay1 = battle.sigilsInPlay2 = FirstCards<Sigil>(catalog, Player::kMaxSigils);
    battle.roundToStartOn = 7;
    battle.StartBattle();
    // Not drawn: the introduction, and the arrival abilities of so many creatures.
    bench.GetScene().RunFor(kSecondsOfOpening);
    for (int move = 0; move < kMoves && WaitForMove(bench); ++move) {
        CarryOut(bench, ChooseSensibleMove(bench.GC().GetPlayer1()));
    }
}

struct Load {
    std::string_view name;
    void (*run)(Bench&);
};

/// Each starts on the title screen.
constexpr Load kLoads[] = {
    {"menus", ShowMenus},
    {"battle", FightCrowdedBattle},
};

}  // namespace

Report RunFrames(Arguments& arguments, Log& log) {
    arguments.RejectRest();
    const WallClock::time_point start = WallClock::now();
    Bench bench(log);
    bench.StartUpInRealTime(start);
    const double startSeconds = MillisecondsSince(start) / 1000;

    // The worst load counts, so that a light one cannot thin out a heavy one's slow frames.
    double logic = 0;
    double whole = 0;
    for (const Load& load : kLoads) {
        bench.game.ReloadScene();
        bench.Wait(0.1F);
        bench.times = {};
        load.run(bench);
        const FrameTimes& times = bench.times;
        log.Info(fmt::format(
            "{}: {} frames, logic {:.2f} ms (median {:.2f}), in all {:.2f} ms "
            "(median {:.2f})",
            load.name, times.logic.size(), Percentile(times.logic, 99), Percentile(times.logic, 50),
            Percentile(times.whole, 99), Percentile(times.whole, 50)));
        logic = std::max(logic, Percentile(times.logic, 99));
        whole = std::max(whole, Percentile(times.whole, 99));
    }
    return Report()
        .Add("startSeconds", startSeconds)
        .Add("logicMsP99", logic)
        .Add("frameMsP99", whole)
        .Add("peakMB", PeakMegabytes())
        .Add("errors", log.ErrorCount());
}

}  // namespace tarnwick
