/*
 * Plays each puzzle of the catalog by its own solution, and stops at the first whose fight fails
 * or whose mark is missing.
 */
#include "rig/play/puzzles.h"

#include "rig/bots/bot.h"
#include "rig/play/menus.h"

namespace tarnwick {

bool PlayPuzzles(Bot& bot) {
    OpenMode(bot, "Puzzles");
    bot.Wait(1);
    DismissNotice(bot);
    for (const Puzzle* puzzle : bot.Service<Catalog>().All<Puzzle>()) {
        StartPuzzle(bot, *puzzle);
        if (!bot.Fight(SolutionOf(*puzzle)) || !IsMarkedSolved(bot, *puzzle)) {
            bot.GetScene().log.Error(puzzle->battleID + ": its solution did not earn the mark");
            return false;
        }
    }
    bot.Tap("PuzzlesMenu/Panel/Close");
    // Only a closed puzzle menu that led back to the title counts as success.
    return bot.Find("MainMenu/Play") != nullptr;
}

}  // namespace tarnwick
