/*
 * Plays an arena run to its end, restarting first if the last one is over, and succeeds only if a
 * notice was dismissed, the run is over and the main menu is back.
 */
#include "rig/play/arena.h"

#include "rig/bots/bot.h"
#include "rig/play/menus.h"

namespace tarnwick {

bool PlayArena(Bot& bot) {
    OpenArena(bot);
    if (ArenaOf(bot).run.IsOver()) {
        bot.Tap("ArenaMenu/Ring/Restart");
        Confirm(bot);
        ReadNotices(bot);
    }
    DraftAll(bot);
    while (bot.Find("Progress/Fight")) {
        StartArenaFight(bot);
        bot.Fight();
    }
    bot.Wait(1);
    const bool toldOfTheEnd = DismissNotice(bot) && ArenaOf(bot).run.IsOver();
    bot.Tap("ArenaMenu/Ring/Leave");
    Confirm(bot);
    bot.Wait(1);
    return toldOfTheEnd && bot.Find("MainMenu/Play");
}

}  // namespace tarnwick
