/*
 * Runs one command of the developer tool, looked up by name in a table that also supplies the
 * usage text. Arguments are used up in order: main drops the program's own name, Run looks for the
 * help flag, the lookup takes the command's word, and the command reads what remains. Apart from
 * help and usage errors, a run ends with its report as JSON on standard output. The exit code is 2
 * for wrong usage, 1 for a failed report or a logged error, and otherwise 0.
 */
#include <fmt/core.h>

#include "rig/commands.h"

namespace tarnwick {
namespace {

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view purpose;
    Report (*run)(Arguments&, Log&);
};

// A new row is enough for a command to be both found and listed in the usage text.
constexpr Command kCommands[] = {
    {"check", "[--content DIR]", "loads and validates all content", RunCheck},
    {"scenario", "FILE...", "runs battle scenarios", RunScenarios},
    {"battles", "--count N --seed S", "fights random battles, with the rules alone", RunBattles},
    {"bot", "MODE --seed S --data-dir DIR [--class NAME]", "plays a mode by taps and drags",
     RunBot},
    {"monkey", "--seed S --inputs N --data-dir DIR [--test-mode]", "taps and drags at random",
     RunMonkey},
    {"crash", "--seed S --moments N [--data-dir DIR]",
     "kills bots at random moments and restarts from what they left", RunCrash},
    {"fuzz", "saves|content --seed S --runs N", "spoils saved records or content files", RunFuzz},
    {"tour", "DIR [--size WxH] [--language N] [--only STOP]", "takes a picture of every screen",
     RunTour},
    {"frames", "", "times the start-up, the fullest menus and a crowded battle", RunFrames},
    {"soak", "[--draw-every FRAMES]", "measures memory over a hundred battles and fifty reloads",
     RunSoak},
};

void PrintUsage(std::FILE* stream) {
    fmt::print(stream, "Usage: tarnwick-dev COMMAND\n\n");
    for (const Command& command : kCommands) {
        fmt::print(stream, "  {} {}\n      {}\n", command.name, command.arguments, command.purpose);
    }
}

const Command& TakeCommand(Arguments& arguments) {
    const std::optional<std::string> name = arguments.TakeWord();
    for (const Command& command : kCommands) {
        // A missing word is an empty optional, which equals no name and so falls through to the
        // error below.
        if (command.name == name) return command;
    }
    throw UsageError(name ? "there is no command \"" + *name + "\"" : "a command is needed");
}

int Run(Arguments arguments) {
    if (arguments.TakeFlag("--help")) {
        PrintUsage(stdout);
        return 0;
    }
    Log log;
    Report report;
    try {
        report = TakeCommand(arguments).run(arguments, log);
    } catch (const UsageError& fault) {
        fmt::print(stderr, "tarnwick-dev: {}\n\n", fault.what());
        PrintUsage(stderr);
        return 2;
    } catch (const std::exception& fault) {
        log.Error(fault.what());
        // The throw came before the assignment, so the report is still empty and this is its only
        // entry.
        report.Add("errors", log.ErrorCount());
    }
    fmt::print("{}\n", report.ToJson());
    return report.Failed() || log.ErrorCount() > 0 ? 1 : 0;
}

}  // namespace
}  // namespace tarnwick

int main(int count, char** words) {
    return tarnwick::Run(tarnwick::Arguments({words + 1, words + count}));
}
