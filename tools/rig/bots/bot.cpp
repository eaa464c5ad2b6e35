/*
 * Turns command-line arguments into one bot run. The settings, class and mode are read and checked
 * before the game is built, the mode then drives the Bot, and the counts end up in a report.
 * Battles are counted in Fight alone, so a mode that called PlayBattle directly would leave them
 * out.
 */
#include "rig/bots/bot.h"

#include "rig/commands.h"

namespace tarnwick {
namespace {

struct Mode {
    std::string_view name;
    bool (*play)(Bot&);
};

constexpr Mode kModes[] = {
    {"arena", PlayArena},
    {"campaign", PlayCampaign},
    {"gauntlet", PlayGauntlet},
    {"puzzles", PlayPuzzles},
};

const Mode& TakeMode(Arguments& arguments) {
    const std::optional<std::string> name = arguments.TakeWord();
    // A missing name equals no mode, so it also falls through to the error below.
    for (const Mode& mode : kModes) {
        if (mode.name == name) return mode;
    }
    throw UsageError(name ? "no bot plays \"" + *name + "\"" : "bot needs a mode");
}

HeroClass TakeClass(Arguments& arguments) {
    const std::string name = arguments.TakeOption("--class").value_or("Warrior");
    if (const auto heroClass = ParseEnum<HeroClass>(name)) return *heroClass;
    throw UsageError("there is no class \"" + name + "\"");
}

}  // namespace

bool Bot::Fight(const Strategy& strategy) {
    ++battles;
    const bool won = PlayBattle(*this, strategy);
    if (won) ++wins;
    return won;
}

Report RunBot(Arguments& arguments, Log& log) {
    const GameSettings settings = TakeGameSettings(arguments);
    const HeroClass heroClass = TakeClass(arguments);
    const Mode& mode = TakeMode(arguments);
    arguments.RejectRest();

    Bot bot(log, settings);
    bot.heroClass = heroClass;
    bot.StartUp();
    bool finished = false;
    // The flag is set only when the mode returns, so a run cut short by an exception counts as
    // unfinished.
    log.Guard([&] { finished = mode.play(bot); });
    Report report;
    report.Add("finished", finished).Add("battles", bot.battles).Add("wins", bot.wins);
    if (bot.seasons) report.Add("seasons", *bot.seasons);
    return report.Add("errors", log.ErrorCount()).FailIf(!finished);
}

}  // namespace tarnwick
