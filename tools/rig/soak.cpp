#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <fstream>

#include "platform/sdl/window.h"
#include "rig/bots/bot.h"
#include "rig/commands.h"

// Plays a campaign to warm up, then a hundred battles more and fifty reloads of the scene, drawing
// as it goes, and measures the memory held once the game has warmed up and after each campaign.
// A leak shows as growth.

namespace tarnwick {
namespace {

constexpr Vec2 kSize{1280, 720};
/// Drawing every frame would take long; every few still reaches each screen and its pictures.
constexpr int kFramesPerDrawing = 4;
constexpr int kCampaigns = 2;
constexpr int kReloads = 50;

/// What the allocator has handed out and not had back.
double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

/// The most that the process has held in memory at any moment.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// What the process holds in memory now.
double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024 * 1024);
}

class DrawingBot : public Bot {
public:
    DrawingBot(Log& log, int framesPerDrawing)
        : Bot(log),
          _framesPerDrawing(framesPerDrawing),
          _window({.size = kSize, .offscreen = true, .fontFolder = AssetFolder() / "fonts"}, log) {
        GetScene().SetScreenSize(kSize);
    }

private:
    void RunFrame(Ticks elapsed) override {
        Bot::RunFrame(elapsed);
        if (_framesPerDrawing == 0 || ++_frames % _framesPerDrawing != 0) return;
        _window.Draw(GetScene());
        _window.Present();
    }

    int _framesPerDrawing;
    Window _window;
    int _frames = 0;
};

void Reload(Bot& bot, int times) {
    for (int reload = 0; reload < times; ++reload) {
        bot.game.ReloadScene();
        bot.Wait(1);
    }
}

}  // namespace

Report RunSoak(Arguments& arguments, Log& log) {
    const int framesPerDrawing = arguments.TakeNumber("--draw-every", kFramesPerDrawing);
    arguments.RejectRest();
    DrawingBot bot(log, framesPerDrawing);
    bot.StartUp();
    // The first campaign sees every kind of screen, so that what is built once is built.
    PlayCampaign(bot);
    Reload(bot, 1);
    const int warmBattles = bot.battles;
    std::vector<std::string> heap = {fmt::format("{:.1f}", HeapMegabytes())};
    std::vector<std::string> resident = {fmt::format("{:.1f}", ResidentMegabytes())};

    // Each campaign is a new hero in the next slot, and some fifty battles.
    for (int campaign = 0; campaign < kCampaigns; ++campaign) {
        PlayCampaign(bot);
        Reload(bot, kReloads / kCampaigns);
        heap.push_back(fmt::format("{:.1f}", HeapMegabytes()));
        resident.push_back(fmt::format("{:.1f}", ResidentMegabytes()));
    }
    return Report()
        .Add("battlesAfterWarming", bot.battles - warmBattles)
        .Add("reloads", kReloads)
        .Add("heapMB", heap)
        .Add("residentMB", resident)
        .Add("peakResidentMB", PeakResidentMegabytes())
        .Add("errors", log.ErrorCount());
}

}  // namespace tarnwick
