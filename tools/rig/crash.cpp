#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "meta/saving/save_control.h"
#include "rig/bots/bot.h"
#include "rig/commands.h"
#include "rig/play/menus.h"

// Kills the game with no warning at random moments of a bot's play. Each time the folder must hold
// what the game had at the end of one of its frames, which is when it saves, and the next start
// must load every record in it.

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

struct Mode {
    std::string name;
    bool (*play)(Bot&);
    /// The tile of the title screen that leads to the mode, and the key of its record, which
    /// goes to "damaged.<key>.1" if it cannot be read. The campaign's are "save0" to "save7".
    std::string tile;
    std::string record;
    /// How long a whole run of the bot takes here, which is the span the kills fall in.
    WallClock::duration span{};
};

const fs::path kPreferences = "preferences.json";

std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// Starts this very program as the bot, with nothing on the terminal.
pid_t SpawnBot(const Mode& mode, std::uint64_t seed, const fs::path& folder) {
    const std::string self = fs::read_symlink("/proc/self/exe");
    std::vector<std::string> words = {
        self, "bot", mode.name, "--seed", fmt::format("{}", seed), "--data-dir", folder.string()};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failure = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), "posix_spawn");
    return pid;
}

/// True if the bot was still playing when it was killed.
bool KillAfter(pid_t pid, WallClock::duration delay) {
    const WallClock::time_point deadline = WallClock::now() + delay;
    int status = 0;
    while (WallClock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status);
}

WallClock::duration TimeWholeRun(const Mode& mode, const fs::path& folder) {
    const WallClock::time_point start = WallClock::now();
    int status = 0;
    waitpid(SpawnBot(mode, 1, folder), &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the " + mode.name + " bot fails without being killed");
    }
    return WallClock::now() - start;
}

/// Plays as the killed bot played, and stops at the first frame after which the folder holds
/// `saved`. Equal seeds give equal games, so a state that the game saved is met again.
class ReplayBot : public Bot {
public:
    ReplayBot(Log& log, const GameSettings& settings, std::string saved)
        : Bot(log, settings),
          _file(*settings.dataFolder / kPreferences),
          _saved(std::move(saved)) {}

    struct Found {};

protected:
    void RunFrame(Ticks elapsed) override {
        Bot::RunFrame(elapsed);
        // Every frame, since a file's times are too coarse to tell two quick saves apart.
        if (ReadAll(_file) == _saved) throw Found{};
    }

private:
    fs::path _file;
    std::string _saved;
};

bool WasSavedByTheGame(const Mode& mode, std::uint64_t seed, const fs::path& folder,
                       const std::string& saved) {
    Log quiet([](Log::Level, std::string_view) {});
    ReplayBot bot(quiet, {.dataFolder = folder, .seed = seed}, saved);
    try {
        bot.StartUp();
        mode.play(bot);
    } catch (const ReplayBot::Found&) {
        return true;
    }
    return false;
}

/// Starts the game on the folder and loads what the mode saves, as a player would come back to it.
/// Tells what went wrong.
std::vector<std::string> Restart(const Mode& mode, const fs::path& folder) {
    std::vector<std::string> problems;
    Log log([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) problems.emplace_back(line);
    });
    Driver driver(log, {.dataFolder = folder});
    driver.StartUp();
    auto& preferences = driver.Service<Preferences>();
    if (preferences.TakeLoss()) problems.emplace_back("the saves could not be read");

    std::vector<std::string> keys;
    if (mode.record == "save") {
        for (int slot = 0; slot < SaveControl::kSlotCount; ++slot) {
            if (!preferences.HasKey(fmt::format("name{}", slot))) continue;
            driver.Central().sc->LoadSlot(slot);
            keys.push_back(fmt::format("save{}", slot));
        }
    } else {
        OpenMode(driver, mode.tile);
        keys.push_back(mode.record);
    }
    for (const std::string& key : keys) {
        if (preferences.HasKey("damaged." + key + ".1")) problems.push_back(key + " was damaged");
    }
    return problems;
}

}  // namespace

Report RunCrash(Arguments& arguments, Log& log) {
    const std::uint64_t firstSeed = arguments.TakeNumber("--seed", 1);
    const int moments = arguments.TakeNumber("--moments", 200);
    const fs::path base =
        arguments.TakeOption("--data-dir")
            .value_or(
                (fs::temp_directory_path() / fmt::format("tarnwick-crash-{}", getpid())).string());
    arguments.RejectRest();

    std::vector<Mode> modes = {{"campaign", PlayCampaign, "Campaign", "save"},
                               {"arena", PlayArena, "Arena", "arenaSave"},
                               {"gauntlet", PlayGauntlet, "Gauntlet", "rogueLikeSave"}};
    fs::remove_all(base);
    for (Mode& mode : modes) mode.span = TimeWholeRun(mode, base / ("whole-" + mode.name));

    Random chance(firstSeed);
    int killed = 0;
    std::vector<std::string> problems;
    for (int moment = 0; moment < moments; ++moment) {
        const Mode& mode = modes[moment % modes.size()];
        const std::uint64_t seed = firstSeed + moment;
        const fs::path folder = base / fmt::format("{}-{}", moment, mode.name);
        const auto delay =
            std::chrono::duration_cast<WallClock::duration>(mode.span * chance.Range(0.0F, 1.0F));
        if (!KillAfter(SpawnBot(mode, seed, folder), delay)) continue;
        ++killed;

        const auto note = [&](const std::string& problem) {
            problems.push_back(fmt::format("{} (seed {}): {}", mode.name, seed, problem));
            log.Info(problems.back());
        };
        if (fs::exists(folder / kPreferences)) {
            const std::string saved = ReadAll(folder / kPreferences);
            if (!WasSavedByTheGame(mode, seed, base / "replay", saved)) {
                note("the folder holds what the game never saved");
            }
            fs::remove_all(base / "replay");
        }
        for (const std::string& problem : Restart(mode, folder)) note(problem);
        fs::remove_all(folder);
    }
    fs::remove_all(base);
    return Report()
        .Add("moments", moments)
        .Add("killedInPlay", killed)
        .Add("problems", problems)
        .FailIf(!problems.empty() || killed == 0);
}

}  // namespace tarnwick
